#pragma once
// A small animation state machine: named int parameters, triggers and the clip
// now playing. A trigger moves to the clip its transition names (by default the
// clip of the trigger's own name) on the next update; a trigger without a
// matching clip is dropped. Clips carry no frames here: drawing follows the
// clip name through whatever the template shows for it.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace ui {

class Animator : public engine::Component {
public:
    // Clip names; the first is where the machine starts unless defaultClip says.
    std::vector<std::string> clips;
    std::string defaultClip;
    // "trigger:clip" entries; a trigger not listed goes to the clip of its name.
    std::vector<std::string> transitions;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Update() override;

    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_.push_back(name); }
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Clip playing on the first layer ("" before any).
    const std::string& currentClipName() const { return current_; }
    // Applies pending triggers now rather than at the next update.
    void Evaluate();

private:
    std::string TargetOf(const std::string& trigger) const;
    std::map<std::string, int> ints_;
    std::vector<std::string> triggers_;
    std::string current_;
};

}  // namespace ui
