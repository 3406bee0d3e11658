/*
 * Decides whether a link may be opened and opens it. OpenServerLink trims the text, IsLinkAllowed
 * compares its host with the configured list, and HttpsHost extracts that host, using an empty
 * string for every kind of refusal.
 */
#include "services/LinkCheck.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "services/ServiceSettings.h"

namespace services {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}
}  // namespace

std::string HttpsHost(const std::string& url) {
    // Refuses spaces, control characters and backslashes anywhere in the link, which is why
    // OpenServerLink trims first.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '\\') return "";
    const std::string scheme = "https://";
    if (Lower(url.substr(0, scheme.size())) != scheme) return "";
    const std::string rest = url.substr(scheme.size());
    const size_t end = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, end);
    // Text before an @ is user information and can look like a host, while the link leads to the
    // host after it.
    if (authority.find('@') != std::string::npos) return "";
    std::string host = authority;
    const size_t colon = host.rfind(':');
    // A port must be all digits and is dropped from the result, so the list matches on host alone.
    if (colon != std::string::npos) {
        const std::string port = host.substr(colon + 1);
        if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return "";
        host = host.substr(0, colon);
    }
    if (host.empty() || host.front() == '.' || host.back() == '.') return "";
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '-' && c != '.') return "";
    return Lower(host);
}

bool IsLinkAllowed(const std::string& url, const std::vector<std::string>& trustedHosts) {
    const std::string host = HttpsHost(url);
    if (host.empty()) return false;
    // With no hosts configured, any well-formed https link passes.
    if (trustedHosts.empty()) return true;
    for (const std::string& t : trustedHosts) {
        const std::string th = Lower(t);
        if (host == th) return true;
        // Subdomains count, but only at a dot: an entry "a.test" admits "b.a.test" and refuses
        // "ba.test".
        if (host.size() > th.size() && host.compare(host.size() - th.size(), th.size(), th) == 0 &&
            host[host.size() - th.size() - 1] == '.')
            return true;
    }
    return false;
}

bool OpenServerLink(const std::string& url) {
    const std::string link = Trim(url);
    if (!IsLinkAllowed(link, ServiceSettings::Get().trustedLinkHosts)) {
        engine::Log::Warning("拒绝打开不可信的链接: " + link);
        return false;
    }
    // Opens the same trimmed text that was checked, not the raw input.
    engine::App::OpenURL(link);
    return true;
}

}  // namespace services
