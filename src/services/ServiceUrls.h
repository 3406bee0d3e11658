#pragma once
// Addresses on the maker's config server.
#include <ctime>
#include <string>

namespace services {
// "?v=" and the local time as yyyyMMddHHmmss: a fresh address for every
// download, so that no cache answers for the server.
std::string CacheStamp(const std::tm& now);
// base + "/" + file, without doubling a "/" the base already ends with.
std::string JoinUrl(const std::string& base, const std::string& file);
// Puts the config-server bases of the settings into GameManager's statics.
void ApplyConfigServerSettings();
}  // namespace services
