/*
 * Controls close-up panels: they restore the ops beneath them from saved state, may play a
 * grow-in, and leave through lastPanel when the return button is tapped. The three variants share
 * RestoreOps and FindCaller but differ in where their ops sit and which scene they read:
 * guiziContl uses the current scene, the other two scene 0. Where set-up happens in Start, isInit
 * keeps an earlier OnEnable from working on unset fields.
 */
#include "scene/guiziContl.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"
#include "scene/baseGuizi.h"
#include "scene/guiziAnim.h"

ENGINE_COMPONENT(guiziContl, "guiziContl");
ENGINE_COMPONENT(guiziContl_Event, "guiziContl_Event");
ENGINE_COMPONENT(Event_guiziContl, "Event_guiziContl");

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

// The panel stack asks covered panels whether they may be swept.
[[maybe_unused]] const bool kSweepHook = [] {
    // The constant exists for its initialiser, which installs the hook during static
    // initialisation. The hook answers 1 to keep the panel, 0 to let it be swept, and -1 if the
    // panel is null or has no guiziContl.
    PanelManager::hooks().dontAutoDestroy = [](engine::Object* panel) {
        auto* c = panel ? panel->GetComponent<guiziContl>() : nullptr;
        return c ? (c->DontAotoDestory ? 1 : 0) : -1;
    };
    return true;
}();

// Shows each keyed op under root as saved; hidden closable ops wait at scale 0
// for their pop-in.
void RestoreOps(engine::Object* root, int level, int scene, bool scaleHidden, bool itemPanel) {
    if (!root) return;
    for (engine::Object* child : root->Children()) {
        auto* op = baseGuizi::OpOn(child);
        if (!op || op->saveOpenInfoKey.empty()) continue;
        // Makes SaveOtherOPState store this op under scene 0, the scene its panel reads from.
        if (itemPanel) op->isItemPanelShow = true;
        bool shown = L().GetOPState(op->saveOpenInfoKey, level, scene, op->DefaultValue);
        child->SetActive(shown);
        if (!shown && scaleHidden && op->isCanClose) child->SetLocalScale({0, 0, 1});
    }
}

engine::Object* FindCaller(const std::string& name, const std::string& method) {
    // No method means there is nobody to call. Otherwise the message goes out at once, while the
    // panel is being set up, not when it closes.
    if (method.empty()) return nullptr;
    engine::Object* o = L().GetPanel(name);
    if (!o) {
        engine::Log::Info("没有找到需要调用的物体");
        return nullptr;
    }
    o->SendMessage(method);
    return o;
}

}  // namespace

// ------------------------------------------------------------------ guiziContl

void guiziContl::Read(engine::Fields& f) {
    f.GetRef("returnBtn", returnBtn);
    f.GetRef("root", root);
    f.Get("levelInGame", levelInGame);
    f.Get("DontAotoDestory", DontAotoDestory);
    f.Get("ReInitWhenEnabled", ReInitWhenEnabled);
    f.Get("AnimWhenEnabled", AnimWhenEnabled);
}

void guiziContl::Start() {
    if (!root) root = object();
    returnBtn = object()->FindChild("return");
    // The panel's own button is preferred; one under root is the second choice.
    if (!returnBtn) returnBtn = root->FindChild("return");
    if (!returnBtn)
        engine::Log::Info("请设置返回按钮");
    else
        L().bindTap(this, returnBtn.get(), [this](engine::Object* tr) { Click(tr); }, "onClick");
    // Raised once root and returnBtn are set. OnEnable does nothing before this, so Start does the
    // first restore and animation itself.
    isInit = true;
    if (levelInGame == 0) levelInGame = GameManager::cur_level;
    initChildRoot();
    if (AnimWhenEnabled) {
        // Starts the picture fully transparent, so that the first showAnim fades it from 0 to 0.7.
        L().setPictureColor(object(), 0, 0, 0, 0);
        bgImage = object();
        showAnim();
    }
}

void guiziContl::OnEnable() {
    if (!isInit) return;
    if (ReInitWhenEnabled) initChildRoot();
    if (AnimWhenEnabled) showAnim();
}

void guiziContl::initChildRoot() {
    if (levelInGame == 0) levelInGame = GameManager::cur_level;
    RestoreOps(root ? root.get() : object(), levelInGame, GameManager::cur_scene, true, false);
}

void guiziContl::showAnim() {
    // Stops what an earlier show or close left running, or two routines would write the same scale
    // and a pending over() could still close the panel.
    StopRoutine(tween);
    StopRoutine(rootTween_);
    tween = guiziAnim::FadeTo(this, bgImage.lock(), 0.7f, 2.f);
    if (returnBtn) returnBtn->SetActive(false);
    engine::Object* r = root ? root.get() : object();
    if (r->localScale().x != 0) r->SetLocalScale({0, 0, 1});
    rootTween_ = guiziAnim::ScaleTo(this, r, 1, 0.3f, guiziAnim::Ease::OutBack, [this] {
        if (returnBtn) returnBtn->SetActive(true);
    });
}

void guiziContl::Click(engine::Object* tr) {
    if (!tr || tr != returnBtn.lock()) return;
    if (!AnimWhenEnabled) {
        over();
        return;
    }
    StopRoutine(tween);
    StopRoutine(rootTween_);
    tween = guiziAnim::FadeTo(this, bgImage.lock(), 0, 0.2f);
    // Hidden during the shrink so that a second tap cannot start another close; showAnim brings it
    // back at the end of the next grow.
    returnBtn->SetActive(false);
    L().playSound("music/btnCommon");
    engine::Object* r = root ? root.get() : object();
    rootTween_ = guiziAnim::ScaleTo(this, r, 0, 0.2f, guiziAnim::Ease::InBack, [this] { over(); });
}

void guiziContl::over() { L().lastPanel(false, false); }

// ------------------------------------------------------------------ guiziContl_Event

void guiziContl_Event::Read(engine::Fields& f) {
    f.Get("CallObjName", CallObjName);
    f.Get("openOverMethod", openOverMethod);
    f.Get("levelInGame", levelInGame);
    f.Get("ReInitWhenEnabled", ReInitWhenEnabled);
}

void guiziContl_Event::Start() {
    returnBtn = object()->FindChild("return");
    root = object();
    if (returnBtn) L().bindTap(this, returnBtn.get(), [this](engine::Object* tr) { Click(tr); }, "onClick");
    CallObj = FindCaller(CallObjName, openOverMethod);
    isInit = true;
    if (levelInGame == 0) levelInGame = GameManager::cur_level;
    initChildRoot();
}

void guiziContl_Event::OnEnable() {
    if (isInit && ReInitWhenEnabled) initChildRoot();
}

void guiziContl_Event::initChildRoot() {
    if (levelInGame == 0) levelInGame = GameManager::cur_level;
    // Scene 0 is where ops of item close-ups are saved, so they look the same whichever scene the
    // panel is opened from.
    RestoreOps(object(), levelInGame, 0, true, false);
}

void guiziContl_Event::Click(engine::Object* tr) {
    if (tr && tr == returnBtn.lock()) over();
}

void guiziContl_Event::over() { L().lastPanel(false, false); }

// ------------------------------------------------------------------ Event_guiziContl

void Event_guiziContl::Read(engine::Fields& f) {
    f.Get("CallObjName", CallObjName);
    f.Get("openOverMethod", openOverMethod);
    f.Get("levelInGame", levelInGame);
    f.Get("isScaleZero", isScaleZero);
    f.Get("ReInitWhenEnabled", ReInitWhenEnabled);
}

// Set-up happens in Awake, so the button and root are already there when OnEnable calls GrowIn
// without testing isInit.
void Event_guiziContl::Awake() {
    returnBtn = object()->FindChild("return");
    if (returnBtn) returnBtn->SetActive(false);
    root = object()->FindChild("root");
    // isScaleZero switches the scale animation off: root keeps its size, and GrowIn and Click both
    // take their immediate path.
    if (root && !isScaleZero) root->SetLocalScale({0, 0, 1});
    if (returnBtn) L().bindTap(this, returnBtn.get(), [this](engine::Object* tr) { Click(tr); }, "onClick");
    CallObj = FindCaller(CallObjName, openOverMethod);
    isInit = true;
    initChildRoot();
}

void Event_guiziContl::OnEnable() {
    // A finished close leaves the flag raised; without this the return button would ignore taps
    // when the panel is shown again.
    closing_ = false;
    L().setUiShow(true);
    if (ReInitWhenEnabled) initChildRoot();
    GrowIn();
}

// Pairs with setUiShow(true) in OnEnable, so it is undone however the panel gets hidden.
void Event_guiziContl::OnDisable() { L().setUiShow(false); }

void Event_guiziContl::GrowIn() {
    StopRoutine(rootTween_);
    engine::Ref<engine::Object> ret = returnBtn;
    auto show = [ret] {
        if (auto* r = ret.lock()) r->SetActive(true);
    };
    if (!root || isScaleZero) {
        show();
        return;
    }
    // Grows from the present scale, which is 0 after Awake or a completed close.
    rootTween_ = guiziAnim::ScaleTo(this, root.get(), 1, GameManager::sceneAnimTime, guiziAnim::Ease::OutBack, show);
}

void Event_guiziContl::initChildRoot() {
    if (levelInGame == 0) levelInGame = GameManager::cur_level;
    RestoreOps(root.lock(), levelInGame, 0, false, true);
}

void Event_guiziContl::Click(engine::Object* tr) {
    // closing_ is needed besides hiding the button, because aotoClose calls Click directly and
    // could otherwise start a second close during the shrink.
    if (!tr || tr != returnBtn.lock() || closing_) return;
    returnBtn->SetActive(false);
    L().playSound("music/btnCommon");
    if (isScaleZero || !root) {
        over();
        return;
    }
    closing_ = true;
    // A grow still running would work against the shrink and show the return button again at its
    // end.
    StopRoutine(rootTween_);
    rootTween_ = guiziAnim::ScaleTo(this, root.get(), 0, 0.2f, guiziAnim::Ease::InBack, [this] { over(); });
}

void Event_guiziContl::over() { L().lastPanel(false, false); }
