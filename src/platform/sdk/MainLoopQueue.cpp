#include "platform/sdk/MainLoopQueue.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::sdk {

void MainLoopQueue::Pump() {
    const float now = engine::Time::time();
    // Callbacks may queue more; run only what was due before them, in order.
    std::vector<Pending> due;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // The copy survives a callback that resets its owner.
    const std::string prefix = failPrefix_;
    for (auto& p : due) {
        try {
            p.fn();
        } catch (const std::exception& e) {
            engine::Log::Error(prefix + e.what());
        }
    }
}

void MainLoopQueue::Post(float delay, std::function<void()> fn) {
    if (!engine::Engine::Exists()) return;
    engine::Engine& eng = engine::Engine::Get();
    if (hookedOn_ != &eng) {
        eng.AddHook(engine::Hook::PreUpdate, [this] { Pump(); });
        hookedOn_ = &eng;
    }
    queue_.push_back({engine::Time::time() + delay, std::move(fn)});
}

}  // namespace platform::sdk
