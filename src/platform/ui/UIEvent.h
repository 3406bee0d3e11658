#pragma once
// Listener lists of UI components (a button's click, a slider's change ...).
//
// Two tiers, as content expects: persistent listeners come from the template
// ({"target": relative path, "message": name, "arg": optional}) and send a named
// message to their target; runtime listeners are added by code.
// RemoveAllListeners drops the runtime tier only; RemoveEverything drops both
// (used when code takes a component's event over completely).
#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class Object;
class Fields;
}

namespace ui {

struct PersistentCall {
    // Resolved lazily below root (paths may name objects built after the reader).
    engine::Ref<engine::Object> root;
    std::string path;
    engine::Ref<engine::Object> target;
    std::string message;
    bool hasArg = false;
    std::any arg;

    engine::Object* Resolve();
    // Sends the message; dynamic is passed when the call has no fixed argument.
    void Invoke(const std::any& dynamic);
};

// Reads a list of persistent calls from a component's field; malformed entries are logged and skipped.
std::vector<PersistentCall> ReadPersistentCalls(engine::Fields& f, const char* key);

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener l) {
        runtime_.push_back({++nextId_, std::move(l)});
        return nextId_;
    }
    void RemoveListener(int id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if (it->first == id) {
                runtime_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { runtime_.clear(); }
    void RemoveEverything() {
        runtime_.clear();
        persistent_.clear();
    }
    void AddPersistent(PersistentCall c) { persistent_.push_back(std::move(c)); }
    void SetPersistent(std::vector<PersistentCall> calls) { persistent_ = std::move(calls); }
    int listenerCount() const { return static_cast<int>(runtime_.size()); }
    int persistentCount() const { return static_cast<int>(persistent_.size()); }

    // Persistent calls first, then runtime listeners in the order they were added.
    // Listeners added or removed by a listener take effect from the next Invoke.
    void Invoke(Args... args) {
        auto persistent = persistent_;
        auto runtime = runtime_;
        std::any dynamic;
        if constexpr (sizeof...(Args) == 1) dynamic = std::any(std::get<0>(std::tuple<Args...>(args...)));
        for (auto& c : persistent) c.Invoke(dynamic);
        for (auto& [id, fn] : runtime)
            if (fn) fn(args...);
    }

private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<int, Listener>> runtime_;
    int nextId_ = 0;
};

}  // namespace ui
