#pragma once
// A real HTTP or HTTPS server on 127.0.0.1 (a free port) for the network tests,
// serving on its own thread; the HTTPS one uses a self-signed certificate for
// 127.0.0.1 made at start. Plus a pump that runs engine frames until a
// condition holds, waiting on the transfers between frames (not on a timer).
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#error the tests must be built with the flags of the cpp-httplib package
#endif
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "support/TestEngine.h"

namespace testing_support {

// Writes a fresh key and a self-signed certificate for 127.0.0.1 into dir.
inline bool MakeSelfSignedCert(const std::string& dir, std::string& certFile, std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) return false;
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    for (const char* ext : {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
        std::string e(ext);
        const size_t eq = e.find('=');
        X509_EXTENSION* ex = X509V3_EXT_conf(nullptr, &ctx, e.substr(0, eq).c_str(), e.substr(eq + 1).c_str());
        if (ex) {
            X509_add_ext(x, ex, -1);
            X509_EXTENSION_free(ex);
        }
    }
    X509_sign(x, key, EVP_sha256());
    certFile = dir + "/cert.pem";
    keyFile = dir + "/key.pem";
    FILE* c = std::fopen(certFile.c_str(), "wb");
    FILE* k = std::fopen(keyFile.c_str(), "wb");
    bool ok = c && k && PEM_write_X509(c, x) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
    X509_free(x);
    EVP_PKEY_free(key);
    return ok;
}

class LocalServer {
public:
    explicit LocalServer(bool https = false) : dir_(MakeTempDir("server")) {
        if (https) {
            MakeSelfSignedCert(dir_, cert_, key_);
            server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        https_ = https;
        // One request per connection: a kept-alive socket would hold Stop() for seconds.
        server_->set_keep_alive_max_count(1);
        server_->set_keep_alive_timeout(0);
    }
    ~LocalServer() {
        Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    httplib::Server& operator*() { return *server_; }
    httplib::Server* operator->() { return server_.get(); }

    // Binds and serves; call after the handlers are set.
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Bound already: connections queue until the thread accepts them.
    }
    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }
    int port() const { return port_; }
    std::string base() const { return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_); }
    const std::string& certFile() const { return cert_; }

private:
    std::string dir_, cert_, key_;
    bool https_ = false;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// Runs frames of 1/30 s until done() holds; gives up after maxFrames.
inline bool PumpUntil(engine::Engine& e, const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        platform::net::HttpClient::WaitForActivity(0.05);
        e.Frame(1.f / 30);
    }
    return done();
}

}  // namespace testing_support
