#pragma once
// Addresses and keys of the outside services, from the "services" object of the
// content's settings.json. Nothing here is built into the code: an address left
// empty makes its look-up fail (logged) instead of reaching a default host.
#include <string>
#include <vector>

namespace services {

struct ServiceSettings {
    // Bases of the maker's config server (version files; more-games list and
    // icons). Empty keeps the GameManager values.
    std::string updataURL;
    std::string MoreGameURL;
    // Real-name verification service: its origin ("https://host") and the game's key.
    std::string verifyHost;
    std::string verifyAppKey;
    // The agreement panel's two pages.
    std::string agreementUrl;
    std::string privacyUrl;
    // Network look-ups: origins ("http://host") of the four services.
    std::string timeSiteUrl;
    std::string timeServiceUrl;
    std::string ipEchoUrl;
    std::string geoServiceUrl;
    // Hosts whose links a server may make the game open (a host also covers its
    // subdomains); empty allows any https link.
    std::vector<std::string> trustedLinkHosts;

    // Loaded on first use in each run.
    static const ServiceSettings& Get();
    // Tests and tools: replaces the loaded values until the next Engine.
    static void Override(const ServiceSettings& s);
    static ServiceSettings Load(const std::string& contentDir);
};

}  // namespace services
