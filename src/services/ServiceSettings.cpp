/*
 * Reads the service addresses and keys from the content folder's settings.json and keeps one copy
 * for the engine run. Get loads it on first use through Load, while Override puts another copy in
 * its place; both work on the optional behind Cached. An engine reset empties that optional, so
 * the next Get reads the file again.
 */
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace services {

namespace {
std::optional<ServiceSettings>& Cached() {
    static std::optional<ServiceSettings> s;
    return s;
}
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { Cached().reset(); });
    return true;
}();
}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& contentDir) {
    ServiceSettings s;
    const std::string path = contentDir + "/settings.json";
    auto text = engine::ReadWholeFile(path);
    if (!text) return s;
    // Malformed text makes parse throw, and the catch turns that into a log line and default
    // settings. A missing file has already returned the same defaults above.
    try {
        auto root = nlohmann::json::parse(*text);
        if (!root.contains("services")) return s;
        const auto& j = root.at("services");
        auto get = [&](const char* k, std::string& out) {
            if (!j.contains(k)) return;
            if (j[k].is_string()) out = j[k].get<std::string>();
            else engine::Log::Error(path + ": services." + k + " is not a text");
        };
        get("updataURL", s.updataURL);
        get("MoreGameURL", s.MoreGameURL);
        get("verifyHost", s.verifyHost);
        get("verifyAppKey", s.verifyAppKey);
        get("agreementUrl", s.agreementUrl);
        get("privacyUrl", s.privacyUrl);
        get("timeSiteUrl", s.timeSiteUrl);
        get("timeServiceUrl", s.timeServiceUrl);
        get("ipEchoUrl", s.ipEchoUrl);
        get("geoServiceUrl", s.geoServiceUrl);
        if (j.contains("trustedLinkHosts")) {
            for (const auto& h : j["trustedLinkHosts"])
                if (h.is_string()) s.trustedLinkHosts.push_back(h.get<std::string>());
        }
    } catch (const std::exception& e) {
        engine::Log::Error(path + ": services settings unreadable: " + e.what());
    }
    return s;
}

// The reference points into the cache, so it must not be held across an engine reset.
const ServiceSettings& ServiceSettings::Get() {
    if (!Cached()) Cached() = Load(engine::App::contentPath());
    return *Cached();
}

void ServiceSettings::Override(const ServiceSettings& s) { Cached() = s; }

}  // namespace services
