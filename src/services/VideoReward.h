#pragma once
// Rewarded videos turned into hint points, and the small notices around ads:
// the free-hint countdown widget, the reward handlers, the watch-video panel,
// the once-per-install ad notice, two offers no code opens, and empty ad hooks.
// Every video reward here changes hint points only.
#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// Reward handlers handed to AD::VidoeScenes::showVideo.
struct VideoReward {
    // +3 hint points, "videoCount" + 1, restarts the free-hint countdown.
    static void reward3tip();
    // "videoCount" + 1, then the hint viewer's next payment: 3, 2, then 1 for ever.
    static void helpPanelReward();
    // The watch-video panel: one hint point for every second paid watch.
    static void RewardCountTip();
    static void reward();
};

struct EventHandler {
    // Raised after each counted watch of the watch-video panel; listeners add up.
    static inline GameManager::Listeners GetCountUIEvent;
    static void CallGetCountUIEvent();
};

// The free-hint widget: after a countdown its buttons each offer a video, one
// worth 1 hint point, the other 3 (while at most 20 videos were paid).
class getTipScript : public engine::Component {
public:
    static inline engine::Ref<getTipScript> Instance;
    static constexpr int kMax3TipVideos = 20;

    engine::Ref<engine::Object> getTip;
    engine::Ref<engine::Object> get3Tips;
    engine::Ref<ui::Text> timeText;
    int getTipTime = 300;
    int nowTime = 0;
    bool canGetTip = false;

    void Read(engine::Fields& f) override;
    void Start() override;
    void click(engine::Object* btn);
    void reStart();
    // m:ss of a number of seconds.
    static std::string FormatTime(int seconds);
    // The label shown once the countdown is over, by system language.
    static std::string FreeLabel();

private:
    void StartRoutine();
    void TickRoutine();
    void Play3TipsAnim(bool forward);
};

// The watch-video panel ("Prefabs/public/ADPanel").
class adShowPanel : public engine::Component {
public:
    static inline engine::Ref<adShowPanel> instance;

    engine::Ref<ui::Text> myGold, timesText;
    engine::Ref<engine::Object> lookVedioBtn, pjBtn, storeBtn, close;
    int cur_lookTimes = 2;

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Click(engine::Object* btn);
    void addGoldByLook(int gold);
    void closePanel();
    void upDataGold();
    void upDataTimes(int times);

    // Localised notices nothing shows.
    static std::string notReadyText();
    static std::string noTimesText();
    static std::string lookBtnText();
    static std::string lookBtnText2();

private:
    bool started_ = false;
    int goldToken_ = 0;
    int countToken_ = 0;
    PanelManager::UiShowHold uiShow_;
};

// Opens the ad notice once per install.
class showADTip : public engine::Component {
public:
    void Start() override;
};

// The ad notice ("Prefabs/public/adTip").
class adTip : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    void Awake() override;
    void showMessage(const std::string& title, const std::string& message);

private:
    void Close();
    bool closing_ = false;
};

// A free-hint offer; no code opens it.
class LookVedioPanel : public engine::Component {
public:
    engine::Ref<engine::Object> lookVedio, pjBtn, root, closeBtn;
    void Awake() override;
    void onClick(engine::Object* btn);

private:
    bool closing_ = false;
};

// A watch-or-continue notice; no code opens it.
class NowShowADPanel : public engine::Component {
public:
    static inline engine::Ref<NowShowADPanel> instance;
    engine::Ref<engine::Object> root, lookBtn, goOnGameBtn;
    std::function<void()> CB;

    void Awake() override;
    void OnDestroy() override;
    void showTip(std::function<void()> cb) { CB = std::move(cb); }
    void Click(engine::Object* btn);

private:
    PanelManager::UiShowHold uiShow_;
};

// Empty ad hooks.
class ADBase : public engine::Component {
public:
    virtual bool AdIsReady() { return false; }
    virtual bool AdInterstitialReady() { return false; }
    virtual void ShowInterstitial() {}
    virtual bool VideoIsReady() { return false; }
    virtual bool AdRewardVideoReady() { return false; }
    virtual bool AdNorVideoReady() { return false; }
    virtual void PlayRewardedVideo() {}
    virtual void PlayNorVideo() {}
    std::string GetSDKName() const { return name(); }
};

class ADInit : public engine::Component {
public:
    void ClickAddAD();
    void ClickAddAwardAD();
};

class BannerTest : public engine::Component {};
class onEnableShowIntersect : public engine::Component {};

class analyticsStart : public engine::Component {
public:
    std::string EventName;
    void Read(engine::Fields& f) override;
};
