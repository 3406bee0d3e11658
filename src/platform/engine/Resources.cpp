/*
 * Turns resource paths into files under the content folder and keeps parsed templates, compiled
 * templates and sprites in one cache keyed by path. Locate resolves the path for the loaders, and
 * a compiled template is made from the JSON that LoadTemplate returns. Failed loads leave no
 * entry, so a later call tries the disk again. UnloadUnused reads the shared pointer counts to
 * tell what is still held outside the cache.
 */
#include "platform/engine/Resources.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/engine/App.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateBuilder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Keys are the paths as callers wrote them, so "ui/a" and "ui/a.png" make two entries for the same
// file.
struct Cache {
    std::map<std::string, Resources::JsonPtr> templates;
    std::map<std::string, std::shared_ptr<const CompiledTemplate>> compiled;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};
Cache& cache() {
    static Cache c;
    return c;
}

// Resource paths stay inside the content folder.
bool SafePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

std::optional<std::string> Resources::Locate(const std::string& path, std::initializer_list<const char*> exts) {
    if (!SafePath(path)) return std::nullopt;
    std::string base = App::contentPath() + "/" + path;
    // The order given decides: with both a.json and a.txt on disk, LoadText("a") reads a.json.
    for (const char* ext : exts) {
        std::string f = base + ext;
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) return f;
    }
    // A path that already has its extension is accepted when that extension is in the list:
    // "a.png" fits a sprite but not a sound.
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) {
        std::string e = fs::path(base).extension().string();
        for (const char* ext : exts)
            if (e == ext) return base;
    }
    return std::nullopt;
}

Resources::JsonPtr Resources::LoadTemplate(const std::string& path) {
    auto& c = cache();
    if (auto it = c.templates.find(path); it != c.templates.end()) return it->second;
    auto file = Locate(path, {".json"});
    if (!file) return nullptr;
    auto text = ReadWholeFile(*file);
    if (!text) {
        Log::Error("template " + path + ": cannot read " + *file);
        return nullptr;
    }
    try {
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
        c.templates[path] = doc;
        return doc;
    } catch (const std::exception& e) {
        Log::Error("template " + path + ": not valid JSON: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const CompiledTemplate> LoadCompiledTemplate(const std::string& path) {
    auto& c = cache();
    if (auto it = c.compiled.find(path); it != c.compiled.end()) return it->second;
    auto doc = Resources::LoadTemplate(path);
    if (!doc) return nullptr;
    // A fatal content error still gives a compiled template, which is cached; the error is logged
    // each time it is built.
    auto t = CompileTemplate(doc, path, {doc.get()});
    c.compiled[path] = t;
    return t;
}

bool Resources::TemplateExists(const std::string& path) { return Locate(path, {".json"}).has_value(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Locate(path, {".json", ".txt", ".bytes"});
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

bool ReadPngSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char hdr[24];
    if (!in.read(reinterpret_cast<char*>(hdr), 24)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(hdr, sig, 8) != 0 || std::memcmp(hdr + 12, "IHDR", 4) != 0) return false;
    // Big-endian, after the chunk type: bytes 0, 0, 1, 0 give 256.
    w = (hdr[16] << 24) | (hdr[17] << 16) | (hdr[18] << 8) | hdr[19];
    h = (hdr[20] << 24) | (hdr[21] << 16) | (hdr[22] << 8) | hdr[23];
    return w > 0 && h > 0;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    auto& c = cache();
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    auto file = Locate(path, {".png", ".jpg"});
    if (!file) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->file = *file;
    // A .jpg has no PNG header, so it takes this branch too.
    if (!ReadPngSize(*file, s->width, s->height)) {
        s->width = s->height = 0;  // the backend reads the size when it decodes
    }
    c.sprites[path] = s;
    return s;
}

std::optional<std::string> Resources::SoundFile(const std::string& path) {
    return Locate(path, {".wav", ".ogg", ".mp3"});
}

void Resources::UnloadUnused() {
    auto& c = cache();
    // Compiled forms first: they hold their JSON, and live copies hold them.
    for (auto it = c.compiled.begin(); it != c.compiled.end();)
        it = it->second.use_count() == 1 ? c.compiled.erase(it) : std::next(it);
    // Dropping a compiled form above releases its JSON, so the count can fall to 1, the cache's
    // own share, within the same pass.
    for (auto it = c.templates.begin(); it != c.templates.end();)
        it = it->second.use_count() == 1 ? c.templates.erase(it) : std::next(it);
    for (auto it = c.sprites.begin(); it != c.sprites.end();)
        it = it->second.use_count() == 1 ? c.sprites.erase(it) : std::next(it);
}

size_t Resources::cachedCount() { return cache().templates.size() + cache().sprites.size(); }

// Drops the cache's shares even of things in use. Their holders keep them alive, but the next load
// of the same path makes a separate object.
void Resources::Clear() {
    cache().compiled.clear();
    cache().templates.clear();
    cache().sprites.clear();
}

}  // namespace engine
