/*
 * Runs HTTP requests on libcurl's multi interface, driven by the engine's frames instead of a
 * thread. Send sets up a Transfer and keeps it in the shared State; a PreUpdate hook calls Pump,
 * which moves the data along, marks finished or overdue transfers and then runs their callbacks. A
 * request that cannot start takes the same path, so its error also arrives from Pump; only without
 * an engine does Send call back at once. Nothing is locked, so calls belong on the thread that
 * runs the engine.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::net {

namespace {

// Curl holds pointers to this struct and to the body inside it, so a Transfer must keep its
// address while its easy handle lives. That is why the map stores it through unique_ptr.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Request request;
    Response response;
    HttpClient::Done done;
    float deadline = 0;  // unscaled game time
    // Set by OnBody, so that Finish can tell an exceeded limit from other write errors.
    bool tooLarge = false;
    bool finished = false;  // response complete, waiting for delivery
};

struct State {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Transfer>> transfers;
    int nextId = 1;
    int hookId = 0;
    std::string caFile;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State() {
        // The easy handles have to leave the multi handle before it is cleaned up, and global
        // cleanup comes last.
        DropAll();
        if (multi) curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    // The header list is freed after the easy handle that refers to it. Both pointers are cleared,
    // so a second call on the same transfer does nothing.
    void Release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
    void DropAll() {
        for (auto& [id, t] : transfers) Release(*t);
        transfers.clear();
    }
};

State& S() {
    static State s;
    return s;
}

// Initialising this constant registers the reset, so no start-up code has to call it.
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { HttpClient::Reset(); });
    return true;
}();

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    // With a limit of 1000 and 900 bytes held, a chunk of 100 is kept and one of 101 aborts the
    // transfer.
    if (t->response.body.size() + len > t->request.maxReplyBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->response.body.append(data, len);
    return len;
}

std::string Trim(std::string s) {
    auto sp = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && sp(s.back())) s.pop_back();
    size_t i = 0;
    while (i < s.size() && sp(s[i])) ++i;
    return s.substr(i);
}

// Curl passes one header line per call. Names are stored in lower case, so look them up that way;
// a repeated header replaces the earlier one. The line is split at its first colon only, so a
// value such as localhost:80 stays whole, and the blank line that ends the headers is skipped.
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    std::string line(data, len);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();  // a new status line (after 100 Continue)
        return len;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return len;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    t->response.headers[Trim(name)] = Trim(line.substr(colon + 1));
    return len;
}

bool SchemeAllowed(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

void Pump();

void EnsureHook() {
    State& s = S();
    // One hook per engine: Reset sets the id back to 0, and the next Send registers with the new
    // engine.
    if (s.hookId != 0 || !engine::Engine::Exists()) return;
    s.hookId = engine::Engine::Get().AddHook(engine::Hook::PreUpdate, [] { Pump(); });
}

// Sets up the easy handle; an error text when it cannot start.
std::string Configure(Transfer& t) {
    if (!SchemeAllowed(t.request.url)) return "only http and https addresses are fetched: " + t.request.url;
    t.easy = curl_easy_init();
    if (!t.easy) return "cannot create a transfer";
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; the caller gets the 3xx reply with its status and headers.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!S().caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, S().caFile.c_str());
    // Local addresses never go through a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Refuses a reply whose announced length is over the limit before its body is read. OnBody
    // covers replies that announce no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

    std::string method = t.request.method;
    std::transform(method.begin(), method.end(), method.begin(), [](unsigned char c) { return std::toupper(c); });
    if (method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl does not copy this body; it reads from t.request while sending. The explicit size
        // lets the body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    } else {
        return "unsupported method " + t.request.method;
    }

    bool hasExpect = false;
    for (const auto& [name, value] : t.request.headers) {
        // A line break would end the header early and start another one, and a colon in the name
        // would move the split between name and value.
        if (name.find_first_of(":\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
            return "malformed request header " + name;
        t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "expect") hasExpect = true;
    }
    if (t.request.noCache) {
        t.headerList = curl_slist_append(t.headerList, "Cache-Control: no-cache, no-store");
        t.headerList = curl_slist_append(t.headerList, "Pragma: no-cache");
    }
    // A header with a colon and no value tells curl to leave out its own. Without this, curl may
    // announce a larger POST with Expect: 100-continue and wait for the server's go-ahead. A
    // caller's own Expect header is kept.
    if (!hasExpect) t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    if (curl_multi_add_handle(S().multi, e) != CURLM_OK) return "cannot start the transfer";
    return "";
}

// Records the outcome and frees the curl handles, but leaves the callback to Pump. A 404 is a
// completed transfer here: status 404 and no error text. A failed transfer has an error text,
// status 0 and no body.
void Finish(Transfer& t, CURLcode code) {
    t.finished = true;
    if (code == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        t.response.error = "reply larger than " + std::to_string(t.request.maxReplyBytes) + " bytes";
        t.response.body.clear();
    } else {
        t.response.error = curl_easy_strerror(code);
        t.response.body.clear();
    }
    if (!t.response.error.empty()) t.response.status = 0;
    S().Release(t);
}

void Pump() {
    State& s = S();
    if (!s.transfers.empty()) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(s.multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
            // The result code is read before Finish runs, because Finish removes the handle and m
            // is not valid after that.
            if (t) Finish(*t, m->data.result);
        }
        const float now = engine::Time::realtimeSinceStartup();
        for (auto& [id, t] : s.transfers) {
            // Checked after the messages are read, so a reply completed in this same frame wins
            // over its deadline.
            if (t->finished || now < t->deadline) continue;
            t->finished = true;
            // Drops whatever part of the reply had arrived, headers included.
            t->response = Response{};
            t->response.error = "timed out after " + std::to_string(t->request.timeoutSeconds) + " s";
            s.Release(*t);
        }
    }
    // Deliver after the bookkeeping, so a callback may send or cancel freely.
    std::vector<std::unique_ptr<Transfer>> done;
    // Finished transfers leave the map first, so pending no longer counts them and Cancel no
    // longer finds them, even from a callback earlier in this batch. The map is ordered by id, so
    // a batch is delivered in the order it was sent.
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        if (it->second->finished) {
            done.push_back(std::move(it->second));
            it = s.transfers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : done) {
        if (!t->done) continue;
        // Caught for each callback, so one that throws does not keep the others from their
        // replies.
        try {
            t->done(t->response);
        } catch (const std::exception& e) {
            engine::Log::Error("HTTP completion of " + t->request.url + " threw: " + e.what());
        }
    }
}

}  // namespace

// Returns an id for Cancel, or 0 when there is no engine; in that case the callback has already
// run. Real ids start at 1.
int HttpClient::Send(Request request, Done done) {
    State& s = S();
    if (!engine::Engine::Exists()) {
        Response r;
        r.error = "no engine to run the request";
        if (done) done(r);
        return 0;
    }
    EnsureHook();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    // A 10 second timeout sent at clock 42 falls due at 52. Negative timeouts count as 0.
    t->deadline = engine::Time::realtimeSinceStartup() + std::max(0.f, t->request.timeoutSeconds);
    const std::string err = Configure(*t);
    if (!err.empty()) {
        s.Release(*t);
        // Stored as finished instead of reported here, so the caller has the id before the
        // callback runs.
        t->finished = true;
        t->response.error = err;
    }
    const int id = t->id;
    s.transfers[id] = std::move(t);
    return id;
}

int HttpClient::Get(const std::string& url, Done done) {
    Request r;
    r.url = url;
    return Send(std::move(r), std::move(done));
}

// The callback is dropped without being called. Ids that are unknown or already delivered are
// ignored.
void HttpClient::Cancel(int id) {
    State& s = S();
    auto it = s.transfers.find(id);
    if (it == s.transfers.end()) return;
    s.Release(*it->second);
    s.transfers.erase(it);
}

size_t HttpClient::pending() { return S().transfers.size(); }

// Read when a transfer is configured, so it applies to later sends and not to those under way.
void HttpClient::SetCaFile(const std::string& pemFile) { S().caFile = pemFile; }

// Blocks until curl sees activity or the time is up (0.25 gives 250 ms), and returns at once when
// nothing is pending or a reply awaits delivery. It runs no callbacks: completions stay queued for
// the next Pump.
void HttpClient::WaitForActivity(double maxSeconds) {
    State& s = S();
    if (s.transfers.empty()) return;
    for (auto& [id, t] : s.transfers)
        if (t->finished) return;
    int fds = 0;
    curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(std::max(0.0, maxSeconds) * 1000), &fds);
    int running = 0;
    curl_multi_perform(s.multi, &running);
}

// Drops all transfers without calling back. The multi handle and the id counter stay, so an id
// from before the reset cannot match a new transfer.
void HttpClient::Reset() {
    State& s = S();
    s.DropAll();
    s.hookId = 0;  // the hook belonged to the engine that is going away
    s.caFile.clear();
}

}  // namespace platform::net
