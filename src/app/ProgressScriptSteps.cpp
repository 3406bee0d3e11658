// Script steps for headless play around the chapter progress:
//   unlock-level N        GameManager::UnlockLevel(N), as passing chapter N - 1 does
//   set-pref KEY N        an int preference as a save of an older build left it
//   expect-no-pref KEY    the preference is absent
#include <string>

#include "core/GameManager.h"
#include "platform/engine/Prefs.h"
#include "platform/headless/ScriptRunner.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::ScriptRunner::AddStep("unlock-level", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 2) {
            error = "unlock-level needs a chapter number";
            return false;
        }
        try {
            GameManager::UnlockLevel(std::stoi(a[1]));
        } catch (const std::exception&) {
            error = "unlock-level: not a number: " + a[1];
            return false;
        }
        return true;
    });
    engine::ScriptRunner::AddStep("set-pref", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 3) {
            error = "set-pref needs a key and a whole number";
            return false;
        }
        try {
            engine::Prefs::SetInt(a[1], std::stoi(a[2]));
        } catch (const std::exception&) {
            error = "set-pref: not a number: " + a[2];
            return false;
        }
        return true;
    });
    engine::ScriptRunner::AddStep("expect-no-pref", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 2) {
            error = "expect-no-pref needs a key";
            return false;
        }
        if (!engine::Prefs::HasKey(a[1])) return true;
        error = "preference " + a[1] + " is still stored";
        return false;
    });
    return true;
}();
}  // namespace
