#pragma once
// Stand-in of the ad-mediation SDK: init with the app id, then one rewarded-video
// and one interstitial ad object per placement, each with a listener. Load, ready
// and show work as with the real SDK, and every listener call arrives later on
// the main loop (a frame hook of the running Engine), never inside the call that
// caused it.
//
// On the desktop a shown ad "plays" as a dark overlay for the configured seconds
// (adPlaySeconds; 0 reports at once). What a rewarded video does comes from the
// setting adVideoOutcome and can be changed by tests through SetVideoOutcome:
//   reward  show, reward, video end, close
//   skip    show, skipped, close (no reward)
//   fail    every load reports an error and the ad never becomes ready
#include <string>
#include <utility>

namespace platform::sdk {

struct AdRequest {
    std::string placementId;
    std::string userId;
};

struct AdInfo {
    std::string json;
    std::string loadId;
};

struct RewardInfo {
    bool IsReward = false;
    std::string TransId;
    std::string UserId;
};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return std::to_string(code) + ": " + message; }
};

class RewardVideoAd;
class InterstitialAd;

class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnAdError(RewardVideoAd& ad, const AdError& error) = 0;
    virtual void OnAdLoad(RewardVideoAd& ad) = 0;
    virtual void OnAdShow(RewardVideoAd& ad) = 0;
    virtual void OnAdClick(RewardVideoAd& ad) = 0;
    virtual void OnAdReward(RewardVideoAd& ad, const RewardInfo& reward) = 0;
    virtual void OnAdClose(RewardVideoAd& ad) = 0;
    virtual void OnVideoEnd(RewardVideoAd& ad) = 0;
    virtual void OnSkippedVideo(RewardVideoAd& ad) = 0;
    virtual void OnVideoError(RewardVideoAd& ad, const AdError& error) = 0;
};

class InterstitialAdListener {
public:
    virtual ~InterstitialAdListener() = default;
    virtual void OnAdError(InterstitialAd& ad, const AdError& error) = 0;
    virtual void OnAdLoad(InterstitialAd& ad) = 0;
    virtual void OnAdShow(InterstitialAd& ad) = 0;
    virtual void OnAdClick(InterstitialAd& ad) = 0;
    virtual void OnAdClose(InterstitialAd& ad) = 0;
    virtual void OnAdCloseOtherVC(InterstitialAd& ad) = 0;
    virtual void OnVideoEnd(InterstitialAd& ad) = 0;
    virtual void OnSkippedVideo(InterstitialAd& ad) = 0;
    virtual void OnVideoError(InterstitialAd& ad, const AdError& error) = 0;
};

struct AdSdkAccess;

// What both ad kinds hold: the request, the listener, whether a load made it
// ready, and the info of that load.
template <class Listener>
class AdObject {
public:
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    void SetListener(Listener* listener) { listener_ = listener; }
    bool IsReady() const { return ready_; }
    const std::string& placementId() const { return request_.placementId; }
    const AdInfo& adInfo() const { return info_; }

protected:
    AdObject(AdRequest request, int id) : request_(std::move(request)), id_(id) {}
    ~AdObject() = default;

    friend struct AdSdkAccess;
    AdRequest request_;
    Listener* listener_ = nullptr;
    bool ready_ = false;
    AdInfo info_;
    int id_;
};

// Ad objects and listeners belong to the caller; an ad object must outlive the
// Engine run it was used in or be destroyed before it (pending calls to a
// destroyed ad are dropped).
class RewardVideoAd : public AdObject<RewardVideoAdListener> {
public:
    explicit RewardVideoAd(AdRequest request);
    ~RewardVideoAd();

    void Load();
    void Show();
    std::string ToString() const;
};

class InterstitialAd : public AdObject<InterstitialAdListener> {
public:
    explicit InterstitialAd(AdRequest request);
    ~InterstitialAd();

    void Load();
    void Show();
    std::string ToString() const;
};

enum class VideoOutcome { Reward, Skip, FailLoad };

class AdSdk {
public:
    // False (and a log line) when the app id is empty; every load then fails.
    static bool Init(const std::string& appId);
    static bool initialized();
    static const std::string& appId();

    // --- stand-in controls (tests)
    static void SetVideoOutcome(VideoOutcome o);
    static void SetInterstitialFails(bool fails);
    // Seconds a shown ad plays before it reports its end; 0: at once.
    static void SetPlaySeconds(float seconds);
    // Seconds from a load to its result.
    static void SetLoadSeconds(float seconds);
    // Whether an ad overlay is up now.
    static bool playing();
    static int videoLoads();
    static int videoShows();
    static int interstitialLoads();
    static int interstitialShows();

    // Clears everything (a new Engine does it by itself).
    static void Reset();
};

}  // namespace platform::sdk
