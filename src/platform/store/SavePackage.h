#pragma once
// The key-value save package: one file of named JSON values, sealed under a
// password.
//
// File layout (little-endian):
//   "DGSV"  magic
//   u16     format version (1)
//   u32     PBKDF2-HMAC-SHA256 iterations
//   16 B    password salt (new with each new file)
//   16 B    write salt (fresh per write)
//   12 B    AES-256-GCM nonce (fresh per write)
//   ...     cipher text of the compact JSON object {key: value}
//   16 B    GCM tag
// The password key is PBKDF2(password, password salt); each write seals under
// HKDF-SHA256(password key, write salt), so the slow derivation runs once per run
// and not on every frame that saves. Everything before the cipher text is
// authenticated too. A write goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old file, so a crash leaves either the old
// or the new file.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace store {

using PackageJson = nlohmann::json;

// The file exists but cannot be read: damaged, another password, not a file.
class SaveReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file could not be written or deleted; the file on disk is unchanged.
class SaveWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PackageSettings {
    std::string path;      // the save file
    std::string password;
    uint32_t kdfIterations = 10000;
};

class SavePackage {
public:
    static constexpr uint32_t kMaxIterations = 10'000'000;

    explicit SavePackage(PackageSettings settings);

    const std::string& path() const { return settings_.path; }

    // The value under key, or def when the file or the key does not exist.
    // Throws SaveReadError when the file cannot be read or the value has another shape.
    template <class T>
    T Load(const std::string& key, const T& def) {
        const std::string* v = Find(key);
        if (!v) return def;
        try {
            return PackageJson::parse(*v).get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw SaveReadError("save key \"" + key + "\" has an unexpected shape: " + e.what());
        }
    }
    bool HasKey(const std::string& key) { return Find(key) != nullptr; }

    // Writes the file at once. Throws SaveWriteError (file unchanged) or
    // SaveReadError (the existing file cannot be read, so it is not overwritten).
    template <class T>
    void Save(const std::string& key, const T& value) {
        SaveText(key, PackageJson(value).dump(-1, ' ', false, PackageJson::error_handler_t::replace));
    }
    // Text tables (the save tables) skip the JSON tree.
    void Save(const std::string& key, const std::map<std::string, std::string>& table);
    void DeleteKey(const std::string& key);
    // Removes the file; a missing file is fine.
    void DeleteFile();
    // Moves an unreadable file (or whatever holds its name) aside (engine::MoveAside:
    // the three newest copies are kept) and forgets it. Returns the new name, or ""
    // when there was no file.
    std::string MoveAside();

    // The file's bytes for the table as it stands: what a save writes.
    std::string Encode();

    static void WriteAtomically(const std::string& path, const std::string& bytes);
    // Files replaced by WriteAtomically in this process (tests check write counts).
    static uint64_t WriteCount();

private:
    using Raw = std::map<std::string, std::string>;  // key -> compact JSON text
    struct PasswordKey {
        std::array<unsigned char, 16> salt{};
        uint32_t iterations = 0;
        std::array<unsigned char, 32> key{};
    };

    const std::string* Find(const std::string& key);
    Raw& Doc();
    void SaveText(const std::string& key, std::string json);
    void WriteDoc();
    std::string Seal(const std::string& plain);
    std::string Open(const std::string& sealed);

    PackageSettings settings_;
    std::optional<Raw> doc_;                // the file's content as last read or written
    std::optional<PasswordKey> passwordKey_;  // of the current file
};

}  // namespace store
