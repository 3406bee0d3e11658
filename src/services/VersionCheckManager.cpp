/*
 * Finds out whether a newer game version exists and opens the update panel if so. getVersion asks
 * the host, whose answer comes back as the "onReqGetVersion" message; a readable number leads on
 * to checkVersion, which downloads the version file and passes its text to ApplyVersionFile. Awake
 * puts the configured server base into GameManager, which has to happen before the file's address
 * is built. requestId_ holds the running download, 0 for none.
 */
#include "services/VersionCheckManager.h"

#include <cctype>
#include <charconv>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/HostBridge.h"
#include "services/LocalClock.h"
#include "services/ServiceUrls.h"

ENGINE_COMPONENT(VersionCheckManager, "VersionCheckManager");

using engine::Log;
using engine::Object;

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { VersionCheckManager::Instance.reset(); });
    return true;
}();

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// A decimal int with white space around it allowed.
bool ParseInt(const std::string& text, int& out) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    const char* first = t.data();
    if (*first == '+') ++first;
    // from_chars accepts neither spaces nor a leading plus, hence the steps above. p must reach
    // the end, so "12a" is refused, and a number too large for int fails through ec.
    auto [p, ec] = std::from_chars(first, t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}
}  // namespace

VersionCheckManager* VersionCheckManager::GetInstance() {
    if (auto* m = Instance.lock()) return m;
    Object* obj = Object::Create("VersionCheckManager");
    return obj->AddComponent<VersionCheckManager>();
}

void VersionCheckManager::Awake() {
    Instance = this;
    services::ApplyConfigServerSettings();
    OnMessage("onReqGetVersion", [this](const std::any& arg) {
        if (const auto* s = std::any_cast<std::string>(&arg)) onReqGetVersion(*s);
    });
}

void VersionCheckManager::Start() {
    if (!object()->parent()) Object::KeepAcrossScenes(object());
}

void VersionCheckManager::OnDestroy() {
    if (requestId_) platform::net::HttpClient::Cancel(requestId_);
    requestId_ = 0;
}

void VersionCheckManager::getVersion() { platform::sdk::HostBridge::CallActivity("getVersion"); }

void VersionCheckManager::onReqGetVersion(const std::string& text) {
    int v = 0;
    if (!ParseInt(text, v)) return;
    Version = v;
    checkVersion();
}

std::string VersionCheckManager::VersionFileUrl(const std::tm& now) {
    return services::JoinUrl(GameManager::updataURL, GameManager::GameID + ".txt") + services::CacheStamp(now);
}

void VersionCheckManager::checkVersion() {
    if (requestId_) platform::net::HttpClient::Cancel(requestId_);
    platform::net::Request r;
    r.url = VersionFileUrl(services::localClock::Now());
    r.maxReplyBytes = 16 * 1024;
    engine::Ref<VersionCheckManager> self(this);
    requestId_ = platform::net::HttpClient::Send(std::move(r), [self](const platform::net::Response& resp) {
        VersionCheckManager* me = self.lock();
        if (!me) return;
        me->requestId_ = 0;
        if (resp.transportError() || resp.status != 200) {
            Log::Error("版本文件下载失败: " + (resp.transportError() ? resp.error : std::to_string(resp.status)));
            return;
        }
        if (me->ApplyVersionFile(resp.body))
            PanelManager::LoadOther("Prefabs/public/upDataPanel", Object::Find("Canvas_ui/Root"));
    });
}

bool VersionCheckManager::ApplyVersionFile(const std::string& text) {
    const size_t lf = text.find('\n');
    int newest = 0;
    // Without a newline lf is npos and substr takes the whole text, so a file with just a number
    // still sets NewVersion before the missing link makes the result false.
    if (!ParseInt(text.substr(0, lf), newest)) {
        Log::Error("版本文件的第一行不是版本号");
        return false;
    }
    NewVersion = newest;
    if (lf == std::string::npos) {
        Log::Error("版本文件缺少更新链接");
        return false;
    }
    // For "12", newline, "link", newline, lf is 2 and end is 7, so the link is the 4 characters
    // from index 3. Without a second newline it runs to the end of the text. An installed version
    // of 11 then gives true, 12 gives false.
    const size_t end = text.find('\n', lf + 1);
    updataURL = text.substr(lf + 1, end == std::string::npos ? std::string::npos : end - lf - 1);
    return Version < NewVersion;
}
