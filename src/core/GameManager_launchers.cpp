// Shared panel launchers, the preference registries and the remaining outside links.
#include <any>
#include <sstream>

#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "core/PanelManager.h"
#include "core/gameSceneManager.h"
#include "core/timerManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "ui/readMessagePanel.h"
#include "ui/readSeleInfoPanel.h"
#include "ui/showTipPanel.h"
#include "ui/dialogPanels.h"

using engine::Log;
using engine::Object;
using engine::Prefs;

namespace {

// The maker's pages; chosen here, not by the players' data.
const char* const kMakerSite = "https://www.studio.example/";
const char* const kMakerMicroBlog = "https://weibo.studio.example/";

// A talk asked for whose panel has not opened yet (inside the 0.1 s).
struct PendingTalk {
    // Zero means no talk is waiting. showTalk tests this before it cancels a timer.
    int timerId = 0;
    // Kept here and not in the timer's lambda, so that a talk replaced while waiting can still
    // have its callback run.
    std::function<void()> cb;
};
// The single slot for a waiting talk, shared by showTalk and its timer callback. At most one talk
// waits at a time.
PendingTalk g_pendingTalk;

// The value is not read; initialising it registers the reset handler once, at program start.
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] {
        // A talk still waiting at a reset is dropped without running its callback.
        g_pendingTalk = PendingTalk{};
        GameManager::hasLevelSelect = nullptr;
    });
    return true;
}();

// A missing canvas is logged here, so callers only have to test for null.
Object* Canvas(const char* path) {
    Object* o = Object::Find(path);
    if (!o) Log::Error(std::string("当前场景没有画布: ") + path);
    return o;
}

// Loads a shared panel under the canvas; null (logged) when either is missing.
Object* Open(const std::string& templ, const char* canvas) {
    Object* parent = Canvas(canvas);
    if (!parent) return nullptr;
    return PanelManager::LoadOther(templ, parent);
}

// Empty text gives no entries. An empty field in the middle is kept but a trailing separator adds
// none: "a,,b" gives three entries, "a," gives one.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(s);
    while (std::getline(in, cur, sep)) out.push_back(cur);
    return out;
}

// Stores id in the NameList under key unless it is already one of its entries.
bool Register(const char* key, const std::string& id) {
    // With "a,b" stored, registering "c" stores "a,b,c" and returns true; registering "b" changes
    // nothing and returns false. An id must not contain a comma, because ListHas splits the list
    // there.
    std::string list = Prefs::GetString(key, "");
    if (GameManager::ListHas(list, id)) return false;
    Prefs::SetString(key, list.empty() ? id : list + "," + id);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ dialogue and choices

void GameManager::showTalk(int id, std::function<void()> CB, const std::string& root) {
    // Closes a talk that is already open, ends one that is still waiting, then queues the new one.
    // The panel opens from the timer, so nothing is on screen yet when this returns.
    if (Object* open = talkPanelOBJ.lock()) {
        if (auto* panel = open->GetComponent<readMessagePanel>()) panel->close();
        Object::Destroy(open);
    }
    talkPanelOBJ.reset();
    timerManager* timers = timerManager::GetInstance();
    if (g_pendingTalk.timerId != 0) {
        // Replaced before its panel opened: the earlier talk ends here, once.
        timers->cancelTimer(g_pendingTalk.timerId);
        // The callback is moved out before the slot is cleared, as clearing would discard it.
        auto earlier = std::move(g_pendingTalk.cb);
        g_pendingTalk = PendingTalk{};
        if (earlier) earlier();
    }
    g_pendingTalk.cb = std::move(CB);
    // id and root are captured by value because the caller's string may be gone when the timer
    // fires. The callback is fetched from g_pendingTalk instead.
    g_pendingTalk.timerId = timers->addTimer(0.1f, [id, root](int timerId, const std::any&) {
        // A timer whose id no longer matches the slot belongs to a talk that was replaced or
        // reset, and must not touch the current one.
        if (timerId != g_pendingTalk.timerId) return;
        // The slot is emptied before the panel opens, so a showTalk made from here on does not see
        // this talk as waiting.
        auto cb = std::move(g_pendingTalk.cb);
        g_pendingTalk = PendingTalk{};
        // A talk that cannot open still ends, so a chain waiting on it goes on.
        Object* parent = Object::Find(root);
        if (!parent) {
            Log::Error("对话面板的父物体不存在: " + root + "，对话 " + std::to_string(id) + " 直接结束");
            if (cb) cb();
            return;
        }
        Object* panel = PanelManager::LoadOther("Prefabs/public/talkPanel", parent);
        auto* talk = panel ? panel->GetComponent<readMessagePanel>() : nullptr;
        // Covers both a panel that failed to load and one without the component. The latter is
        // destroyed so that it does not stay on the canvas.
        if (!talk) {
            Log::Error("对话面板没有 readMessagePanel: Prefabs/public/talkPanel，对话 " + std::to_string(id) +
                       " 直接结束");
            if (panel) Object::Destroy(panel);
            if (cb) cb();
            return;
        }
        // Recorded before the talk starts, so that the next showTalk can find this panel and close
        // it.
        talkPanelOBJ = panel;
        talk->showTalk(id, std::move(cb));
    });
}

// Opens at once, without the delay showTalk uses. If the panel or its component is missing, CB is
// not called and SelePanelOBJ keeps its earlier value.
void GameManager::showSele(int id, std::function<void(int)> CB, int seleNumb) {
    Object* panel = Open("Prefabs/public/selePanel", "Canvas_talk/Root");
    auto* sele = panel ? panel->GetComponent<readSeleInfoPanel>() : nullptr;
    if (!sele) {
        Log::Error("选择面板没有 readSeleInfoPanel: Prefabs/public/selePanel");
        return;
    }
    SelePanelOBJ = panel;
    sele->showTalk(id, std::move(CB), seleNumb);
}

// ------------------------------------------------------------------ toasts and messages

void GameManager::showTip(int id) {
    // Both showTip forms share tipPanelOBJ but need different components. The open panel is reused
    // only if it carries the component this form needs; otherwise a new one is opened and takes
    // over the reference.
    Object* panel = tipPanelOBJ.lock();
    if (!panel || !panel->GetComponent<showTipPanel>()) {
        panel = Open("Prefabs/public/tipPanel", "Canvas_ui/Root");
        tipPanelOBJ = panel;
    }
    if (auto* tip = panel ? panel->GetComponent<showTipPanel>() : nullptr) tip->showTalk(id);
}

// cb is handed to the panel, so it does not run when the panel cannot be opened.
void GameManager::showTip(int id, float showTime, std::function<void()> cb) {
    Object* panel = tipPanelOBJ.lock();
    if (!panel || !panel->GetComponent<showTipPanel_new>()) {
        panel = Open("Prefabs/public/tipPanel_new", "Canvas_ui/Root");
        tipPanelOBJ = panel;
    }
    if (auto* tip = panel ? panel->GetComponent<showTipPanel_new>() : nullptr) tip->showTalk(id, showTime, std::move(cb));
}

// Has the shape of a timer callback; the timer id is ignored. The pointer form of any_cast yields
// null instead of throwing when obj holds anything but an int.
void GameManager::showTipOBJ(int, const std::any& obj) {
    if (const int* id = std::any_cast<int>(&obj))
        showTip(*id);
    else
        Log::Info("showTipOBJ: 没有提示id");
}

// The tip is queued whether or not the sleep panel opened. The id must be wrapped as an int, the
// type showTipOBJ looks for.
void GameManager::showSelep(int id, float time) {
    Open("Prefabs/public/sleepPanel", "Canvas_ui/Root");
    timerManager::GetInstance()->addTimer(time, &GameManager::showTipOBJ, std::any(id));
}

// One box at a time: a message that arrives while one is up is dropped together with its cb.
void GameManager::showMessage(const std::string& tatil, const std::string& message, std::function<void()> cb) {
    if (messageShowObj) return;
    Object* panel = Open("Prefabs/public/messageBox", "Canvas_ui/Root");
    auto* box = panel ? panel->GetComponent<messageShow>() : nullptr;
    if (!box) return;
    // Set only once the box is known to have its component, so a failed attempt does not block
    // later messages.
    messageShowObj = panel;
    box->showMessage(tatil, message, std::move(cb));
}

// ------------------------------------------------------------------ other panels

void GameManager::showStore() { Open("Prefabs/public/storePanel", "Canvas_ui/Root"); }

void GameManager::showSDPanel() { Open("Prefabs/public/ADPanel", "Canvas_ui/Root"); }

void GameManager::showVoicePanel() { Open("Prefabs/public/voicePanel", "Canvas_ui/Root"); }

void GameManager::showUpdataSJ() {
    if (UpdataSJ) return;
    UpdataSJ = Open("Prefabs/public/UpdataSJ", "Canvas_ui/Root");
}

// The payload is a tuple of int, int, std::string and float. Receivers must cast to exactly that
// type, so changing an argument's type here means changing them too.
void GameManager::showDead(int toscreen, int talkId, const std::string& st1, float flo) {
    Object* panel = Open("Prefabs/public/BlackScreen", "Canvas_scene/PanelRoot");
    if (!panel) return;
    // The death screen reads its four arguments from this message.
    panel->BroadcastMessage("show", std::any(std::make_tuple(toscreen, talkId, st1, flo)));
}

// Opens the panel only the first time a name is registered. The name is stored before the panel
// opens, so it counts as registered even if the panel fails to load.
void GameManager::showCJ(const std::string& cjName) {
    if (regestKey(cjName)) Open("Prefabs/public/CJPanel", "Canvas_talk/Root");
}

// Once per name, as in showCJ but against its own list. The panel receives the name as a
// std::string.
void GameManager::showCLP(const std::string& cjName) {
    if (!regestCLPKey(cjName)) return;
    if (Object* panel = Open("Prefabs/public/CLPPanel", "Canvas_talk/Root"))
        panel->BroadcastMessage("show", std::any(cjName));
}

void GameManager::reqHelp() {
    if (helpPanelOBJ) return;
    helpPanelOBJ = Open("help/helpPanel", "Canvas_ui/Root");
}

// Reacts only to the timer whose id is NetTimeId, and never opens a second notice over the first.
void GameManager::showNoNetPanel(int id, const std::any&) {
    if (id != NetTimeId || IsConentNet() || NoNetPanelOBJ) return;
    NoNetPanelOBJ = Open("Prefabs/public/NoNetPanel", "Canvas_ui/Root");
}

// The engine layer has no reachability probe; the game treats the network as
// reachable, which keeps the no-network notice shut.
bool GameManager::IsConentNet() { return true; }

// Replaces any overlay this class already shows. With second at 0 the new one stays until it is
// closed by a call; otherwise it closes itself after that many seconds.
void GameManager::showWaiting(int second) {
    closeWaiting_();
    // hasLevelSelect is tested before it is called because it may be unset, as it is after a
    // reset, and calling an empty std::function throws.
    bool inChapter = gameSceneManager::instance || (hasLevelSelect && hasLevelSelect());
    Object* parent = inChapter ? Object::Find("Canvas_ui/Root") : Object::Find("Canvas_scene");
    if (!parent) {
        Log::Error("当前场景没有等待面板的画布");
        return;
    }
    Object* w = engine::Resources::Instantiate("Prefabs/public/waiting", parent);
    if (!w) return;
    w->SetActive(true);
    waitingPanel = w;
    if (second != 0) {
        GameManager::GetInstance()->After(static_cast<float>(second), [] { closeWaiting_(); });
    }
}

// PanelManager's version normally reaches closeWaiting_ through its hook as well. The second call
// then finds the reference empty and does nothing, but it still works if the hook was replaced.
void GameManager::closeWaiting() {
    PanelManager::closeWaiting();
    closeWaiting_();
}

// Closes only the overlay held by this class. It must not call PanelManager::closeWaiting, which
// calls back here through its hook.
void GameManager::closeWaiting_() {
    if (Object* w = waitingPanel.lock()) Object::Destroy(w);
    waitingPanel.reset();
}

// ------------------------------------------------------------------ registries

bool GameManager::ListHas(const std::string& list, const std::string& name) {
    if (list.empty()) return false;
    // Compares whole entries, so "1" is not found in "10,21".
    for (const auto& entry : Split(list, ','))
        if (entry == name) return true;
    return false;
}

// Writes a flag under the event's own name and adds the name to the allEvent list. The list is
// what lets deleAllEvent find the flags again.
void GameManager::setEventIsOk(const std::string& name) {
    std::string all = Prefs::GetString(PrefKeys::allEvent, "");
    Prefs::SetString(PrefKeys::allEvent, all.empty() ? name : all + "," + name);
    Prefs::SetInt(name, 1);
}

bool GameManager::GetEventIsOk(const std::string& name) { return Prefs::GetInt(name, 0) != 0; }

// The list has to be read before its key is deleted, since it holds the only record of which flags
// to remove.
void GameManager::deleAllEvent() {
    for (const auto& name : Split(Prefs::GetString(PrefKeys::allEvent, ""), ','))
        if (!name.empty()) Prefs::DeleteKey(name);
    Prefs::DeleteKey(PrefKeys::allEvent);
}

bool GameManager::regestKey(const std::string& id_string) { return Register(PrefKeys::CJManagerText, id_string); }

bool GameManager::regestCLPKey(const std::string& id_string) { return Register(PrefKeys::allclpItems, id_string); }

// Drops Register's result, so callers cannot tell a new key from a known one.
void GameManager::regestEndEventKey(const std::string& id_string) { Register(PrefKeys::EndEventKey, id_string); }

// n is the count before this call, so the rewards come on the second, fourth and sixth views. On
// the second, n is 1, 2 is stored and the first reward is shown. showCJ keeps a reward already
// registered from opening again.
void GameManager::lookVedioAD() {
    int n = Prefs::GetInt(PrefKeys::lookVedioAD_time, 0);
    Prefs::SetInt(PrefKeys::lookVedioAD_time, n + 1);
    if (n == 1) showCJ("天降提示");
    else if (n == 3) showCJ("神仙救我");
    else if (n == 5) showCJ("视频达人");
}

// ------------------------------------------------------------------ outside links

void GameManager::moGame() { engine::App::OpenURL(kMakerSite); }

void GameManager::goPJPanel() { goToPJ(); }

void GameManager::goToWB() { engine::App::OpenURL(kMakerMicroBlog); }
