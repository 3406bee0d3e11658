/*
 * Imitates an ad SDK with delayed calls: loading and showing an ad queue work that later updates
 * the ad, puts up or takes down an overlay and reports to the listener. One shared State holds the
 * settings, the counters, the queue and a registry of existing ads. Queued work carries an ad's id
 * and looks it up when it runs, so work for a destroyed ad is skipped. A show uses up the ad's
 * readiness, so each show needs a successful load before it, and a load succeeds only if Init has
 * been given an app id by the time its result is due.
 */
#include "platform/sdk/AdSdk.h"

#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/sdk/MainLoopQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::sdk {

using engine::Log;

namespace {

constexpr float kDefaultPlaySeconds = 3;
constexpr float kDefaultLoadSeconds = 0.5f;
constexpr int kOverlayOrder = 30000;

struct State {
    bool initialized = false;
    bool settingsRead = false;
    std::string appId;
    VideoOutcome outcome = VideoOutcome::Reward;
    bool interstitialFails = false;
    float playSeconds = kDefaultPlaySeconds;
    float loadSeconds = kDefaultLoadSeconds;
    int videoLoads = 0, videoShows = 0, interstitialLoads = 0, interstitialShows = 0;
    // Shared by both ad kinds and carried over by Reset, so new ads do not take the id of one
    // still registered.
    int nextId = 1;
    int nextLoad = 1;
    // Pointers that own nothing: an ad's constructor adds its entry and its destructor erases it.
    std::map<int, RewardVideoAd*> videos;
    std::map<int, InterstitialAd*> interstitials;
    MainLoopQueue queue{"ad sdk: a listener failed: "};
    // Also serves as the playing state: playing() is true while this refers to an object.
    engine::Ref<engine::Object> overlay;
};

State& st() {
    static State s;
    return s;
}

// Initialised for its side effect, which is to register the reset handler without waiting for a
// call to Init.
const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { AdSdk::Reset(); });
    return true;
}();

// The stand-in's behaviour from the app settings, read once per run (tests may
// override it afterwards).
void ReadSettings() {
    auto& s = st();
    if (s.settingsRead) return;
    // Set before parsing, so a bad setting is warned about once per run. Reset clears it and the
    // settings are read again.
    s.settingsRead = true;
    const auto& app = engine::App::settings();
    if (app.adVideoOutcome == "skip") s.outcome = VideoOutcome::Skip;
    else if (app.adVideoOutcome == "fail") s.outcome = VideoOutcome::FailLoad;
    else if (!app.adVideoOutcome.empty() && app.adVideoOutcome != "reward")
        Log::Warning("ad sdk: unknown adVideoOutcome \"" + app.adVideoOutcome + "\", using reward");
    if (!app.adPlaySeconds.empty()) {
        try {
            // stof takes a leading number, so "2.5s" gives 2.5, while "abc" throws. A negative or
            // unreadable value leaves the default of 3 seconds.
            const float v = std::stof(app.adPlaySeconds);
            if (v >= 0) s.playSeconds = v;
            else Log::Warning("ad sdk: adPlaySeconds below 0: " + app.adPlaySeconds);
        } catch (const std::exception&) {
            Log::Warning("ad sdk: adPlaySeconds is not a number: " + app.adPlaySeconds);
        }
    }
}

void Post(float delay, std::function<void()> fn) { st().queue.Post(delay, std::move(fn)); }

// Calls fn with the ad of that id when it still exists.
void WithVideo(int id, const std::function<void(RewardVideoAd&)>& fn) {
    auto it = st().videos.find(id);
    if (it != st().videos.end()) fn(*it->second);
}
void WithInterstitial(int id, const std::function<void(InterstitialAd&)>& fn) {
    auto it = st().interstitials.find(id);
    if (it != st().interstitials.end()) fn(*it->second);
}

// A full-screen dark layer over every canvas that also swallows taps while the
// "video" plays.
void ShowOverlay(const std::string& label) {
    auto& s = st();
    // While an overlay is up, a further show keeps it along with its first label.
    if (s.overlay || !engine::Engine::Exists()) return;
    engine::Object* root = engine::Object::Create("AdStandIn");
    engine::Object::KeepAcrossScenes(root);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    // The whole screen, so that the backdrop darkens it and swallows every tap.
    root->SetSizeDelta({engine::Input::kReferenceWidth, engine::Input::kReferenceHeight});
    engine::Object* bg = engine::Object::Create("bg", root);
    auto& r = bg->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    bg->AddComponent<ui::Image>()->SetColor(engine::Color{0, 0, 0, 0.9f});
    engine::Object* text = engine::Object::Create("label", root);
    text->SetSizeDelta({800, 80});
    auto* t = text->AddComponent<ui::Text>();
    t->SetText(label);
    t->fontSize = 36;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->SetRaycastTarget(false);
    s.overlay = root;
}

void HideOverlay() {
    auto& s = st();
    // lock() gives null when the object is already gone; then just the reference is cleared.
    if (engine::Object* o = s.overlay.lock()) engine::Object::Destroy(o);
    s.overlay = nullptr;
}

// Loads and rewards draw on the same counter: a first load gets "standin-1" and the reward that
// follows it "standin-2".
std::string NextLoadId() { return "standin-" + std::to_string(st().nextLoad++); }

}  // namespace

// AdObject names this struct a friend, which lets one set of templates reach the protected fields
// of both ad kinds.
struct AdSdkAccess {
    template <class Ad>
    static void Loaded(Ad& ad, bool ok) {
        ad.ready_ = ok;
        // A failed load clears readiness but leaves the info of the last successful load in place.
        if (ok) ad.info_ = {"{\"network\":\"stand-in\",\"placement\":\"" + ad.request_.placementId + "\"}", NextLoadId()};
    }
    template <class Ad>
    static void Shown(Ad& ad) { ad.ready_ = false; }
    template <class Ad>
    static auto* L(Ad& ad) { return ad.listener_; }
    static const AdRequest& Req(RewardVideoAd& ad) { return ad.request_; }
};

// ------------------------------------------------------------------ rewarded video

RewardVideoAd::RewardVideoAd(AdRequest request) : AdObject(std::move(request), st().nextId++) {
    // AdObject cannot be copied or moved, so this address holds until the destructor erases it.
    st().videos[id_] = this;
}

RewardVideoAd::~RewardVideoAd() { st().videos.erase(id_); }

std::string RewardVideoAd::ToString() const { return "RewardVideoAd(" + request_.placementId + ")"; }

void RewardVideoAd::Load() {
    auto& s = st();
    ReadSettings();
    ++s.videoLoads;
    const int id = id_;
    Post(s.loadSeconds, [id] {
        WithVideo(id, [](RewardVideoAd& ad) {
            auto& s = st();
            // Judged when the delay has run out, not when Load was called: an Init or a changed
            // outcome within that half second still counts.
            const bool ok = s.initialized && s.outcome != VideoOutcome::FailLoad;
            AdSdkAccess::Loaded(ad, ok);
            // Readiness is updated before the listener is looked at, so it changes even without
            // one, and OnAdLoad may call Show straight away.
            auto* l = AdSdkAccess::L(ad);
            if (!l) return;
            // A missing Init takes precedence: the error is then 1001 even if the outcome is set
            // to fail.
            if (ok) l->OnAdLoad(ad);
            else l->OnAdError(ad, {s.initialized ? 3001 : 1001, s.initialized ? "no fill" : "sdk not initialised"});
        });
    });
}

void RewardVideoAd::Show() {
    auto& s = st();
    ReadSettings();
    const int id = id_;
    if (!ready_) {
        // The refusal is queued as well, so the listener is not called from inside Show. No
        // overlay appears and the show is not counted.
        Post(0, [id] {
            WithVideo(id, [](RewardVideoAd& ad) {
                if (auto* l = AdSdkAccess::L(ad)) l->OnVideoError(ad, {4001, "ad not ready"});
            });
        });
        return;
    }
    // Cleared at once rather than when the ad ends, so a second Show without another load takes
    // the not-ready path above.
    AdSdkAccess::Shown(*this);
    ++s.videoShows;
    // Fixed at the time of the show; changing the outcome during play affects later shows.
    const VideoOutcome outcome = s.outcome;
    Post(0, [id] {
        WithVideo(id, [](RewardVideoAd& ad) {
            ShowOverlay("Video ad");
            if (auto* l = AdSdkAccess::L(ad)) l->OnAdShow(ad);
        });
    });
    Post(s.playSeconds, [id, outcome] {
        // Done outside the lookup, so the overlay goes away even if the ad was destroyed while it
        // played.
        HideOverlay();
        WithVideo(id, [outcome](RewardVideoAd& ad) {
            auto* l = AdSdkAccess::L(ad);
            if (!l) return;
            if (outcome == VideoOutcome::Skip) {
                l->OnSkippedVideo(ad);
            } else if (outcome == VideoOutcome::FailLoad) {
                // Reached when the ad loaded under another outcome and the outcome was set to fail
                // before Show.
                l->OnVideoError(ad, {4002, "play failed"});
            } else {
                // The reward comes before the video end, and the close below ends all three
                // outcomes. The listener was read once above, so one set during these calls does
                // not receive the rest of them.
                l->OnAdReward(ad, {true, NextLoadId(), AdSdkAccess::Req(ad).userId});
                l->OnVideoEnd(ad);
            }
            l->OnAdClose(ad);
        });
    });
}

// ------------------------------------------------------------------ interstitial

InterstitialAd::InterstitialAd(AdRequest request) : AdObject(std::move(request), st().nextId++) {
    st().interstitials[id_] = this;
}

InterstitialAd::~InterstitialAd() { st().interstitials.erase(id_); }

std::string InterstitialAd::ToString() const { return "InterstitialAd(" + request_.placementId + ")"; }

void InterstitialAd::Load() {
    auto& s = st();
    ReadSettings();
    ++s.interstitialLoads;
    const int id = id_;
    Post(s.loadSeconds, [id] {
        WithInterstitial(id, [](InterstitialAd& ad) {
            auto& s = st();
            // Interstitials have a failure switch of their own; the rewarded-video outcome has no
            // effect on them.
            const bool ok = s.initialized && !s.interstitialFails;
            AdSdkAccess::Loaded(ad, ok);
            auto* l = AdSdkAccess::L(ad);
            if (!l) return;
            if (ok) l->OnAdLoad(ad);
            else l->OnAdError(ad, {s.initialized ? 3001 : 1001, s.initialized ? "no fill" : "sdk not initialised"});
        });
    });
}

void InterstitialAd::Show() {
    auto& s = st();
    ReadSettings();
    const int id = id_;
    if (!ready_) {
        Post(0, [id] {
            WithInterstitial(id, [](InterstitialAd& ad) {
                if (auto* l = AdSdkAccess::L(ad)) l->OnVideoError(ad, {4001, "ad not ready"});
            });
        });
        return;
    }
    AdSdkAccess::Shown(*this);
    ++s.interstitialShows;
    Post(0, [id] {
        WithInterstitial(id, [](InterstitialAd& ad) {
            ShowOverlay("Interstitial ad");
            if (auto* l = AdSdkAccess::L(ad)) l->OnAdShow(ad);
        });
    });
    // An interstitial reports just its show and its close, with no reward, skip or video end in
    // between.
    Post(s.playSeconds, [id] {
        HideOverlay();
        WithInterstitial(id, [](InterstitialAd& ad) {
            if (auto* l = AdSdkAccess::L(ad)) l->OnAdClose(ad);
        });
    });
}

// ------------------------------------------------------------------ sdk

bool AdSdk::Init(const std::string& appId) {
    auto& s = st();
    ReadSettings();
    s.appId = appId;
    // Follows the latest call: a later Init with an empty id makes loads fail again, though ads
    // that are already ready stay so.
    s.initialized = !appId.empty();
    if (!s.initialized) Log::Error("ad sdk: init without an app id");
    else Log::Info("ad sdk: initialised with app id " + appId);
    return s.initialized;
}

bool AdSdk::initialized() { return st().initialized; }
const std::string& AdSdk::appId() { return st().appId; }

void AdSdk::SetVideoOutcome(VideoOutcome o) {
    // The settings must be read first; otherwise the first load or show would read them later and
    // overwrite the value set here.
    ReadSettings();
    st().outcome = o;
}
// No app setting feeds this value, so nothing has to be read first; the same goes for
// SetLoadSeconds.
void AdSdk::SetInterstitialFails(bool fails) { st().interstitialFails = fails; }
void AdSdk::SetPlaySeconds(float seconds) {
    ReadSettings();
    st().playSeconds = seconds < 0 ? 0 : seconds;
}
void AdSdk::SetLoadSeconds(float seconds) { st().loadSeconds = seconds < 0 ? 0 : seconds; }
// Turns true when the queued show runs, not as soon as Show returns, and stays false without an
// Engine, since no overlay is made then.
bool AdSdk::playing() { return static_cast<bool>(st().overlay); }
int AdSdk::videoLoads() { return st().videoLoads; }
int AdSdk::videoShows() { return st().videoShows; }
int AdSdk::interstitialLoads() { return st().interstitialLoads; }
int AdSdk::interstitialShows() { return st().interstitialShows; }

void AdSdk::Reset() {
    auto& s = st();
    // Ad objects are owned elsewhere and unregister themselves when destroyed.
    auto videos = std::move(s.videos);
    // Both registries are carried over so that ads outliving the reset can still be found by later
    // loads and shows.
    auto interstitials = std::move(s.interstitials);
    const int nextId = s.nextId;
    s = State{};
    s.videos = std::move(videos);
    s.interstitials = std::move(interstitials);
    // With ads 1 and 2 still alive the next one gets 3. Starting again at 1 would overwrite the
    // first ad's entry, and that ad's destructor would then erase the newcomer's.
    s.nextId = nextId;
}

}  // namespace platform::sdk
