/*
 * Keeps a table of JSON texts in memory and mirrors it to one encrypted file. The first access
 * reads, decrypts and splits the file; later reads are served from memory. A change edits the
 * table, encodes and seals all of it, and replaces the file, and a failed write puts the table
 * back as it was. Opening a file or sealing a new one also caches the password key, which later
 * writes reuse until the file is deleted or moved aside.
 */
#include "platform/store/SavePackage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include "platform/engine/Files.h"

namespace store {

namespace {

constexpr char kMagic[4] = {'D', 'G', 'S', 'V'};
constexpr uint16_t kVersion = 1;
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// 54 bytes: version at 4, iterations at 6, password salt at 10, write salt at 26, nonce at 42.
// Seal and Open both rely on this order, so they must change together.
constexpr size_t kHeaderSize = 4 + 2 + 4 + kSaltSize + kSaltSize + kNonceSize;
// Goes into the derivation of each file key; with other text here, existing files would fail
// authentication.
constexpr char kInfo[] = "DGSV v1 file key";

// Shared by all packages in the process; a failed write is not counted.
uint64_t g_writes = 0;

std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Overloads for both OpenSSL context types let one deleter serve both handles, so contexts are
// released when a step throws.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

void PutU16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
// Writes the low byte first whatever the machine's byte order: 10000 is 0x2710 and becomes 10 27
// 00 00.
void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
// Reads up to four bytes without a bounds check; the caller must have checked the length. The cast
// to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher bits.
uint32_t GetLE(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

// Fills 32 bytes at out. Both callers check the iteration count against kMaxIterations first,
// which also keeps it within int.
bool Pbkdf2(const std::string& password, const unsigned char* salt, uint32_t iterations, unsigned char* out) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize,
                             static_cast<int>(iterations), EVP_sha256(), 32, out) == 1;
}

bool Hkdf(const unsigned char* key, const unsigned char* salt, unsigned char* out) {
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    size_t len = 32;
    // These calls can return negative values for failure, hence the comparisons with zero. The
    // info length leaves out the terminating NUL.
    return ctx && EVP_PKEY_derive_init(ctx.get()) > 0 && EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), salt, kSaltSize) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), key, 32) > 0 &&
           EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(kInfo), sizeof kInfo - 1) >
               0 &&
           EVP_PKEY_derive(ctx.get(), out, &len) > 0 && len == 32;
}

// A JSON string; plain printable ASCII (ids, Base64 values) is copied as is.
void AppendJsonString(std::string& out, const std::string& s) {
    const auto plainChar = [](unsigned char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; };
    if (std::all_of(s.begin(), s.end(), plainChar)) {
        out += '"';
        out.append(s);
        out += '"';
    } else {
        // Quotes, backslashes, control characters and non-ASCII text need the library's escaping
        // and checks; bytes that are not valid UTF-8 are replaced instead of raising an exception.
        out += PackageJson(s).dump(-1, ' ', false, PackageJson::error_handler_t::replace);
    }
}

// Flushes the folder entry itself, which syncing a file's content does not cover. It is best
// effort: errors are ignored.
void SyncFolderOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path, so the current folder is meant.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems refuse this; the rename itself is done
    ::close(fd);
}

// Reads the whole file; nullopt when it does not exist.
std::optional<std::string> ReadFile(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging when the path is a named pipe; the regular-file test
    // below then refuses it.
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
        // The size from fstat is just a first guess. Keeping free room in the buffer means that a
        // read of 0 is the end of the file and not a full buffer, so a file that grew meanwhile is
        // still read to its end.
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

// Does not touch the disk; errors in an existing file surface at the first access to the table.
SavePackage::SavePackage(PackageSettings settings) : settings_(std::move(settings)) {}

std::string SavePackage::Seal(const std::string& plain) {
    // With a cached key the iteration count and password salt of the opened file are carried on,
    // so kdfIterations in the settings matters for new files alone.
    if (!passwordKey_) {  // a new file: a new password salt
        PasswordKey pk;
        pk.iterations = settings_.kdfIterations;
        // The same limits as in Open, so that a file written here is not refused there.
        if (pk.iterations == 0 || pk.iterations > kMaxIterations) throw SaveWriteError("bad iteration count");
        if (RAND_bytes(pk.salt.data(), kSaltSize) != 1) throw SaveWriteError("no random bytes");
        if (!Pbkdf2(settings_.password, pk.salt.data(), pk.iterations, pk.key.data()))
            throw SaveWriteError("key derivation failed");
        passwordKey_ = pk;
    }
    std::string out(kMagic, 4);
    PutU16(out, kVersion);
    PutU32(out, passwordKey_->iterations);
    unsigned char writeSalt[kSaltSize], nonce[kNonceSize], key[32];
    // GCM must not use one key and nonce pair twice. The fresh write salt gives another file key
    // per write, and the nonce is fresh as well.
    if (RAND_bytes(writeSalt, sizeof writeSalt) != 1 || RAND_bytes(nonce, sizeof nonce) != 1)
        throw SaveWriteError("no random bytes");
    if (!Hkdf(passwordKey_->key.data(), writeSalt, key)) throw SaveWriteError("key derivation failed");
    out.append(reinterpret_cast<const char*>(passwordKey_->salt.data()), kSaltSize);
    out.append(reinterpret_cast<char*>(writeSalt), sizeof writeSalt);
    out.append(reinterpret_cast<char*>(nonce), sizeof nonce);

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    // The header is complete here, so at equals kHeaderSize. GCM output is as long as its input,
    // and the tag follows it directly. The pointer is taken after the resize because that may move
    // the buffer.
    const size_t at = out.size();
    out.resize(at + plain.size() + kTagSize);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The order matters: nonce length before key and nonce, then the header with a null output,
    // which authenticates it without encrypting it, then the text. The tag can be fetched once the
    // final call is done.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &n, o, static_cast<int>(kHeaderSize)) == 1 &&
              EVP_EncryptUpdate(ctx.get(), o + at, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), o + at + n, &n) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, o + at + plain.size()) == 1;
    if (!ok) throw SaveWriteError("encryption failed");
    return out;
}

std::string SavePackage::Open(const std::string& sealed) {
    // At least 70 bytes, header plus tag, so the fixed offsets below stay inside the string. An
    // empty cipher text passes this test.
    if (sealed.size() < kHeaderSize + kTagSize) throw SaveReadError("save file too short");
    if (std::memcmp(sealed.data(), kMagic, 4) != 0) throw SaveReadError("not a save file");
    if (GetLE(sealed, 4, 2) != kVersion) throw SaveReadError("unknown save file version");
    PasswordKey pk;
    pk.iterations = GetLE(sealed, 6, 4);
    // The count is needed to derive the key and so is used before the tag can vouch for it; the
    // cap bounds the time a damaged value can cost.
    if (pk.iterations == 0 || pk.iterations > kMaxIterations) throw SaveReadError("bad iteration count");
    const auto* s = reinterpret_cast<const unsigned char*>(sealed.data());
    std::copy(s + 10, s + 10 + kSaltSize, pk.salt.begin());
    const unsigned char* writeSalt = s + 10 + kSaltSize;
    const unsigned char* nonce = writeSalt + kSaltSize;
    const size_t textSize = sealed.size() - kHeaderSize - kTagSize;
    unsigned char key[32];
    if (!Pbkdf2(settings_.password, pk.salt.data(), pk.iterations, pk.key.data()) ||
        !Hkdf(pk.key.data(), writeSalt, key))
        throw SaveReadError("key derivation failed");

    std::string plain(textSize, '\0');
    // A copy, because the control call takes a non-const pointer and sealed is const.
    std::string tag = sealed.substr(sealed.size() - kTagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &n, s, static_cast<int>(kHeaderSize)) == 1 &&
              EVP_DecryptUpdate(ctx.get(), p, &n, s + kHeaderSize, static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1;
    if (!ok) throw SaveReadError("decryption failed");
    int fin = 0;
    // The final call compares the tag. Until it succeeds the decrypted bytes are unverified, so
    // nothing is returned or cached before this point.
    if (EVP_DecryptFinal_ex(ctx.get(), p + n, &fin) != 1)
        throw SaveReadError("save file failed authentication (damaged or another password)");
    // Caching the key lets the next Seal skip PBKDF2 and keep the file's password salt.
    passwordKey_ = pk;
    return plain;
}

void SavePackage::WriteAtomically(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!engine::WriteFileAtomic(path, bytes, &error)) throw SaveWriteError(error);
    ++g_writes;
}

uint64_t SavePackage::WriteCount() { return g_writes; }

// Loads the table on first use. A missing file gives an empty table and leaves the password key
// unset, so the first save creates a new salt. If reading fails, doc_ stays empty and the next
// call tries again.
SavePackage::Raw& SavePackage::Doc() {
    if (!doc_) {
        auto bytes = ReadFile(settings_.path);
        Raw raw;
        if (bytes) {
            // Parsing with exceptions off returns a discarded value for bad JSON, which is then
            // reported as SaveReadError like other damage.
            PackageJson d = PackageJson::parse(Open(*bytes), nullptr, false);
            if (d.is_discarded() || !d.is_object()) throw SaveReadError("save file content is not a table");
            // Values are held as compact text, so a save can copy the untouched ones without
            // building a JSON tree.
            for (auto& [key, value] : d.items())
                raw[key] = value.dump(-1, ' ', false, PackageJson::error_handler_t::replace);
        }
        doc_ = std::move(raw);
    }
    return *doc_;
}

// The pointer refers into the table and stays valid until that key is erased or the table is
// replaced.
const std::string* SavePackage::Find(const std::string& key) {
    Raw& d = Doc();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

void SavePackage::WriteDoc() { WriteAtomically(settings_.path, Encode()); }

// Entries come out in key order. The bytes still differ between two calls on the same table, since
// Seal draws a new salt and nonce.
std::string SavePackage::Encode() {
    Doc();
    std::string plain = "{";
    size_t size = 2;
    // Four extra characters per entry: two quotes, a colon and a comma. Escaped keys can need
    // more, and the string then grows as usual.
    for (auto& [key, json] : *doc_) size += key.size() + json.size() + 4;
    plain.reserve(size);
    for (auto& [key, json] : *doc_) {
        if (plain.size() > 1) plain += ',';
        AppendJsonString(plain, key);
        plain += ':';
        // The stored text goes in unchecked, so whatever fills the table must supply complete,
        // valid JSON.
        plain += json;
    }
    plain += '}';
    return Seal(plain);
}

// Doc comes first, so an unreadable file throws before anything is changed or written.
void SavePackage::SaveText(const std::string& key, std::string json) {
    Raw& d = Doc();
    std::optional<std::string> old;
    if (auto it = d.find(key); it != d.end()) old = std::move(it->second);
    d[key] = std::move(json);
    try {
        WriteDoc();
    } catch (...) {
        // Puts the old value back, or drops a key that was new, so memory keeps matching the file
        // after a failed write.
        if (old) d[key] = std::move(*old);
        else d.erase(key);
        throw;
    }
}

void SavePackage::Save(const std::string& key, const std::map<std::string, std::string>& table) {
    std::string json = "{";
    size_t size = 2;
    // Six extra characters per pair: four quotes, a colon and a comma. The pair a, 1 gives
    // {"a":"1"}.
    for (auto& [k, v] : table) size += k.size() + v.size() + 6;
    json.reserve(size);
    for (auto& [k, v] : table) {
        if (json.size() > 1) json += ',';
        AppendJsonString(json, k);
        json += ':';
        AppendJsonString(json, v);
    }
    json += '}';
    SaveText(key, std::move(json));
}

void SavePackage::DeleteKey(const std::string& key) {
    Raw& d = Doc();
    auto it = d.find(key);
    // An absent key costs no write, though the file must still be readable for the lookup.
    if (it == d.end()) return;
    std::string old = std::move(it->second);
    d.erase(it);
    try {
        WriteDoc();
    } catch (...) {
        d[key] = std::move(old);
        throw;
    }
}

// Does not load the table first, so it also works on a file that cannot be decrypted.
void SavePackage::DeleteFile() {
    if (::unlink(settings_.path.c_str()) != 0 && errno != ENOENT) {
        std::error_code ec;
        // Reached when unlink refuses, as it does for a folder at this path.
        if (!std::filesystem::remove_all(settings_.path, ec) || ec)
            throw SaveWriteError("cannot delete " + settings_.path + ": " + ec.message());
    }
    SyncFolderOf(settings_.path);
    // An empty table, not an unset one, so the next access does not go back to disk. Clearing the
    // key makes the next save start with a new password salt.
    doc_ = Raw{};
    passwordKey_.reset();
}

std::string SavePackage::MoveAside() {
    std::string bad;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as something to move.
    // A status that cannot be read is not taken for a missing file either.
    if (std::filesystem::symlink_status(settings_.path, ec).type() != std::filesystem::file_type::not_found &&
        !engine::MoveAside(settings_.path, &bad))
        throw SaveWriteError(Errno("cannot move aside", settings_.path));
    doc_ = Raw{};
    passwordKey_.reset();
    return bad;
}

}  // namespace store
