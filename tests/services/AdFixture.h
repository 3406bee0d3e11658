#pragma once
// A fresh app with the ad service object and the ad settings, on the bundled
// content or on an empty one, plus helpers to run the virtual clock.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/sdk/AdSdk.h"
#include "services/ADManager.h"
#include "support/TestEngine.h"

namespace adtest {

inline AD::ADManager* MakeAdService() {
    engine::Object* o = engine::Object::Create("ADManager");
    auto* m = o->AddComponent<AD::ADManager>();
    o->AddComponent<AD::InterstitialScenes>();
    o->AddComponent<AD::VidoeScenes>();
    return m;
}

inline bool Logged(const std::string& line) {
    const auto& h = engine::Log::History();
    return std::any_of(h.begin(), h.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

// Ads on an empty content folder whose settings carry the ad ids.
class Ads : public ::testing::Test {
protected:
    testing_support::TestEngine app;
    AD::ADManager* manager = nullptr;

    void SetUp() override {
        app.AddContent("settings.json",
                       R"({"adAppId": "12345", "adRewardVideoPlacementId": "1000000000000001",
                           "adInterstitialPlacementId": "1000000000000002", "adUserId": "tester",
                           "adPlaySeconds": "2"})");
        app.Restart();
        platform::sdk::AdSdk::SetLoadSeconds(0.5f);
        manager = MakeAdService();
        Run(1);  // first frame: init and both loads
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }
    AD::VidoeScenes* video() { return manager->vidoeScenes.lock(); }
    AD::InterstitialScenes* interstitial() { return manager->interstitial.lock(); }
};

}  // namespace adtest
