#pragma once
// Step scripts: scene operations that tell the story. Each starts a talk, a
// choice, a hint toast, a typed text, a wait or a picture sequence when its
// object is enabled (or on its first frame) and completes through the
// completion chain when that is over, which opens the next step.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "scene/baseGuizi.h"

class talkAction : public baseGuizi {
public:
    engine::Ref<engine::Object> clickBtn;
    int talkID = 0;
    bool startTalk = false;
    // Canvas root of the talk panel; "" = "Canvas_talk/Root".
    std::string root;
    bool isBtnClick = false;
    bool isInit = false;
    float aotoTalkTime = 0;
    int timerId = 0;
    bool playingHeidReturnBtn = false;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Click(engine::Object* tr);
    void openGuizi();
    void onTimer(int timerHandle, int userData) override;
    void op1() override;
};

class seleAction : public baseGuizi {
public:
    int seleA_int = 0, seleB_int = 0, seleC_int = 0, seleD_int = 0;
    int SeleID = 0;
    engine::Ref<engine::Object> seleA, seleB, seleC, seleD;
    int seleNumb = 2;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void openGuizi(int index);
};

class showTip : public baseGuizi {
public:
    int tipID = 0;
    float showTime = 0;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

// Sets its own text to a UI text on its first frame.
class showText : public engine::Component {
public:
    int id = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class readText : public baseGuizi {
public:
    int TextID_ByOther = 0;
    float speed = 0.05f;
    engine::Ref<ui::Text> talkText;
    engine::tween::TweenPtr ter;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

// Shows successTR when the op named by 条件 ("chapter,scene,op") is done, else noTR.
class tiaojiansele : public engine::Component {
public:
    std::string 条件;
    engine::Ref<engine::Object> successTR, noTR;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class updataSJ : public baseGuizi {
public:
    std::string taskName;
    int taskState = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class playani : public baseGuizi {
public:
    float time = 0;
    bool hasVoide = false;
    std::string voideName;
    int timeID = 0;
    bool playingHeidReturnBtn = false;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void onTimer(int timerHandle, int userData) override;
};

class playani_awake : public baseGuizi {
public:
    float time = 0;
    bool hasVoide = false;
    std::string voideName;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class playImageAni : public baseGuizi {
public:
    std::vector<std::string> images;
    engine::Ref<ui::Image> myImage;
    int index = 0;
    float showTime = 1;
    float oneShow = 0;
    int timerID = 0;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void showStep();
};

class textShowEffect : public baseGuizi {
public:
    engine::Ref<ui::Text> text;
    engine::Ref<engine::Object> textTR;
    std::vector<int> infoIDList;
    int index = 0;
    float inTime = 0.5f, stalTime = 1, outTime = 0.5f;

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    void textStep();
};
