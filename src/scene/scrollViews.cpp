/*
 * Keeps the horizontal scroll position of wide scene views across visits and lets story steps move
 * it. A view reads its last x from Prefs in Start, falls back to startPosX, and writes the
 * content's current x back in OnDestroy under the same key. The steps derived from baseGuizi
 * scroll a view by message, tween an object or overwrite a stored position, and complete through
 * onOpen. Tween callbacks hold a Ref to their step, so one that ends after the step is gone does
 * nothing.
 */
#include "scene/scrollViews.h"

#include "core/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "scene/GuiziLinks.h"
#include "scene/scenePanel_common.h"

ENGINE_COMPONENT(MoveMap, "MoveMap");
ENGINE_COMPONENT(MoveMap_s16, "MoveMap_s16");
ENGINE_COMPONENT(MoveMap_s5, "MoveMap_s5");
ENGINE_COMPONENT(MoveMap_s6, "MoveMap_s6");
ENGINE_COMPONENT(MoveC, "MoveC");
ENGINE_COMPONENT(MoveSceneC, "MoveSceneC");
ENGINE_COMPONENT(MoveSceneCamera, "MoveSceneCamera");
ENGINE_COMPONENT(changeScenePosition, "changeScenePosition");
ENGINE_COMPONENT(moveSceneContent, "moveSceneContent");

namespace tw = engine::tween;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {
// Replaces x only and keeps the other coordinates. A null object is ignored, so callers can pass
// the result of lock() directly.
void SetLocalX(Object* o, float x) {
    if (!o) return;
    auto p = o->localPosition();
    p.x = x;
    o->SetLocalPosition(p);
}
}  // namespace

// ------------------------------------------------------------------ MoveMap

void MoveMap::Read(engine::Fields& f) {
    f.GetRef("Content", Content);
    f.Get("startPosX", startPosX);
}

// The level is part of the key, so one view keeps a separate position per level: registry key
// "scene5" on level 2 gives "pos_scene5_2".
std::string MoveMap::PosKey() const {
    return "pos_" + scenePanel_common::RegistryKey(object()->name()) + "_" + std::to_string(GameManager::cur_level);
}

void MoveMap::Start() {
    float v = Prefs::GetFloat(PosKey(), 0);
    engine::Log::Info(std::to_string(v));
    // Zero means nothing to restore: a stored 0 leaves startPosX as configured, and a startPosX of
    // 0 leaves the content where it already is.
    if (v != 0) startPosX = v;
    if (startPosX != 0) setPos(startPosX);
}

void MoveMap::OnDestroy() {
    // During teardown the content can be gone before this component; the value stored earlier is
    // then kept.
    if (Object* c = Content.lock()) Prefs::SetFloat(PosKey(), c->localPosition().x);
}

void MoveMap::setPos(float targetPos) { SetLocalX(Content.lock(), targetPos); }

// ------------------------------------------------------------------ parallax views

void MoveMap_s16::Read(engine::Fields& f) {
    f.GetRef("Content", Content);
    f.Get("layer1_width", layer1_width);
    f.Get("layer2_width", layer2_width);
    f.Get("layer3_width", layer3_width);
    f.Get("layer4_width", layer4_width);
    f.Get("layer5_width", layer5_width);
    f.Get("layer6_width", layer6_width);
    f.GetRef("store1", store1);
    f.GetRef("store2", store2);
    f.GetRef("store3", store3);
    f.GetRef("store4", store4);
    f.GetRef("store5", store5);
    f.GetRef("store6", store6);
    f.Get("NowPos", NowPos);
    f.Get("startPosX", startPosX);
}

void MoveMap_s16::Awake() { OnMessage("OnValueChange", [this] { OnValueChange(); }); }

void MoveMap_s16::Start() {
    float v = Prefs::GetFloat(Key(), 0);
    if (v != 0) startPosX = v;
    if (startPosX != 0) {
        SetLocalX(Content.lock(), startPosX);
        // Called directly so that the layers line up with the restored position without waiting
        // for a scroll message.
        OnValueChange();
    }
}

// Places the layers from the content's x. With NowPos -100, layer1_width 500 and layer2_width 800,
// store1 goes to 400 and store2 to (800 - 100) * 2 = 1400, so store2 travels twice as far as the
// content.
void MoveMap_s16::OnValueChange() {
    Object* c = Content.lock();
    if (!c) return;
    NowPos = c->localPosition().x;
    SetLocalX(store1.lock(), NowPos + layer1_width);
    if (Object* s2 = store2.lock()) SetLocalX(s2, (layer2_width + NowPos) * 2);
}

void MoveMap_s16::OnDestroy() {
    if (Object* c = Content.lock()) Prefs::SetFloat(Key(), c->localPosition().x);
}

// ------------------------------------------------------------------ scripted scrolling

void MoveC::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("xPos", xPos);
    f.Get("sceneName", sceneName);
}

void MoveC::OnEnable() {
    baseGuizi::OnEnable();
    Object* view = GuiziLinks::get().FindGlobalOBJ(sceneName);
    if (!view) return;
    // The any must hold a float, because the MoveSceneC handler ignores other types. Completion
    // below does not wait for the scroll to end.
    view->SendMessage("MoveScene", std::any(xPos));
    if (GetCanOp()) onOpen();
}

void MoveSceneC::Awake() {
    OnMessage("MoveScene", [this](const std::any& a) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing.
        if (auto* x = std::any_cast<float>(&a)) MoveScene(*x);
    });
}

void MoveSceneC::Start() { content = object()->FindChild("View/Content"); }

void MoveSceneC::MoveScene(float xpos) {
    // The message can arrive before Start has looked up the content, so the lookup is repeated
    // here.
    if (!content) content = object()->FindChild("View/Content");
    if (content) tw::MoveLocalX(content, xpos, 1.f);
}

void MoveSceneCamera::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("startGo", startGo);
    f.GetRef("endGo", endGo);
    f.Get("time", time);
}

void MoveSceneCamera::OnEnable() {
    baseGuizi::OnEnable();
    if (!GetCanOp()) return;
    Object* from = startGo.lock();
    Object* to = endGo.lock();
    if (!from || !to) return;
    Ref<MoveSceneCamera> self(this);
    // The target's position is read once, when the move starts; later movement of endGo does not
    // change the path.
    tw::Move(startGo, to->position(), time)->OnComplete([self] {
        if (auto* s = self.lock()) s->onOpen();
    });
}

void changeScenePosition::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("ChangeSceneIndex", ChangeSceneIndex);
    f.Get("changeValue", changeValue);
}

void changeScenePosition::OnEnable() {
    baseGuizi::OnEnable();
    std::string view = "scene" + std::to_string(ChangeSceneIndex);
    // Must build the same string as MoveMap::PosKey, so that a view opened later starts at
    // changeValue.
    Prefs::SetFloat("pos_" + view + "_" + std::to_string(GameManager::cur_level), changeValue);
    // A view that is already loaded is moved as well; otherwise its OnDestroy would write the old
    // position over the value just stored.
    if (Object* v = GuiziLinks::get().FindGlobalOBJ(view))
        if (auto* map = v->GetComponent<MoveMap>()) map->setPos(changeValue);
    onOpen();
}

void moveSceneContent::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("Content", Content);
    f.Get("targetPos", targetPos);
}

// Runs from Start, so enabling the object again does not repeat the two-second move.
void moveSceneContent::Start() {
    if (!Content) return;
    Ref<moveSceneContent> self(this);
    tw::MoveLocalX(Content, targetPos, 2.f)->OnComplete([self] {
        if (auto* s = self.lock()) s->onOpen();
    });
}
