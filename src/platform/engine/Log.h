#pragma once
// Console log with three levels and listeners. Lines go to stderr unless muted.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stack, LogLevel level)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Returns a token for RemoveListener.
    static int AddListener(Listener l);
    static void RemoveListener(int token);

    // Tests silence the console; listeners still hear everything.
    static void SetEcho(bool echo);

    // Every line since the last ClearHistory, for tests that check a message was logged.
    static const std::vector<std::string>& History();
    static void ClearHistory();
    static bool Contains(const std::string& fragment);
};

}  // namespace engine
