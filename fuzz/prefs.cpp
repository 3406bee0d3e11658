// A preferences file from outside (edited or damaged): the game starts on it and
// shows the home screen, quits (writing the file back), and starts again: what
// the first run wrote must read back without being moved aside.
#include <cstdio>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string data_dir = fuzzing::FreshDir("data");
    testing_support::WriteFile(data_dir + "/prefs.json", fuzzing::Text(data, size));
    {
        testing_support::TestEngine eng(testing_support::BundledContent(), data_dir);
        eng->Start("home");
        eng->Step(0.5f);
    }
    testing_support::TestEngine again(testing_support::BundledContent(), data_dir);
    if (engine::Log::Contains("is damaged")) {
        std::fprintf(stderr, "the preferences written by the game do not read back\n");
        std::abort();
    }
    return 0;
}
