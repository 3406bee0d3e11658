/*
 * Holds preferences in memory as a table from key to int, float or text, backed by a JSON file.
 * Open binds the file and replaces the table, setters change memory and raise the dirty flag, and
 * Save writes only while that flag is up. On disk each value sits under a type tag, "i", "f" or
 * "s", so that a whole-number float is read back as a float.
 */
#include "platform/engine/Prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
struct PrefsState {
    std::string file;
    bool dirty = false;
    bool writeFailed = false;
};
PrefsState& st() {
    // Built on first use, so it does not depend on the order in which other statics are
    // initialised.
    static PrefsState s;
    return s;
}
}  // namespace

std::map<std::string, Prefs::Value>& Prefs::table() {
    static std::map<std::string, Value> t;
    return t;
}

int Prefs::GetInt(const std::string& key, int def) {
    auto it = table().find(key);
    if (it == table().end()) return def;
    // The type must match exactly: a value stored as a float gives def here, with no conversion.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}
float Prefs::GetFloat(const std::string& key, float def) {
    auto it = table().find(key);
    if (it == table().end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    auto it = table().find(key);
    if (it == table().end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}
void Prefs::SetInt(const std::string& key, int v) {
    table()[key] = v;
    st().dirty = true;
}
void Prefs::SetFloat(const std::string& key, float v) {
    table()[key] = v;
    st().dirty = true;
}
void Prefs::SetString(const std::string& key, const std::string& v) {
    table()[key] = v;
    st().dirty = true;
}
bool Prefs::HasKey(const std::string& key) { return table().count(key) != 0; }
void Prefs::DeleteKey(const std::string& key) {
    // Deleting a missing key leaves the file up to date, so it causes no write.
    if (table().erase(key)) st().dirty = true;
}
void Prefs::DeleteAll() {
    table().clear();
    st().dirty = true;
}
bool Prefs::dirty() { return st().dirty; }

void Prefs::Save() {
    auto& s = st();
    if (!s.dirty || s.file.empty()) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : table()) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"f", *f}};
        else j[k] = {{"s", std::get<std::string>(v)}};
    }
    std::string text;
    try {
        text = j.dump(1);
    } catch (const nlohmann::json::exception&) {
        // A key or text that is not UTF-8 cannot go into JSON as it is.
        text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::Warning("preferences: a key or text is not valid UTF-8; written with replacement characters");
    }
    std::string err;
    if (WriteFileAtomic(s.file, text, &err)) {
        // Cleared only after a successful write; a new success also lets the next failure be
        // logged again.
        s.dirty = false;
        s.writeFailed = false;
    } else if (!s.writeFailed) {
        // Kept dirty: the next frame tries again. Logged once per failure streak.
        s.writeFailed = true;
        Log::Error("preferences not saved: " + err);
    }
}

void Prefs::Open(const std::string& file) {
    auto& s = st();
    // Cleared before reading, so a file that cannot be read leaves an empty table, not the old
    // one.
    table().clear();
    s.file = file;
    s.dirty = false;
    s.writeFailed = false;
    auto text = ReadWholeFile(file);
    if (!text) return;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
        // Caught just below, so valid JSON of the wrong shape is treated like a parse error.
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        std::string moved;
        // Moved away so that the next Save does not overwrite the damaged data.
        MoveAside(file, &moved);
        Log::Error("preferences file " + file + " is damaged (" + e.what() + "); moved to " + moved);
        return;
    }
    // One bad entry costs only itself.
    auto isInt = [](const nlohmann::json& n) {
        // Tested as unsigned first: 18446744073709551615 read as a signed 64-bit number would
        // become -1 and pass the range check.
        if (n.is_number_unsigned())
            return n.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        return n.is_number_integer() && n.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               n.get<std::int64_t>() <= std::numeric_limits<int>::max();
    };
    for (auto& [k, v] : j.items()) {
        // "i" takes precedence over "f", and "f" over "s"; a bad value under the first tag skips
        // the entry instead of trying the next. Floats are clamped before the cast, so 1e39
        // becomes 3.4e38 and stays within float range.
        if (v.is_object() && v.contains("i") && isInt(v["i"]))
            table()[k] = v["i"].get<int>();
        else if (v.is_object() && !v.contains("i") && v.contains("f") && v["f"].is_number())
            table()[k] = static_cast<float>(std::clamp(v["f"].get<double>(), -3.4e38, 3.4e38));
        else if (v.is_object() && !v.contains("i") && !v.contains("f") && v.contains("s") && v["s"].is_string())
            table()[k] = v["s"].get<std::string>();
        else
            Log::Error("preferences file " + file + ": entry \"" + k + "\" is malformed; skipped");
    }
}

void Prefs::Close() {
    // Unsaved changes are dropped, so Save must come first.
    table().clear();
    st() = PrefsState{};
}

}  // namespace engine
