#include "platform/sdk/HostBridge.h"

#include <any>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace platform::sdk {

namespace {
struct Message {
    std::string object, method, text;
};
struct State {
    std::vector<std::string> calls;
    std::vector<Message> inbox;
    int hookId = 0;
};
State& S() {
    static State s;
    return s;
}
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { HostBridge::Reset(); });
    return true;
}();

void Deliver() {
    auto inbox = std::move(S().inbox);
    S().inbox.clear();
    for (const Message& m : inbox) {
        engine::Object* o = engine::Object::Find(m.object);
        if (!o || !o->SendMessage(m.method, std::any(m.text)))
            engine::Log::Warning("host message " + m.object + "." + m.method + " found no receiver");
    }
}
}  // namespace

void HostBridge::CallActivity(const std::string& method) {
    engine::Log::Info("host activity call: " + method);
    S().calls.push_back(method);
}

const std::vector<std::string>& HostBridge::calls() { return S().calls; }

void HostBridge::PostToGame(const std::string& objectName, const std::string& method, const std::string& text) {
    if (!engine::Engine::Exists()) return;
    State& s = S();
    if (s.hookId == 0) s.hookId = engine::Engine::Get().AddHook(engine::Hook::PreUpdate, &Deliver);
    s.inbox.push_back({objectName, method, text});
}

void HostBridge::Reset() { S() = State{}; }

}  // namespace platform::sdk
