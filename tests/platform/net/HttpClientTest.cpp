/*
 * Exercises the HTTP client against a server started by the test itself. A reply reaches its
 * callback on a later engine frame, so the tests either pump frames until it arrives or step game
 * time by a set amount. The fixture owns the engine and its data directory, and Run joins sending
 * and pumping into one call that returns the response. Any HTTP status, even a redirect, is an
 * ordinary response, while a request that gets no acceptable reply ends with transportError() set.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "support/LocalServer.h"

using platform::net::HttpClient;
using platform::net::Request;
using platform::net::Response;
using testing_support::LocalServer;
using testing_support::PumpUntil;

namespace {

Request GetOf(const std::string& url) {
    Request r;
    r.url = url;
    return r;
}

class HttpClientTest : public ::testing::Test {
protected:
    // data_ is declared before engine_, so the directory exists by the time the settings for the
    // engine are filled in.
    HttpClientTest() : data_(testing_support::MakeTempDir("net")) {
        engine::AppSettings s;
        s.dataDir = data_;
        s.headless = true;
        engine_ = std::make_unique<engine::Engine>(s);
    }
    // The engine goes first, so that it is not running on a directory that has been removed. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~HttpClientTest() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    // The result is empty when pumping ends without a reply, so callers assert on it before they
    // read it.
    std::optional<Response> Run(Request r) {
        std::optional<Response> got;
        HttpClient::Send(std::move(r), [&](const Response& resp) { got = resp; });
        PumpUntil(*engine_, [&] { return got.has_value(); });
        return got;
    }
    std::string data_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(HttpClientTest, GetAndPostRoundTripWithHeadersAndStatus) {
    LocalServer server;
    std::string seenAgent, seenCache, seenType, seenBody;
    server->Get("/hello", [&](const httplib::Request& req, httplib::Response& res) {
        seenAgent = req.get_header_value("User-Agent");
        seenCache = req.get_header_value("Cache-Control");
        res.set_header("Date", "Tue, 07 Jun 2022 12:00:00 GMT");
        res.set_content("hi there", "text/plain");
    });
    server->Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        seenType = req.get_header_value("Content-Type");
        seenBody = req.body;
        res.status = 201;
        res.set_content("{\"ok\":1}", "application/json");
    });
    server.Start();

    Request get;
    get.url = server.base() + "/hello";
    get.headers = {{"User-Agent", "tester/1"}};
    auto r = Run(get);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->transportError()) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "hi there");
    // The server sent "Date"; header lookup ignores case.
    EXPECT_EQ(r->header("date"), "Tue, 07 Jun 2022 12:00:00 GMT");
    EXPECT_EQ(seenAgent, "tester/1");
    // The test set no Cache-Control header, so the client must have added it.
    EXPECT_NE(seenCache.find("no-cache"), std::string::npos);

    Request post;
    post.method = "POST";
    post.url = server.base() + "/echo";
    post.headers = {{"Content-Type", "application/json"}};
    post.body = "{\"a\":\"名\"}";
    r = Run(post);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 201);
    EXPECT_EQ(r->body, "{\"ok\":1}");
    EXPECT_EQ(seenType, "application/json");
    // The body holds a non-ASCII character and must arrive byte for byte.
    EXPECT_EQ(seenBody, post.body);
}

TEST_F(HttpClientTest, CompletionComesOnALaterFrameAndCancelSilencesIt) {
    LocalServer server;
    server->Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    server.Start();

    bool called = false;
    HttpClient::Get(server.base() + "/x", [&](const Response&) { called = true; });
    EXPECT_FALSE(called);  // never inside Send
    EXPECT_TRUE(PumpUntil(*engine_, [&] { return called; }));

    bool cancelledCalled = false;
    const int id = HttpClient::Get(server.base() + "/x", [&](const Response&) { cancelledCalled = true; });
    HttpClient::Cancel(id);
    // Cancelling drops the request at once, without waiting for a frame.
    EXPECT_EQ(HttpClient::pending(), 0u);
    // Gives a reply that was already on its way the time to arrive, so that a callback surviving
    // the cancel would show.
    engine_->Step(0.5f);
    EXPECT_FALSE(cancelledCalled);
}

TEST_F(HttpClientTest, FailuresEndAsErrorsNotCrashes) {
    LocalServer server;
    // Lets the slow handler finish early; otherwise it sleeps for up to 500 * 10 ms = 5 s.
    std::atomic<bool> release{false};
    server->Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'a'), "text/plain");
    });
    server->Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/big");
    });
    server.Start();

    // Time limit in game time: the server never answers in time.
    std::optional<Response> slow;
    Request r;
    r.url = server.base() + "/slow";
    r.timeoutSeconds = 2.f;
    HttpClient::Send(r, [&](const Response& resp) { slow = resp; });
    engine_->Step(1.5f);
    EXPECT_FALSE(slow);
    // The steps add up to 2.5 s of game time, past the limit of 2 s; after the first 1.5 s the
    // request was still open.
    engine_->Step(1.f);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->transportError());
    EXPECT_NE(slow->error.find("timed out"), std::string::npos);
    release = true;

    r = Request{};
    r.url = server.base() + "/big";
    r.maxReplyBytes = 1000;
    auto big = Run(r);
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->transportError());
    // The 5000-byte reply exceeds the limit of 1000, and no cut-off part of it is handed over.
    EXPECT_TRUE(big->body.empty());

    r = Request{};
    r.url = server.base() + "/moved";
    auto moved = Run(r);  // not followed
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 302);

    // Two schemes that are not HTTP, a string that is no URL, and a port where nothing is expected
    // to listen. All of them still reach the callback, with status 0 because no server answered.
    for (const char* bad : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url", "http://127.0.0.1:1/"}) {
        r = Request{};
        r.url = bad;
        auto got = Run(r);
        ASSERT_TRUE(got) << bad;
        EXPECT_TRUE(got->transportError()) << bad;
        EXPECT_EQ(got->status, 0) << bad;
    }
    r = Request{};
    r.url = server.base() + "/big";
    // A line break inside a value would begin a second header on the wire, so the whole request is
    // refused.
    r.headers = {{"X-Evil", "a\r\nInjected: 1"}};
    auto injected = Run(r);
    ASSERT_TRUE(injected);
    EXPECT_TRUE(injected->transportError());
}

TEST_F(HttpClientTest, HttpsVerifiesTheCertificate) {
    LocalServer server(/*https=*/true);
    server->Get("/s", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
    server.Start();

    // This request must come before SetCaFile, since it shows that the server's certificate is
    // rejected by default.
    auto untrusted = Run(GetOf(server.base() + "/s"));
    ASSERT_TRUE(untrusted);
    EXPECT_TRUE(untrusted->transportError());

    HttpClient::SetCaFile(server.certFile());
    auto trusted = Run(GetOf(server.base() + "/s"));
    ASSERT_TRUE(trusted);
    EXPECT_FALSE(trusted->transportError()) << trusted->error;
    EXPECT_EQ(trusted->body, "secure");

    // The certificate names 127.0.0.1 only.
    auto wrongName = Run(GetOf("https://localhost:" + std::to_string(server.port()) + "/s"));
    // Trusting the certificate does not excuse a host name it does not list.
    ASSERT_TRUE(wrongName);
    EXPECT_TRUE(wrongName->transportError());
}

}  // namespace
