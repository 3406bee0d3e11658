#pragma once
// Locks whose pieces turn: tiles stepped by a fixed angle (pic_ro and its twin,
// the six pieces with a reset of pic_ro_g1), randomly turned tiles set upright
// and swapped for their answer pieces (ShuPinTu), a dial with two hands
// (MaoJiGuan) and a rotary switch that lights lamps (g1_s1_zhuananniu).
#include <array>
#include <string>
#include <vector>

#include "scene/baseGuizi.h"

// Tiles that turn one step per tap until every tile shows its answer step.
class pic_ro : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btn;
    std::vector<int> star;
    std::vector<int> ans;
    float 每次旋转的角度 = 90;
    bool isOver = false;
    int btnCount = 0;

    void Click(engine::Object* tr);
    bool IsSolved() const;

    void Read(engine::Fields& f) override;
    void Start() override;
};

class pic_ro_s11_9 : public pic_ro {};

// Up to six pieces "1" to "6" and a reset button "rstartBtn".
class pic_ro_g1 : public baseGuizi {
public:
    std::array<engine::Ref<engine::Object>, 6> btn;  // btn1 to btn6
    engine::Ref<engine::Object> rstartBtn;
    std::array<int, 6> star{};  // star1 to star6
    std::array<int, 6> a{};     // a1 to a6
    int btnCount = 0;
    float jiaodu = 90;
    bool isOver = false;

    void Click(engine::Object* tr);
    // The reset ("Click1" with a transform).
    void Click1(engine::Object* tr);
    bool IsSolved() const;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
};

// Tiles turned at random each time the panel is shown; the selected one is
// swapped for its answer piece once upright. A tile's shadow effect is its
// child "shadow", shown while it is the selected tile.
class ShuPinTu : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    std::vector<engine::Ref<engine::Object>> anss;
    int selectIndex = 0;

    void BtnClick(int index);
    void AnsClick();
    // Within about 6.4 degrees of its rest angle (the quaternion's z test).
    static bool IsUpright(float worldDeg);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    void SetShadow(int index, bool on);
};

// Two hands, twelve positions 30 degrees apart, moved by buttons "1", "2", "3", "5".
class MaoJiGuan : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> tras;
    engine::Ref<engine::Object> fz;
    engine::Ref<engine::Object> sz;
    int fzindex = 0;
    int szindex = 0;
    int fzans = 0;
    int szans = 0;

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;
};

// A knob "1" whose position lights the first lamps of "lightRoot"; position 9 opens.
class g1_s1_zhuananniu : public baseGuizi {
public:
    engine::Ref<engine::Object> btn1;
    engine::Ref<engine::Object> lightRoot;
    int star1 = 0;
    float jiaodu = 30;
    static constexpr std::array<int, 12> arr{0, 7, 3, 2, 1, 0, 7, 5, 4, 2, 3, 6};

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    void ShowLamps();
};
