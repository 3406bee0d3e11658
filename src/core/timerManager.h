#pragma once
// The game's one scheduler of delayed and repeating callbacks. Each timer gets an
// id (from 1, never reused in a run) that its owner may cancel. Timers advance in
// the physics step against game time and keep running across scene changes.
#include <any>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A scheduled task in the one global list. Tasks live on the heap: start() hands
// the task to the list, which deletes it once it is removed (after the running
// pass, when that happens during one).
class mTask {
public:
    mTask() = default;
    mTask(const mTask&) = delete;
    mTask& operator=(const mTask&) = delete;
    virtual ~mTask();

    virtual void onUpdate() {}
    virtual void onStart() {}
    virtual void onStop() {}

    int start();
    // Removes the task, then calls onStop. The task may be deleted on return.
    void stop();
    int id() const { return _id; }

    static int NewID();
    static void add(mTask* task);
    static void remove(mTask* task);
    static void remove(int taskID);
    // One pass over the list; tasks may add and remove tasks (themselves included).
    static void updateAll();

    static bool isLive(int taskID) { return s_tasks.count(taskID) != 0; }
    static size_t liveCount() { return s_tasks.size(); }

    // Drops every task and restarts the ids at 1 (a new Engine is a new run).
    static void ResetAll();

protected:
    mTask* _prev = nullptr;
    mTask* _next = nullptr;
    int _id = 0;

    static inline mTask* s_begin = nullptr;
    static inline mTask* s_last = nullptr;
    static inline int s_lastID = 0;
    static inline std::unordered_map<int, std::unique_ptr<mTask>> s_tasks;

private:
    static std::unique_ptr<mTask> detach(mTask* task);
    static void dispose(std::unique_ptr<mTask> task);
};

class Timer : public mTask {
public:
    // (timer id, user data); the id is the timer's own.
    using TimerCallback = std::function<void(int timerID, const std::any& userData)>;

    Timer(float start, float interval, TimerCallback callback, std::any userdata);
    void onUpdate() override;

protected:
    float _start;
    // 0 or less: one-shot.
    float _interval;
    TimerCallback _callback;
    std::any _userdata;
    // Game time of the next firing. Hides the base's list link of the same name,
    // which only mTask itself touches.
    float _next;
};

class timerManager : public engine::Component {
public:
    static inline engine::Ref<timerManager> instance;
    static timerManager* GetInstance();

    int addTimer(float start, float interval, Timer::TimerCallback function, std::any userdata);
    int addTimer(float start, float interval, Timer::TimerCallback function);
    int addTimer(float start, Timer::TimerCallback function);
    int addTimer(float start, Timer::TimerCallback function, std::any userdata);
    // Unknown, finished and zero ids are ignored; onStop is not called.
    void cancelTimer(int timerID);

    void FixedUpdate() override;
};
