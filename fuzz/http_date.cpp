// The Date header of the time site's reply.
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "FuzzSupport.h"
#include "services/NetworkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NetworkManager::DateTime t{};
    if (!NetworkManager::ParseHttpDate(fuzzing::Text(data, size), t)) return 0;
    // An accepted date is a real calendar second.
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    if (!gmtime_r(&secs, &tm)) std::abort();
    return 0;
}
