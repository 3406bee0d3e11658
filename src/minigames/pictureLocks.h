#pragma once
// Locks whose pieces each show one of several states: picture buttons that cycle
// through their pictures, and sliders that step back and forth over their stops.
// They open when every piece shows its answer.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

// Each button has children "1".."MAXImage"; one is shown.
class Change_picture_op : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> item_btn;
    int MAXImage = 0;
    std::vector<int> start;
    std::vector<int> ans;
    std::vector<int> lockList;
    bool isOpen = false;
    bool isInit = false;

    virtual void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

protected:
    int IndexOf(engine::Object* tr) const;
    // One step of button i: next picture, sound and solve check.
    void Advance(int i);

private:
    void SetUp();
    void ShowPicture(int i);
};

// As Change_picture_op, but each tap also advances the tapped button's partner.
class Change_picture_s11_guizi3 : public Change_picture_op {
public:
    void Click(engine::Object* tr) override;
};

// Up to five sliders "op/1".."op/5" on the x axis; a tap on the backdrop closes.
class pic_R_L_move : public baseGuizi {
public:
    engine::Ref<engine::Object> item_btn[5];
    int btnCount = 0;
    int levelCount = 0;
    float targetPos[4] = {0, 0, 0, 0};  // targetPos1..targetPos4
    int lock[5] = {0, 0, 0, 0, 0};      // lock1..lock5
    bool up[5] = {false, false, false, false, false};
    int ans[5] = {0, 0, 0, 0, 0};       // ans1..ans5
    engine::Ref<engine::Object> Mask;
    engine::Ref<engine::Object> mask2;
    engine::Ref<engine::Object> openRoot;
    bool isOpen = false;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void SliderClick(engine::Object* go);
    void Backdrop(engine::Object* tr);
    void Move(int k);
};

// Any number of sliders on the x or y axis.
class pic_UP_Down_move : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> item_btn;
    std::vector<float> targetPos;
    int levelCount = 0;
    std::vector<int> lockList;
    std::vector<int> ansList;
    bool isX_Move = false;
    std::vector<bool> up;
    engine::Ref<engine::Object> openRoot;
    bool isOpen = false;

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    void Move(int i, bool sound);
};

namespace minigame {
// One tap of a slider at stop s: 0, 1, .., levelCount - 1, .., 1, 0, 1, ...
void StepStop(int& s, bool& up, int levelCount);
}  // namespace minigame
