/*
 * Runs the store: it displays gold and hint points, trades one for the other and leads to the
 * video offer. Awake fills the texts, binds the buttons and subscribes changeGold and changeTips
 * to the events of GameManager; changeGoldToTip does not touch the labels itself, so they depend
 * on these events after a trade. OnDestroy gives both subscriptions back. The first tap that
 * leaves the store sets closing_, and later taps are ignored.
 */
#include "ui/storePanel.h"

#include <any>

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(storePanel, "storePanel");

using engine::Log;
using engine::Object;
using engine::Ref;

namespace {

[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { storePanel::instances = nullptr; });
    return true;
}();

void SetTextAt(Object* root, const std::string& path, const std::string& text) {
    Object* o = root ? root->FindChild(path) : nullptr;
    auto* t = o ? o->GetComponent<ui::Text>() : nullptr;
    // A missing label is logged and skipped, so the rest of the panel is still set up.
    if (!t) {
        Log::Info("面板上没有找到文本: " + path);
        return;
    }
    t->SetText(text);
}

}  // namespace

int storePanel::GoldCost(int tips) {
    switch (tips) {
        case 6: return 30;
        case 13: return 60;
        case 30: return 120;
        default: return 0;
    }
}

// These references have to be in place before Awake, which writes both counts at once.
void storePanel::Read(engine::Fields& f) {
    f.GetComponentRef("myGold", myGold);
    f.GetComponentRef("myTips", myTips);
}

void storePanel::Awake() {
    instances = this;
    // The tables come first because the texts below are looked up in them.
    dialogCommon::EnsureTables();
    changeGold();
    changeTips();
    Object* self = object();
    SetTextAt(self, "lookVedio/Text", otherInfo::getInfo(511));
    SetTextAt(self, "lookVedio/Text (1)", otherInfo::getInfo(333));
    SetTextAt(self, "lookVedio/lookVedio (2)/Text (2)", otherInfo::getInfo(42));
    SetTextAt(self, "Text (3)", otherInfo::getInfo(334));
    freeTip = self->FindChild("lookVedio");
    close_btn1 = self->FindChild("return");
    Ref<storePanel> me(this);
    // Both buttons share one handler. onClick tells them apart by comparing the object with these
    // two fields, so they must be set by now.
    for (const Ref<Object>* b : {&freeTip, &close_btn1}) {
        if (Object* o = b->lock()) {
            NewEventInterface::AddOnEvent(o, [me](Object* go) {
                if (auto* p = me.lock()) p->onClick(go);
            });
        } else {
            Log::Error("storePanel: 没有找到按钮");
        }
    }
    // The template binds its three exchange buttons to this message with 6, 13 and 30.
    OnMessage("changeGoldToTip", [me](const std::any& a) {
        auto* p = me.lock();
        if (!p) return;
        // Casting through a pointer gives null for another type instead of throwing, so a wrong
        // argument ends up in the log.
        if (auto* n = std::any_cast<int>(&a)) p->changeGoldToTip(*n);
        else Log::Error("storePanel: changeGoldToTip 的参数不是整数");
    });
    goldToken_ = GameManager::AddEvent_gold([me] {
        if (auto* p = me.lock()) p->changeGold();
    });
    tipToken_ = GameManager::AddEvent_tip([me] {
        if (auto* p = me.lock()) p->changeTips();
    });
}

void storePanel::OnDestroy() {
    GameManager::DeleEvent_gold(goldToken_);
    GameManager::DeleEvent_tip(tipToken_);
    goldToken_ = tipToken_ = 0;
    // If a newer store has replaced this one, its reference must survive.
    if (instances.lock() == this) instances = nullptr;
}

void storePanel::changeGold() {
    if (ui::Text* t = myGold.lock()) t->SetText("X " + std::to_string(GameManager::getGoldCount()));
}

void storePanel::changeTips() {
    if (ui::Text* t = myTips.lock()) t->SetText("X " + std::to_string(GameManager::getTipsCount()));
}

void storePanel::changeGoldToTip(int tips) {
    const int cost = GoldCost(tips);
    // An exact amount is enough: 30 gold buys 6 points.
    if (GameManager::getGoldCount() < cost) {
        GameManager::showMessage("提示", "金币不足！", nullptr);
        return;
    }
    // The argument is a change and not a new total: for 13 points it is -60.
    GameManager::setGoldCount(-cost);
    GameManager::showMessage("恭喜", "购买成功！", nullptr);
    GameManager::ChangeTipsCount(tips);
}

void storePanel::onClick(Object* btn) {
    if (closing_ || !btn) return;
    dialogCommon::PlayBtnSound();
    if (btn == freeTip.lock()) {
        GameManager::showSDPanel();
        // Set together with Destroy, so that a second tap before the object is gone cannot open
        // the offer twice.
        closing_ = true;
        Object::Destroy(object());
    } else if (btn == close_btn1.lock()) {
        closing_ = true;
        Object::Destroy(object());
    }
}
