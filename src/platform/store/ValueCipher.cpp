/*
 * Encrypts single text values with AES-256-CBC and carries the result as Base64. A key is derived
 * from an id string by repeated SHA-1, and the caller passes it in with a 16-byte vector.
 * Encryption runs the cipher and then encodes; decryption decodes, checks the length and runs the
 * same cipher routine the other way. The functions share no state, and malformed input is reported
 * as CipherError.
 */
#include "platform/store/ValueCipher.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace store {

namespace {

using Sha1 = std::array<unsigned char, SHA_DIGEST_LENGTH>;

Sha1 HashSha1(const void* data, size_t n) {
    Sha1 out{};
    unsigned int len = 0;
    EVP_Digest(data, n, out.data(), &len, EVP_sha1(), nullptr);
    return out;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

std::string RunCbc(std::string_view in, const ValueKey& key, std::string_view iv, bool encrypt) {
    // OpenSSL takes the vector as a bare pointer and reads a full block from it, so the length has
    // to be checked here.
    if (iv.size() != 16) throw CipherError("the vector must be 16 bytes");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CipherError("no cipher context");
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), ivBytes, encrypt ? 1 : 0) != 1)
        throw CipherError("cipher set-up failed");
    // Padding adds 1 to 16 bytes when encrypting: 15 bytes become 16, and 16 become 32. The real
    // length is set at the end.
    std::string out(in.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        throw CipherError("cipher failed");
    // When decrypting, the last block is held back until this call, which checks and removes its
    // padding.
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) throw CipherError("bad padding");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

// Returns -1 for characters outside the alphabet, '=' included; the decoder handles padding
// itself.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

// Hashes the id 100 times in a chain; the last hash gives key bytes 0 to 19. SHA-1 yields just 20
// bytes, so the other 12 come from hashing the 99th value with a prefix. A change to the count or
// the prefix gives another key, and text encrypted earlier no longer decrypts.
ValueKey DeriveValueKey(std::string_view id) {
    Sha1 t = HashSha1(id.data(), id.size());  // T1
    for (int k = 2; k <= 99; ++k) t = HashSha1(t.data(), t.size());
    const Sha1 t99 = t;
    const Sha1 t100 = HashSha1(t99.data(), t99.size());
    unsigned char ext[1 + SHA_DIGEST_LENGTH];
    // The character '1', byte 0x31, not the number one.
    ext[0] = '1';
    std::copy(t99.begin(), t99.end(), ext + 1);
    const Sha1 tail = HashSha1(ext, sizeof ext);
    ValueKey key{};
    std::copy(t100.begin(), t100.end(), key.begin());
    std::copy(tail.begin(), tail.begin() + 12, key.begin() + 20);
    return key;
}

std::string Md5Hex16(std::string_view text) {
    unsigned char d[16];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), d, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Takes the middle 8 of the 16 digest bytes, in upper case: "abc" gives 3CD24FB0D6963F7D.
    for (int i = 4; i < 12; ++i) {
        out += hex[d[i] >> 4];
        out += hex[d[i] & 15];
    }
    return out;
}

std::string EncryptCbc(std::string_view plain, const ValueKey& key, std::string_view iv) {
    return Base64Encode(RunCbc(plain, key, iv, true));
}

std::string DecryptCbc(std::string_view base64, const ValueKey& key, std::string_view iv) {
    std::string bytes = Base64Decode(base64);
    // Padding makes even an empty text one full block, so valid cipher text is a non-zero multiple
    // of 16 bytes.
    if (bytes.empty() || bytes.size() % 16 != 0) throw CipherError("cipher text of a bad length");
    return RunCbc(bytes, key, iv, false);
}

std::string Base64Encode(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. For 5 bytes the buffer
    // holds 9 and is cut to 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Accepts one unbroken run of complete groups: white space, line breaks and left-out padding
// throw. Empty text gives an empty result.
std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw CipherError("Base64 text of a bad length");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int j = 0; j < 4; ++j) {
            char c = text[i + j];
            // Padding is allowed in the last two places of the last group.
            if (c == '=' && last && j >= 2) {
                v[j] = 0;
                ++pad;
                continue;
            }
            // Once a '=' was seen, any other character in the group is an error, so "QQ=A" is
            // refused.
            if (pad > 0 || (v[j] = Base64Value(c)) < 0) throw CipherError("bad Base64 character");
        }
        // Four 6-bit values form 24 bits, and each '=' drops one byte from the end. "QUI=" gives
        // 16, 20, 8 and 0, that is 0x414200, and comes out as the two bytes "AB".
        const unsigned triple = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += static_cast<char>((triple >> 16) & 0xff);
        if (pad < 2) out += static_cast<char>((triple >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(triple & 0xff);
    }
    return out;
}

}  // namespace store
