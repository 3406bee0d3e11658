#pragma once
// The ad service of the run: one object with the manager, the interstitial and
// the rewarded video side by side, kept across scenes. Callers reach it only
// through AD::ADManager::Instance; they learn nothing back except a reward
// callback that runs on the main loop when a video closes after its reward.
//
// Rules kept here: one ad object per kind, made once and reloaded after every
// show, skip and end; one pending reward callback; no interstitial from the
// moment a rewarded video starts until 120 s after the request that showed it
// (a later request restarts the 120 s).
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/AdSdk.h"

namespace AD {

class InterstitialScenes;
class VidoeScenes;

class ADManager : public engine::Component {
public:
    // The single live instance.
    static inline engine::Ref<ADManager> Instance;

    engine::Ref<InterstitialScenes> interstitial;
    engine::Ref<VidoeScenes> vidoeScenes;
    // The one pending reward; replaced by every accepted request, never cleared.
    std::function<void()> award_callback;
    std::string appId;

    void Awake() override;
    void Start() override;
    void Init();
};

class VidoeScenes : public engine::Component {
public:
    static constexpr int kNoInterstitialSeconds = 120;
    static inline std::string mPlacementId_rewardvideo_all;

    std::unique_ptr<platform::sdk::RewardVideoAd> rewardVideoAd;
    bool recentlyPlayRv = false;
    bool checkGetRewad = false;
    int myCoroutine = 0;

    // Shows the video when it is ready and makes callback the pending reward;
    // otherwise drops the callback and asks for a load.
    void showVideo(std::function<void()> callback);
    void loadVideo();
    // Counts down once a second and then opens the interstitials again.
    int StartCountdown(int seconds);

    class RewardVideoAdListener : public platform::sdk::RewardVideoAdListener {
    public:
        void OnAdError(platform::sdk::RewardVideoAd& ad, const platform::sdk::AdError& error) override;
        void OnAdLoad(platform::sdk::RewardVideoAd& ad) override;
        void OnAdShow(platform::sdk::RewardVideoAd& ad) override;
        void OnAdClick(platform::sdk::RewardVideoAd& ad) override;
        void OnAdReward(platform::sdk::RewardVideoAd& ad, const platform::sdk::RewardInfo& reward) override;
        void OnAdClose(platform::sdk::RewardVideoAd& ad) override;
        void OnVideoEnd(platform::sdk::RewardVideoAd& ad) override;
        void OnSkippedVideo(platform::sdk::RewardVideoAd& ad) override;
        void OnVideoError(platform::sdk::RewardVideoAd& ad, const platform::sdk::AdError& error) override;
    };

private:
    void Tick(int left);
    std::unique_ptr<RewardVideoAdListener> listener_;
    double countdownStart_ = 0;
    int countdownLength_ = 0;
};

class InterstitialScenes : public engine::Component {
public:
    static inline std::string mPlacementId_interstitial_all;

    std::unique_ptr<platform::sdk::InterstitialAd> intersititialAd;

    void showInterstitialAd();
    void loadInterstitialAd();

    class IntersititialAdListener : public platform::sdk::InterstitialAdListener {
    public:
        void OnAdError(platform::sdk::InterstitialAd& ad, const platform::sdk::AdError& error) override;
        void OnAdLoad(platform::sdk::InterstitialAd& ad) override;
        void OnAdShow(platform::sdk::InterstitialAd& ad) override;
        void OnAdClick(platform::sdk::InterstitialAd& ad) override;
        void OnAdClose(platform::sdk::InterstitialAd& ad) override;
        void OnAdCloseOtherVC(platform::sdk::InterstitialAd& ad) override;
        void OnVideoEnd(platform::sdk::InterstitialAd& ad) override;
        void OnSkippedVideo(platform::sdk::InterstitialAd& ad) override;
        void OnVideoError(platform::sdk::InterstitialAd& ad, const platform::sdk::AdError& error) override;
    };

private:
    std::unique_ptr<IntersititialAdListener> listener_;
};

// The fixed user id of every ad request (a setting).
std::string AdUserId();

}  // namespace AD
