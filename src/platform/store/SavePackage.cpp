#include "platform/store/SavePackage.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace store {

namespace {

constexpr char kMagic[4] = {'D', 'G', 'S', 'V'};
constexpr uint16_t kVersion = 1;
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr size_t kHeaderSize = 4 + 2 + 4 + kSaltSize + kNonceSize;

uint64_t g_writes = 0;

std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

void PutU16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
uint32_t GetLE(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

template <class Error>
std::array<unsigned char, 32> FileKey(const std::string& password, const unsigned char* salt, uint32_t iterations) {
    std::array<unsigned char, 32> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize,
                          static_cast<int>(iterations), EVP_sha256(), key.size(), key.data()) != 1)
        throw Error("key derivation failed");
    return key;
}

std::string Dump(const PackageJson& d) { return d.dump(-1, ' ', false, PackageJson::error_handler_t::replace); }

void SyncFolderOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems refuse this; the rename itself is done
    ::close(fd);
}

// Reads the whole file; nullopt when it does not exist.
std::optional<std::string> ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw SaveReadError(Errno("cannot open", path));
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw SaveReadError(path + " is not a regular file");
    }
    std::string data;
    data.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == data.size()) data.resize(data.size() + 4096);
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw SaveReadError(Errno("cannot read", path));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

}  // namespace

SavePackage::SavePackage(PackageSettings settings) : settings_(std::move(settings)) {}

std::string SavePackage::Seal(const std::string& plain, const std::string& password, uint32_t iterations) {
    if (iterations == 0 || iterations > kMaxIterations) throw SaveWriteError("bad iteration count");
    std::string out(kMagic, 4);
    PutU16(out, kVersion);
    PutU32(out, iterations);
    unsigned char salt[kSaltSize], nonce[kNonceSize];
    if (RAND_bytes(salt, sizeof salt) != 1 || RAND_bytes(nonce, sizeof nonce) != 1)
        throw SaveWriteError("no random bytes");
    out.append(reinterpret_cast<char*>(salt), sizeof salt);
    out.append(reinterpret_cast<char*>(nonce), sizeof nonce);
    const auto key = FileKey<SaveWriteError>(password, salt, iterations);

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    const size_t at = out.size();
    out.resize(at + plain.size() + kTagSize);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &n, o, static_cast<int>(kHeaderSize)) == 1 &&
              EVP_EncryptUpdate(ctx.get(), o + at, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), o + at + n, &n) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, o + at + plain.size()) == 1;
    if (!ok) throw SaveWriteError("encryption failed");
    return out;
}

std::string SavePackage::Open(const std::string& sealed, const std::string& password) {
    if (sealed.size() < kHeaderSize + kTagSize) throw SaveReadError("save file too short");
    if (std::memcmp(sealed.data(), kMagic, 4) != 0) throw SaveReadError("not a save file");
    if (GetLE(sealed, 4, 2) != kVersion) throw SaveReadError("unknown save file version");
    const uint32_t iterations = GetLE(sealed, 6, 4);
    if (iterations == 0 || iterations > kMaxIterations) throw SaveReadError("bad iteration count");
    const auto* s = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* salt = s + 10;
    const unsigned char* nonce = salt + kSaltSize;
    const size_t textSize = sealed.size() - kHeaderSize - kTagSize;
    const auto key = FileKey<SaveReadError>(password, salt, iterations);

    std::string plain(textSize, '\0');
    std::string tag = sealed.substr(sealed.size() - kTagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &n, s, static_cast<int>(kHeaderSize)) == 1 &&
              EVP_DecryptUpdate(ctx.get(), p, &n, s + kHeaderSize, static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1;
    if (!ok) throw SaveReadError("decryption failed");
    int fin = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), p + n, &fin) != 1)
        throw SaveReadError("save file failed authentication (damaged or another password)");
    return plain;
}

void SavePackage::WriteAtomically(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw SaveWriteError(Errno("cannot create", tmp));
    auto fail = [&](const std::string& what) {
        std::string msg = Errno(what, tmp);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        throw SaveWriteError(msg);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail("cannot flush");
    int rc = ::close(fd);
    fd = -1;
    if (rc != 0) fail("cannot close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string msg = Errno("cannot replace", path);
        ::unlink(tmp.c_str());
        throw SaveWriteError(msg);
    }
    SyncFolderOf(path);
    ++g_writes;
}

uint64_t SavePackage::WriteCount() { return g_writes; }

PackageJson& SavePackage::Doc() {
    if (!doc_) {
        auto bytes = ReadFile(settings_.path);
        if (!bytes) {
            doc_ = PackageJson::object();
        } else {
            std::string plain = Open(*bytes, settings_.password);
            PackageJson d = PackageJson::parse(plain, nullptr, false);
            if (d.is_discarded() || !d.is_object()) throw SaveReadError("save file content is not a table");
            doc_ = std::move(d);
        }
    }
    return *doc_;
}

const PackageJson* SavePackage::Find(const std::string& key) {
    PackageJson& d = Doc();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &*it;
}

void SavePackage::SaveJson(const std::string& key, PackageJson value) {
    PackageJson& d = Doc();
    std::optional<PackageJson> old;
    if (auto it = d.find(key); it != d.end()) old = std::move(*it);
    d[key] = std::move(value);
    try {
        WriteAtomically(settings_.path, Seal(Dump(d), settings_.password, settings_.kdfIterations));
    } catch (...) {
        if (old) d[key] = std::move(*old);
        else d.erase(key);
        throw;
    }
}

void SavePackage::DeleteKey(const std::string& key) {
    PackageJson& d = Doc();
    auto it = d.find(key);
    if (it == d.end()) return;
    PackageJson old = std::move(*it);
    d.erase(it);
    try {
        WriteAtomically(settings_.path, Seal(Dump(d), settings_.password, settings_.kdfIterations));
    } catch (...) {
        d[key] = std::move(old);
        throw;
    }
}

void SavePackage::DeleteFile() {
    if (::unlink(settings_.path.c_str()) != 0 && errno != ENOENT) {
        std::error_code ec;
        if (!std::filesystem::remove_all(settings_.path, ec) || ec)
            throw SaveWriteError("cannot delete " + settings_.path + ": " + ec.message());
    }
    SyncFolderOf(settings_.path);
    doc_ = PackageJson::object();
}

std::string SavePackage::MoveAside() {
    const std::string bad = settings_.path + ".bad";
    std::error_code ec;
    if (std::filesystem::symlink_status(settings_.path, ec).type() == std::filesystem::file_type::not_found) {
        doc_ = PackageJson::object();
        return bad;
    }
    std::filesystem::remove_all(bad, ec);
    if (::rename(settings_.path.c_str(), bad.c_str()) != 0) throw SaveWriteError(Errno("cannot move aside", settings_.path));
    SyncFolderOf(settings_.path);
    doc_ = PackageJson::object();
    return bad;
}

}  // namespace store
