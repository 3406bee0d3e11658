/*
 * Runs the wait between two scenes. Start frees unused resources, eases the bar and icon into
 * place and sets a one-second timer, after which loadStep is polled frame by frame until the new
 * scene is in. op_ decides who moves the bar and icon: the opening tween while it is null,
 * loadStep once it is set. The target comes from GameManager's statics at the first loadStep, not
 * at Start. SceneLoadManager2 waits the same second but has no bar and no retry.
 */
#include "core/SceneLoadManager.h"

#include <algorithm>
#include <memory>

#include "core/GameManager.h"
#include "core/resoursesPool.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

ENGINE_COMPONENT(SceneLoadManager, "SceneLoadManager");
ENGINE_COMPONENT(SceneLoadManager2, "SceneLoadManager2");

std::string SceneLoadManager::BaseTarget() {
    const int level = GameManager::cur_level;
    return (level > GameManager::Max_level || level <= 0) ? "home" : "gameScene";
}

std::string SceneLoadManager::TakeTarget() {
    std::string target = BaseTarget();
    if (!GameManager::wantGoToSceneName.empty()) target = GameManager::wantGoToSceneName;
    // The request is good for one load; left in place it would override the level rule on every
    // later pass.
    GameManager::wantGoToSceneName = "";
    return target;
}

void SceneLoadManager::Read(engine::Fields& f) {
    f.GetRef("icon", icon);
    f.GetRef("bar", bar);
}

void SceneLoadManager::Start() {
    // The screen shows only the animation now: free what the last scene left.
    // (There is no collector to force beyond dropping the unused resources.)
    engine::Resources::UnloadUnused();
    tweenIn();
    resoursesPool::GetInstance();  // made here, kept across scenes
    engine::Ref<SceneLoadManager> self(this);
    timerManager::GetInstance()->addTimer(1.f, [self](int, const std::any&) { self->startLoad(); });
}

void SceneLoadManager::tweenIn() {
    // Only the tween is skipped here: Start still sets the timer, and loadStep locks each object
    // on its own.
    if (!bar || !icon) {
        engine::Log::Error(std::string("加载界面缺少") + (!bar ? "bar" : "icon") + "：" + object()->Path());
        return;
    }
    const engine::Vec2 barFrom = bar->sizeDelta();
    const float iconFrom = icon->localPosition().x;
    // Kept on the heap because the frame callback captures by value and must still add to one
    // running total.
    auto elapsed = std::make_shared<float>(0.f);
    engine::Ref<engine::Object> b = bar, i = icon;
    EveryFrame([=, this]() {
        // The load routine owns both once it runs.
        if (op_) return false;
        *elapsed += engine::Time::deltaTime();
        const float t = std::min(*elapsed / 1.f, 1.f);
        // Fast at first, slow at the end: t = 0.5 gives e = 0.75, so three quarters of the way at
        // half time.
        const float e = t * (2.f - t);  // out-quad
        if (auto* bo = b.lock())
            bo->SetSizeDelta({barFrom.x + (kBarWidth - barFrom.x) * e, barFrom.y + (kBarHeight - barFrom.y) * e});
        if (auto* io = i.lock()) {
            auto p = io->localPosition();
            p.x = iconFrom + (kIconX - iconFrom) * e;
            io->SetLocalPosition(p);
        }
        return t < 1.f;
    });
}

void SceneLoadManager::startLoad() {
    if (op_) return;
    EveryFrame([this] { return loadStep(); });
}

bool SceneLoadManager::loadStep() {
    if (!op_) {
        target_ = TakeTarget();
        engine::Log::Info(target_);
        op_ = engine::SceneManager::LoadSceneAsync(target_);
        if (!op_) return false;
        // Holds the new scene back until loadStep has seen progress reach 0.9.
        op_->allowSceneActivation = false;
    }
    if (op_->failed) {
        // Not a scene of the build: rather than stay on this screen for good, go home.
        engine::Log::Error("场景加载失败：" + target_);
        // When the fallback itself fails the polling ends, otherwise it would be requested again
        // without end.
        if (target_ == kFallback) return false;
        target_ = kFallback;
        op_ = engine::SceneManager::LoadSceneAsync(target_);
        op_->allowSceneActivation = false;
        return true;
    }
    if (op_->isDone) return false;
    const float p = op_->progress;
    // Bar and icon move by the same amount, so the icon keeps its place relative to the bar's
    // width. At p = 0.5 the width is 413.24 and the icon's x is 172.
    if (auto* b = bar.lock()) b->SetSizeDelta({kBarWidth + kTravel * p, kBarHeight});
    if (auto* i = icon.lock()) i->SetLocalPosition({kIconX + kTravel * p, i->localPosition().y, 0.f});
    if (p >= 0.9f && !op_->allowSceneActivation) {
        engine::Log::Info("ok");
        op_->allowSceneActivation = true;
    }
    return true;
}

void SceneLoadManager::changeScene() {
    if (GameManager::cur_level > 0)
        engine::SceneManager::LoadScene("gameScene");
    else if (GameManager::cur_level < 0)
        engine::SceneManager::LoadScene("home");
}

void SceneLoadManager2::Start() {
    engine::Resources::UnloadUnused();
    // Uses the level rule alone, so a pending wantGoToSceneName is neither followed nor cleared
    // here.
    After(1.f, [] { engine::SceneManager::LoadSceneAsync(SceneLoadManager::BaseTarget()); });
}

void SceneLoadManager2::changeScene() {
    if (GameManager::cur_level > 0)
        engine::SceneManager::LoadScene("gameScene");
    else if (GameManager::cur_level < 0)
        engine::SceneManager::LoadScene("home");
}
