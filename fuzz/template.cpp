// A template from outside: built under the active scene with the game's own
// components, run for a second of frames and taps, destroyed, and the engine
// torn down. Other templates it names come from the bundled content.
#include "FuzzSupport.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string content = fuzzing::LinkedContent("content");
    testing_support::WriteFile(content + "/fuzz/t.json", fuzzing::Text(data, size));
    testing_support::TestEngine eng(content, fuzzing::FreshDir("data"));
    if (engine::Object* o = engine::Resources::Instantiate("fuzz/t")) {
        engine::Ref<engine::Object> copy(o);
        eng->Step(1.0f);
        if (auto* alive = copy.lock()) engine::Object::Destroy(alive);
        eng->Frame(1.f / 30);
    }
    return 0;
}
