// The version file from the config server, applied by the game's manager.
#include "FuzzSupport.h"
#include "platform/engine/Log.h"
#include "services/VersionCheckManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::ClearHistory();
    VersionCheckManager m;
    m.Version = 3;
    m.ApplyVersionFile(fuzzing::Text(data, size));
    return 0;
}
