/*
 * Sets up the play scene and links scene scripts, the panel stack, the inventory bar and the saved
 * state. Awake publishes the instance, pushes the current scene view and keeps the saved top
 * panel's name in nowTX; Start then refills the bar and reopens that panel, so the view is already
 * beneath it. Item calls keep itemList and the bar in step, while seleOBJ holds the selection that
 * using, clearing and looking act on. Panels are opened through PanelManager, which reaches back
 * here through its hooks.
 */
#include "core/gameSceneManager.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/SQLManager.h"
#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "core/audioManager.h"
#include "core/resoursesPool.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "ui/uiManager.h"

ENGINE_COMPONENT(gameSceneManager, "gameSceneManager");

using engine::Log;
using engine::Object;

namespace {
// The panel stack's links to the play scene: its show roots, its registry and the
// saved top panel. Filled where a test has not put its own.
void WirePanelStack() {
    // Only empty hooks are filled, so calling this again from Awake changes nothing that is
    // already set.
    auto& h = PanelManager::hooks();
    if (!h.setCurSceneTX)
        h.setCurSceneTX = [](const std::string& name) { GameManager::GetInstance()->SetCurSceneTX(name); };
    if (!h.hasPlaySceneRoot) h.hasPlaySceneRoot = [] { return static_cast<bool>(gameSceneManager::instance); };
    if (!h.findGlobalOBJ)
        h.findGlobalOBJ = [](const std::string& name) -> Object* {
            // The instance is looked up at call time, not captured, so the hook answers null when
            // no play scene is alive.
            auto* root = gameSceneManager::instance.lock();
            return root ? root->FindGlobalOBJ(name) : nullptr;
        };
    if (!h.sceneRoot)
        h.sceneRoot = []() -> Object* {
            auto* root = gameSceneManager::instance.lock();
            return root ? root->sceneRoot.lock() : nullptr;
        };
    if (!h.txRoot)
        h.txRoot = []() -> Object* {
            auto* root = gameSceneManager::instance.lock();
            return root ? root->txRoot.lock() : nullptr;
        };
}
// The comma expression runs the wiring during static initialisation, so the hooks are filled
// before a play scene wakes.
[[maybe_unused]] const bool panelStackWired = (WirePanelStack(), true);

// Takes out one entry, not all equal ones: with "key" listed twice, one "key" stays. A name not in
// the list changes nothing.
void RemoveFirst(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) list.erase(it);
}
}  // namespace

std::string gameSceneManager::ScenePath() { return "game" + std::to_string(GameManager::cur_level) + "/scene/"; }

void gameSceneManager::Read(engine::Fields& f) {
    f.GetRef("sceneRoot", sceneRoot);
    f.GetRef("txRoot", txRoot);
    f.GetRef("uiRoot", uiRoot);
    f.GetRef("animRoot", animRoot);
    f.GetRef("talkRoot", talkRoot);
    f.GetRef("UIPanel", UIPanel);
}

void gameSceneManager::Awake() {
    instance = this;
    WirePanelStack();
    // The home screen makes the state store; a play scene entered straight (the
    // debug start, tests) makes it here rather than fail on its first read.
    if (!SQLiter::SQLiteTT::Instance) {
        SaveHandler::Initialize();  // once per run; a no-op when it already ran
        ad_SQL::GetInstance();
    }
    // The home level has no scene view to push, so nowTX stays empty and Start reopens nothing.
    if (GameManager::cur_level != GameManager::Home_level) {
        GameManager* gm = GameManager::GetInstance();
        int n = gm->GetCurScene();
        // A saved scene view the content no longer has would leave only the HUD.
        if (!GameManager::SceneViewExists(GameManager::cur_level, n)) {
            const int first = GameManager::FirstScene(GameManager::cur_level);
            Log::Error("没有找到场景视图 scene" + std::to_string(n) + "，改为 scene" + std::to_string(first));
            n = first;
        }
        // Read before the push below records the scene view as the top panel.
        nowTX = gm->GetCurSceneTX();
        showPanel("scene" + std::to_string(n), true, true);
        gm->loadOver();
    }
    // 0 means no talk is waiting. The key is deleted once the talk has been requested, so it does
    // not come up again on the next entry.
    const int talkId = engine::Prefs::GetInt(PrefKeys::deadToLiveTalkId, 0);
    if (talkId != 0) {
        GameManager::showTalk(talkId, nullptr, "Canvas_talk/Root");
        engine::Prefs::DeleteKey(PrefKeys::deadToLiveTalkId);
    }
}

void gameSceneManager::Start() {
    uiManager* bar = uiManager::instance.lock();
    if (!bar) Log::Error("请初始化uiManager！");
    for (const auto& name : SQLManager::GetInstance()->GetInventory())
        if (!name.empty() && bar) bar->initAddItem(name);

    // A saved name such as "scene3" is a scene view, and Awake has already pushed one; only
    // close-ups are left to reopen.
    if (nowTX.empty() || nowTX.find("scene") != std::string::npos) return;
    // Event panels go on with heidLastPanel false and are entered in the bar's allShowObj under
    // their name; other close-ups pass true and are not entered.
    if (nowTX.find("Event") != std::string::npos) {
        Object* panel = showPanel(nowTX, false, true);
        if (bar) bar->allShowObj[nowTX] = panel;
    } else {
        showPanel(nowTX, true, false);
    }
}

void gameSceneManager::OnDestroy() {
    if (GameManager::instance) GameManager::instance->levelGameScene();
    // The pool is kept across scenes, so it does not go with this one and has to be destroyed
    // explicitly.
    if (resoursesPool* pool = resoursesPool::instance.lock()) Object::Destroy(pool->object());
}

Object* gameSceneManager::showPanel(const std::string& panelName, bool heidLastPanel, bool aotodestory) {
    return PanelManager::Load(ScenePath(), panelName, heidLastPanel, aotodestory);
}

void gameSceneManager::lastPanel(bool showInit, bool dele) { PanelManager::lastPanel(showInit, dele); }

void gameSceneManager::heidPanel(bool dele) { PanelManager::heidPanel(dele); }

void gameSceneManager::registerGlobalOBJ(const std::string& keyName, Object* obj) {
    if (GlobalOBJ.count(keyName)) Log::Info("已经存在相同KEY,已经替换");
    GlobalOBJ[keyName] = obj;
}

// An unknown name and an object destroyed since it was registered both give null; the dead entry
// stays in the map until its key is registered again.
Object* gameSceneManager::FindGlobalOBJ(const std::string& keyName) const {
    auto it = GlobalOBJ.find(keyName);
    return it == GlobalOBJ.end() ? nullptr : it->second.lock();
}

void gameSceneManager::registerGlobalOP(const std::string& keyName, Object* obj) {
    if (GlobalOP.count(keyName)) Log::Info("已经存在相同KEY,已经替换");
    GlobalOP[keyName] = obj;
}

Object* gameSceneManager::FindGlobalOP(const std::string& keyName) const {
    auto it = GlobalOP.find(keyName);
    return it == GlobalOP.end() ? nullptr : it->second.lock();
}

void gameSceneManager::getItem(const std::string& name) {
    audioManager::GetInstance()->PlaySoundEffect("music/getItem");
    getItem(name, true);
}

// The bool is unnamed and unread: it only selects this overload, which adds the item without a
// sound whatever is passed.
void gameSceneManager::getItem(const std::string& name, bool) {
    itemList.push_back(name);
    if (uiManager* bar = uiManager::instance.lock())
        bar->addItem(name);
    else
        Log::Error("请初始化uiManager！");
}

// The bar is checked first, so without it nothing is recorded. The overload by name adds to
// itemList even when the bar is missing.
void gameSceneManager::getItem(Object* item, const std::string& itemName, int useTimes) {
    uiManager* bar = uiManager::instance.lock();
    if (!bar) {
        Log::Error("请初始化uiManager！");
        return;
    }
    itemList.push_back(itemName);
    bar->GetItem(item, itemName, useTimes);
}

void gameSceneManager::useItem(const std::string& name, bool voide) {
    if (voide) audioManager::GetInstance()->PlaySoundEffect("music/useItem");
    seleOBJ.reset();
    // The count is read before deleItem is called, so 1 means the last one is being used. With a
    // count of 3 the name stays in itemList.
    if (SQLManager::GetInstance()->GetItemCount(name) == 1) RemoveFirst(itemList, name);
    if (uiManager* bar = uiManager::instance.lock()) bar->deleItem(name);
}

void gameSceneManager::ClearselectItem() {
    // The bar needs the selected slot, so it is told before the reference is dropped.
    if (uiManager* bar = uiManager::instance.lock()) bar->clearSeleObj(seleOBJ.lock());
    seleOBJ.reset();
}

void gameSceneManager::composeItem(const std::string& item1, const std::string& item2,
                                   const std::string& finallyItem) {
    // One entry goes for each ingredient: "a", "b" made into "c" leaves "c". Two ingredients of
    // the same name remove two entries.
    itemList.push_back(finallyItem);
    RemoveFirst(itemList, item1);
    RemoveFirst(itemList, item2);
    if (uiManager* bar = uiManager::instance.lock()) bar->updataItemList();
}

void gameSceneManager::onMagnifierClick() {
    if (seleOBJ) lookItem();
}

void gameSceneManager::lookItem() {
    const std::string name = seleOBJ ? seleOBJ->name() : std::string();
    // The reference turns false once the panel is destroyed, so the next look opens a new one;
    // while it lives, the open panel is just sent the new name.
    if (!itemShowPanel) {
        itemShowPanel = showPanel("itemShow", true, true);
        if (itemShowPanel) itemShowPanel->SendMessage("showItem", name);
    }
    if (itemShowPanel) itemShowPanel->SendMessage("showItem", name);
}

void gameSceneManager::playMainMusic() {
    // The audio manager is fetched when the second is up, not now, so one created in the meantime
    // is used.
    After(1.f, [] { audioManager::GetInstance()->PlayMainMuisc("music/mainMusic"); });
}
