// One saved value's cipher text, decoded as the shapes the game keeps. A first
// byte with the low bit set makes the rest a plain value instead, sealed and
// opened again: that must give back the same bytes.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/SaveHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One engine for the whole run (kept to the end: the cipher needs no fresh state).
    static testing_support::TestEngine* const eng = [] {
        auto* e = new testing_support::TestEngine(testing_support::BundledContent(), fuzzing::FreshDir("data"));
        SaveHandler::Initialize();  // the vector from product name and device model
        return e;
    }();
    (void)eng;
    if (size == 0) return 0;
    std::string text = fuzzing::Text(data + 1, size - 1);
    const std::string id = "fuzz";
    if (data[0] & 1) {
        const std::string sealed = SaveHandler::EncryptString(text, id);
        if (SaveHandler::DecryptString(sealed, id) != text) {
            std::fprintf(stderr, "a sealed value does not open to the same bytes\n");
            std::abort();
        }
        text = sealed;
    }
    SaveHandler::Decode<int>(id, text);
    SaveHandler::Decode<bool>(id, text);
    SaveHandler::Decode<float>(id, text);
    SaveHandler::Decode<std::string>(id, text);
    SaveHandler::Decode<std::vector<int>>(id, text);
    SaveHandler::Decode<std::vector<std::string>>(id, text);
    SaveHandler::Decode<std::map<std::string, std::string>>(id, text);
    engine::Log::ClearHistory();
    return 0;
}
