/*
 * Takes the player from a login press to the entry callback. Login stores the callback and starts
 * the SDK login, the current account is then fetched, Verification starts the compliance check,
 * and its code arrives in OnComplianceResult through the registration made in InitPlatformSdk.
 * That registration has to exist before Login, which Awake sees to. When the login is cancelled or
 * fails, the chain stops there and the callback does not run.
 */
#include "services/PlatformLoginManager.h"

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

ENGINE_COMPONENT(script::Manager::PlatformLoginManager, "PlatformLoginManager");

namespace script::Manager {

using engine::Log;
using engine::Ref;
using platform::sdk::GamePlatform;
using platform::sdk::LoginStatus;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { PlatformLoginManager::instance = Ref<PlatformLoginManager>(); });
    return true;
}();
}  // namespace

PlatformLoginManager* PlatformLoginManager::GetInstance() {
    if (auto* m = instance.lock()) return m;
    auto* obj = engine::Object::Create("PlatformLoginManager");
    return obj->AddComponent<PlatformLoginManager>();
}

void PlatformLoginManager::Awake() {
    // A second manager removes itself before it touches the SDK, so it adds no compliance
    // registration of its own.
    if (auto* other = instance.lock(); other && other != this) {
        engine::Object::Destroy(object());
        return;
    }
    instance = this;
    InitPlatformSdk();
    engine::Object::KeepAcrossScenes(object());
}

void PlatformLoginManager::OnDestroy() {
    GamePlatform::RemoveComplianceCallback(complianceToken_);
    // A duplicate that destroyed itself in Awake also comes through here and must not clear the
    // surviving instance.
    if (instance.lock() == this) instance = Ref<PlatformLoginManager>();
}

void PlatformLoginManager::InitPlatformSdk() {
    myClientID = engine::App::settings().platformClientId;
    myClientToken = engine::App::settings().platformClientToken;
    platform::sdk::CoreOptions core{myClientID, myClientToken};
    platform::sdk::ComplianceOptions compliance;
    compliance.enableSwitchAccount = true;
    compliance.enableAgeRange = false;
    GamePlatform::Init(core, compliance);
    // Registered here once: a registration per press would deliver every later
    // result once per earlier press and enter the office more than once.
    Ref<PlatformLoginManager> me(this);
    // A repeated InitPlatformSdk drops its former registration first; on the first call the token
    // is still 0.
    GamePlatform::RemoveComplianceCallback(complianceToken_);
    complianceToken_ = GamePlatform::AddComplianceCallback([me](int code, const std::string& msg) {
        if (auto* m = me.lock()) m->OnComplianceResult(code, msg);
    });
}

void PlatformLoginManager::Login(std::function<void()> callback) {
    // Kept in a member because the result comes back through the shared compliance callback; a
    // second Login before that replaces the first caller's function.
    callBack = std::move(callback);
    Ref<PlatformLoginManager> me(this);
    GamePlatform::Login({"public_profile"}, [me](const platform::sdk::LoginResult& r) {
        auto* m = me.lock();
        if (!m) return;
        if (r.status == LoginStatus::Cancelled) {
            Log::Info("用户取消登录");
            return;
        }
        // Ok without an account counts as failed too, and is logged as "no account" when it
        // carries no error text.
        if (r.status != LoginStatus::Ok || !r.account) {
            Log::Info("登录失败，出现异常：" + (r.error.empty() ? std::string("no account") : r.error));
            return;
        }
        // The account's ids stay out of the log.
        Log::Info("登录成功");
        GamePlatform::GetCurrentAccount([me](const std::optional<platform::sdk::Account>& acc) {
            auto* m = me.lock();
            if (!m) return;
            if (!acc) {
                Log::Info("登录失败，出现异常：no current account");
                return;
            }
            m->userAccessToken = acc->accessToken;
            m->userOpenId = acc->openId;
            m->Verification();
        });
    });
}

void PlatformLoginManager::Verification() {
    // Fetches the account again because the check needs unionId, which the stored fields do not
    // hold. Without an account nothing starts.
    GamePlatform::GetCurrentAccount([](const std::optional<platform::sdk::Account>& acc) {
        if (acc) GamePlatform::StartCompliance(acc->unionId);
    });
}

void PlatformLoginManager::OnComplianceResult(int code, const std::string& message) {
    Log::Info("收到防沉迷状态更新！Code: " + std::to_string(code) + ", Msg: " + message);
    if (code != 500) return;
    Log::Info("防沉迷验证通过，允许玩家进入游戏");
    if (callBack) callBack();
}

}  // namespace script::Manager
