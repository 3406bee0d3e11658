/*
 * Runs the small dialogs and the task badge from opening to disappearance. On Awake a dialog finds
 * its children by path, binds their clicks to a handler and, where it has a "root", grows it in;
 * the handler then acts and destroys the dialog's own object. Texts are kept as Refs and locked
 * before use, so a missing one is skipped. Where closing_ exists it is set before the shrink
 * starts, since the buttons can still be clicked until the object goes. The settings, volume and
 * task dialogs also hold uiShow_ from opening until OnDestroy.
 */
#include "ui/dialogPanels.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/audioManager.h"
#include "core/timerManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Slider.h"
#include "services/ADManager.h"
#include "ui/DialogCommon.h"
#include "ui/homePanel.h"
#include "ui/otherInfo.h"
#include "ui/uiManager.h"

ENGINE_COMPONENT(messageShow, "messageShow");
ENGINE_COMPONENT(setingPanel, "setingPanel");
ENGINE_COMPONENT(voicePanel, "voicePanel");
ENGINE_COMPONENT(taskPanel, "taskPanel");
ENGINE_COMPONENT(aboutPanel, "aboutPanel");
ENGINE_COMPONENT(JSPanel, "JSPanel");
ENGINE_COMPONENT(updatasj, "updatasj");
ENGINE_COMPONENT(PJPanel, "PJPanel");

namespace tw = engine::tween;
using engine::Object;
using dialogCommon::BindClick;
using dialogCommon::PlayBtnSound;

namespace {
// Returns null when the panel, the child or its Text component is missing, and logs the path in
// each case, so a renamed template child shows up in the log. Callers put the result in a Ref and
// test it before use.
ui::Text* TextAt(Object* panel, const std::string& path) {
    Object* o = panel ? panel->FindChild(path) : nullptr;
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    if (!t) engine::Log::Info("面板上没有找到文本: " + path);
    return t;
}
void ShowInterstitial() {
    // Either the manager or its interstitial part may be absent; the ad is then skipped with a log
    // line and the caller carries on closing its panel.
    AD::ADManager* m = AD::ADManager::Instance.lock();
    if (AD::InterstitialScenes* i = m ? m->interstitial.lock() : nullptr) i->showInterstitialAd();
    else engine::Log::Info("插入视频还没准备好");
}
}  // namespace

// ------------------------------------------------------------------ message box

void messageShow::Awake() {
    root = object()->FindChild("root");
    title = TextAt(object(), "root/message1");
    message = TextAt(object(), "root/message");
    BindClick(object(), "root/ok", [this](Object*) { onOk(); });
    dialogCommon::GrowIn(root.lock());
}

// Needs the two texts that Awake looks up; before that the strings are dropped and just the
// callback is kept. A second call replaces the earlier callback without running it.
void messageShow::showMessage(const std::string& tatil, const std::string& text, std::function<void()> cb) {
    if (ui::Text* t = title.lock()) t->SetText(tatil);
    if (ui::Text* t = message.lock()) t->SetText(text);
    callBack = std::move(cb);
}

void messageShow::onOk() {
    // A second click during the 0.3 s shrink would otherwise play the sound again and start
    // another shrink.
    if (closing_) return;
    closing_ = true;
    PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.3f);
    // Moving the callback out and clearing the member leaves callBack empty while the callback
    // runs. The call comes right after the shrink is started, so a callback must not count on the
    // box being gone.
    auto cb = std::move(callBack);
    callBack = nullptr;
    if (cb) cb();
}

// ------------------------------------------------------------------ settings menu

void setingPanel::Awake() {
    // Matched by Lower in OnDestroy rather than in Click, so the hold also ends when something
    // else destroys the panel.
    uiShow_.Raise();
    for (const char* b : {"freeTip", "pjBtn", "storeBtn", "voiceBtn", "returnBtn", "goHomeBtn"})
        BindClick(object(), std::string("root/") + b, [this](Object* go) { Click(go); });
}

void setingPanel::OnDestroy() { uiShow_.Lower(); }

void setingPanel::Click(Object* go) {
    PlayBtnSound();
    // The name is the last part of the path bound in Awake, so a child renamed in the template
    // needs the same change in both lists. The clicked object belongs to this panel, hence Destroy
    // comes after the last comparison. A name without a branch only closes the panel.
    const std::string& n = go->name();
    if (n == "freeTip") GameManager::showSDPanel();
    else if (n == "pjBtn") GameManager::goPJPanel();
    else if (n == "storeBtn") GameManager::showStore();
    else if (n == "voiceBtn") GameManager::showVoicePanel();
    else if (n == "returnBtn") ShowInterstitial();
    else if (n == "goHomeBtn") GameManager::GetInstance()->goHome("office");
    Object::Destroy(object());
}

// ------------------------------------------------------------------ volumes

void voicePanel::Awake() {
    uiShow_.Raise();
    root = object()->FindChild("root");
    BindClick(object(), "root/close", [this](Object*) { close(); });
    audioManager* audio = audioManager::GetInstance();
    // The object's name picks the channel: "mainVoice" passes true to GetVolume and later to
    // SetVolume, "effectVoice" passes false. A missing slider is logged and the other one still
    // works.
    for (const char* path : {"root/mainVoice", "root/effectVoice"}) {
        Object* o = object()->FindChild(path);
        ui::Slider* s = o ? o->GetComponent<ui::Slider>() : nullptr;
        if (!s) {
            engine::Log::Info(std::string("音量面板缺少滑条: ") + path);
            continue;
        }
        // Loads the current volume without raising onValueChanged, so opening the panel does not
        // count as a change by the player.
        s->SetValueWithoutNotify(audio->GetVolume(o->name() == "mainVoice"));
        // The listener keeps a Ref instead of the raw pointer; once the slider object is gone, a
        // late change is dropped.
        engine::Ref<Object> so(o);
        s->onValueChanged().AddListener([this, so](float v) {
            if (Object* slider = so.lock()) onSliderChang(slider, v);
        });
    }
    dialogCommon::GrowIn(root.lock());
}

void voicePanel::OnDestroy() { uiShow_.Lower(); }

// Takes effect while the slider moves, so close has nothing left to apply and there is no way to
// cancel.
void voicePanel::onSliderChang(Object* slider, float value) {
    audioManager::GetInstance()->SetVolume(value, slider->name() == "mainVoice");
}

void voicePanel::close() {
    if (closing_) return;
    closing_ = true;
    PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.3f);
}

// ------------------------------------------------------------------ task list

void taskPanel::Awake() {
    root = object()->FindChild("root");
    BindClick(object(), "root/close", [this](Object*) { close(); });
    dialogCommon::GrowIn(root.lock());
}

// The hold starts here and not in Awake as in the settings and volume panels, so code that creates
// this panel cannot count on it right after Awake.
void taskPanel::Start() { uiShow_.Raise(); }

void taskPanel::OnDestroy() { uiShow_.Lower(); }

void taskPanel::close() {
    if (closing_) return;
    closing_ = true;
    PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
}

// ------------------------------------------------------------------ about

void aboutPanel::Read(engine::Fields& f) { f.Get("pageURL", pageURL); }

void aboutPanel::Awake() {
    root = object()->FindChild("root");
    for (const char* b : {"root/close", "root/btn", "root/rate", "root/info", "root/moreGame"})
        BindClick(object(), b, [this](Object* go) { Click(go); });
    dialogCommon::GrowIn(root.lock());
}

// There are two ways out: "close" shrinks the panel and calls show on the home panel without
// waiting for the shrink, while the other buttons act and destroy the object with no animation.
// Only the first leaves time for more clicks, so only it sets closing_.
void aboutPanel::Click(Object* go) {
    if (closing_) return;
    PlayBtnSound();
    const std::string& n = go->name();
    if (n == "close") {
        closing_ = true;
        dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
        if (auto* home = homePanel::instance.lock()) home->show();
        return;
    }
    // A name that matches no branch returns before Destroy, and the panel stays open.
    if (n == "btn") engine::App::OpenURL(pageURL);
    else if (n == "rate") GameManager::goToPJ();
    else if (n == "info" || n == "moreGame") GameManager::moGame();
    else return;
    Object::Destroy(object());
}

// ------------------------------------------------------------------ paged texts

void JSPanel::Awake() {
    root = object()->FindChild("root");
    Last_btn = BindClick(object(), "root/last", [this](Object* go) { Click(go); });
    Next_btn = BindClick(object(), "root/next", [this](Object* go) { Click(go); });
    BindClick(object(), "root/close", [this](Object* go) { Click(go); });
    biaoti = TextAt(object(), "root/biaoti");
    neirong = TextAt(object(), "root/neirong");
    // The title is the same on every page, so it is set once here and showPage leaves it alone.
    if (ui::Text* t = biaoti.lock()) t->SetText(otherInfo::getInfo(11));
    showPage();
    dialogCommon::GrowIn(root.lock());
}

void JSPanel::showPage() {
    // Page n shows text n + 5: page 1 reads text 6 and page 5 reads text 10. A sixth page would
    // read text 11, which is already the title.
    if (ui::Text* t = neirong.lock()) t->SetText(otherInfo::getInfo(nowPage + 5));
    if (Object* b = Last_btn.lock()) b->SetActive(nowPage != 1);
    // With pageCount 5, page 1 hides Last, page 5 hides Next and pages 2 to 4 show both.
    if (Object* b = Next_btn.lock()) b->SetActive(nowPage == 1 || nowPage != pageCount);
}

void JSPanel::Click(Object* go) {
    if (closing_) return;
    PlayBtnSound();
    const std::string& n = go->name();
    // The range tests sit in the conditions, so clicks keep nowPage within 1 to pageCount. A click
    // at either end matches no branch and merely redraws the same page.
    if (n == "last" && nowPage > 1) --nowPage;
    else if (n == "next" && nowPage < pageCount) ++nowPage;
    else if (n == "close") {
        closing_ = true;
        dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
        return;
    }
    showPage();
}

// ------------------------------------------------------------------ task badge

void updatasj::Start() {
    // Without a HUD or a task button the marking is skipped, but the timer below still removes the
    // badge. Nothing in this class switches the two children back afterwards.
    uiManager* hud = uiManager::instance.lock();
    if (Object* btn = hud ? hud->btn_task.lock() : nullptr) {
        if (Object* plain = btn->FindChild("1")) plain->SetActive(false);
        if (Object* updated = btn->FindChild("2")) updated->SetActive(true);
    }
    // The timer callback holds a Ref and not this, because the badge may be destroyed before the 3
    // s are over.
    engine::Ref<Object> self(object());
    timerId = timerManager::GetInstance()->addTimer(3.f, [self](int, const std::any&) {
        if (Object* o = self.lock())
            Object::Destroy(o);
        else
            engine::Log::Info("ERR");
    });
}

void updatasj::OnDestroy() {
    // An id of 0 means Start never set a timer. The manager is reached through instance with a
    // null test, so a badge that outlives it skips the cancel. This also runs when the timer
    // itself destroyed the badge.
    if (timerId != 0 && timerManager::instance) timerManager::instance->cancelTimer(timerId);
}

// ------------------------------------------------------------------ rating prompt

PJPanel::Texts PJPanel::TextsFor(int lang) {
    using L = engine::SystemLanguage;
    // The int is cast back to the engine's language type; a value without a case, even one that
    // names no language, gets the English texts.
    switch (static_cast<L>(lang)) {
        case L::ChineseSimplified:
        case L::Chinese:
            return {"感谢您下载我们的游戏", "诚恳的邀请给个评价", "已评价请忽略", "拒绝", "评价"};
        case L::ChineseTraditional:
            return {"感謝您下載我們的遊戲", "誠懇的邀請給個評價", "已評價請忽略", "拒絕", "評價"};
        case L::German:
            return {"Vielen Dank für das Herunterladen unserer Spiele", "Eine aufrichtige Einladung zu bewerten",
                    "Es wurde Ignorieren bewertet", "abschlagen", "bewerten"};
        case L::Russian:
            return {"Благодарим Вас за загрузку наших игр", "Искреннее приглашение оценить",
                    "Это было оценено Игнорируйте", "отказываться", "оценивать"};
        case L::French:
            return {"Merci de télécharger nos jeux", "Une invitation sincère à évaluer", "Il a été évalué Ignorer",
                    "refuser", "évaluer"};
        case L::Japanese:
            return {"私たちのゲームをダウンロードしていただき、ありがとうございます", "評価する誠実な招待状",
                    "無視することが評価されました", "断ります", "評価します"};
        case L::Korean:
            return {"우리의 게임을 다운로드 해 주셔서 감사합니다", "성실한 초대 평가할", "무시이 평가되었다", "거부",
                    "평가"};
        default:
            return {"Thank you for downloading our game", "Sincere invitation to an evaluation",
                    "Has been rated please ignore", "Refuse", "Evaluation"};
    }
}

void PJPanel::Read(engine::Fields& f) {
    f.GetComponentRef("tex1", tex1);
    f.GetComponentRef("tex2", tex2);
    f.GetComponentRef("btnText1", btnText1);
    f.GetComponentRef("btnText2", btnText2);
}

void PJPanel::Awake() {
    Texts t = TextsFor(static_cast<int>(engine::App::systemLanguage()));
    // The thanks and the invitation share one text object, separated by an empty line.
    if (ui::Text* x = tex1.lock()) x->SetText(t.first + "\n\n" + t.second);
    if (ui::Text* x = tex2.lock()) x->SetText(t.tex2);
    if (ui::Text* x = btnText1.lock()) x->SetText(t.btn1);
    if (ui::Text* x = btnText2.lock()) x->SetText(t.btn2);
    for (const char* b : {"bg/jujue", "bg/goto", "bg/close"})
        BindClick(object(), b, [this](Object* go) { Click(go); });
    // Only the end scale is given, so the template must store "bg" smaller for the growth to be
    // visible.
    if (Object* bg = object()->FindChild("bg")) tw::ScaleTo(engine::Ref<Object>(bg), engine::Vec3{1, 1, 1}, 0.5f);
}

void PJPanel::Click(Object* go) {
    PlayBtnSound();
    Object::Destroy(object());
    if (go->name() == "goto") GameManager::goToPJ();
}
