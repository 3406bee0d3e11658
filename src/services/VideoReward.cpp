/*
 * Hands out hints for watched videos and runs the panels that offer them. A click goes through
 * AskVideo to the ad manager's video scene along with a reward callback; the callbacks add hints
 * through GameManager, keep their counters in Prefs and refresh the widget or panel that is still
 * open. getTipScript holds its offer back with a countdown, adShowPanel shows the views left until
 * the next hint, and the remaining panels are short notices that close after a choice. Static
 * references lead to the live widgets, and an engine reset clears them together with the
 * view-count listeners.
 */
#include "services/VideoReward.h"

#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/EventInterface.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/ADManager.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(getTipScript, "getTipScript");
ENGINE_COMPONENT(adShowPanel, "adShowPanel");
ENGINE_COMPONENT(showADTip, "showADTip");
ENGINE_COMPONENT(adTip, "adTip");
ENGINE_COMPONENT(LookVedioPanel, "LookVedioPanel");
ENGINE_COMPONENT(NowShowADPanel, "NowShowADPanel");
ENGINE_COMPONENT(ADBase, "ADBase");
ENGINE_COMPONENT(ADInit, "ADInit");
ENGINE_COMPONENT(BannerTest, "BannerTest");
ENGINE_COMPONENT(onEnableShowIntersect, "onEnableShowIntersect");
ENGINE_COMPONENT(analyticsStart, "analyticsStart");

using engine::Log;
using engine::Object;
using engine::Prefs;
using engine::Ref;
namespace tw = engine::tween;

namespace {

[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] {
        EventHandler::GetCountUIEvent = GameManager::Listeners{};
        getTipScript::Instance = nullptr;
        adShowPanel::instance = nullptr;
        NowShowADPanel::instance = nullptr;
    });
    return true;
}();

// Asks the ad manager for a rewarded video; without one the request is dropped
// like a video that is not ready.
void AskVideo(std::function<void()> reward) {
    AD::ADManager* m = AD::ADManager::Instance.lock();
    AD::VidoeScenes* v = m ? m->vidoeScenes.lock() : nullptr;
    if (!v) {
        Log::Info("激励视频还没准备好");
        return;
    }
    v->showVideo(std::move(reward));
}

// getTipScript::click reads this total to decide whether the three-hint button still takes part.
void IncVideoCount() { Prefs::SetInt("videoCount", Prefs::GetInt("videoCount", 0) + 1); }

// A missing root, object or text component gives null and a log line, so SetTextAt can fill a
// panel that lacks some of its texts.
ui::Text* TextOf(Object* root, const std::string& path) {
    Object* o = root ? root->FindChild(path) : nullptr;
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    if (!t) Log::Info("面板上没有找到文本: " + path);
    return t;
}

void SetTextAt(Object* root, const std::string& path, const std::string& text) {
    if (ui::Text* t = TextOf(root, path)) t->SetText(text);
}

bool IsChinese(engine::SystemLanguage l) {
    return l == engine::SystemLanguage::Chinese || l == engine::SystemLanguage::ChineseSimplified ||
           l == engine::SystemLanguage::ChineseTraditional;
}

// Four texts by system language: Chinese, Japanese, anything else.
std::string ByLanguage(const char* zh, const char* ja, const char* other) {
    const auto l = engine::App::systemLanguage();
    if (IsChinese(l)) return zh;
    if (l == engine::SystemLanguage::Japanese) return ja;
    return other;
}

}  // namespace

// ------------------------------------------------------------------ reward handlers

void VideoReward::reward3tip() {
    GameManager::ChangeTipsCount(3);
    IncVideoCount();
    // The widget may have gone while the video played, so the lock can fail; the hints above are
    // added either way.
    if (getTipScript* w = getTipScript::Instance.lock()) w->reStart();
}

void VideoReward::helpPanelReward() {
    IncVideoCount();
    // The reward falls by one per video down to one. From the default of 3, successive calls add
    // 3, 2, 1 and then 1 each time, because a lower value is stored only while n is above 1.
    const int n = Prefs::GetInt("helpPanelTipCount", 3);
    GameManager::ChangeTipsCount(n);
    if (n > 1) Prefs::SetInt("helpPanelTipCount", n - 1);
}

void VideoReward::RewardCountTip() {
    const int v = Prefs::GetInt("cur_lookTimes", 0);
    Prefs::SetInt("cur_lookTimes", v - 1);
    // Two videos earn one hint. A stored 2 becomes 1; the next call finds v at 1, adds the hint
    // and puts the counter back to 2. The event is raised last, so that adShowPanel reads the
    // final value and never the 0 in between.
    if (v <= 1) {
        GameManager::ChangeTipsCount(1);
        Prefs::SetInt("cur_lookTimes", 2);
    }
    EventHandler::CallGetCountUIEvent();
}

void VideoReward::reward() {
    GameManager::ChangeTipsCount(1);
    IncVideoCount();
}

void EventHandler::CallGetCountUIEvent() {
    if (GetCountUIEvent.size() > 0) GetCountUIEvent.Invoke();
}

// ------------------------------------------------------------------ free-hint widget

void getTipScript::Read(engine::Fields& f) {
    f.GetRef("getTip", getTip);
    f.GetRef("get3Tips", get3Tips);
    f.GetComponentRef("timeText", timeText);
    f.Get("getTipTime", getTipTime);
}

void getTipScript::Start() {
    Instance = this;
    Ref<getTipScript> self(this);
    for (const Ref<Object>* b : {&getTip, &get3Tips}) {
        if (Object* o = b->lock()) {
            NewEventInterface::AddOnEvent(o, [self](Object* go) {
                if (auto* me = self.lock()) me->click(go);
            });
        } else {
            Log::Error("getTipScript: 按钮没有设置");
        }
    }
    // TickRoutine saves the remaining seconds at each step, so the countdown goes on where it
    // stopped when the widget is made again. getTipTime is used only when nothing is stored.
    nowTime = Prefs::GetInt("tipTime", getTipTime);
    StartRoutine();
}

// Minutes are not padded but seconds are: 65 gives "1:05" and 600 gives "10:00".
std::string getTipScript::FormatTime(int seconds) {
    const int m = seconds / 60, s = seconds % 60;
    return std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string getTipScript::FreeLabel() { return ByLanguage("免费提示+1", "無料ヒント+1", "Free Tips+1"); }

// A pending tick is stopped first, since two chains running together would count down at double
// speed.
void getTipScript::StartRoutine() {
    StopAllRoutines();
    TickRoutine();
}

// One step of the countdown, which schedules the next a second later. From nowTime 2 the steps
// show 0:01 and 0:00, and the third shows the free label and sets canGetTip. That step schedules
// nothing, so the chain ends there.
void getTipScript::TickRoutine() {
    if (canGetTip) return;
    if (nowTime <= 0) {
        if (ui::Text* t = timeText.lock()) t->SetText(FreeLabel());
        Play3TipsAnim(true);
        canGetTip = true;
    } else {
        --nowTime;
        if (ui::Text* t = timeText.lock()) t->SetText(FormatTime(nowTime));
    }
    Prefs::SetInt("tipTime", nowTime);
    // Once ready the routine is over; a click in the next second must not find
    // it still running and make the buttons live again.
    if (canGetTip) return;
    Ref<getTipScript> self(this);
    After(1.f, [self] {
        if (auto* me = self.lock()) me->TickRoutine();
    });
}

// The 3-hint button pops in when the countdown ends and shrinks away after a click.
void getTipScript::Play3TipsAnim(bool forward) {
    Object* b = get3Tips.lock();
    if (!b) return;
    if (forward) {
        // Set to zero first, so that the button pops in even if it stood at full size.
        b->SetLocalScale({0, 0, 1});
        tw::ScaleTo(Ref<Object>(b), engine::Vec3{1, 1, 1}, 0.3f)->SetEase(tw::Ease::OutBack);
    } else {
        tw::ScaleTo(Ref<Object>(b), engine::Vec3{0, 0, 1}, 0.3f)->SetEase(tw::Ease::InBack);
    }
}

void getTipScript::click(Object* btn) {
    if (!canGetTip) return;
    // Cleared before a video is asked for, so a second press cannot ask for another. The countdown
    // begins again in reStart, which both reward callbacks call.
    canGetTip = false;
    const bool few = Prefs::GetInt("videoCount", 0) <= kMax3TipVideos;
    if (few) Play3TipsAnim(false);
    Log::Info(std::string("getTipScript: ") + (btn ? btn->name() : "?"));
    if (btn && btn == getTip.lock()) {
        Ref<getTipScript> self(this);
        // The callback may run after the widget is gone. The hint is granted regardless, and only
        // the restart depends on the lock.
        AskVideo([self] {
            Log::Info("获得次数");
            GameManager::ChangeTipsCount(1);
            if (auto* me = self.lock()) me->reStart();
        });
    } else if (btn && btn == get3Tips.lock() && few) {
        AskVideo(&VideoReward::reward3tip);
        Log::Info("展示广告：showVideo");
    }
}

// Expects canGetTip to be false, as click leaves it. While it is set, TickRoutine returns at once
// and the countdown would not move.
void getTipScript::reStart() {
    nowTime = getTipTime;
    StartRoutine();
}

// ------------------------------------------------------------------ watch-video panel

void adShowPanel::Read(engine::Fields& f) {
    f.GetComponentRef("myGold", myGold);
    f.GetComponentRef("timesText", timesText);
    f.GetRef("lookVedioBtn", lookVedioBtn);
    f.GetRef("pjBtn", pjBtn);
    f.GetRef("storeBtn", storeBtn);
    f.GetRef("close", close);
}

void adShowPanel::Start() {
    // Paired with the Lower in OnDestroy; a change to one needs the same change to the other.
    uiShow_.Raise();
    cur_lookTimes = Prefs::GetInt("cur_lookTimes", 2);
    instance = this;
    dialogCommon::EnsureTables();
    Ref<adShowPanel> self(this);
    for (const Ref<Object>* b : {&lookVedioBtn, &pjBtn, &storeBtn, &close}) {
        if (Object* o = b->lock()) {
            NewEventInterface::AddOnEvent(o, [self](Object* go) {
                if (auto* me = self.lock()) me->Click(go);
            });
        } else {
            Log::Error("adShowPanel: 按钮没有设置");
        }
    }
    // This listener stays while the panel is disabled and goes in OnDestroy, unlike the view-count
    // listener, which follows OnEnable and OnDisable.
    goldToken_ = GameManager::AddEvent_gold([self] {
        if (auto* me = self.lock()) me->upDataGold();
    });
    upDataGold();
    upDataTimes(cur_lookTimes);
    started_ = true;
}

void adShowPanel::OnEnable() {
    // A non-zero token means the listener is already in place, so enabling again does not add a
    // second one. OnDisable removes it and sets the token back to 0.
    if (countToken_) return;
    Ref<adShowPanel> self(this);
    countToken_ = EventHandler::GetCountUIEvent.Add([self] {
        if (auto* me = self.lock()) me->upDataTimes(Prefs::GetInt("cur_lookTimes", 0));
    });
}

void adShowPanel::OnDisable() {
    EventHandler::GetCountUIEvent.Remove(countToken_);
    countToken_ = 0;
}

void adShowPanel::OnDestroy() {
    uiShow_.Lower();
    GameManager::DeleEvent_gold(goldToken_);
    goldToken_ = 0;
    // A newer panel may have taken over instance by now, so it is cleared only while it still
    // points here.
    if (instance.lock() == this) instance = nullptr;
}

void adShowPanel::upDataGold() {
    if (ui::Text* t = myGold.lock()) t->SetText(std::to_string(GameManager::getGoldCount()));
}

void adShowPanel::upDataTimes(int times) {
    cur_lookTimes = times;
    if (ui::Text* t = timesText.lock())
        t->SetText(otherInfo::getInfo(337) + std::to_string(times) + otherInfo::getInfo(338));
}

void adShowPanel::Click(Object* btn) {
    dialogCommon::PlayBtnSound();
    if (!btn) return;
    if (btn == lookVedioBtn.lock()) {
        // The panel stays open, so the reward's event can update the count in place. The store and
        // close buttons are the ones that destroy it.
        AskVideo(&VideoReward::RewardCountTip);
    } else if (btn == pjBtn.lock()) {
        GameManager::goPJPanel();
    } else if (btn == storeBtn.lock()) {
        GameManager::showStore();
        closePanel();
    } else if (btn == close.lock()) {
        closePanel();
    }
}

void adShowPanel::addGoldByLook(int gold) { GameManager::setGoldCount(gold); }

void adShowPanel::closePanel() { Object::Destroy(object()); }

std::string adShowPanel::notReadyText() {
    return ByLanguage("视频还没准备好，请稍后再试", "動画の準備ができていません。後でお試しください", "The video is not ready, try again later");
}
std::string adShowPanel::noTimesText() {
    return ByLanguage("今天的观看次数已用完", "今日の視聴回数は終わりました", "No views left today");
}
std::string adShowPanel::lookBtnText() { return ByLanguage("观看视频", "動画を見る", "Watch video"); }
std::string adShowPanel::lookBtnText2() { return ByLanguage("再看一次", "もう一度見る", "Watch again"); }

// ------------------------------------------------------------------ ad notice

void showADTip::Start() {
    // The flag lets the notice appear once for as long as Prefs keeps it. It is not written when
    // the parent is missing, so a later start tries again.
    if (Prefs::GetInt("showADTip", 0) != 0) return;
    Object* parent = Object::Find("Canvas_ui/Root");
    if (!parent) {
        Log::Error("showADTip: 没有找到 Canvas_ui/Root");
        return;
    }
    // Shared panels all take the name "PanelManager"; this one keeps its own so
    // that it never hides the panel a player or script is looking for by path.
    if (Object* tip = PanelManager::LoadOther("Prefabs/public/adTip", parent)) tip->SetName("adTip");
    Prefs::SetInt("showADTip", 1);
}

void adTip::Awake() {
    dialogCommon::EnsureTables();
    root = object()->FindChild("root");
    dialogCommon::GrowIn(root.lock());
    SetTextAt(object(), "root/message1", otherInfo::getInfo(37));
    SetTextAt(object(), "root/ok/Text", otherInfo::getInfo(11));
    for (const char* b : {"root/close", "root/ok"}) dialogCommon::BindClick(object(), b, [this](Object*) { Close(); });
}

void adTip::showMessage(const std::string& title, const std::string& message) {
    // Replaces the default text that Awake put there.
    SetTextAt(object(), "root/message1", title);
    SetTextAt(object(), "root/message", message);
}

void adTip::Close() {
    // Both buttons lead here and the panel lives on while it shrinks, so the flag keeps a second
    // press from starting another shrink.
    if (closing_) return;
    closing_ = true;
    dialogCommon::PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.3f);
}

// ------------------------------------------------------------------ free-hint offer

void LookVedioPanel::Awake() {
    dialogCommon::EnsureTables();
    Object* self = object();
    lookVedio = self->FindChild("root/LookVedio");
    pjBtn = self->FindChild("root/pjBtn");
    root = self->FindChild("root");
    closeBtn = self->FindChild("root/close");
    dialogCommon::GrowIn(root.lock());
    SetTextAt(self, "root/biaoti", otherInfo::getInfo(1));
    SetTextAt(self, "root/neirong1", otherInfo::getInfo(2));
    SetTextAt(self, "root/neirong2", otherInfo::getInfo(3));
    SetTextAt(self, "root/neirong3", otherInfo::getInfo(4));
    SetTextAt(self, "root/LookVedio/Text", otherInfo::getInfo(5));
    SetTextAt(self, "root/pjBtn/Text", otherInfo::getInfo(6));
    Ref<LookVedioPanel> me(this);
    // Clicks of the three buttons below arrive as this message, with the pressed object inside the
    // std::any. The pointer form of any_cast gives null for another type, so such a message is
    // ignored instead of throwing.
    OnMessage("onClick", [me](const std::any& a) {
        auto* p = me.lock();
        auto* const* go = std::any_cast<Object*>(&a);
        if (p && go) p->onClick(*go);
    });
    if (Object* o = lookVedio.lock()) EventInterface::AddOnEvent(o, self, "onClick", "ButtononClick");
    if (Object* o = pjBtn.lock()) EventInterface::AddOnEvent(o, self, "onClick", "ButtononClick");
    if (Object* o = closeBtn.lock()) EventInterface::AddOnEvent(o, self, "onClick", "onClick");
    auto setInteractable = [](Object* o, bool on) {
        if (auto* s = o ? o->GetComponent<ui::Selectable>() : nullptr) s->SetInteractable(on);
    };
    // onClick stores 1 under lookVedio or hasPJ, so a button that was used once is disabled
    // whenever the panel opens again.
    setInteractable(lookVedio.lock(), Prefs::GetInt("lookVedio", 0) != 1);
    setInteractable(pjBtn.lock(), Prefs::GetInt("hasPJ", 0) != 1);
}

void LookVedioPanel::onClick(Object* btn) {
    if (closing_) return;
    dialogCommon::PlayBtnSound();
    if (btn && btn == lookVedio.lock()) {
        Prefs::SetInt("lookVedio", 1);
    } else if (btn && btn == pjBtn.lock()) {
        GameManager::goToPJ();
        Prefs::SetInt("hasPJ", 1);
    }
    // Reached from whichever button was pressed, the close button included. Further clicks during
    // the 0.4 s shrink are dropped by the test at the top.
    closing_ = true;
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
}

// ------------------------------------------------------------------ watch-or-continue notice

void NowShowADPanel::Awake() {
    instance = this;
    uiShow_.Raise();
    dialogCommon::EnsureTables();
    Object* self = object();
    root = self->FindChild("root");
    Object* r = root.lock();
    // Without a root both buttons stay null, and the loop below passes over them.
    lookBtn = r ? r->FindChild("lookBtn") : nullptr;
    goOnGameBtn = r ? r->FindChild("goOnGameBtn") : nullptr;
    Ref<NowShowADPanel> me(this);
    for (const Ref<Object>* b : {&lookBtn, &goOnGameBtn}) {
        if (Object* o = b->lock()) {
            NewEventInterface::AddOnEvent(o, [me](Object* go) {
                if (auto* p = me.lock()) p->Click(go);
            });
        }
    }
    SetTextAt(r, "taitl", otherInfo::getInfo(119));
    SetTextAt(r, "miaoshu", otherInfo::getInfo(120));
    SetTextAt(r, "121", otherInfo::getInfo(121));
    if (Object* go = goOnGameBtn.lock()) go->SetActive(GameManager::showGoToGameBtn);
    // Flipped after use, so the continue button alternates from one panel to the next: shown now,
    // hidden next time. Flipping before SetActive would reverse what this panel shows.
    GameManager::showGoToGameBtn = !GameManager::showGoToGameBtn;
}

void NowShowADPanel::OnDestroy() {
    uiShow_.Lower();
    if (instance.lock() == this) instance = nullptr;
}

void NowShowADPanel::Click(Object* btn) {
    dialogCommon::PlayBtnSound();
    if (btn && btn == lookBtn.lock()) {
        if (!CB) return;
        // The call runs on a copy, so a callback that assigns a new CB does not replace the
        // function while it is running.
        auto cb = CB;
        cb();
        Object::Destroy(object());
    } else if (btn && btn == goOnGameBtn.lock()) {
        Object::Destroy(object());
    }
}

// ------------------------------------------------------------------ empty hooks

void ADInit::ClickAddAD() { Log::Info("加载插屏广告"); }
void ADInit::ClickAddAwardAD() { Log::Info("加载奖励广告"); }

void analyticsStart::Read(engine::Fields& f) { f.Get("EventName", EventName); }
