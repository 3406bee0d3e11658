// Gold, hint points and the per-chapter hint-page bookkeeping. The counters live
// in the preferences; every change goes through here so that the listeners (HUD
// counters, store, hint viewer) hear of it.
#include <exception>

#include "core/GameManager.h"
#include "core/PrefKeys.h"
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

int GameManager::getGoldCount() { return Prefs::GetInt(PrefKeys::goldCount, 0); }

void GameManager::setGoldCount(int addCount) {
    Prefs::SetInt(PrefKeys::goldCount, getGoldCount() + addCount);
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

int GameManager::getTipsCount() { return Prefs::GetInt(PrefKeys::TipsCount, 2); }

void GameManager::ChangeTipsCount(int addCount) {
    Prefs::SetInt(PrefKeys::TipsCount, getTipsCount() + addCount);
    GetInstance()->tipsCountChange.Invoke();
}

int GameManager::AddEvent_tip(std::function<void()> cb) { return GetInstance()->tipsCountChange.Add(std::move(cb)); }

// Never makes a GameManager: removals also run while the app shuts down.
void GameManager::DeleEvent_tip(int token) {
    if (auto* gm = instance.lock()) gm->tipsCountChange.Remove(token);
}

int GameManager::getTipCount() { return Prefs::GetInt(PrefKeys::tipCount, 1); }

void GameManager::setTipCount(int addCount) { Prefs::SetInt(PrefKeys::tipCount, getTipCount() + addCount); }

void GameManager::AddTip(int addCount) { setTipCount(addCount); }

// ------------------------------------------------------------------ hint pages

void GameManager::setHaveOverPage() {
    CountPages(*this, cur_level);
    hasOverPage.assign(static_cast<size_t>(HelpMaxPage), false);
    for (int page = 1; page <= HelpMaxPage; ++page) {
        const std::string key = PrefKeys::PageOpOver(cur_level, page);
        hasOverPage[static_cast<size_t>(page - 1)] = Prefs::GetInt(key, 0) == 1;
    }
}

void GameManager::SetbuyPageCount() {
    CountPages(*this, cur_level);
    buyPageCount.clear();
    for (int page = 1; page <= HelpMaxPage; ++page)
        if (Prefs::GetInt(PrefKeys::Tips(page, cur_level), 0) == 1) buyPageCount.push_back(page);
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

bool GameManager::GetLevelTips(int level, int page) { return Prefs::GetInt(PrefKeys::Tips(page, level), 0) == 1; }

int GameManager::setHelpMaxPage(int level) {
    CountPages(*this, level);
    return HelpMaxPage;
}

bool GameManager::GetFristTips(int level) {
    return Prefs::GetInt(PrefKeys::Tips1(level), level == 1 ? 1 : 0) == 1;
}

// An older gate in front of the hint viewer: the first page of a chapter costs 5 gold.
void GameManager::reqHelp12() {
    if (GetFristTips(cur_level)) {
        reqHelp();
    } else if (getGoldCount() >= 5) {
        Prefs::SetInt(PrefKeys::goldCount, getGoldCount() - 5);
        addGold(-5);
        Prefs::SetInt(PrefKeys::Tips1(cur_level), 1);
        reqHelp();
    } else {
        showStore();
    }
}

void GameManager::reqHelp11() {
    if (GetFristTips(cur_level)) {
        reqHelp();
    } else if (getGoldCount() >= 5) {
        Prefs::SetInt(PrefKeys::goldCount, getGoldCount() - 5);
        addGold(-5);
        Prefs::SetInt(PrefKeys::Tips1(cur_level), 1);
        reqHelp();
    }
}
