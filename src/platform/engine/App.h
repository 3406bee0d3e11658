#pragma once
// Host information: data folder, content folder, language, product name, device
// model, app version, and the few host actions (open a URL, quit).
#include <functional>
#include <string>

namespace engine {

enum class SystemLanguage {
    Unknown, Chinese, ChineseSimplified, ChineseTraditional, Japanese, English,
    Korean, Russian, French, German, Spanish, Italian, Portuguese
};

struct AppSettings {
    std::string contentDir = "content";
    std::string dataDir;   // empty: the per-user data directory
    std::string lang;      // empty: from the environment
    std::string productName = "Detective";
    std::string companyName = "Studio";
    std::string deviceModel = "Desktop";
    std::string appVersion = "1.0.0";
    std::string packageId = "com.studio.detective";
    std::string font;      // empty: found through fontconfig
    std::string savePassword;  // password of the save file; empty: the product name
    // Game-platform SDK: the game's client id and token at the platform, and what
    // the desktop stand-in answers ("ok", "cancel" or "error" to a login; the
    // compliance code as decimal text). Empty: "ok" and "500".
    std::string platformClientId;
    std::string platformClientToken;
    std::string platformLogin;
    std::string platformComplianceCode;
    // Ad-mediation SDK: the app id at the ad network, the placement ids of the
    // rewarded video and the interstitial, and the user id of every ad request.
    // What the desktop stand-in does with a video ("reward", "skip" or "fail" to
    // load) and how many seconds its overlay plays (decimal text). Empty:
    // "reward" and 3.
    std::string adAppId;
    std::string adRewardVideoPlacementId;
    std::string adInterstitialPlacementId;
    std::string adUserId;
    std::string adVideoOutcome;
    std::string adPlaySeconds;
    // The maker's page on a social network (home screen button).
    std::string socialPageUrl = "https://social.studio.example/detective";
    // Window renderer: "software", "accelerated", or empty/"auto" (software where
    // the GL driver is itself software, else accelerated).
    std::string renderer;
    bool headless = false;
    // The development aids (frame rate, log capture, debug panels) over every play
    // scene: "debugAids": true in the settings, or --debug. Off for players.
    bool debugAids = false;
};

class App {
public:
    static const AppSettings& settings();
    static const std::string& dataPath();   // persistent data folder, created on start
    static const std::string& contentPath();
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage l);
    static const std::string& productName();
    static const std::string& deviceModel();
    static const std::string& appVersion();
    static const std::string& packageId();
    static bool headless();

    // Reads content/settings.json over the defaults; command-line values given in
    // overrides (non-empty fields) win.
    static AppSettings LoadSettings(const std::string& contentDir, const AppSettings& overrides);
    // Overrides that give nothing yet: the fields with a built-in default are empty,
    // so that a value given equal to that default still wins over settings.json.
    static AppSettings NoOverrides();
    static SystemLanguage ParseLanguage(const std::string& tag);
    static std::string DefaultDataDir(const std::string& productName);

    // Host actions. Desktop logs the URL; tests can listen.
    static void OpenURL(const std::string& url);
    static void SetUrlHandler(std::function<void(const std::string&)> h);
    static const std::string& lastOpenedURL();
    static void Quit();
    static bool quitRequested();

    static void Init(const AppSettings& s);  // engine use
};

}  // namespace engine
