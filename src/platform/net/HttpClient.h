#pragma once
// Asynchronous HTTP(S) requests. Transfers run on libcurl's multi interface,
// driven from a frame hook of the running Engine, so every completion runs on
// the main loop, in a later frame than the call that started it, and never
// inside Send itself.
//
// HTTPS always verifies the peer's certificate and host name. Redirects are not
// followed (the caller sees the 3xx status). Each request has a time limit in
// unscaled game time and a size limit on the reply; going past either ends the
// request with an error. Only http and https are spoken.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

struct Request {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Asks every cache on the way for a fresh answer.
    bool noCache = true;
    float timeoutSeconds = 15.f;
    size_t maxReplyBytes = 1u << 20;
};

struct Response {
    long status = 0;  // 0 when no answer came
    // Header names in lower case; a repeated header keeps its last value.
    std::map<std::string, std::string> headers;
    std::string body;
    std::string error;  // empty when an answer came
    bool transportError() const { return !error.empty(); }
    std::string header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

class HttpClient {
public:
    using Done = std::function<void(const Response&)>;

    // Starts a request; done runs on the main loop. Returns an id for Cancel
    // (0 when the request could not start; done then still runs, with the error).
    static int Send(Request request, Done done);
    static int Get(const std::string& url, Done done);
    // Drops a request; its done never runs.
    static void Cancel(int id);
    static size_t pending();

    // Certificate authorities trusted for HTTPS in place of the system's (a PEM
    // file); empty restores the system store.
    static void SetCaFile(const std::string& pemFile);

    // Blocks up to maxSeconds of real time until a transfer has news; a frame
    // then moves it on. For tests and loading screens that wait on purpose.
    static void WaitForActivity(double maxSeconds);

    // Aborts everything without calling back (a new Engine does it by itself).
    static void Reset();
};

}  // namespace platform::net
