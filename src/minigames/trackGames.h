#pragma once
// Things moved along fixed paths.
//   MieBaJiGuan + MieBa  grid buttons show track tiles; exchanging two restarts
//                        three runners, which must each reach their own target
//   g5_game_qiu          two rings of balls turned and exchanging one ball until
//                        every ball is home
//
// The runners move kinematically: each physics step a runner that is switched on
// moves by direction x sl x step, then enters every TrackTrigger whose area it
// has come to overlap (areas are the objects' rects in world space).
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

namespace minigame {

// A trigger area of the track game, named by its kind ("2".."7", "11", "22", "33").
class TrackTrigger : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<TrackTrigger*>& All();
};

// What a runner's trail shows; the pulse at the end of the game changes its width.
class TrackTrail : public engine::Component {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    void Read(engine::Fields& f) override;
};

}  // namespace minigame

class MieBa : public engine::Component {
public:
    engine::Vec2 speed;  // right (1,0), left (-1,0), up (0,1), down (0,-1) or zero
    float sl = 1;
    bool simulated = true;  // the body takes part in the physics steps

    // The direction after entering a trigger of this name; zero is a stop. Names
    // that are not track pieces leave the direction as it is.
    static engine::Vec2 Turn(const std::string& trigger, engine::Vec2 coming);

    void OnTrigger(engine::Object* other);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void FixedUpdate() override;

    // Forgets which triggers it stands in (after it was put back to its start).
    void ForgetTouches() { touching_.clear(); }

private:
    std::set<engine::Object*> touching_;
};

class MieBaJiGuan : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    engine::Ref<engine::Object> selectBtn;
    engine::Ref<engine::Object> go1, go2, go3;
    engine::Ref<engine::Object> man1, man2, man3;
    std::string tr1, tr2, tr3;  // trail templates
    engine::Ref<engine::Object> d1, d2, d3;
    engine::Ref<engine::Object> showItem;
    std::vector<int> Startindexs;

    void BntClick(int index);
    void Init();
    void GOGO();
    void Check();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
};

class g5_game_qiu : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> zuoTrRoot;
    std::vector<engine::Ref<engine::Object>> youTrRoot;
    engine::Ref<engine::Object> posRoot;
    engine::Ref<engine::Object> btn1, btn2, btn3;
    bool isOver = false;
    bool isInit = false;

    void Click(engine::Object* tr);
    // Every ball at its home place.
    bool Home() const;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;

private:
    void Place();
    engine::Object* Anchor(int n) const;
    void Send(engine::Object* ball, int anchor);
};
