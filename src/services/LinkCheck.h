#pragma once
// Links that come from a server (update link, more-games entries) are opened
// only when they are https and, when the settings list trusted hosts, on one of
// them. Anything else is logged and dropped.
#include <string>
#include <vector>

namespace services {

// Host of an absolute https link in lower case, or "" when the link is not a
// plain https address (other schemes, user info, spaces or control characters).
std::string HttpsHost(const std::string& url);
bool IsLinkAllowed(const std::string& url, const std::vector<std::string>& trustedHosts);
// Opens the trimmed link in the browser when allowed; true when opened.
bool OpenServerLink(const std::string& url);

}  // namespace services
