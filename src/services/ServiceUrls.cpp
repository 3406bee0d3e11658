/*
 * Builds download addresses and lays the configured server bases over GameManager's statics;
 * ApplyConfigServerSettings must run before an address is built from those statics, and an empty
 * setting leaves the existing value alone.
 */
#include "services/ServiceUrls.h"

#include "core/GameManager.h"
#include "services/LocalClock.h"
#include "services/ServiceSettings.h"

namespace services {

std::string CacheStamp(const std::tm& now) { return "?v=" + localClock::Format(now, "%Y%m%d%H%M%S"); }

std::string JoinUrl(const std::string& base, const std::string& file) {
    if (!base.empty() && base.back() == '/') return base + file;
    return base + "/" + file;
}

void ApplyConfigServerSettings() {
    const auto& s = ServiceSettings::Get();
    if (!s.updataURL.empty()) GameManager::updataURL = s.updataURL;
    if (!s.MoreGameURL.empty()) GameManager::MoreGameURL = s.MoreGameURL;
}

}  // namespace services
