#pragma once
// What the player has collected or reached: the clue-card popup and gallery,
// the endings gallery, the credits roll and the end-of-game screens.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "scene/baseGuizi.h"

// The popup of a newly found clue card ("Prefabs/public/CLPPanel").
class getCLPPanel : public engine::Component {
public:
    engine::Ref<engine::Object> itemRoot;
    void Read(engine::Fields& f) override;
    void Awake() override;
    // Shows the card of that name.
    void show(const std::string& name);
    void close();

private:
    bool closing_ = false;
};

// Paged gallery of the clue-card registry ("allclpItems").
class showCLPPanel_home : public engine::Component {
public:
    engine::Ref<engine::Object> content, itemRoot, close, lastBtn, nextBtn;
    float weight = 635;
    int index = 1;
    int cur_maxShow = 1;

    void Read(engine::Fields& f) override;
    void Start() override;
    void Click(engine::Object* go);
    void setBtn();

private:
    void Move();
};

// Gallery of the ending registry ("EndEventKey").
class endPanel : public engine::Component {
public:
    engine::Ref<engine::Object> close, itemRoot;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Credits roll with two thank-you buttons, each awarding an achievement.
class showAD : public baseGuizi {
public:
    engine::Ref<engine::Object> content, zhichiBtn, guanwanBtn;
    float height = 4531.1f;
    float speed = 20;
    engine::tween::TweenPtr tweener;
    bool isStart = false;
    std::string zhichi_string, guanwanBtn_string;

    void Read(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void Click(engine::Object* go);

private:
    // The first roll lasts height / speed; a resumed one |y - height| / speed.
    void Roll(bool first);
    void HideButtons();
};

// End-of-game screen: marks the game finished; its button goes home.
class gameOver : public engine::Component {
public:
    engine::Ref<engine::Object> passBtn;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Suspects summary: the picture of each suspect whose notebook page is complete.
class gameOverShow : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    // Replaces the notebook pages' own tests (showXiongShou) in tests.
    static inline std::function<bool(int page)> pageComplete;
    void Start() override;
};
