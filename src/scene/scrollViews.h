/*
 * Declares the scrolling views and the steps that act on them. MoveMap and the MoveMap_s16 family
 * restore and save the x of their Content, the latter also shifting layers whenever OnValueChange
 * runs. The steps reach a view by its name or through a Ref set in the scene data.
 */
#pragma once
// Scene views wider than the screen: their scroll position is kept across
// visits, three views move parallax layers with the content, and a few ops
// scroll a view, pan an object or set a view's stored position.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class MoveMap : public engine::Component {
public:
    engine::Ref<engine::Object> Content;
    // Used when no position is stored; 0 leaves the content untouched.
    float startPosX = 0;

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void setPos(float targetPos);
    // A plain view has no layers to shift, so a scroll needs no reaction.
    void OnValueChange() {}
    // "pos_" + view name + "_" + chapter.
    std::string PosKey() const;
};

class MoveMap_s16 : public engine::Component {
public:
    engine::Ref<engine::Object> Content;
    // Offsets added to the content's x when a layer is placed, not sizes applied to the layers.
    float layer1_width = 0, layer2_width = 0, layer3_width = 0, layer4_width = 0, layer5_width = 0, layer6_width = 0;
    engine::Ref<engine::Object> store1, store2, store3, store4, store5, store6;
    float NowPos = 0;
    float startPosX = 0;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnValueChange();

protected:
    // Prefs key of the position. It has no level part, so the stored value is shared between
    // levels; a subclass overrides it to keep its own.
    virtual const char* Key() const { return "s16Position"; }
};

class MoveMap_s5 : public MoveMap_s16 {
protected:
    const char* Key() const override { return "s5Position"; }
};

class MoveMap_s6 : public MoveMap_s16 {
protected:
    const char* Key() const override { return "s6Position"; }
};

class MoveC : public baseGuizi {
public:
    float xPos = 0;
    std::string sceneName;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class MoveSceneC : public engine::Component {
public:
    // Found by path in Start, or on the first MoveScene if that comes earlier.
    engine::Ref<engine::Object> content;
    void Awake() override;
    void Start() override;
    void MoveScene(float xpos);
};

class MoveSceneCamera : public baseGuizi {
public:
    engine::Ref<engine::Object> startGo, endGo;
    float time = 0;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class changeScenePosition : public baseGuizi {
public:
    // Number appended to "scene" to form the view's name, so 5 means "scene5".
    int ChangeSceneIndex = 0;
    float changeValue = 0;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class moveSceneContent : public baseGuizi {
public:
    engine::Ref<engine::Object> Content;
    float targetPos = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};
