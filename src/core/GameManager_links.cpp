#include "core/GameManager.h"

#include "platform/engine/App.h"

namespace {
// The maker's web site, opened instead of the store page in the China build.
const char* const kMakerSite = "https://www.studio.example/";
}  // namespace

void GameManager::goToPJ() {
    if (isChinaAPP)
        engine::App::OpenURL(kMakerSite);
    else
        engine::App::OpenURL("market://details?id=" + engine::App::packageId());
}
