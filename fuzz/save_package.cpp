// A save file from outside (damaged, edited, another device's): the save store
// opens it, loads a slot, changes a value and writes; every failure is handled.
#include "FuzzSupport.h"
#include "core/SaveHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string data_dir = fuzzing::FreshDir("data");
    testing_support::WriteFile(data_dir + "/" + SaveHandler::SAVE_FILE_NAME, fuzzing::Text(data, size));
    testing_support::TestEngine eng(testing_support::BundledContent(), data_dir);
    SaveHandler::Initialize();
    SaveHandler::LoadTempData(1);
    SaveHandler::GetTempData<std::string>("fuzz", "", 0);
    SaveHandler::SetTempData<int>("fuzz", 1, 0, true);
    SaveHandler::SetSystemData<int>("fuzz", 2, false);
    SaveHandler::ApplyChangesToDatabase();
    eng->Frame(1.f / 30);
    return 0;
}
