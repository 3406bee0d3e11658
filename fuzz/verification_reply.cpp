// The real-name verification service's JSON reply.
#include "FuzzSupport.h"
#include "services/VerifiegMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VerifiegResult r;
    VerifiegResult::FromJson(fuzzing::Text(data, size), r);
    return 0;
}
