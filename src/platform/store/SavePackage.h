#pragma once
// The key-value save package: one file of named JSON values, sealed under a
// password.
//
// File layout (little-endian):
//   "DGSV"  magic
//   u16     format version (1)
//   u32     PBKDF2-HMAC-SHA256 iterations
//   16 B    salt (fresh per write)
//   12 B    AES-256-GCM nonce (fresh per write)
//   ...     cipher text of the compact JSON object {key: value}
//   16 B    GCM tag
// Everything before the cipher text is authenticated as well. A write goes to a
// temporary file in the same folder, is flushed to disk and renamed over the old
// file, so a crash leaves either the old or the new file.
#include <cstdint>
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
        const PackageJson* v = Find(key);
        if (!v) return def;
        try {
            return v->get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw SaveReadError("save key \"" + key + "\" has an unexpected shape: " + e.what());
        }
    }
    bool HasKey(const std::string& key) { return Find(key) != nullptr; }

    // Writes the file at once. Throws SaveWriteError (file unchanged) or
    // SaveReadError (the existing file cannot be read, so it is not overwritten).
    template <class T>
    void Save(const std::string& key, const T& value) {
        SaveJson(key, PackageJson(value));
    }
    void SaveJson(const std::string& key, PackageJson value);
    void DeleteKey(const std::string& key);
    // Removes the file; a missing file is fine.
    void DeleteFile();
    // Renames an unreadable file (or whatever holds its name) to path + ".bad",
    // replacing an older one, and forgets it. Returns the new name.
    std::string MoveAside();

    // Low-level form, for tests and the benchmark.
    static std::string Seal(const std::string& plain, const std::string& password, uint32_t iterations);
    static std::string Open(const std::string& sealed, const std::string& password);
    static void WriteAtomically(const std::string& path, const std::string& bytes);
    // Files replaced by WriteAtomically in this process (tests check write counts).
    static uint64_t WriteCount();

private:
    const PackageJson* Find(const std::string& key);
    PackageJson& Doc();
    void Commit(PackageJson doc);

    PackageSettings settings_;
    std::optional<PackageJson> doc_;  // the file's content as last read or written
};

}  // namespace store
