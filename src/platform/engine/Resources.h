#pragma once
// Resources by path without extension, under the content folder:
// templates ("Prefabs/public/waiting" -> content/Prefabs/public/waiting.json),
// text assets ("Data/talkInfo" -> .json or .txt), sprites (.png) and sounds
// (.wav, .ogg, .mp3). A missing resource returns empty; the caller applies its
// fallback. Loaded things are cached; UnloadUnused drops what nothing holds.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Object;

struct Sprite {
    std::string path;   // resource path
    std::string file;   // file on disk; empty for sprites made in code
    int width = 0, height = 0;
    // Pixels (RGBA8, rows top to bottom) for sprites made in code, e.g. drawings.
    std::shared_ptr<std::vector<uint8_t>> pixels;
    // Backend data (a texture), owned by the backend.
    mutable std::shared_ptr<void> backend;
    mutable uint64_t version = 0;  // bumped when pixels change
};

class Resources {
public:
    using JsonPtr = std::shared_ptr<const nlohmann::json>;
    // Parsed template; nullptr when missing or malformed (logged).
    static JsonPtr LoadTemplate(const std::string& path);
    static bool TemplateExists(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // File of a sound resource, or empty.
    static std::optional<std::string> SoundFile(const std::string& path);
    // Makes a copy of a template under parent (nullptr: a root of the active scene).
    // The copy is named after the template's root plus "(Clone)".
    static Object* Instantiate(const std::string& path, Object* parent = nullptr);

    static void UnloadUnused();
    static size_t cachedCount();
    static void Clear();

    // Absolute file for a resource path with one of the given extensions.
    static std::optional<std::string> Locate(const std::string& path, std::initializer_list<const char*> exts);
};

// Reads the width and height of a PNG file from its header.
bool ReadPngSize(const std::string& file, int& w, int& h);

}  // namespace engine
