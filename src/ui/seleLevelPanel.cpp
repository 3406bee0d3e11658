/*
 * Shows how far the player has come and starts the chapter that is tapped. Start finds the
 * entries, binds their taps and calls init, which sets the look of the entries from the unlock
 * states and pass flags in GameManager. That look also decides what a tap does: enterGame loads a
 * chapter only while the entry's "Now" child is active, and shows a message otherwise. A change to
 * isPassPlay or isNowPlay therefore also changes which chapters can be entered.
 */
#include "ui/seleLevelPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/ObjectTweens.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(seleLevelPanel, "seleLevelPanel");

using engine::Log;
using engine::Object;
using engine::Ref;

namespace {

// Initialising this constant registers the handler once; the static reference would otherwise
// outlive an engine reset.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { seleLevelPanel::instance = Ref<seleLevelPanel>(); });
    return true;
}();

void SetChild(Object* tr, const char* name, bool on) {
    if (Object* c = tr->FindChild(name)) c->SetActive(on);
    else Log::Error(std::string("选关面板: 关卡 ") + tr->name() + " 没有 " + name);
}

}  // namespace

void seleLevelPanel::Read(engine::Fields& f) { f.GetRef("Content", Content); }

void seleLevelPanel::Start() {
    instance = this;
    // The hook reads the static reference and captures nothing, so it can still be called after
    // this panel is gone.
    GameManager::hasLevelSelect = [] { return static_cast<bool>(seleLevelPanel::instance); };
    // This has to come before init, which reads the unlock states to pick the current entry.
    GameManager::UnlockLevel(1);

    Object* self = object();
    Object* strip = Content.lock();
    if (!strip) Log::Error("选关面板: 没有设置 Content");
    Ref<Object>* roots[] = {&level1Root, &level2Root, &level3Root, &level4Root, &level5Root, &level6Root};
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(i + 1);
        Object* o = strip ? strip->FindChild(name) : nullptr;
        if (!o) Log::Error("选关面板: Content 下没有找到 " + name);
        *roots[i] = Ref<Object>(o);
    }
    level7Root = Ref<Object>(self->FindChild("7"));
    if (!level7Root) Log::Error("选关面板: 没有找到 7");
    homeBtn = Ref<Object>(self->FindChild("homeBtn"));
    if (!homeBtn) Log::Error("选关面板: 没有找到 homeBtn");

    // The handlers hold a reference instead of a bare this, so a tap that arrives after the
    // panel's end does nothing.
    Ref<seleLevelPanel> me(this);
    auto onEntry = [me](Object* go) {
        if (auto* m = me.lock()) m->click(go);
    };
    for (Ref<Object>* r : roots)
        if (Object* o = r->lock()) NewEventInterface::AddOnEvent(o, onEntry, "ButtononClick");
    if (Object* o = level7Root.lock()) NewEventInterface::AddOnEvent(o, onEntry, "onClick");
    if (Object* o = homeBtn.lock())
        NewEventInterface::AddOnEvent(o, [me](Object* go) {
            if (auto* m = me.lock()) m->GotoHome(go);
        }, "onClick");
    init();
}

void seleLevelPanel::OnDestroy() {
    if (instance.lock() == this) instance = Ref<seleLevelPanel>();
}

Object* seleLevelPanel::Entry(int n) const {
    const Ref<Object>* roots[] = {&level1Root, &level2Root, &level3Root, &level4Root,
                                  &level5Root, &level6Root, &level7Root};
    // Chapter n sits at index n - 1. Other numbers give null, which isPassPlay and isNowPlay
    // accept.
    return (n >= 1 && n <= 7) ? roots[n - 1]->lock() : nullptr;
}

bool seleLevelPanel::isUnlokc(int level) { return GameManager::GetLevelState(level) == 1; }

void seleLevelPanel::showLevel7() {
    Object* tr = level7Root.lock();
    if (!tr) return;
    if (GameManager::GetInstance()->GetIsPassOver_7() == 1) isPassPlay(tr);
    else isNowPlay(tr);
}

void seleLevelPanel::isPassPlay(Object* tr) {
    if (!tr) return;
    tr->SetActive(true);
    SetChild(tr, "Now", false);
    SetChild(tr, "pass", true);
    SetChild(tr, "sele", false);
}

void seleLevelPanel::isNowPlay(Object* tr) {
    if (!tr) return;
    tr->SetActive(true);
    SetChild(tr, "Now", true);
    SetChild(tr, "pass", false);
    SetChild(tr, "sele", true);
}

void seleLevelPanel::init() {
    int highest = 0;
    // The search runs downwards and stops at the first hit, so gaps below it count as passed: with
    // only 1 and 4 unlocked, entries 1 to 3 look passed and 4 is current.
    for (int c = 6; c >= 1; --c) {
        if (isUnlokc(c)) {
            highest = c;
            break;
        }
    }
    if (highest >= 5) {
        if (Content) engine::tween::MoveLocalX(Content, kStripX, 1);
    }
    for (int c = 1; c < highest; ++c) isPassPlay(Entry(c));
    if (highest > 0) isNowPlay(Entry(highest));

    // Entry 7 is also opened by the unlocking of chapter 2, independent of the strip's progress.
    if (isUnlokc(7) || isUnlokc(2)) showLevel7();
    // This must stay after the loop above, because it replaces the current look that entry 6 may
    // just have been given.
    if (GameManager::GetInstance()->GetIsPassOver() == 1) isPassPlay(Entry(6));
}

void seleLevelPanel::click(Object* tr) {
    dialogCommon::PlayBtnSound();
    enterGame(tr);
}

void seleLevelPanel::enterGame(Object* tr) {
    if (!tr) return;
    Object* now = tr->FindChild("Now");
    int chapter = 0;
    for (int n = 1; n <= 7; ++n)
        if (Entry(n) == tr) chapter = n;
    // isPassPlay switches "Now" off, so a passed chapter gets the message too. An object that is
    // no entry keeps chapter 0 and ends there as well.
    if (now && now->activeSelf() && chapter > 0) {
        GameManager::GetInstance()->loadLevel(chapter);
        return;
    }
    dialogCommon::EnsureTables();
    GameManager::showMessage(otherInfo::getInfo(26), otherInfo::getInfo(28), nullptr);
}

void seleLevelPanel::GotoHome(Object*) {
    GameManager::cur_level = GameManager::Home_level;
    engine::SceneManager::LoadSceneAsync("loading");
}
