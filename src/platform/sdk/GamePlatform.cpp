#include "platform/sdk/GamePlatform.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <nlohmann/json.hpp>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/MainLoopQueue.h"

namespace platform::sdk {

using engine::Log;

namespace {

constexpr float kDefaultComplianceDelay = 0.5f;

struct State {
    bool initialized = false;
    bool settingsRead = false;
    CoreOptions core;
    ComplianceOptions compliance;
    std::optional<Account> current;
    std::vector<std::pair<int, GamePlatform::ComplianceCallback>> complianceCbs;
    int nextCb = 1;
    LoginStatus outcome = LoginStatus::Ok;
    std::string outcomeError = "stand-in login error";
    int code = 500;
    float delay = kDefaultComplianceDelay;
    int starts = 0;
    int logins = 0;
    MainLoopQueue queue{"platform sdk: a callback failed: "};
};

State& st() {
    static State s;
    return s;
}

const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { GamePlatform::Reset(); });
    return true;
}();

// The stand-in's answers from the app settings, read once per run (tests may
// override them afterwards).
void ReadSettings() {
    auto& s = st();
    if (s.settingsRead) return;
    s.settingsRead = true;
    const auto& app = engine::App::settings();
    if (app.platformLogin == "cancel") s.outcome = LoginStatus::Cancelled;
    else if (app.platformLogin == "error") s.outcome = LoginStatus::Failed;
    else if (!app.platformLogin.empty() && app.platformLogin != "ok")
        Log::Warning("platform sdk: unknown platformLogin \"" + app.platformLogin + "\", using ok");
    if (!app.platformComplianceCode.empty()) {
        try {
            s.code = std::stoi(app.platformComplianceCode);
        } catch (const std::exception&) {
            Log::Warning("platform sdk: platformComplianceCode is not a number: " + app.platformComplianceCode);
        }
    }
}

void Post(float delay, std::function<void()> fn) { st().queue.Post(delay, std::move(fn)); }

std::string RandomHex(int bytes) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    std::ostringstream out;
    for (int i = 0; i < bytes; ++i) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", static_cast<unsigned>(gen() & 0xff));
        out << b;
    }
    return out.str();
}

// The desktop's one local player, made on the first login and kept in the data folder.
Account LocalProfile() {
    const std::string path = engine::App::dataPath() + "/platform_profile.json";
    Account a;
    a.name = "Local player";
    try {
        std::ifstream in(path);
        if (in) {
            auto j = nlohmann::json::parse(in);
            a.openId = j.value("openId", "");
            a.unionId = j.value("unionId", "");
        }
    } catch (const std::exception&) {
        Log::Warning("platform sdk: local profile unreadable, making a new one");
    }
    if (a.openId.empty() || a.unionId.empty()) {
        a.openId = RandomHex(16);
        a.unionId = RandomHex(16);
        std::ofstream out(path, std::ios::trunc);
        out << nlohmann::json{{"openId", a.openId}, {"unionId", a.unionId}}.dump();
        if (!out) Log::Warning("platform sdk: could not keep the local profile");
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    a.accessToken = {RandomHex(20), static_cast<long long>(now) + 7 * 24 * 3600};
    return a;
}

}  // namespace

bool GamePlatform::Init(const CoreOptions& core, const ComplianceOptions& compliance) {
    auto& s = st();
    ReadSettings();
    s.core = core;
    s.compliance = compliance;
    s.initialized = !core.clientId.empty() && !core.clientToken.empty();
    if (!s.initialized) Log::Error("platform sdk: init without a client id or token");
    return s.initialized;
}

bool GamePlatform::initialized() { return st().initialized; }

const ComplianceOptions& GamePlatform::complianceOptions() { return st().compliance; }

void GamePlatform::Login(const std::vector<std::string>& scopes, LoginDone done) {
    auto& s = st();
    ReadSettings();
    ++s.logins;
    Post(0, [scopes, done = std::move(done)] {
        auto& s = st();
        LoginResult r;
        if (!s.initialized) {
            r.status = LoginStatus::Failed;
            r.error = "sdk not initialised";
        } else if (s.outcome == LoginStatus::Ok) {
            r.status = LoginStatus::Ok;
            s.current = LocalProfile();
            r.account = s.current;
        } else {
            r.status = s.outcome;
            if (r.status == LoginStatus::Failed) r.error = s.outcomeError;
        }
        (void)scopes;
        if (done) done(r);
    });
}

void GamePlatform::GetCurrentAccount(AccountDone done) {
    Post(0, [done = std::move(done)] {
        if (done) done(st().current);
    });
}

int GamePlatform::AddComplianceCallback(ComplianceCallback cb) {
    auto& s = st();
    s.complianceCbs.emplace_back(s.nextCb, std::move(cb));
    return s.nextCb++;
}

void GamePlatform::RemoveComplianceCallback(int token) {
    auto& v = st().complianceCbs;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->first == token) {
            v.erase(it);
            return;
        }
    }
}

void GamePlatform::StartCompliance(const std::string& unionId) {
    auto& s = st();
    ++s.starts;
    if (unionId.empty()) {
        Log::Warning("platform sdk: compliance start without an account");
        return;
    }
    Post(s.delay, [] {
        auto& s = st();
        const int code = s.code;
        const std::string msg = code == 500 ? "compliance passed" : "play time refused";
        // The listeners are looked up when the result arrives, as the SDK does.
        const auto listeners = s.complianceCbs;
        for (const auto& [token, cb] : listeners)
            if (cb) cb(code, msg);
    });
}

void GamePlatform::SetLoginOutcome(LoginStatus status, std::string error) {
    ReadSettings();
    st().outcome = status;
    if (!error.empty()) st().outcomeError = std::move(error);
}

void GamePlatform::SetComplianceCode(int code) {
    ReadSettings();
    st().code = code;
}

void GamePlatform::SetComplianceDelay(float seconds) { st().delay = seconds; }

int GamePlatform::complianceStarts() { return st().starts; }

int GamePlatform::loginCalls() { return st().logins; }

void GamePlatform::Reset() { st() = State{}; }

}  // namespace platform::sdk
