#pragma once
// Stand-in of the game-platform SDK: init with the client id and token, login
// with scopes, the current account, and the minors' play-time compliance check
// with a result callback. Every answer arrives later on the main loop (a frame
// hook of the running Engine), never inside the call that asked for it.
//
// The desktop stand-in logs in a local profile kept in the data folder and
// reports its configured compliance code a short while after the start. What it
// answers comes from the app settings (platformLogin, platformComplianceCode)
// and can be changed by tests through SetLoginOutcome / SetComplianceCode.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdk {

struct AccessToken {
    std::string token;
    long long expiresAt = 0;  // Unix seconds
};

struct Account {
    AccessToken accessToken;
    std::string openId;
    std::string unionId;
    std::string name;
    std::string avatarUrl;
    std::string email;
};

struct CoreOptions {
    std::string clientId;
    std::string clientToken;
};

struct ComplianceOptions {
    bool enableSwitchAccount = true;
    bool enableAgeRange = false;
};

enum class LoginStatus { Ok, Cancelled, Failed };

struct LoginResult {
    LoginStatus status = LoginStatus::Failed;
    std::optional<Account> account;  // set when status is Ok
    std::string error;               // set when status is Failed
};

class GamePlatform {
public:
    using LoginDone = std::function<void(const LoginResult&)>;
    using AccountDone = std::function<void(const std::optional<Account>&)>;
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    // False (and a log line) when the id or the token is empty; the SDK then
    // fails every login.
    static bool Init(const CoreOptions& core, const ComplianceOptions& compliance);
    static bool initialized();
    static const ComplianceOptions& complianceOptions();

    static void Login(const std::vector<std::string>& scopes, LoginDone done);
    // The account of the last successful login, or none.
    static void GetCurrentAccount(AccountDone done);
    // Listeners add up, as with the real SDK: each one registered hears every
    // later result. Returns a token for the removal.
    static int AddComplianceCallback(ComplianceCallback cb);
    static void RemoveComplianceCallback(int token);
    static void StartCompliance(const std::string& unionId);

    // --- stand-in controls
    static void SetLoginOutcome(LoginStatus status, std::string error = "");
    static void SetComplianceCode(int code);
    // Seconds between StartCompliance and its result (game time).
    static void SetComplianceDelay(float seconds);
    static int complianceStarts();
    static int loginCalls();

    // Clears everything (a new Engine does it by itself).
    static void Reset();
};

}  // namespace platform::sdk
