#pragma once
// Per-value cipher of the save tables: AES-256-CBC with PKCS#7 padding, Base64 on
// one line, a key derived from the value id and a vector built from host names.
// The game sees only these functions; OpenSSL stays inside platform/store.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace store {

using ValueKey = std::array<unsigned char, 32>;

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// PBKDF1-SHA1 over the UTF-8 id, no salt, 100 rounds; bytes 20..31 come from
// SHA-1("1" || T99), the usual way of stretching PBKDF1 past one hash.
ValueKey DeriveValueKey(std::string_view id);

// Bytes 4..11 of MD5(text) as 16 uppercase hex digits.
std::string Md5Hex16(std::string_view text);

// iv must be 16 bytes. Returns standard Base64 with padding, no line breaks.
std::string EncryptCbc(std::string_view plain, const ValueKey& key, std::string_view iv);
// Throws CipherError on bad Base64, a bad length or a padding failure.
std::string DecryptCbc(std::string_view base64, const ValueKey& key, std::string_view iv);

std::string Base64Encode(std::string_view bytes);
// Strict standard alphabet with padding; throws CipherError otherwise.
std::string Base64Decode(std::string_view text);

}  // namespace store
