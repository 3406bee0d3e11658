// Script steps for headless play that change the counters the way the game does:
//   add-gold N    GameManager::setGoldCount(N)
//   add-tips N    GameManager::ChangeTipsCount(N)
#include <string>

#include "core/GameManager.h"
#include "platform/headless/ScriptRunner.h"

namespace {
// The runner passes the step's own name as a[0], so the argument is a[1] and both error texts can
// name the step. n changes only when std::stoi succeeds: "abc" or a number too big for int throws
// and fails the step, leaving n as it was.
bool ReadCount(const std::vector<std::string>& a, int& n, std::string& error) {
    if (a.size() < 2) {
        error = a[0] + " needs a number";
        return false;
    }
    try {
        n = std::stoi(a[1]);
    } catch (const std::exception&) {
        error = a[0] + ": not a number: " + a[1];
        return false;
    }
    return true;
}

// Initializing this constant registers both steps, so no other code has to call anything here.
[[maybe_unused]] const bool registered = [] {
    engine::ScriptRunner::AddStep("add-gold", [](const std::vector<std::string>& a, std::string& error) {
        int n = 0;
        if (!ReadCount(a, n, error)) return false;
        GameManager::setGoldCount(n);
        return true;
    });
    engine::ScriptRunner::AddStep("add-tips", [](const std::vector<std::string>& a, std::string& error) {
        int n = 0;
        if (!ReadCount(a, n, error)) return false;
        GameManager::ChangeTipsCount(n);
        return true;
    });
    return true;
}();
}  // namespace
