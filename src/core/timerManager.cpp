#include "core/timerManager.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

ENGINE_COMPONENT(timerManager, "timerManager");

namespace {

// State of the pass that is running, so that tasks may remove any task (the one
// running, or the one the walk goes to next) and append new ones safely.
bool g_inPass = false;
mTask* g_cursor = nullptr;         // next task the walk visits
bool g_cursorDropped = false;      // the walk's next task was removed and it was the last
std::vector<std::unique_ptr<mTask>> g_removedInPass;  // freed when the pass ends

[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] {
        mTask::ResetAll();
        timerManager::instance.reset();
    });
    return true;
}();

}  // namespace

// ------------------------------------------------------------------ mTask

mTask::~mTask() = default;

int mTask::start() {
    if (isLive(_id) && s_tasks.at(_id).get() == this) return _id;  // already running
    _id = NewID();
    add(this);
    onStart();
    return _id;
}

void mTask::stop() {
    std::unique_ptr<mTask> self = detach(this);
    onStop();
    dispose(std::move(self));
}

int mTask::NewID() { return ++s_lastID; }

void mTask::add(mTask* task) {
    if (!task || s_tasks.count(task->_id)) return;
    task->_prev = s_last;
    task->_next = nullptr;
    if (s_last)
        s_last->_next = task;
    else
        s_begin = task;
    s_last = task;
    s_tasks.emplace(task->_id, std::unique_ptr<mTask>(task));
    if (g_inPass && g_cursorDropped && !g_cursor) {
        g_cursor = task;
        g_cursorDropped = false;
    }
}

std::unique_ptr<mTask> mTask::detach(mTask* task) {
    if (!task) return nullptr;
    auto it = s_tasks.find(task->_id);
    if (it == s_tasks.end() || it->second.get() != task) return nullptr;
    if (g_inPass && g_cursor == task) {
        g_cursor = task->_next;
        g_cursorDropped = g_cursor == nullptr;
    }
    if (task->_prev)
        task->_prev->_next = task->_next;
    else
        s_begin = task->_next;
    if (task->_next)
        task->_next->_prev = task->_prev;
    else
        s_last = task->_prev;
    task->_prev = task->_next = nullptr;
    std::unique_ptr<mTask> owned = std::move(it->second);
    s_tasks.erase(it);
    return owned;
}

void mTask::dispose(std::unique_ptr<mTask> task) {
    if (!task) return;
    // The task may be the one running (or up the stack of a callback): keep its
    // memory until the pass is over.
    if (g_inPass)
        g_removedInPass.push_back(std::move(task));
}

void mTask::remove(mTask* task) { dispose(detach(task)); }

void mTask::remove(int taskID) {
    auto it = s_tasks.find(taskID);
    if (it != s_tasks.end()) remove(it->second.get());
}

void mTask::updateAll() {
    if (s_tasks.empty() || g_inPass) return;
    g_inPass = true;
    g_cursor = s_begin;
    while (g_cursor) {
        mTask* task = g_cursor;
        g_cursor = task->_next;  // taken before the call: the task may remove itself
        g_cursorDropped = false;
        task->onUpdate();
    }
    g_inPass = false;
    g_cursorDropped = false;
    g_removedInPass.clear();
}

void mTask::ResetAll() {
    // Unlink first so that no destructor walks a half-cleared list.
    for (auto& [id, task] : s_tasks) task->_prev = task->_next = nullptr;
    auto tasks = std::move(s_tasks);
    s_tasks.clear();
    s_begin = s_last = nullptr;
    s_lastID = 0;
    g_cursor = nullptr;
    g_cursorDropped = false;
    g_inPass = false;
    tasks.clear();
    g_removedInPass.clear();
}

// ------------------------------------------------------------------ Timer

Timer::Timer(float start, float interval, TimerCallback callback, std::any userdata)
    : _start(start),
      _interval(interval),
      _callback(std::move(callback)),
      _userdata(std::move(userdata)),
      _next(engine::Time::time() + start) {}

void Timer::onUpdate() {
    if (_next > engine::Time::time()) return;
    try {
        // A missing callback counts as a throwing one.
        if (!_callback) throw std::bad_function_call();
        _callback(id(), _userdata);
    } catch (...) {
        // A failing callback (often one into a destroyed owner) ends only this timer.
        stop();
        return;
    }
    if (_interval > 0)
        _next += _interval;
    else
        stop();
}

// ------------------------------------------------------------------ timerManager

timerManager* timerManager::GetInstance() {
    if (auto* t = instance.lock()) return t;
    engine::Object* obj = engine::Object::Create("timerManager");
    instance = obj->AddComponent<timerManager>();
    engine::Object::KeepAcrossScenes(obj);
    return instance.get();
}

int timerManager::addTimer(float start, float interval, Timer::TimerCallback function, std::any userdata) {
    auto* timer = new Timer(start, interval, std::move(function), std::move(userdata));
    return timer->start();
}

int timerManager::addTimer(float start, float interval, Timer::TimerCallback function) {
    return addTimer(start, interval, std::move(function), std::any{});
}

int timerManager::addTimer(float start, Timer::TimerCallback function) {
    return addTimer(start, 0.f, std::move(function), std::any{});
}

int timerManager::addTimer(float start, Timer::TimerCallback function, std::any userdata) {
    return addTimer(start, 0.f, std::move(function), std::move(userdata));
}

void timerManager::cancelTimer(int timerID) { mTask::remove(timerID); }

void timerManager::FixedUpdate() { mTask::updateAll(); }
