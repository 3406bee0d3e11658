/*
 * Keeps one process-wide record of host settings, language, last opened URL and quit flag, and
 * gives access to it through static methods. LoadSettings layers built-in defaults, settings.json
 * and overrides into a plain value and touches no shared state. Init takes such a value, replaces
 * the whole record and fills in the data folder and language. The string and settings accessors
 * return references into that record, so what they show changes with the next Init.
 */
#include "platform/engine/App.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
struct AppState {
    AppSettings settings;
    SystemLanguage language = SystemLanguage::English;
    std::function<void(const std::string&)> urlHandler;
    std::string lastUrl;
    bool quit = false;
};
// Built on first use, so the accessors also work before Init and then give the built-in defaults
// and English.
AppState& st() {
    static AppState s;
    return s;
}
}  // namespace

const AppSettings& App::settings() { return st().settings; }
const std::string& App::dataPath() { return st().settings.dataDir; }
const std::string& App::contentPath() { return st().settings.contentDir; }
SystemLanguage App::systemLanguage() { return st().language; }
void App::SetSystemLanguage(SystemLanguage l) { st().language = l; }
const std::string& App::productName() { return st().settings.productName; }
const std::string& App::deviceModel() { return st().settings.deviceModel; }
const std::string& App::appVersion() { return st().settings.appVersion; }
const std::string& App::packageId() { return st().settings.packageId; }
bool App::headless() { return st().settings.headless; }

// Matches by prefix after lowercasing, so region and encoding suffixes do not matter:
// "fr_CA.UTF-8" gives French. An empty tag, "C" or any other unlisted language falls through to
// English.
SystemLanguage App::ParseLanguage(const std::string& tag) {
    std::string t = tag;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(t.begin(), t.end(), '-', '_');
    auto starts = [&](const char* p) { return t.rfind(p, 0) == 0; };
    if (starts("zh")) {
        // The region or script may stand anywhere in the tag: "zh-Hant-HK" and "zh_TW.UTF-8" are
        // traditional, while a bare "zh" or "zh_CN" is simplified.
        if (t.find("tw") != std::string::npos || t.find("hk") != std::string::npos ||
            t.find("mo") != std::string::npos || t.find("hant") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    if (starts("ja")) return SystemLanguage::Japanese;
    if (starts("ko")) return SystemLanguage::Korean;
    if (starts("ru")) return SystemLanguage::Russian;
    if (starts("fr")) return SystemLanguage::French;
    if (starts("de")) return SystemLanguage::German;
    if (starts("es")) return SystemLanguage::Spanish;
    if (starts("it")) return SystemLanguage::Italian;
    if (starts("pt")) return SystemLanguage::Portuguese;
    return SystemLanguage::English;
}

std::string App::DefaultDataDir(const std::string& productName) {
    // A variable that is set but empty counts as unset. XDG_DATA_HOME=/data with the product
    // "Detective" gives /data/Detective.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/" + productName;
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/" + productName;
    return "./data";
}

// Must clear each defaulted text field that LoadSettings takes from overrides; one left filled
// would replace the value from settings.json on every load.
AppSettings App::NoOverrides() {
    AppSettings o;
    o.productName.clear();
    o.companyName.clear();
    o.deviceModel.clear();
    o.appVersion.clear();
    o.packageId.clear();
    return o;
}

AppSettings App::LoadSettings(const std::string& contentDir, const AppSettings& overrides) {
    AppSettings s;
    s.contentDir = contentDir;
    // A file that cannot be read leaves the defaults in place without a log line.
    if (auto text = ReadWholeFile(contentDir + "/settings.json")) {
        try {
            auto j = nlohmann::json::parse(*text);
            auto get = [&](const char* k, std::string& out) {
                // A key with another JSON type is ignored and the earlier value stays, so
                // adPlaySeconds has to be written "5", not 5.
                if (j.contains(k) && j[k].is_string()) out = j[k].get<std::string>();
            };
            get("productName", s.productName);
            get("companyName", s.companyName);
            get("deviceModel", s.deviceModel);
            get("appVersion", s.appVersion);
            get("packageId", s.packageId);
            get("font", s.font);
            get("savePassword", s.savePassword);
            get("platformClientId", s.platformClientId);
            get("platformClientToken", s.platformClientToken);
            get("platformLogin", s.platformLogin);
            get("platformComplianceCode", s.platformComplianceCode);
            get("socialPageUrl", s.socialPageUrl);
            get("adAppId", s.adAppId);
            get("adRewardVideoPlacementId", s.adRewardVideoPlacementId);
            get("adInterstitialPlacementId", s.adInterstitialPlacementId);
            get("adUserId", s.adUserId);
            get("adVideoOutcome", s.adVideoOutcome);
            get("adPlaySeconds", s.adPlaySeconds);
            if (j.contains("debugAids") && j["debugAids"].is_boolean()) s.debugAids = j["debugAids"].get<bool>();
            get("renderer", s.renderer);
        } catch (const std::exception& e) {
            // Parsing fails before any field is assigned, so broken JSON leaves all defaults, and
            // the overrides below still apply.
            Log::Error("settings " + contentDir + "/settings.json: not valid JSON: " + e.what());
        }
    }
    // Empty means "not given", so an override can replace a value from the file but cannot blank
    // it.
    auto over = [](std::string& field, const std::string& v) {
        if (!v.empty()) field = v;
    };
    over(s.productName, overrides.productName);
    over(s.companyName, overrides.companyName);
    over(s.deviceModel, overrides.deviceModel);
    over(s.appVersion, overrides.appVersion);
    over(s.packageId, overrides.packageId);
    over(s.font, overrides.font);
    over(s.renderer, overrides.renderer);
    over(s.savePassword, overrides.savePassword);
    over(s.platformClientId, overrides.platformClientId);
    over(s.platformClientToken, overrides.platformClientToken);
    over(s.platformLogin, overrides.platformLogin);
    over(s.platformComplianceCode, overrides.platformComplianceCode);
    over(s.adAppId, overrides.adAppId);
    over(s.adRewardVideoPlacementId, overrides.adRewardVideoPlacementId);
    over(s.adInterstitialPlacementId, overrides.adInterstitialPlacementId);
    over(s.adUserId, overrides.adUserId);
    over(s.adVideoOutcome, overrides.adVideoOutcome);
    over(s.adPlaySeconds, overrides.adPlaySeconds);
    over(s.dataDir, overrides.dataDir);
    over(s.lang, overrides.lang);
    // Comes from the overrides alone; settings.json has no say in it, nor in dataDir and lang.
    s.headless = overrides.headless;
    // Either source can switch the aids on, and a false override does not switch off what the file
    // enabled.
    s.debugAids = s.debugAids || overrides.debugAids;
    return s;
}

// The argument must not be the reference returned by settings(), because the record is reset
// before the argument is copied.
void App::Init(const AppSettings& in) {
    auto& s = st();
    // Also drops the URL handler, the last URL and the quit flag, so a handler has to be set after
    // Init.
    s = AppState{};
    s.settings = in;
    if (s.settings.dataDir.empty()) s.settings.dataDir = DefaultDataDir(s.settings.productName);
    // The error_code overload does not throw: a failure is logged and startup goes on. A folder
    // that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(s.settings.dataDir, ec);
    if (ec) Log::Error("cannot create the data folder " + s.settings.dataDir + ": " + ec.message());
    std::string lang = s.settings.lang;
    if (lang.empty()) {
        // The first non-empty variable wins, even if it names no language: LC_ALL=C with
        // LANG=fr_FR.UTF-8 gives English.
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                lang = v;
                break;
            }
        }
    }
    s.language = ParseLanguage(lang);
}

void App::OpenURL(const std::string& url) {
    // Stored before the handler runs, so the handler already sees this URL in lastOpenedURL().
    st().lastUrl = url;
    if (st().urlHandler)
        st().urlHandler(url);
    else
        Log::Info("open URL: " + url);
}
void App::SetUrlHandler(std::function<void(const std::string&)> h) { st().urlHandler = std::move(h); }
const std::string& App::lastOpenedURL() { return st().lastUrl; }
// Only raises the flag; whoever runs the frames has to poll quitRequested().
void App::Quit() { st().quit = true; }
bool App::quitRequested() { return st().quit; }

}  // namespace engine
