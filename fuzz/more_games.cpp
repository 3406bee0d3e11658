// The more-games list from the config server: parsed, then every listed entry's
// icon address built the way the download does.
#include <ctime>
#include <string>

#include "FuzzSupport.h"
#include "platform/engine/Log.h"
#include "services/MoreGameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::ClearHistory();
    MoreGameManager m;
    m.ParseList(fuzzing::Text(data, size));
    std::tm now{};
    now.tm_year = 122;
    now.tm_mday = 1;
    for (const auto& [index, link] : m.urlList) MoreGameManager::IconUrl(index, now);
    return 0;
}
