/*
 * Runs rewarded videos and interstitials on top of the ad SDK. Awake claims the single instance
 * and copies the ids from the app settings, Start finds the two sibling components, and Init
 * starts the SDK before the first loads. A video request stores its callback, shows the ad and
 * starts a countdown; the SDK's listener events then mark the show, mark the reward and pay it out
 * on close. The two kinds meet in recentlyPlayRv, which the show event sets, the countdown clears
 * and showInterstitialAd reads. Listeners hold no pointer to their component but look it up
 * through ADManager::Instance, so their events do nothing beyond logging once it is gone.
 */
#include "services/ADManager.h"

#include <algorithm>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

ENGINE_COMPONENT(AD::ADManager, "ADManager");
ENGINE_COMPONENT(AD::InterstitialScenes, "InterstitialScenes");
ENGINE_COMPONENT(AD::VidoeScenes, "VidoeScenes");

namespace AD {

using engine::Log;
namespace sdk = platform::sdk;

namespace {

// Static members outlive scenes and components, so an engine reset has to clear them by hand. The
// initialiser registers the hook during static initialisation; the bool itself is never read.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] {
        ADManager::Instance = nullptr;
        VidoeScenes::mPlacementId_rewardvideo_all.clear();
        InterstitialScenes::mPlacementId_interstitial_all.clear();
    });
    return true;
}();

// Null when there is no manager, when its Start has not yet run, or when the video component is
// gone, so callers must test the result.
VidoeScenes* Videos() {
    ADManager* m = ADManager::Instance.lock();
    return m ? m->vidoeScenes.lock() : nullptr;
}

InterstitialScenes* Interstitial() {
    ADManager* m = ADManager::Instance.lock();
    return m ? m->interstitial.lock() : nullptr;
}

}  // namespace

std::string AdUserId() { return engine::App::settings().adUserId; }

// ------------------------------------------------------------------ manager

void ADManager::Awake() {
    // A duplicate leaves before it writes the shared ids, so the first manager's state stays as it
    // was.
    if (ADManager* other = Instance.lock(); other && other != this) {
        engine::Object::Destroy(object());
        return;
    }
    Instance = this;
    const auto& app = engine::App::settings();
    appId = app.adAppId;
    // Must happen before the first load, since the ad objects take these ids when they are built
    // and keep them.
    VidoeScenes::mPlacementId_rewardvideo_all = app.adRewardVideoPlacementId;
    InterstitialScenes::mPlacementId_interstitial_all = app.adInterstitialPlacementId;
    // Only a root object is asked to survive a scene change; under a parent the manager just logs
    // a warning that it will be destroyed with the scene.
    if (!object()->parent()) engine::Object::KeepAcrossScenes(object());
    else Log::Warning("ADManager: 不是根物体，切换场景时会被销毁");
}

void ADManager::Start() {
    // A second manager is on its way out; it must not touch the SDK.
    if (Instance.lock() != this) return;
    // Looked up on the manager's own object. A missing sibling is logged and its kind of ad is
    // then skipped by Init, while the other kind still works.
    interstitial = GetComponent<InterstitialScenes>();
    vidoeScenes = GetComponent<VidoeScenes>();
    if (!interstitial) Log::Error("ADManager: 没有找到 InterstitialScenes");
    if (!vidoeScenes) Log::Error("ADManager: 没有找到 VidoeScenes");
    Init();
}

void ADManager::Init() {
    sdk::AdSdk::Init(appId);
    if (auto* i = interstitial.lock()) i->loadInterstitialAd();
    if (auto* v = vidoeScenes.lock()) v->loadVideo();
}

// ------------------------------------------------------------------ rewarded video

void VidoeScenes::loadVideo() {
    Log::Info("加载激励视频");
    // Only the first call builds the ad and its listener; later calls reuse both and just ask for
    // a new load. The ad receives a plain pointer, while listener_ keeps ownership.
    if (!rewardVideoAd) {
        Log::Info("重新加载激励视频");
        rewardVideoAd = std::make_unique<sdk::RewardVideoAd>(sdk::AdRequest{mPlacementId_rewardvideo_all, AdUserId()});
        Log::Info("当前rewardVideoAd:" + rewardVideoAd->ToString());
        listener_ = std::make_unique<RewardVideoAdListener>();
        rewardVideoAd->SetListener(listener_.get());
    }
    rewardVideoAd->Load();
}

void VidoeScenes::showVideo(std::function<void()> callback) {
    if (!rewardVideoAd || !rewardVideoAd->IsReady()) {
        Log::Info("激励视频还没准备好");
        // Prefers the component registered with the manager and falls back to this one when there
        // is none.
        if (auto* v = Videos()) v->loadVideo();
        else loadVideo();
        return;
    }
    // Stored before Show, so the callback is in place whenever the close event arrives.
    if (ADManager* m = ADManager::Instance.lock()) m->award_callback = std::move(callback);
    rewardVideoAd->Show();
    // An earlier countdown must end here, or its last tick would reopen the interstitials too
    // early. A request at 0 s followed by one at 50 s keeps the countdown running until 170 s, not
    // 120 s.
    StopAllRoutines();
    if (myCoroutine != 0) {
        StopRoutine(myCoroutine);
        myCoroutine = 0;
        Log::Info("协程已停止！");
    }
    myCoroutine = StartCountdown(kNoInterstitialSeconds);
}

// Tick stores the id of the routine it schedules, and that is what is returned. For zero or fewer
// seconds Tick finishes at once and the result is 0.
int VidoeScenes::StartCountdown(int seconds) {
    countdownStart_ = engine::Time::time();
    countdownLength_ = seconds;
    Tick(seconds);
    return myCoroutine;
}

// Each call schedules the next with one second less. With a start at 100 s and a length of 120,
// Tick(120) aims at 101 s; if it fires at 101.4 s, Tick(119) aims at 102 s and waits 0.6 s. After
// a long stall the wait is clamped to 0 and the ticks catch up one by one.
void VidoeScenes::Tick(int left) {
    if (left > 0) {
        Log::Info("还剩 " + std::to_string(left) + " 秒");
        // The routine holds a Ref and locks it when it fires, so a component destroyed meanwhile
        // is not touched.
        engine::Ref<VidoeScenes> self(this);
        // Each second counts from the start, so late frames do not add up.
        const double due = countdownStart_ + static_cast<double>(countdownLength_ - left + 1);
        const float wait = static_cast<float>(std::max(0.0, due - engine::Time::time()));
        myCoroutine = After(wait, [self, left] {
            if (auto* me = self.lock()) me->Tick(left - 1);
        });
        return;
    }
    Log::Info("倒计时结束！");
    myCoroutine = 0;
    if (auto* v = Videos()) v->recentlyPlayRv = false;
}

// A failed load is not retried here; the next showVideo that finds the ad not ready asks again.
void VidoeScenes::RewardVideoAdListener::OnAdError(sdk::RewardVideoAd& ad, const sdk::AdError& error) {
    Log::Info("激励视频 OnAdError " + ad.placementId() + " " + error.ToString());
}

void VidoeScenes::RewardVideoAdListener::OnAdLoad(sdk::RewardVideoAd& ad) {
    Log::Info("激励视频 OnAdLoad " + ad.placementId());
}

void VidoeScenes::RewardVideoAdListener::OnAdShow(sdk::RewardVideoAd& ad) {
    Log::Info("激励视频 OnAdShow " + ad.placementId() + " " + ad.adInfo().json + " " + ad.adInfo().loadId);
    if (auto* v = Videos()) {
        // Interstitials are blocked from this event on, although the countdown that lifts the
        // block has been running since the request.
        v->recentlyPlayRv = true;
        v->loadVideo();
    }
}

void VidoeScenes::RewardVideoAdListener::OnAdClick(sdk::RewardVideoAd& ad) {
    Log::Info("激励视频 OnAdClick " + ad.placementId());
}

void VidoeScenes::RewardVideoAdListener::OnAdReward(sdk::RewardVideoAd& ad, const sdk::RewardInfo& reward) {
    Log::Info("激励视频 OnAdReward " + ad.placementId() + " IsReward:" + (reward.IsReward ? "true" : "false") +
              " TransId:" + reward.TransId + " UserId:" + reward.UserId);
    // Only notes that the reward was earned; the callback waits for OnAdClose, so it does not run
    // while the video is still on screen.
    if (auto* v = Videos()) v->checkGetRewad = true;
}

void VidoeScenes::RewardVideoAdListener::OnAdClose(sdk::RewardVideoAd& ad) {
    Log::Info("激励视频 OnAdClose " + ad.placementId());
    VidoeScenes* v = Videos();
    if (!v) return;
    v->loadVideo();
    if (!v->checkGetRewad) return;
    // Cleared before the callback runs, so one reward is paid once and the next close without a
    // reward pays nothing.
    v->checkGetRewad = false;
    ADManager* m = ADManager::Instance.lock();
    // The callback stays set: only a later accepted request replaces it.
    if (m && m->award_callback) {
        // The callback may itself request another video, which assigns award_callback; the copy
        // keeps the running function alive through that.
        auto cb = m->award_callback;
        cb();
    }
}

void VidoeScenes::RewardVideoAdListener::OnVideoEnd(sdk::RewardVideoAd& ad) {
    Log::Info("激励视频 OnVideoEnd " + ad.placementId());
    if (auto* v = Videos()) v->loadVideo();
}

void VidoeScenes::RewardVideoAdListener::OnSkippedVideo(sdk::RewardVideoAd& ad) {
    Log::Info("激励视频 OnSkippedVideo " + ad.placementId());
    if (auto* v = Videos()) v->loadVideo();
}

void VidoeScenes::RewardVideoAdListener::OnVideoError(sdk::RewardVideoAd& ad, const sdk::AdError& error) {
    Log::Info("激励视频 OnVideoError " + ad.placementId() + " " + error.ToString());
}

// ------------------------------------------------------------------ interstitial

void InterstitialScenes::loadInterstitialAd() {
    Log::Info("开始加载插入广告");
    if (!intersititialAd) {
        Log::Info("重新加载插入广告");
        intersititialAd =
            std::make_unique<sdk::InterstitialAd>(sdk::AdRequest{mPlacementId_interstitial_all, AdUserId()});
        listener_ = std::make_unique<IntersititialAdListener>();
        intersititialAd->SetListener(listener_.get());
    }
    intersititialAd->Load();
}

void InterstitialScenes::showInterstitialAd() {
    VidoeScenes* v = Videos();
    // Without a video component nothing blocks the interstitial. During the block even a ready ad
    // is not shown, and the request ends in a load like one that came too early.
    const bool windowOpen = v && v->recentlyPlayRv;
    if (intersititialAd && intersititialAd->IsReady() && !windowOpen) {
        intersititialAd->Show();
        return;
    }
    Log::Info("插入视频还没准备好");
    loadInterstitialAd();
}

void InterstitialScenes::IntersititialAdListener::OnAdError(sdk::InterstitialAd& ad, const sdk::AdError& error) {
    Log::Info("插入广告 OnAdError " + ad.placementId() + " " + error.ToString());
}

void InterstitialScenes::IntersititialAdListener::OnAdLoad(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnAdLoad " + ad.placementId());
}

void InterstitialScenes::IntersititialAdListener::OnAdShow(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnAdShow " + ad.placementId() + " " + ad.adInfo().json);
    if (auto* i = Interstitial()) i->loadInterstitialAd();
}

void InterstitialScenes::IntersititialAdListener::OnAdClick(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnAdClick " + ad.placementId());
}

// No reload on close: OnAdShow has already asked for the next ad.
void InterstitialScenes::IntersititialAdListener::OnAdClose(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnAdClose " + ad.placementId());
}

void InterstitialScenes::IntersititialAdListener::OnAdCloseOtherVC(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnAdClose " + ad.placementId());
}

void InterstitialScenes::IntersititialAdListener::OnVideoEnd(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnVideoEnd " + ad.placementId());
    if (auto* i = Interstitial()) i->loadInterstitialAd();
}

void InterstitialScenes::IntersititialAdListener::OnSkippedVideo(sdk::InterstitialAd& ad) {
    Log::Info("插入广告 OnSkippedVideo " + ad.placementId());
    if (auto* i = Interstitial()) i->loadInterstitialAd();
}

void InterstitialScenes::IntersititialAdListener::OnVideoError(sdk::InterstitialAd& ad, const sdk::AdError& error) {
    Log::Info("插入广告 OnVideoError " + ad.placementId() + " " + error.ToString());
}

}  // namespace AD
