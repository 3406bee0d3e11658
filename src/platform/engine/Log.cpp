/*
 * Sends each log line to a bounded history, to stderr unless muted, and then to the listeners, all
 * through Write. The shared state is a function-local static built on first use, so static
 * initialisers elsewhere may log.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextToken = 1;
    bool echo = true;
    std::vector<std::string> history;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Message, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    auto& s = state();
    // At 20001 stored lines the oldest 10000 go at once, so the cost of shifting the vector is
    // paid rarely.
    if (s.history.size() > 20000) s.history.erase(s.history.begin(), s.history.begin() + 10000);
    s.history.push_back(text);
    if (s.echo) {
        const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "";
        std::fprintf(stderr, "%s%s\n", tag, text.c_str());
    }
    // Copy: a listener may remove itself while being called.
    auto listeners = s.listeners;
    // Because this walks the copy, a listener removed by an earlier one still hears this line, and
    // one added now first hears the next.
    for (auto& [token, l] : listeners) {
        if (l) l(text, std::string(), level);
    }
}

int Log::AddListener(Listener l) {
    auto& s = state();
    int t = s.nextToken++;
    s.listeners[t] = std::move(l);
    return t;
}

void Log::RemoveListener(int token) { state().listeners.erase(token); }
void Log::SetEcho(bool echo) { state().echo = echo; }
const std::vector<std::string>& Log::History() { return state().history; }
void Log::ClearHistory() { state().history.clear(); }
bool Log::Contains(const std::string& fragment) {
    for (auto& l : state().history)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
