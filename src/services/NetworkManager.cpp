/*
 * Looks up the time, the public address and a location code over HTTP, and hands done a fallback
 * value when a service setting is empty or a reply is unusable. GetTimeAsync reads the Date header
 * of a first site, and turns to TimeFromSecondSource when no site is set or the status is not 200.
 * With no address set for a look-up, done runs before the call returns. The two Parse functions
 * touch no network and leave out unchanged when they return false.
 */
#include "services/NetworkManager.h"

#include <arpa/inet.h>
#include <pugixml.hpp>

#include <cctype>
#include <ctime>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"
#include "services/ServiceSettings.h"

using platform::net::HttpClient;
using platform::net::Request;
using platform::net::Response;
using services::ServiceSettings;

namespace {

// Shared limits for the look-ups here: 10 seconds and 65536 bytes of reply.
Request LookupRequest(const std::string& url) {
    Request r;
    r.url = url;
    r.noCache = true;
    r.timeoutSeconds = 10.f;
    r.maxReplyBytes = 64 * 1024;
    return r;
}

// Reads exactly n digits, so "07" gives 7 and " 7" fails. The cast keeps bytes above 127 from
// reaching isdigit as negative values, which it does not allow.
bool Digits(const std::string& s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

void TimeFromSecondSource(std::function<void(NetworkManager::DateTime)> done) {
    const std::string base = ServiceSettings::Get().timeServiceUrl;
    if (base.empty()) {
        done(NetworkManager::kMinDateTime);
        return;
    }
    HttpClient::Send(LookupRequest(base + NetworkManager::kTimeServicePath), [done](const Response& r) {
        NetworkManager::DateTime t = NetworkManager::kMinDateTime;
        if (!r.transportError() && r.status == 200 && NetworkManager::ParseTimeServiceBody(r.body, t)) {
            done(t);
            return;
        }
        done(NetworkManager::kMinDateTime);
    });
}

}  // namespace

bool NetworkManager::ParseHttpDate(const std::string& s, DateTime& out) {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "Tue, 07 Jun 2022 12:00:00 GMT"
    if (s.size() != 29 || s[3] != ',' || s[4] != ' ' || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s.compare(25, 4, " GMT") != 0)
        return false;
    // -1 marks a name not found. Matching is case-sensitive, and mon counts from 0 as tm_mon
    // wants, so "Jun" gives 5.
    int wday = -1, mon = -1;
    for (int i = 0; i < 7; ++i)
        if (s.compare(0, 3, kDays[i]) == 0) wday = i;
    for (int i = 0; i < 12; ++i)
        if (s.compare(8, 3, kMonths[i]) == 0) mon = i;
    int day, year, hh, mm, ss;
    if (wday < 0 || mon < 0 || !Digits(s, 5, 2, day) || !Digits(s, 12, 4, year) || !Digits(s, 17, 2, hh) ||
        !Digits(s, 20, 2, mm) || !Digits(s, 23, 2, ss))
        return false;
    if (day < 1 || day > 31 || hh > 23 || mm > 59 || ss > 59) return false;
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon;
    t.tm_mday = day;
    t.tm_hour = hh;
    t.tm_min = mm;
    t.tm_sec = ss;
    const std::time_t secs = timegm(&t);
    std::tm check{};
    gmtime_r(&secs, &check);
    // 31 Jun and the like roll over; so does a weekday that does not fit the date.
    if (check.tm_mday != day || check.tm_mon != mon || check.tm_wday != wday) return false;
    out = std::chrono::system_clock::from_time_t(secs);
    return true;
}

// Drops two characters and reads the rest as milliseconds: "0=1654603200000" gives 7 June 2022,
// 12:00:00 UTC. At least one digit must follow, and anything but a digit, a trailing line break
// included, refuses the body.
bool NetworkManager::ParseTimeServiceBody(const std::string& body, DateTime& out) {
    if (body.size() < 3) return false;
    const std::string digits = body.substr(2);
    if (digits.size() > 15) return false;  // past year 33000: not a clock
    long long ms = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        ms = ms * 10 + (c - '0');
    }
    out = DateTime(std::chrono::milliseconds(ms));
    return true;
}

std::string NetworkManager::LocationCodeFromXml(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return "";
    pugi::xml_node query = doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string(n.name()) == "query";
    });
    if (!query) return "";
    pugi::xml_node child = query.first_child();
    // Two steps from the first child reach the third. pugixml's default parsing drops comments and
    // whitespace-only text, so line breaks between the elements do not shift the count.
    for (int i = 0; i < 2 && child; ++i) child = child.next_sibling();
    if (!child) return "";
    if (child.type() != pugi::node_element) return child.value();
    // The element's inner text: every text below it, in document order.
    std::string inner;
    // Walks the tree without recursion: down to a first child if there is one, else up until a
    // node has a next sibling, then across. Climbing back to child ends the walk, so text of its
    // siblings is not taken. Text "a", an element holding "b", then text "c" gives "abc".
    for (pugi::xml_node n = child.first_child(); n;) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) inner += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != child && !n.next_sibling()) n = n.parent();
        if (n == child) break;
        n = n.next_sibling();
    }
    return inner;
}

// inet_pton returns 1 when the text is a valid address of that family; the 16 bytes hold the
// longer IPv6 form.
bool NetworkManager::IsIpLiteral(const std::string& text) {
    unsigned char buf[16];
    return inet_pton(AF_INET, text.c_str(), buf) == 1 || inet_pton(AF_INET6, text.c_str(), buf) == 1;
}

void NetworkManager::GetTimeAsync(std::function<void(DateTime)> done) {
    // Calling an empty std::function throws, so nothing is sent without a receiver.
    if (!done) return;
    const std::string first = ServiceSettings::Get().timeSiteUrl;
    if (first.empty()) {
        TimeFromSecondSource(done);
        return;
    }
    Request r = LookupRequest(first);
    r.headers = {{"Accept", kAccept}, {"User-Agent", kUserAgent}, {"Content-Type", kContentType}};
    HttpClient::Send(std::move(r), [done](const Response& resp) {
        if (resp.transportError()) {
            done(kMinDateTime);
            return;
        }
        if (resp.status != 200) {
            TimeFromSecondSource(done);
            return;
        }
        DateTime t = kMinDateTime;
        done(ParseHttpDate(resp.header("date"), t) ? t : kMinDateTime);
    });
}

void NetworkManager::GetIP(std::function<void(const std::string&)> done) {
    if (!done) return;
    const std::string base = ServiceSettings::Get().ipEchoUrl;
    if (base.empty()) {
        done("");
        return;
    }
    HttpClient::Send(LookupRequest(base + "/"), [done](const Response& r) {
        // The body is passed on as it came; with a trailing line break it would not pass
        // IsIpLiteral in GetLocationCode.
        done(!r.transportError() && r.status == 200 ? r.body : std::string());
    });
}

void NetworkManager::GetLocationCode(const std::string& address, std::function<void(const std::string&)> done) {
    if (!done) return;
    const std::string base = ServiceSettings::Get().geoServiceUrl;
    // The address goes into the request path: only an address literal may.
    if (base.empty() || !IsIpLiteral(address)) {
        done("");
        return;
    }
    HttpClient::Send(LookupRequest(base + "/xml/" + address), [done](const Response& r) {
        done(!r.transportError() && r.status == 200 ? LocationCodeFromXml(r.body) : std::string());
    });
}
