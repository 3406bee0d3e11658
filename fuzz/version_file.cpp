// The version file from the config server, applied by the game's manager.
#include "FuzzSupport.h"
#include "services/VersionCheckManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Scratch();  // quiet log
    VersionCheckManager m;
    m.Version = 3;
    m.ApplyVersionFile(fuzzing::Text(data, size));
    return 0;
}
