// The body of the second time source's reply.
#include "FuzzSupport.h"
#include "services/NetworkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NetworkManager::DateTime t{};
    NetworkManager::ParseTimeServiceBody(fuzzing::Text(data, size), t);
    return 0;
}
