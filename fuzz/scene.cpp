// A scene file from outside: loaded as the first scene with the game's
// components (its templates from the bundled content), run for a second of
// frames, then replaced by an empty scene and the engine torn down.
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string content = [] {
        std::string dir = fuzzing::LinkedContent("content", {"scenes"});
        std::filesystem::create_directories(dir + "/scenes");
        for (const auto& e : std::filesystem::directory_iterator(testing_support::BundledContent() + "/scenes"))
            std::filesystem::create_symlink(e.path(), std::filesystem::path(dir) / "scenes" / e.path().filename());
        testing_support::WriteFile(dir + "/scenes/empty.json", R"({"name": "empty", "roots": []})");
        return dir;
    }();
    testing_support::WriteFile(content + "/scenes/fuzz.json", fuzzing::Text(data, size));
    testing_support::TestEngine eng(content, fuzzing::FreshDir("data"));
    eng->Start("fuzz");
    eng->Step(1.0f);
    engine::SceneManager::LoadScene("empty");
    eng->Step(0.1f);
    return 0;
}
