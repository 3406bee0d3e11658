// Script steps of the game for headless play: leave a chapter for the office or
// another scene and enter a chapter the way the office hub's start button does.
#include <string>

#include "core/GameManager.h"
#include "platform/headless/ScriptRunner.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::ScriptRunner::AddStep("go-office", [](const std::vector<std::string>&, std::string&) {
        GameManager::GetInstance()->goHome("office");
        return true;
    });
    // Leaves for a named scene as the game's own callers of goHome do ("" = home).
    engine::ScriptRunner::AddStep("go-home", [](const std::vector<std::string>& a, std::string&) {
        GameManager::GetInstance()->goHome(a.size() > 1 ? a[1] : std::string());
        return true;
    });
    engine::ScriptRunner::AddStep("enter-level", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 2) {
            error = "enter-level needs a chapter number";
            return false;
        }
        try {
            GameManager::GetInstance()->loadLevel(std::stoi(a[1]));
        } catch (const std::exception&) {
            error = "enter-level: not a number: " + a[1];
            return false;
        }
        return true;
    });
    return true;
}();
}  // namespace
