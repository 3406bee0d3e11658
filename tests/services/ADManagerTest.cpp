/*
 * Checks when a reward video pays, when a request is refused and what it reloads, how a video
 * request holds back interstitials, and which of two managers survives. The Ads fixture has
 * initialised the SDK and finished both first loads before a test body starts. Tests then set the
 * outcome on AdSdk, make a request and move the virtual clock with Run, because loading, playing
 * and closing take time. The counters on AdSdk tell an ad that was shown from a request that was
 * refused.
 */
#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdSdk.h"

using adtest::Ads;
using adtest::Logged;
using platform::sdk::AdSdk;
using platform::sdk::VideoOutcome;

namespace {

TEST_F(Ads, InitUsesTheSettingsAndLoadsOneAdOfEachKind) {
    EXPECT_TRUE(AdSdk::initialized());
    EXPECT_EQ(AdSdk::appId(), "12345");
    ASSERT_NE(video(), nullptr);
    ASSERT_NE(interstitial(), nullptr);
    ASSERT_TRUE(video()->rewardVideoAd);
    EXPECT_EQ(video()->rewardVideoAd->placementId(), "1000000000000001");
    EXPECT_EQ(interstitial()->intersititialAd->placementId(), "1000000000000002");
    EXPECT_TRUE(video()->rewardVideoAd->IsReady());
    EXPECT_TRUE(interstitial()->intersititialAd->IsReady());
    // Loads take half a second and the fixture ran a full one, so exactly one load of each kind
    // has started and finished.
    EXPECT_EQ(AdSdk::videoLoads(), 1);
    EXPECT_EQ(AdSdk::interstitialLoads(), 1);
}

TEST_F(Ads, RewardIsPaidOnlyWhenTheVideoClosesAfterItsRewardEvent) {
    std::vector<std::string> paid;
    // A skipped video closes without a reward event: nothing is paid.
    AdSdk::SetVideoOutcome(VideoOutcome::Skip);
    video()->showVideo([&] { paid.push_back("skipped"); });
    // A video plays for 2 seconds under the fixture's settings, so it is still running after 1
    // second and closed after 2.5.
    Run(1);
    EXPECT_TRUE(AdSdk::playing());
    EXPECT_TRUE(paid.empty()) << "nothing before the close";
    Run(1.5f);
    EXPECT_FALSE(AdSdk::playing());
    EXPECT_TRUE(paid.empty());

    // Reward then close: paid once, at the close.
    AdSdk::SetVideoOutcome(VideoOutcome::Reward);
    video()->showVideo([&] { paid.push_back("watched"); });
    Run(3);
    EXPECT_EQ(paid, (std::vector<std::string>{"watched"}));
    // The skipped video counts as a show as well.
    EXPECT_EQ(AdSdk::videoShows(), 2);
}

TEST_F(Ads, ARequestWhileNotReadyIsDroppedForGood) {
    std::vector<std::string> paid;
    video()->showVideo([&] { paid.push_back("first"); });
    // The ad was just shown; the next load is not back yet.
    const int loads = AdSdk::videoLoads();
    // No time passes between the two requests, so the reload cannot have finished and the refusal
    // is certain.
    video()->showVideo([&] { paid.push_back("dropped"); });
    EXPECT_TRUE(Logged("激励视频还没准备好"));
    EXPECT_EQ(AdSdk::videoLoads(), loads + 1) << "a refused request asks for a load";
    Run(3);
    EXPECT_EQ(paid, (std::vector<std::string>{"first"}));
    // A later accepted request pays its own callback, never the dropped one.
    video()->showVideo([&] { paid.push_back("later"); });
    Run(3);
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "later"}));
}

// The reward rule on the listener alone, as the SDK would call it.
TEST_F(Ads, ListenerPaysTheLastAcceptedCallbackOncePerRewardEvent) {
    // Calling the listener directly leaves out the clock and the SDK, so the order of reward and
    // close events is entirely in the test's hands.
    AD::VidoeScenes::RewardVideoAdListener l;
    auto& ad = *video()->rewardVideoAd;
    int first = 0, second = 0;
    manager->award_callback = [&] { ++first; };
    manager->award_callback = [&] { ++second; };  // a second accepted request replaces the first
    l.OnAdReward(ad, {false, "t", "u"});          // IsReward is not read
    l.OnAdClose(ad);
    l.OnAdClose(ad);  // no new reward event
    EXPECT_EQ(first, 0);
    // Two closes followed one reward event, and only the first paid: closing uses up the reward.
    EXPECT_EQ(second, 1);
    // A reward event alone pays nothing until its close.
    l.OnAdReward(ad, {true, "t", "u"});
    EXPECT_EQ(second, 1);
    l.OnAdClose(ad);
    EXPECT_EQ(second, 2) << "the callback is kept, only replaced";
}

TEST_F(Ads, NoInterstitialUntil120SecondsAfterTheLastVideoRequest) {
    video()->showVideo([] {});
    Run(0.1f);
    EXPECT_TRUE(video()->recentlyPlayRv) << "the window opens when the video starts";
    Run(118.9f);  // 119 s after the request
    int loads = AdSdk::interstitialLoads();
    // The interstitial has been ready since the fixture's load, so only the waiting window can
    // refuse it here.
    interstitial()->showInterstitialAd();
    EXPECT_EQ(AdSdk::interstitialShows(), 0);
    EXPECT_EQ(AdSdk::interstitialLoads(), loads + 1) << "a refusal inside the window still asks for a load";
    Run(2);  // 121 s
    EXPECT_FALSE(video()->recentlyPlayRv);
    EXPECT_TRUE(Logged("倒计时结束！"));
    interstitial()->showInterstitialAd();
    EXPECT_EQ(AdSdk::interstitialShows(), 1);
}

TEST_F(Ads, ALaterVideoRequestRestartsTheWindow) {
    video()->showVideo([] {});
    Run(60);
    // With the history emptied, the line looked for below can only come from the second request.
    engine::Log::ClearHistory();
    video()->showVideo([] {});  // 60 s in: the 120 s start again
    EXPECT_TRUE(Logged("还剩 120 秒"));
    Run(100);  // 160 s after the first request, 100 s after the second
    // At 160 seconds a window counted from the first request would be over, so this fails unless
    // the second request restarted it.
    EXPECT_TRUE(video()->recentlyPlayRv);
    interstitial()->showInterstitialAd();
    EXPECT_EQ(AdSdk::interstitialShows(), 0);
    Run(21);  // 121 s after the second
    EXPECT_FALSE(video()->recentlyPlayRv);
    interstitial()->showInterstitialAd();
    EXPECT_EQ(AdSdk::interstitialShows(), 1);
}

TEST_F(Ads, InterstitialNotReadyIsReloadedAndShownOnceLoaded) {
    // Set after the fixture's successful load, so the first show still works and only later loads
    // fail.
    AdSdk::SetInterstitialFails(true);
    interstitial()->showInterstitialAd();  // ready from the first load
    Run(3);
    EXPECT_EQ(AdSdk::interstitialShows(), 1);
    EXPECT_FALSE(interstitial()->intersititialAd->IsReady()) << "its reload after the show failed";
    interstitial()->showInterstitialAd();
    EXPECT_EQ(AdSdk::interstitialShows(), 1);
    EXPECT_TRUE(Logged("插入视频还没准备好"));
    AdSdk::SetInterstitialFails(false);
    // This request is still refused, but it asks for a load that can now succeed. Run(1) covers
    // the half second that takes, and the next request shows the ad.
    interstitial()->showInterstitialAd();
    Run(1);
    interstitial()->showInterstitialAd();
    EXPECT_EQ(AdSdk::interstitialShows(), 2);
}

TEST_F(Ads, ASecondManagerDestroysItselfAndTheFirstKeepsItsState) {
    int paid = 0;
    video()->showVideo([&] { ++paid; });
    // Kept only to compare addresses, to prove that the first manager's ad object was not
    // replaced.
    auto* firstAd = video()->rewardVideoAd.get();
    engine::Object* second = adtest::MakeAdService()->object();
    // The reference turns false once the object is destroyed, so it can be tested after the frames
    // below without touching a dead object.
    engine::Ref<engine::Object> secondRef(second);
    Run(0.1f);
    EXPECT_FALSE(secondRef) << "the later manager is gone";
    EXPECT_EQ(AD::ADManager::Instance.lock(), manager);
    EXPECT_EQ(video()->rewardVideoAd.get(), firstAd);
    Run(3);
    // The callback was stored before the second manager appeared, and it still pays.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(AdSdk::videoLoads(), 4) << "no loads from the second manager: first, after show, end and close";
}

TEST(AdSdkStandIn, InitWithoutAnAppIdFailsEveryLoad) {
    testing_support::TestEngine app;
    AD::ADManager* m = adtest::MakeAdService();
    // Runs 1.2 seconds, enough for the failed load to be reported. This test does without the
    // fixture, so no settings with an app id are added.
    for (int i = 0; i < 60; ++i) app->Frame(0.02f);
    EXPECT_FALSE(AdSdk::initialized());
    EXPECT_TRUE(Logged("ad sdk: init without an app id"));
    EXPECT_FALSE(m->vidoeScenes->rewardVideoAd->IsReady());
    EXPECT_TRUE(Logged("激励视频 OnAdError"));
    int paid = 0;
    m->vidoeScenes->showVideo([&] { ++paid; });
    // Four more seconds give a wrongly accepted video time to play and pay.
    for (int i = 0; i < 200; ++i) app->Frame(0.02f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(AdSdk::videoShows(), 0);
}

}  // namespace
