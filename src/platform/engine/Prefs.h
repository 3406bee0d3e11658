#pragma once
// The preferences store: int, float and text by key, kept in "prefs.json" in the
// data folder. Changes are written at the end of the frame (temporary file, flush,
// rename), so a crash never leaves a half-written file.
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();  // writes now when anything changed

    // Engine use.
    static void Open(const std::string& file);
    static void Close();
    static bool dirty();

private:
    using Value = std::variant<int, float, std::string>;
    static std::map<std::string, Value>& table();
};

}  // namespace engine
