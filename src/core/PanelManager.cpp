/*
 * Keeps a stack of views for the play scene and loads panels that stand outside it. Load reuses or
 * creates a panel, parks the one it covers and pushes a record; lastPanel steps back, reloading a
 * view that was swept in the meantime. Parked panels may carry a time stamp, which Update checks
 * through Sweep to pool or destroy old ones. The game around it is reached through hooks, so show
 * roots and the scene registry can be absent. The class also combines raised holds and the
 * close-up flag into isUiShow.
 */
#include "core/PanelManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/resoursesPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

ENGINE_COMPONENT(PanelManager, "PanelManager");

using engine::Object;
using engine::Ref;

// Only the two GameManager hooks are filled in. The play-scene hooks stay empty until they are set
// elsewhere, and findChild returns null until then.
PanelManager::Hooks PanelManager::DefaultHooks() {
    Hooks h;
    h.setCurSceneTX = [](const std::string& name) { GameManager::GetInstance()->SetCurSceneTX(name); };
    h.closeWaitingGM = [] { GameManager::closeWaiting_(); };
    return h;
}

PanelManager::Hooks& PanelManager::hooks() {
    // Built on first use, so it is ready whichever caller comes first.
    static Hooks h = DefaultHooks();
    return h;
}

// ------------------------------------------------------------------ isUiShow

void PanelManager::UpdateUiShow() { isUiShow = uiShowHolds_ > 0 || closeUpShown_; }

// A new run starts with no panel up.
const bool PanelManager::uiShowResetRegistered_ = [] {
    engine::Engine::OnReset([] {
        uiShowHolds_ = 0;
        closeUpShown_ = false;
        isUiShow = false;
    });
    return true;
}();

// Repeated calls count once per hold. With two holds raised the count is 2, and lowering one
// leaves isUiShow set.
void PanelManager::UiShowHold::Raise() {
    if (raised_) return;
    raised_ = true;
    ++uiShowHolds_;
    UpdateUiShow();
}

void PanelManager::UiShowHold::Lower() {
    if (!raised_) return;
    raised_ = false;
    // A reset zeroes the count while a hold may still be raised; its later Lower must not take the
    // count below zero.
    if (uiShowHolds_ > 0) --uiShowHolds_;
    UpdateUiShow();
}

void PanelManager::SetCloseUpShown(bool shown) {
    closeUpShown_ = shown;
    UpdateUiShow();
}

namespace {
// Looks at direct children only and skips those being destroyed, which can still be listed under
// the parent.
Object* FirstChildNamed(Object* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (Object* c : parent->Children())
        if (!c->destroying() && c->name() == name) return c;
    return nullptr;
}
}  // namespace

// ------------------------------------------------------------------ instance

PanelManager* PanelManager::GetInstance() {
    if (!instance) {
        Object* o = Object::Create("PanelManager");
        auto* pm = o->AddComponent<PanelManager>();
        instance = Ref<PanelManager>(pm);
        obj = Ref<Object>(o);
    }
    return instance.lock();
}

// The newest manager takes over the shared references. panelShowRoot may be null here, in which
// case GetShowRoot falls back to the manager's own object.
void PanelManager::Awake() {
    instance = Ref<PanelManager>(this);
    obj = Ref<Object>(object());
    panelShowRoot = Ref<Object>(Object::Find("Canvas_scene/PanelRoot"));
    pageRoot = panelShowRoot;
}

void PanelManager::OnDestroy() {
    // Another manager may have taken over in its Awake, and its references must survive this one's
    // end.
    if (instance.lock() == this) {
        instance.reset();
        obj.reset();
    }
}

// ------------------------------------------------------------------ clock

int64_t PanelManager::getTimeC() { return static_cast<int64_t>(std::floor(engine::Time::WallClock())); }

int64_t PanelManager::ConvertDateTimeInt(std::chrono::system_clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// ------------------------------------------------------------------ stamps

int64_t PanelManager::StampOf(const Object* panel) const {
    // The test on panel matters because a dead reference also locks to null and would otherwise
    // match a null argument.
    for (auto& [p, t] : AutoDestoryPanelList)
        if (p.lock() == panel && panel) return t;
    return -1;
}

// Keeps one entry per panel; stamping it again restarts its waiting time.
void PanelManager::SetStamp(Object* panel, int64_t t) {
    for (auto& [p, stamp] : AutoDestoryPanelList)
        if (p.lock() == panel) {
            stamp = t;
            return;
        }
    AutoDestoryPanelList.push_back({Ref<Object>(panel), t});
}

// Also drops entries whose panel no longer exists.
void PanelManager::RemoveStamp(const Object* panel) {
    std::erase_if(AutoDestoryPanelList, [panel](auto& e) { return !e.first || e.first.lock() == panel; });
}

// Sets no stamp. Callers add one if the panel may be swept; without it the panel stays parked.
void PanelManager::Park(Object* panel) {
    panel->SetParent(object(), false);
    panel->SetActive(false);
}

// ------------------------------------------------------------------ show roots

Object* PanelManager::GetShowRoot(const std::string& name) {
    // Names containing lowercase "scene" go to the scene root and others to the tx root: "scene_a"
    // is a scene, "Scene_a" is not.
    auto& h = hooks();
    bool isScene = name.find("scene") != std::string::npos;
    Object* root = nullptr;
    if (isScene && h.sceneRoot) root = h.sceneRoot();
    if (!isScene && h.txRoot) root = h.txRoot();
    if (!root) {
        // Outside the play scene there are no show roots; the scene canvas stands in.
        root = panelShowRoot.lock();
        if (!root) root = object();
    }
    return root;
}

// Searches the global registry, then the show root, then the parked panels. Outside the play scene
// it returns null at once, even if a parked panel has that name. Once past the registry it also
// changes pageRoot.
Object* PanelManager::findChild(const std::string& name) {
    auto& h = hooks();
    if (!h.hasPlaySceneRoot || !h.hasPlaySceneRoot()) return nullptr;
    if (h.findGlobalOBJ)
        if (Object* o = h.findGlobalOBJ(name)) return o;
    Object* root = GetShowRoot(name);
    pageRoot = Ref<Object>(root);
    if (Object* o = FirstChildNamed(root, name)) return o;
    if (Object* o = FirstChildNamed(object(), name)) return o;
    return nullptr;
}

// ------------------------------------------------------------------ stack

Object* PanelManager::Load(const std::string& path, const std::string& name, bool HeidLastPanel, bool isAotoDestory) {
    return GetInstance()->LoadImpl(path, name, HeidLastPanel, isAotoDestory);
}

// Looks for the panel among those loaded before, then in the pool, and only then creates it. On
// failure the stack is left as it was.
Object* PanelManager::LoadImpl(const std::string& path, const std::string& name, bool hide, bool autoDestroy) {
    const size_t n = panelList.size();
    Object* root = GetShowRoot(name);
    pageRoot = Ref<Object>(root);

    Object* panel = nullptr;
    if (auto it = allPanelDic.find(name); it != allPanelDic.end()) panel = it->second.lock();
    // A panel on its way to destruction counts as gone, as reusing it would put a vanishing object
    // on the stack.
    if (panel && panel->destroying()) panel = nullptr;
    if (!panel)
        if (auto* pool = resoursesPool::instance.lock()) panel = pool->loadPool(name);
    if (!panel) {
        engine::Log::Info(path + name);
        panel = engine::Resources::Instantiate(path + name, root);
        if (!panel) {
            engine::Log::Error("面板不存在: " + path + name);
            return nullptr;
        }
        panel->SetName(name);
    }
    allPanelDic[name] = Ref<Object>(panel);

    // A reused panel may come inactive from under the manager's object, so it is moved and
    // activated whatever its source.
    panel->SetParent(root, false);
    panel->SetActive(true);

    if (n > 0 && hide) {
        Object* top = panelList[n - 1].lock();
        // The panel being shown may itself be the top one; it stays shown.
        if (top && top != panel && !top->destroying()) {
            Park(top);
            // The panel's own flag overrides autoDestroy: 0 stamps it for the sweep, 1 parks it
            // without a stamp so it is kept, and -1 leaves the choice to autoDestroy.
            int dont = hooks().dontAutoDestroy ? hooks().dontAutoDestroy(top) : -1;
            if (dont == 0 || (dont < 0 && autoDestroy)) SetStamp(top, getTimeC());
        }
    }

    if (hooks().setCurSceneTX) hooks().setCurSceneTX(panel->name());

    // panelList and panelListInfo run in parallel; both must change together, or lastPanel reloads
    // the wrong record.
    panelList.push_back(Ref<Object>(panel));
    panelListInfo.push_back({path, name, hide ? "true" : "false"});
    // A stamp left from earlier parking would let the sweep remove the panel while it is shown.
    RemoveStamp(panel);
    return panel;
}

void PanelManager::lastPanel(bool /*showInit*/, bool dele) { GetInstance()->lastPanelImpl(dele); }

void PanelManager::lastPanelImpl(bool dele) {
    const size_t n = panelList.size();
    // The bottom view cannot be left, as there is nothing to return to.
    if (n <= 1) return;
    Object* below = panelList[n - 2].lock();
    if (!below || below->destroying()) {
        // Swept while covered: load it again from its record, above the panel being left.
        std::vector<std::string> rec = panelListInfo[n - 2];
        // With the stack [A, B] and A swept, A's entry is removed, leaving [B], and LoadImpl
        // pushes A again to give [B, A]. rec is a copy because the erase destroys the original.
        // dele has no effect on this path.
        panelList.erase(panelList.begin() + static_cast<long>(n - 2));
        panelListInfo.erase(panelListInfo.begin() + static_cast<long>(n - 2));
        if (rec.size() >= 3) LoadImpl(rec[0], rec[1], rec[2] == "true", true);
        return;
    }
    below->SetActive(true);
    if (hooks().setCurSceneTX) hooks().setCurSceneTX(below->name());
    Object* root = GetShowRoot(below->name());
    pageRoot = Ref<Object>(root);
    below->SetParent(root, false);
    // The view is in use again, so its sweep time must not keep running.
    RemoveStamp(below);
    closePanelMethod(static_cast<int>(n), dele);
}

// Takes the top panel off the stack and parks it, whatever the argument; the panel beneath is not
// activated.
void PanelManager::heidPanel(bool /*dele*/) {
    PanelManager* pm = GetInstance();
    if (!pm->panelList.empty()) pm->closePanelMethod(static_cast<int>(pm->panelList.size()), false);
}

// count is a position starting at 1, so the top of a stack of three is 3, at index 2. Values out
// of range are ignored.
void PanelManager::closePanelMethod(int count, bool dele) {
    if (count < 1 || count > static_cast<int>(panelList.size())) return;
    const size_t i = static_cast<size_t>(count - 1);
    if (Object* item = panelList[i].lock(); item && !item->destroying()) {
        if (dele) {
            RemoveStamp(item);
            Object::Destroy(item);
        } else {
            Park(item);
            // The stamp is set without asking dontAutoDestroy, so a closed panel is due for the
            // sweep unless it is shown again first.
            SetStamp(item, getTimeC());
        }
    }
    // The entry goes even when its panel no longer exists, keeping both lists the same length.
    panelList.erase(panelList.begin() + static_cast<long>(i));
    if (i < panelListInfo.size()) panelListInfo.erase(panelListInfo.begin() + static_cast<long>(i));
}

Object* PanelManager::GetPanel(const std::string& name) { return GetInstance()->findChild(name); }

// ------------------------------------------------------------------ free-standing panels

Object* PanelManager::LoadOther(const std::string& path, Object* parent) {
    if (path.empty()) return nullptr;
    PanelManager* pm = GetInstance();
    Object* panel = pm->findChild(path);
    if (!panel) {
        panel = engine::Resources::Instantiate(path, parent);
        if (!panel) {
            engine::Log::Error("面板不存在: " + path);
            return nullptr;
        }
    }
    panel->SetParent(parent, false);
    panel->SetActive(true);
    // The new name no longer matches the path, so a later call does not find this panel by name
    // and creates another. Callers that want a single copy keep their own reference, as
    // GameManager does with helpPanelOBJ.
    panel->SetName("PanelManager");
    return panel;
}

// ------------------------------------------------------------------ waiting overlay

void PanelManager::showWaiting(int second, Object* parent) {
    PanelManager* pm = GetInstance();
    if (Object* w = pm->waitingPanel.lock()) Object::Destroy(w);
    pm->waitingPanel.reset();
    // The earlier overlay's countdown must stop, or it would close the new overlay too soon.
    if (pm->waitingRoutine_) pm->StopRoutine(pm->waitingRoutine_);
    pm->waitingRoutine_ = 0;
    Object* w = engine::Resources::Instantiate("Prefabs/public/waiting", parent);
    if (!w) {
        engine::Log::Error("面板不存在: Prefabs/public/waiting");
        return;
    }
    w->SetParent(parent, false);
    w->SetActive(true);
    pm->waitingPanel = Ref<Object>(w);
    // Zero seconds means no countdown; the overlay stays until closeWaiting is called.
    if (second != 0) pm->waitingRoutine_ = pm->After(static_cast<float>(second), [] { PanelManager::closeWaiting(); });
}

// Closes this manager's overlay and, through the hook, the one GameManager holds.
void PanelManager::closeWaiting() {
    PanelManager* pm = GetInstance();
    if (Object* w = pm->waitingPanel.lock()) Object::Destroy(w);
    pm->waitingPanel.reset();
    if (hooks().closeWaitingGM) hooks().closeWaitingGM();
}

// ------------------------------------------------------------------ sweep

void PanelManager::Update() {
    // Adds up frame times: with frames of 0.5 s the sweep runs on every fourth.
    checkTime += engine::Time::deltaTime();
    if (checkTime < kCheckInterval) return;
    checkTime = 0;
    Sweep();
}

void PanelManager::Sweep() {
    const int64_t now = getTimeC();
    // Due panels are collected first because RemoveStamp erases from the list being walked.
    std::vector<Object*> due;
    // A panel stamped at 1000 stays at 1199 and is due at 1200.
    for (auto& [p, stamp] : AutoDestoryPanelList)
        if (Object* o = p.lock(); o && now - stamp >= kAutoDestroySeconds) due.push_back(o);
    for (Object* o : due) {
        RemoveStamp(o);
        auto* pool = resoursesPool::instance.lock();
        // The pool is offered the panel first; it is destroyed when there is no pool or the pool
        // declines it.
        if (!pool || !pool->addToPool(o)) Object::Destroy(o);
    }
    std::erase_if(AutoDestoryPanelList, [](auto& e) { return !e.first; });
}
