// The location service's XML reply.
#include "FuzzSupport.h"
#include "services/NetworkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NetworkManager::LocationCodeFromXml(fuzzing::Text(data, size));
    return 0;
}
