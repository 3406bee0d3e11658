/*
 * Drives the game: it owns the single running engine, advances the clocks and runs component
 * callbacks, hooks, routines, destruction and scene loads in a fixed order each frame. Callbacks
 * may create or destroy almost anything, so the loops work on snapshots that pair each component
 * with its life token and check the token before using the pointer. Destroy requests and scene
 * loads wait in queues until late in the frame. Time and SceneManager are static fronts over the
 * same engine state.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Census.h"
#include "platform/engine/EngineImpl.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;

// Outlives each engine, and being a function-local static it can be filled from static
// initialisers in other source files.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Logs whatever a callback throws and carries on, so one failing component does not stop the frame
// for the others.
template <class F>
void Guard(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + (c->object() ? c->object()->Path() : std::string("?")) + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + (c->object() ? c->object()->Path() : std::string("?")) + " threw");
    }
}
}  // namespace

Engine::Impl& EngineImpl() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return g_engine->impl();
}
Engine::Impl* EngineImplOrNull() { return g_engine ? &g_engine->impl() : nullptr; }

void CallAwakeEnable(Component* c) {
    // The token outlives the component. Awake and OnEnable may destroy c, so it is checked after
    // each of them before c is touched again.
    auto life = c->lifeToken();
    if (!c->awoken_) {
        // Set before the call, so a nested activation from inside Awake cannot run Awake twice.
        // Awake does not depend on the enabled flag; OnEnable does.
        c->awoken_ = true;
        Census::NoteAwake(typeid(*c));
        Guard(c, "Awake", [&] { c->Awake(); });
        if (!life->alive) return;
    }
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyQueued_ && c->object_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        Guard(c, "OnEnable", [&] { c->OnEnable(); });
        if (!life->alive) return;
        // A component toggled before its Start can be queued more than once; RunStarts skips the
        // repeats through started_.
        if (!c->started_) EngineImpl().startQueue.emplace_back(c, life);
    }
}

void CallDisable(Component* c) {
    // Keeps OnDisable paired with OnEnable. The flag is cleared first, so a nested call returns
    // here.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    EngineImpl().CancelRoutinesOf(c);
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

// --- Impl

void Engine::Impl::RunHooks(Hook h) {
    // The functions are copied out so that a hook may add or remove hooks. One added during the
    // run waits for the next, and one removed during it still runs this time.
    std::vector<std::function<void()>> fns;
    for (auto& e : hooks)
        if (e.when == h) fns.push_back(e.fn);
    for (auto& f : fns) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(std::string("engine hook threw: ") + e.what());
        }
    }
}

void Engine::Impl::RunStarts() {
    // Components made by a Start run in the same pass.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        // Copied, not referenced, because a Start that creates components can grow the queue and
        // move its storage.
        auto [c, life] = startQueue[i];
        // An entry skipped as inactive is dropped with the queue; its next OnEnable queues it
        // again, since started_ is still false.
        if (!life->alive || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guard(c, "Start", [c = c] { c->Start(); });
    }
    startQueue.clear();
}

// Walks depth first, parents before children and siblings in order, the active scene before the
// persistent one. Children are pushed in reverse because the stack pops the last one first: roots
// A (child A1) and B come out as A, A1, B.
void Engine::Impl::CollectActiveComponents(std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>>& out) {
    out.clear();
    std::vector<Object*> stack;
    for (Scene* s : {active.get(), persistent.get()}) {
        for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            // Skips the whole subtree, as an inactive parent makes its children inactive too.
            if (!o->activeSelf_) continue;
            for (auto& c : o->components_)
                if (c->enabled_ && c->started_ && !c->destroyQueued_) out.emplace_back(c.get(), c->lifeToken());
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
}

void Engine::Impl::RunRoutines() {
    // Goes by index and rereads the size, so routines added by a callback are reached in the same
    // pass.
    for (size_t i = 0; i < routines.size(); ++i) {
        Routine& r = routines[i];
        if (r.dead) continue;
        // The token is tested first, since the owner pointer of a dead component must not be
        // followed. A routine whose owner went inactive is ended, not paused.
        if (!r.ownerLife->alive || !r.owner->isActiveAndEnabled()) {
            r.dead = true;
            continue;
        }
        bool fire = false;
        switch (r.kind) {
            case Routine::After: fire = Time::time() >= r.due; break;
            // Started in frame 10, it stores 10 and first fires in the pass of frame 11, even when
            // started from another routine.
            case Routine::NextFrame: fire = frameCount > r.frame; break;
            case Routine::When: {
                Component* owner = r.owner;
                auto cond = r.cond;
                bool ok = false;
                Guard(owner, "a routine", [&] { ok = cond(); });
                fire = ok;
                break;
            }
            case Routine::Every: {
                Component* owner = r.owner;
                auto fn = r.cond;
                bool more = false;
                Guard(owner, "a routine", [&] { more = fn(); });
                // Looked up again by index, because fn may have added routines and moved the
                // entries. A body that throws leaves more false and so ends its routine.
                if (!more && i < routines.size()) routines[i].dead = true;
                continue;
            }
        }
        if (!fire) continue;
        // Marked dead and moved out before the call, so it fires once and the callback does not
        // run from inside the list.
        r.dead = true;
        auto fn = std::move(r.fn);
        Component* owner = r.owner;
        if (fn) Guard(owner, "a routine", [&] { fn(); });
    }
    // Dead entries are removed only after the walk, which keeps the indexes above valid.
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const Routine& r) { return r.dead; }),
                   routines.end());
}

void Engine::Impl::CancelRoutinesOf(Component* c) {
    for (auto& r : routines)
        if (r.owner == c) r.dead = true;
}

void Engine::Impl::DestroyObjectNow(Object* o) {
    if (!o->IsAlive()) return;
    std::vector<Object*> subtree;
    o->CollectSubtree(subtree);
    // The whole subtree is marked before any callback runs, so handlers already see all of it as
    // being destroyed.
    for (auto* x : subtree) x->destroying_ = true;
    // OnDisable parent first, OnDestroy children first.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> comps;
    for (auto* x : subtree)
        for (auto& c : x->components_) comps.emplace_back(c.get(), c->lifeToken());
    for (auto& [c, life] : comps)
        if (life->alive) CallDisable(c);
    // Post-order: children (in sibling order) before their parent.
    std::vector<Object*> post;
    std::function<void(Object*)> walk = [&](Object* x) {
        for (auto& ch : x->children_) walk(ch.get());
        post.push_back(x);
    };
    walk(o);
    // Checked handles, because an OnDestroy handler may delete objects further down this list.
    std::vector<Ref<Object>> order(post.begin(), post.end());
    for (auto& r : order) {
        Object* x = r.lock();
        if (!x) continue;
        std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> own;
        for (auto& c : x->components_) own.emplace_back(c.get(), c->lifeToken());
        for (auto& [c, life] : own) {
            if (!life->alive) continue;
            CancelRoutinesOf(c);
            // OnDestroy is paired with Awake: a component that never woke gets neither.
            if (c->awoken_) Guard(c, "OnDestroy", [c = c] { c->OnDestroy(); });
        }
    }
    // A handler above may have destroyed this object already.
    if (!o->IsAlive()) return;
    std::unique_ptr<Object> holder;
    o->DetachFromParent(o->SiblingList(), holder);
    holder.reset();
}

void Engine::Impl::ProcessDestroys() {
    // Each round takes the queue away first, so handlers can queue further destroys; the loop
    // repeats until none are left.
    while (!componentDestroyQueue.empty()) {
        auto queue = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& [c, life] : queue) {
            if (!life->alive) continue;  // went with its object
            CallDisable(c);
            CancelRoutinesOf(c);
            if (c->awoken_) Guard(c, "OnDestroy", [c = c] { c->OnDestroy(); });
            if (!life->alive) continue;
            // Erasing the owning pointer from the object's list is what deletes the component.
            auto& list = c->object_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c = c](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
    }
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& r : queue)
            if (r) DestroyObjectNow(r.get());
    }
}

}  // namespace engine

#include "platform/engine/TemplateBuilder.h"

namespace engine {

// Works on the front load only, one step a call. An async load is queued with framesLeft 2: two
// calls each add up to 0.45 progress, and the third may activate the scene. LoadScene queues 0 and
// activates at the first call that reaches it.
void Engine::Impl::ProcessLoads() {
    if (loads.empty()) return;
    auto& front = loads.front();
    auto op = front.op;
    if (front.framesLeft > 0) {
        --front.framesLeft;
        op->progress = std::min(0.9f, op->progress + 0.45f);
        return;
    }
    op->progress = 0.9f;
    // Held at 0.9 until activation is allowed; loads queued behind it wait as well.
    if (!op->allowSceneActivation) return;
    // Removed before activation, so handlers of the new scene can queue loads of their own. The
    // reference to the front entry ends here, and op keeps the operation alive.
    loads.pop_front();
    ActivateScene(op->sceneName);
    op->progress = 1.0f;
    op->isDone = true;
    // A copy, so a callback may add to the list while it is walked.
    auto callbacks = op->completed;
    for (auto& cb : callbacks)
        if (cb) cb();
}

void Engine::Impl::ActivateScene(const std::string& name) {
    // A failed load is reported only after the old scene is torn down, so the result is an empty
    // scene with the requested name and no SceneLoaded hook.
    auto doc = Resources::LoadTemplate("scenes/" + name);
    // Everything not kept goes, children before parents, before the new scene is built.
    while (!active->roots_.empty()) DestroyObjectNow(active->roots_.back().get());
    ProcessDestroys();
    // Components destroyed above may still be waiting for Start; persistent ones that are alive
    // keep their place.
    startQueue.erase(std::remove_if(startQueue.begin(), startQueue.end(), [](auto& p) { return !p.second->alive; }),
                     startQueue.end());
    active = std::make_unique<Scene>(name);
    Resources::UnloadUnused();
    // Counts attempts, including those whose template could not be loaded.
    ++sceneChanges;
    if (!doc) {
        Log::Error("scene '" + name + "' could not be loaded");
        return;
    }
    TemplateBuilder builder;
    const auto* roots = doc->contains("roots") ? &(*doc)["roots"] : nullptr;
    if (roots && roots->is_array()) {
        std::vector<const nlohmann::json*> nodes;
        for (auto& node : *roots) nodes.push_back(&node);
        auto compiled = CompileTemplate(doc, "scenes/" + name, nodes);
        for (size_t i = 0; i < nodes.size(); ++i) builder.Build(compiled, i, nullptr, active.get());
    } else {
        Log::Error("scene '" + name + "' has no \"roots\" list");
    }
    builder.Finish();
    RunHooks(Hook::SceneLoaded);
}

// --- Engine

Engine::Engine(const AppSettings& settings) : impl_(std::make_unique<Impl>()) {
    if (g_engine) throw std::logic_error("only one engine may run at a time");
    g_engine = this;
    // Runs before App::Init, so a reset hook still sees the previous run's settings.
    for (auto& r : ResetHooks()) r();
    App::Init(settings);
    // Read back from App, because Init may have filled in the data folder.
    impl_->settings = App::settings();
    impl_->active = std::make_unique<Scene>("");
    impl_->persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    Resources::Clear();
    Input::Reset();
    // Has to follow App::Init, which settles and creates the data folder.
    Prefs::Open(App::dataPath() + "/prefs.json");
}

Engine::~Engine() {
    // Quit: every object gets its OnDisable and OnDestroy.
    for (Scene* s : {impl_->active.get(), impl_->persistent.get()})
        while (!s->roots_.empty()) impl_->DestroyObjectNow(s->roots_.back().get());
    impl_->routines.clear();
    // What the last OnDisable and OnDestroy handlers saved goes out once, here.
    impl_->RunHooks(Hook::Quit);
    impl_->hooks.clear();
    Prefs::Save();
    Prefs::Close();
    Resources::Clear();
    // Cleared after all handlers have run, since they reach the engine through EngineImpl(), which
    // throws from here on.
    g_engine = nullptr;
}

Engine& Engine::Get() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }

// The hook runs at the start of every later engine, not just the next one.
void Engine::OnReset(std::function<void()> fn) { ResetHooks().push_back(std::move(fn)); }

void Engine::Start(const std::string& firstScene) { impl_->ActivateScene(firstScene); }

void Engine::Frame(float dt) {
    auto& m = *impl_;
    if (dt < 0) dt = 0;
    m.unscaledDelta = dt;
    m.realtime += dt;
    // The cap applies before scaling and to game time only; unscaledDelta and realtime keep the
    // full dt. A long stall therefore slows the game instead of jumping it ahead.
    float d = std::min(dt, Time::kMaximumDeltaTime) * m.timeScale;
    m.deltaTime = d;
    m.time += d;
    ++m.frameCount;
    Input::BeginFrame();
    m.RunStarts();

    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> comps;
    // Runs as many fixed steps as game time has room for and carries the rest over. If the step
    // were 0.02, a time of 0.05 from zero would run two steps and leave 0.01. The small tolerance
    // keeps float rounding from delaying a due step. At time scale 0 game time stands still, so no
    // new steps come due.
    while (m.fixedTime + Time::kFixedStep <= m.time + 1e-5f) {
        m.fixedTime += Time::kFixedStep;
        m.inFixed = true;
        m.CollectActiveComponents(comps);
        for (auto& [c, life] : comps)
            if (life->alive && c->isActiveAndEnabled()) Guard(c, "FixedUpdate", [c = c] { c->FixedUpdate(); });
        m.RunHooks(Hook::FixedStep);
        m.inFixed = false;
    }

    m.RunHooks(Hook::PreUpdate);
    // Components enabled by the fixed steps or the PreUpdate hooks get their Start before the
    // first Update. Those created during Update wait for the next frame.
    m.RunStarts();
    m.CollectActiveComponents(comps);
    for (auto& [c, life] : comps)
        if (life->alive && c->isActiveAndEnabled()) Guard(c, "Update", [c = c] { c->Update(); });
    m.RunRoutines();
    m.RunHooks(Hook::PostUpdate);
    // Collected afresh, as Update, routines and hooks may have changed what is active.
    m.CollectActiveComponents(comps);
    for (auto& [c, life] : comps)
        if (life->alive && c->isActiveAndEnabled()) Guard(c, "LateUpdate", [c = c] { c->LateUpdate(); });
    m.RunHooks(Hook::LateFrame);
    // Destroys come before loads, so a scene change starts with the requests of this frame already
    // carried out.
    m.ProcessDestroys();
    m.ProcessLoads();
    // However many preferences changed, they are saved at most once here per frame.
    if (Prefs::dirty()) Prefs::Save();
    m.RunHooks(Hook::EndOfFrame);
}

void Engine::Step(float seconds) {
    int fps = impl_->targetFrameRate > 0 ? impl_->targetFrameRate : 30;
    float dt = 1.0f / static_cast<float>(fps);
    // Rounds to whole frames and runs at least one: at 30 frames a second, 0.5 s gives 15 frames
    // and 0.01 s still gives one.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / dt)));
    for (int i = 0; i < frames; ++i) Frame(dt);
}

// Moves both clocks by the same amount, so the next Frame does not repeat this step. It runs no
// Starts, and components that have not started are left out.
void Engine::FixedStep() {
    auto& m = *impl_;
    m.time += Time::kFixedStep;
    m.fixedTime += Time::kFixedStep;
    m.inFixed = true;
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> comps;
    m.CollectActiveComponents(comps);
    for (auto& [c, life] : comps)
        if (life->alive && c->isActiveAndEnabled()) Guard(c, "FixedUpdate", [c = c] { c->FixedUpdate(); });
    m.RunHooks(Hook::FixedStep);
    m.inFixed = false;
}

int Engine::AddHook(Hook when, std::function<void()> fn) {
    int id = impl_->nextHook++;
    impl_->hooks.push_back({id, when, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    auto& h = impl_->hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [id](auto& e) { return e.id == id; }), h.end());
}

Scene* Engine::activeScene() const { return impl_->active.get(); }
Scene* Engine::persistentScene() const { return impl_->persistent.get(); }
bool Engine::insideFixedStep() const { return impl_->inFixed; }

// --- Time

namespace {
std::function<double()>& WallClockFn() {
    static std::function<double()> fn;
    return fn;
}
}  // namespace

// Inside a fixed step this is the fixed clock, so FixedUpdate code and the routines it starts see
// the time of their own step.
float Time::time() {
    auto* m = EngineImplOrNull();
    if (!m) return 0;
    return m->inFixed ? m->fixedTime : m->time;
}
float Time::deltaTime() {
    auto* m = EngineImplOrNull();
    if (!m) return 0;
    return m->inFixed ? kFixedStep : m->deltaTime;
}
float Time::unscaledDeltaTime() {
    auto* m = EngineImplOrNull();
    return m ? m->unscaledDelta : 0;
}
float Time::fixedDeltaTime() { return kFixedStep; }
float Time::realtimeSinceStartup() {
    auto* m = EngineImplOrNull();
    return m ? m->realtime : 0;
}
int64_t Time::frameCount() {
    auto* m = EngineImplOrNull();
    return m ? m->frameCount : 0;
}
float Time::timeScale() {
    auto* m = EngineImplOrNull();
    return m ? m->timeScale : 1;
}
// Negative scales become 0, so game time cannot run backwards. Unlike the getters, the setters
// throw when no engine is running.
void Time::SetTimeScale(float s) { EngineImpl().timeScale = std::max(0.f, s); }
int Time::targetFrameRate() {
    auto* m = EngineImplOrNull();
    return m ? m->targetFrameRate : 30;
}
void Time::SetTargetFrameRate(int fps) { EngineImpl().targetFrameRate = fps; }

// Seconds since the Unix epoch in whole milliseconds, unless a replacement clock is set.
double Time::WallClock() {
    if (WallClockFn()) return WallClockFn()();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count()) /
           1000.0;
}
// An empty function brings the system clock back. The replacement is not tied to an engine and
// stays until changed.
void Time::SetWallClock(std::function<double()> clock) { WallClockFn() = std::move(clock); }

// --- scenes

void SceneManager::LoadScene(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    // Nothing switches during the call; the load waits for ProcessLoads. A missing scene is not
    // noticed until activation.
    EngineImpl().loads.push_back({op, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!SceneExists(name)) {
        Log::Error("scene '" + name + "' is not in the build");
        op->failed = true;
        // Finished at once and never queued, so its completed callbacks do not run; callers have
        // to check failed.
        op->isDone = true;
        return op;
    }
    EngineImpl().loads.push_back({op, 2});
    return op;
}

std::string SceneManager::ActiveSceneName() {
    auto* m = EngineImplOrNull();
    return m ? m->active->name() : std::string();
}
Scene* SceneManager::ActiveScene() {
    auto* m = EngineImplOrNull();
    return m ? m->active.get() : nullptr;
}
bool SceneManager::SceneExists(const std::string& name) { return Resources::TemplateExists("scenes/" + name); }
int SceneManager::changeCount() {
    auto* m = EngineImplOrNull();
    return m ? m->sceneChanges : 0;
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    // Leaves out roots in the middle of destruction, which handlers could otherwise still find.
    for (auto& r : roots_)
        if (!r->destroying()) out.push_back(r.get());
    return out;
}

}  // namespace engine
