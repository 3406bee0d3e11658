#pragma once
// Look-ups over HTTP: the time from the network, the device's public address
// and a location code for an address. Every answer arrives on the main loop;
// every failure is absorbed (the minimum time, or ""). The answers travel in the
// clear and can be forged on the way, so nothing may base an access decision
// on them.
#include <chrono>
#include <functional>
#include <string>

class NetworkManager {
public:
    using DateTime = std::chrono::system_clock::time_point;
    // The answer to every failed time look-up.
    static constexpr DateTime kMinDateTime = DateTime::min();

    static inline const char* kAccept = "text/html, application/xhtml+xml, */*";
    static inline const char* kUserAgent = "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)";
    static inline const char* kContentType = "application/x-www-form-urlencoded";
    static inline const char* kTimeServicePath = "/cgi-bin/gts/time5a.pr?a=1";

    static void GetTimeAsync(std::function<void(DateTime)> done);
    static void GetIP(std::function<void(const std::string&)> done);
    // The address must be an IPv4 or IPv6 literal; anything else answers "".
    static void GetLocationCode(const std::string& address, std::function<void(const std::string&)> done);

    // Pure parts, for their callers and tests.
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'" exactly, English names; false otherwise.
    static bool ParseHttpDate(const std::string& text, DateTime& out);
    // Two leading characters, then decimal milliseconds since 1970 UTC.
    static bool ParseTimeServiceBody(const std::string& body, DateTime& out);
    // Inner text of the third child node of the first "query" element, or "".
    static std::string LocationCodeFromXml(const std::string& xml);
    static bool IsIpLiteral(const std::string& text);
};
