// Gold, hint points and the per-chapter hint-page bookkeeping. The counters live
// in the preferences; every change goes through here so that the listeners (HUD
// counters, store, hint viewer) hear of it.
#include <exception>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "ui/homePanel.h"

using engine::Log;
using engine::Prefs;

namespace {

constexpr const char* kGoldTextPath = "Canvas_ui/Root/uiPanel/mask/root/Button_Gold/Text";

std::string TipsKey(int page, int level) { return "Tips" + std::to_string(page) + "_" + std::to_string(level); }

// Chapters 1 and 2 have hint pages; any other chapter keeps the last count.
void CountPages(GameManager& gm, int level) {
    if (level == 1) gm.HelpMaxPage = 90;
    else if (level == 2) gm.HelpMaxPage = 108;
}

}  // namespace

// ------------------------------------------------------------------ listener lists

int GameManager::Listeners::Add(std::function<void()> fn) {
    const int token = next_++;
    list_.emplace_back(token, std::move(fn));
    return token;
}

void GameManager::Listeners::Remove(int token) {
    for (auto it = list_.begin(); it != list_.end(); ++it) {
        if (it->first == token) {
            list_.erase(it);
            return;
        }
    }
}

void GameManager::Listeners::Invoke() const {
    const auto copy = list_;
    for (const auto& [token, fn] : copy) {
        if (!fn) continue;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("GameManager: listener " + std::to_string(token) + " failed: " + e.what());
        }
    }
}

// ------------------------------------------------------------------ gold

int GameManager::getGoldCount() { return Prefs::GetInt("goldCount", 0); }

void GameManager::setGoldCount(int addCount) {
    Prefs::SetInt("goldCount", getGoldCount() + addCount);
    addGold(addCount);
    if (auto* home = homePanel::instance.lock()) home->upDataGold();
}

void GameManager::AddGold(int addCount) { setGoldCount(addCount); }

void GameManager::addGold(int) {
    GetInstance()->goldChangeCall.Invoke();
    if (cur_level != 0 && gameSceneManager::instance) {
        if (auto* obj = engine::Object::Find(kGoldTextPath)) {
            if (auto* text = obj->GetComponent<ui::Text>()) text->SetText("X" + std::to_string(getGoldCount()));
        }
    }
    PanelManager::closeWaiting();
}

int GameManager::AddEvent_gold(std::function<void()> cb) { return GetInstance()->goldChangeCall.Add(std::move(cb)); }

// Never makes a GameManager: removals also run while the app shuts down.
void GameManager::DeleEvent_gold(int token) {
    if (auto* gm = instance.lock()) gm->goldChangeCall.Remove(token);
}

// ------------------------------------------------------------------ hint points

int GameManager::getTipsCount() { return Prefs::GetInt("TipsCount", 2); }

void GameManager::ChangeTipsCount(int addCount) {
    Prefs::SetInt("TipsCount", getTipsCount() + addCount);
    GetInstance()->tipsCountChange.Invoke();
}

int GameManager::AddEvent_tip(std::function<void()> cb) { return GetInstance()->tipsCountChange.Add(std::move(cb)); }

// Never makes a GameManager: removals also run while the app shuts down.
void GameManager::DeleEvent_tip(int token) {
    if (auto* gm = instance.lock()) gm->tipsCountChange.Remove(token);
}

int GameManager::getTipCount() { return Prefs::GetInt("tipCount", 1); }

void GameManager::setTipCount(int addCount) { Prefs::SetInt("tipCount", getTipCount() + addCount); }

void GameManager::AddTip(int addCount) { setTipCount(addCount); }

// ------------------------------------------------------------------ hint pages

void GameManager::setHaveOverPage() {
    CountPages(*this, cur_level);
    hasOverPage.assign(static_cast<size_t>(HelpMaxPage), false);
    for (int page = 1; page <= HelpMaxPage; ++page) {
        const std::string key = "PageOpOver" + std::to_string(cur_level) + "_" + std::to_string(page);
        hasOverPage[static_cast<size_t>(page - 1)] = Prefs::GetInt(key, 0) == 1;
    }
}

void GameManager::SetbuyPageCount() {
    CountPages(*this, cur_level);
    buyPageCount.clear();
    for (int page = 1; page <= HelpMaxPage; ++page)
        if (Prefs::GetInt(TipsKey(page, cur_level), 0) == 1) buyPageCount.push_back(page);
    Log::Info("已经买的页数为---" + std::to_string(buyPageCount.size()));
    buyPageCountChange.Invoke();
}

int GameManager::AddEvent_buyPage(std::function<void()> cb) {
    return GetInstance()->buyPageCountChange.Add(std::move(cb));
}

// Never makes a GameManager: removals also run while the app shuts down.
void GameManager::DeleEvent_buyPage(int token) {
    if (auto* gm = instance.lock()) gm->buyPageCountChange.Remove(token);
}

bool GameManager::GetLevelTips(int level, int page) { return Prefs::GetInt(TipsKey(page, level), 0) == 1; }

int GameManager::setHelpMaxPage(int level) {
    CountPages(*this, level);
    return HelpMaxPage;
}

bool GameManager::GetFristTips(int level) {
    return Prefs::GetInt("Tips1_" + std::to_string(level), level == 1 ? 1 : 0) == 1;
}

// An older gate in front of the hint viewer: the first page of a chapter costs 5 gold.
void GameManager::reqHelp12() {
    if (GetFristTips(cur_level)) {
        reqHelp();
    } else if (getGoldCount() >= 5) {
        Prefs::SetInt("goldCount", getGoldCount() - 5);
        addGold(-5);
        Prefs::SetInt("Tips1_" + std::to_string(cur_level), 1);
        reqHelp();
    } else {
        showStore();
    }
}

void GameManager::reqHelp11() {
    if (GetFristTips(cur_level)) {
        reqHelp();
    } else if (getGoldCount() >= 5) {
        Prefs::SetInt("goldCount", getGoldCount() - 5);
        addGold(-5);
        Prefs::SetInt("Tips1_" + std::to_string(cur_level), 1);
        reqHelp();
    }
}
