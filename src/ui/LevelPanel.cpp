/*
 * Runs the chapter-choice panel from its opening to its closing. Start finds the buttons by path
 * under "root", binds them and sets which clear-data buttons show. Chapter and return clicks then
 * reach Click through the "Click" message registered in Awake, while clear-data clicks go straight
 * to Click1 by callback. Both compare the clicked object with the stored references to learn which
 * button it was. Leaving shrinks the panel, destroys it and brings the home panel back.
 */
#include "ui/LevelPanel.h"

#include <string>

#include "core/EventInterface.h"
#include "core/GameInfoDataManager.h"
#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Graphic.h"
#include "ui/DialogCommon.h"
#include "ui/homePanel.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(LevelPanel, "LevelPanel");

using engine::Log;
using engine::Object;
using engine::Ref;
namespace tw = engine::tween;

namespace {
// The static reference outlives a panel, so an engine reset has to drop it as well.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { LevelPanel::instance = Ref<LevelPanel>(); });
    return true;
}();
}  // namespace

void LevelPanel::Awake() {
    OnMessage("Click", [this](const std::any& a) {
        if (auto* go = std::any_cast<Object*>(&a)) Click(*go);
    });
}

void LevelPanel::Start() {
    instance = this;
    GameManager::GetInstance();

    Object* self = object();
    root = Ref<Object>(self->FindChild("root"));
    Object* r = root.lock();
    if (!r) {
        Log::Error("LevelPanel: 没有找到 root");
        return;
    }
    auto find = [r](const std::string& path) {
        Object* o = r->FindChild(path);
        if (!o) Log::Error("LevelPanel: 没有找到 root/" + path);
        return Ref<Object>(o);
    };
    for (int i = 0; i < 7; ++i) levelBtn[i] = find(std::to_string(i + 1));
    return_btn = find("return");
    tishi = find("tishi");
    for (int i = 0; i < 6; ++i) clearBtn[i] = find("ClearData/" + std::to_string(i + 1));
    goldText = find("gold/Text");
    dialogCommon::GrowIn(r);

    if (Object* o = return_btn.lock()) EventInterface::AddOnEvent(o, self, "Click", "onClick");
    for (auto& b : levelBtn)
        if (Object* o = b.lock()) EventInterface::AddOnEvent(o, self, "Click", "ButtononClick");
    // The callback holds a Ref rather than this, so a click that comes after the panel is gone
    // does nothing.
    Ref<LevelPanel> me(this);
    for (auto& b : clearBtn)
        if (Object* o = b.lock())
            NewEventInterface::AddOnEvent(o, [me](Object* go) {
                if (auto* m = me.lock()) m->Click1(go);
            });

    for (int n = 1; n <= 6; ++n)
        if (GameManager::GetPassLevel(n))
            if (Object* o = clearBtn[n - 1].lock()) o->SetActive(true);
    // Runs after the loop above and overrules it for chapters 2 and 3: with chapter 2 passed but
    // its level state 0, button 2 is switched on there and off again here.
    for (int n : {2, 3})
        if (Object* o = clearBtn[n - 1].lock()) o->SetActive(GameManager::GetLevelState(n) == 1);

    dialogCommon::EnsureTables();
    if (Object* o = tishi.lock())
        if (auto* t = o->GetComponent<ui::Text>()) t->SetText(otherInfo::getInfo(1));
    updataGold();
}

void LevelPanel::OnDestroy() {
    // A newer panel may have taken the reference already; clearing it blindly would lose that one.
    if (instance.lock() == this) instance = Ref<LevelPanel>();
}

void LevelPanel::updataGold() {
    if (Object* o = goldText.lock())
        if (auto* t = o->GetComponent<ui::Text>()) t->SetText(std::to_string(GameManager::getGoldCount()));
}

void LevelPanel::showReturn() {
    if (Object* o = return_btn.lock()) o->SetActive(true);
}

void LevelPanel::destory() {
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
    if (auto* home = homePanel::instance.lock()) home->show();
}

void LevelPanel::Click(Object* go) {
    dialogCommon::PlayBtnSound();
    // Once the return click has set closing_, later clicks still sound but cannot load a chapter
    // or start a second closing.
    if (!go || closing_) return;
    if (go == return_btn.lock()) {
        closing_ = true;
        go->SetActive(false);
        Ref<LevelPanel> me(this);
        if (root) {
            tw::ScaleTo(root, engine::Vec3{0, 0, 0}, 0.3f)->SetEase(tw::Ease::InBack)->OnComplete([me] {
                if (auto* m = me.lock()) m->destory();
            });
        } else {
            destory();
        }
        return;
    }
    for (int n = 1; n <= 7; ++n) {
        if (go == levelBtn[n - 1].lock()) {
            GameManager::GetInstance()->loadLevel(n);
            return;
        }
    }
}

void LevelPanel::Click1(Object* tr) {
    dialogCommon::PlayBtnSound();
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        if (tr && tr == clearBtn[i - 1].lock()) n = i;
    if (n >= 1 && n <= 3) {
        // Set before the reset panel loads, so the chosen number is in place from the moment that
        // panel exists.
        reDataLevel = n;
        PanelManager::LoadOther("Prefabs/public/reData", object());
    } else if (n >= 4) {
        const int gold = GameManager::getGoldCount();
        // Exactly 20 gold is enough and leaves 0; with 19 nothing is paid or cleared and tip 8
        // shows.
        if (gold >= kClearCost) {
            engine::Prefs::SetInt(PrefKeys::goldCount, gold - kClearCost);
            GameManager::addGold(0);
            GameInfoDataManager::GetInstance()->deleLevelData(n);
            tr->SetActive(false);
        } else {
            GameManager::showTip(8);
        }
    }
    updataGold();
}
