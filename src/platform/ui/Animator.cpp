/*
 * Turns queued trigger names into a change of the current clip name. Setting a trigger only queues
 * it; Update then runs Evaluate, which empties the queue and maps each name through TargetOf.
 * Awake picks the starting clip only if nothing has set one before.
 */
#include "platform/ui/Animator.h"

#include <algorithm>

#include "platform/engine/Fields.h"

ENGINE_COMPONENT(ui::Animator, "Animator");

namespace ui {

void Animator::Read(engine::Fields& f) {
    f.Get("clips", clips);
    f.Get("defaultClip", defaultClip);
    f.Get("transitions", transitions);
}

void Animator::Awake() {
    if (current_.empty()) current_ = !defaultClip.empty() ? defaultClip : (clips.empty() ? "" : clips.front());
}

void Animator::Update() { Evaluate(); }

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

std::string Animator::TargetOf(const std::string& trigger) const {
    for (const auto& t : transitions) {
        auto colon = t.find(':');
        // For "hit:hurt" the part before the colon must equal the whole trigger: "hit" gives
        // "hurt", "hi" does not match.
        if (colon != std::string::npos && t.compare(0, colon, trigger) == 0) return t.substr(colon + 1);
    }
    return trigger;
}

void Animator::Evaluate() {
    auto pending = std::move(triggers_);
    triggers_.clear();
    for (const auto& t : pending) {
        std::string target = TargetOf(t);
        // Triggers apply in the order they were set, so the last with a known clip wins.
        if (std::find(clips.begin(), clips.end(), target) != clips.end()) current_ = target;
    }
}

}  // namespace ui
