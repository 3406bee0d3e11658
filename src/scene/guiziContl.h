#pragma once
// Frames of close-up panels: find the return button, restore which ops inside
// are shown from their saved visibility, animate in and out, and step back to
// the panel below on return.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Close-ups of a scene view (cabinets, desks, doors).
class guiziContl : public engine::Component {
public:
    engine::Ref<engine::Object> returnBtn;
    engine::Ref<engine::Object> root;
    bool isInit = false;
    int levelInGame = 0;
    // Read by the panel stack: not swept while covered.
    bool DontAotoDestory = false;
    bool ReInitWhenEnabled = false;
    bool AnimWhenEnabled = false;
    engine::Ref<engine::Object> bgImage;
    int tween = 0;

    void Click(engine::Object* tr);
    void over();
    void initChildRoot();
    void showAnim();

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;

private:
    int rootTween_ = 0;
};

// Event close-ups without animation, that may notify another panel when built.
class guiziContl_Event : public engine::Component {
public:
    std::string CallObjName;
    std::string openOverMethod;
    engine::Ref<engine::Object> CallObj;
    engine::Ref<engine::Object> returnBtn;
    engine::Ref<engine::Object> root;
    bool isInit = false;
    int levelInGame = 0;
    bool ReInitWhenEnabled = false;

    void Click(engine::Object* tr);
    void over();
    void initChildRoot();

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
};

// Event and item close-ups that grow in and shrink out; their ops save with scene 0.
class Event_guiziContl : public engine::Component {
public:
    std::string CallObjName;
    std::string openOverMethod;
    engine::Ref<engine::Object> CallObj;
    engine::Ref<engine::Object> returnBtn;
    engine::Ref<engine::Object> root;
    bool isInit = false;
    int levelInGame = 0;
    bool isScaleZero = false;
    bool ReInitWhenEnabled = false;

    void Click(engine::Object* tr);
    void over();
    void initChildRoot();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GrowIn();
    void NotifyCaller();
    int rootTween_ = 0;
    bool closing_ = false;
};
