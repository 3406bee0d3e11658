/*
 * Runs two dialogue panels that type out a talk line by line and call back when it is over. In
 * both, showTalk stores the callback and copies the lines, showTalkText types the line at
 * taskIndex, and Click moves the index on or ends the talk. The end goes through endTalk, whose
 * fade leads to close, where the callback runs and the object is destroyed. Typing and tap
 * handling are shared helpers; deferred steps hold a Ref to the panel and do nothing once it is
 * gone.
 */
#include "ui/readMessagePanel.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/EventInterface.h"
#include "core/PanelManager.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/UiTweens.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"
#include "ui/talkInfos.h"

ENGINE_COMPONENT(readMessagePanel, "readMessagePanel");
ENGINE_COMPONENT(readMessagePanel_old, "readMessagePanel_old");

namespace tw = engine::tween;
using engine::Object;

namespace {
// Gives an empty Ref when the root, the path or the component is missing, so the callers test the
// Ref instead of each lookup.
template <class T>
engine::Ref<T> ComponentAt(Object* root, const std::string& path) {
    Object* o = root ? root->FindChild(path) : nullptr;
    return engine::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}

// Types text into line over seconds, replacing the line being typed; the next
// button hides meanwhile and comes up when the typing ends, however it ends,
// while mayShowNext says so.
void TypeLine(tw::TweenPtr& ter, const engine::Ref<ui::Text>& line, const engine::Ref<Object>& nextBtn,
              const std::string& text, float seconds, std::function<bool()> mayShowNext) {
    if (Object* next = nextBtn.lock()) next->SetActive(false);
    if (ter) ter->Kill(false);
    ter.reset();
    ui::Text* t = line.lock();
    if (!t) return;
    t->SetText("");
    t->richText = true;
    // The button is tied to the kill and not to completion, so a line cut short by a tap also
    // brings it back. The Ref is captured by value because the button may be destroyed while the
    // text is still typing.
    ter = tw::TypeText(t, text, seconds)->SetEase(tw::Ease::Linear)->OnKill([nextBtn, mayShowNext] {
        if (!mayShowNext()) return;
        if (Object* next = nextBtn.lock()) next->SetActive(true);
    });
}

// The taps both talk panels share: "return" closes the top panel of the stack,
// "next" and "pass" hide themselves and go on or end, the tap area finishes typing.
void TalkTap(Object* go, const tw::TweenPtr& ter, const std::function<void()>& next, const std::function<void()>& end) {
    // The sound plays for any tapped object, even one whose name matches no branch below. The
    // object must not be null; both Click methods check that first.
    dialogCommon::PlayBtnSound();
    const std::string& n = go->name();
    if (n == "return") {
        PanelManager::lastPanel(false, false);
    } else if (n == "next") {
        // Hiding the button before going on keeps a second tap from skipping a line; TypeLine
        // shows it again when the new line has ended.
        go->SetActive(false);
        next();
    } else if (n == "pass") {
        go->SetActive(false);
        end();
    } else if (n == "quickOverTalkClick") {
        // Only ends the typing: the index stays, and the player still has to tap "next".
        if (ter) ter->Kill(true);
    }
}
}  // namespace

void readMessagePanel::Read(engine::Fields& f) { f.Get("speed", speed); }

void readMessagePanel::Awake() {
    instance = this;
    init();
}

void readMessagePanel::OnDestroy() {
    // A talk may still be waiting for its start delay. The manager is checked because it can be
    // gone before this panel.
    if (startTimerID != 0 && timerManager::instance) timerManager::instance->cancelTimer(startTimerID);
    startTimerID = 0;
    // A newer panel may have taken the slot already, and its reference must survive this one's
    // destruction.
    if (instance == this) instance.reset();
}

void readMessagePanel::init() {
    // Reached from both Awake and showTalk; the flag lets showTalk work whichever comes first and
    // keeps the clicks from being bound twice.
    if (isinit) return;
    isinit = true;
    Object* root = object();
    talk = root->FindChild("info");
    talkImage = ComponentAt<ui::Image>(root, "info");
    talkText = ComponentAt<ui::Text>(root, "info/Text");
    nameImage = ComponentAt<ui::Image>(root, "info/Image");
    pbjRoot = root->FindChild("info/pbj");
    pbaiText = ComponentAt<ui::Text>(root, "info/pbj");
    nextBtn = root->FindChild("next");
    nextText = ComponentAt<ui::Text>(root, "next/Text");
    passBtn = root->FindChild("pass");
    passText = ComponentAt<ui::Text>(root, "pass/Text");
    quickOverTalkClick = root->FindChild("quickOverTalkClick");
    return_btn = root->FindChild("return");
    OtherTalkRoot = root->FindChild("OtherTalkRoot");
    if (!talk || !talkText) engine::Log::Error("对话面板缺少 info 或 info/Text");
    for (const char* name : {"return", "quickOverTalkClick", "next", "pass"})
        dialogCommon::BindClick(root, name, [this](Object* go) { Click(go); });
}

void readMessagePanel::showTalk(int id, talkOverCallback CB) {
    engine::Log::Info("44");
    engine::Log::Info("55");
    callB = std::move(CB);
    init();
    timerManager* timers = timerManager::GetInstance();
    // A second call during the delay replaces the first: its timer is cancelled and the callback
    // above is already overwritten, so only the latest caller hears of the end.
    if (startTimerID != 0) timers->cancelTimer(startTimerID);
    engine::Ref<readMessagePanel> self(this);
    startTimerID = timers->addTimer(0.5f, [self, id](int, const std::any&) {
        readMessagePanel* p = self.lock();
        if (!p) return;
        // The timer has fired, so its id is forgotten and neither OnDestroy nor a later showTalk
        // cancels a spent one.
        p->startTimerID = 0;
        dialogCommon::EnsureTables();
        auto lines = talkInfos::getTalkList(id);
        // The panel keeps its own copy of the lines; an unknown talk gives an empty list and takes
        // the early end below.
        p->talkList = lines ? *lines : std::vector<std::string>{};
        p->taskIndex = 0;
        if (p->talkList.empty()) {
            // Nothing to show: the talk is over before it began.
            engine::Log::Info("对话没有内容，直接结束: " + std::to_string(id));
            p->startShow = true;
            p->endTalk();
            return;
        }
        if (ui::Text* t = p->nextText.lock()) {
            // Typing ">>>" back and forth without end makes the prompt on the next button pulse.
            t->SetText("");
            p->blink_ = tw::TypeText(t, ">>>", 0.5f)->SetEase(tw::Ease::Linear)->SetLoops(-1, tw::LoopType::Yoyo);
        }
        if (Object* box = p->talk.lock()) box->SetActive(true);
        if (ui::Image* bg = p->talkImage.lock()) {
            // The first line starts when the background's colour is set; without a background
            // image it starts directly.
            tw::ColorTo(bg, engine::Color{1, 1, 1, 1}, 0)->SetEase(tw::Ease::Linear)->OnComplete([self] {
                if (readMessagePanel* q = self.lock()) q->showTalkText();
            });
        } else {
            p->showTalkText();
        }
        p->startShow = true;
    });
}

// "3-1|Hello|x" gives speaker 3 and "Hello": the id stops at the first '-', the text at the second
// bar. "Hello" with no bar is all text with speaker -1.
void readMessagePanel::SplitLine(const std::string& line, int& speaker, std::string& text) {
    speaker = -1;
    size_t bar = line.find('|');
    if (bar == std::string::npos) {
        text = line;
        return;
    }
    std::string head = line.substr(0, bar);
    std::string idText = head.substr(0, head.find('-'));
    int v = 0;
    auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), v);
    // The number must use up the whole id, so "3a|Hi" leaves the speaker at -1 instead of reading
    // 3. The text is still shown.
    if (ec == std::errc() && end == idText.data() + idText.size() && !idText.empty()) speaker = v;
    size_t second = line.find('|', bar + 1);
    text = line.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1);
}

void readMessagePanel::showTalkText() {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(talkList.size())) return;
    int speaker = -1;
    std::string text;
    SplitLine(talkList[taskIndex], speaker, text);
    if (speaker < 0) engine::Log::Info("对话行没有说话人: " + talkList[taskIndex]);

    // Speaker names sit in the UI text table at the id plus 100, so speaker 3 reads row 103. A
    // line without a speaker clears the label left by the previous one.
    if (ui::Text* name = pbaiText.lock()) name->SetText(speaker >= 0 ? otherInfo::getInfo(speaker + 100) : "");

    if (Object* portraits = OtherTalkRoot.lock()) {
        const std::string key = std::to_string(speaker);
        Object* shown = nullptr;
        for (Object* c : portraits->Children()) {
            // A child being destroyed can still be listed; reusing it would show a portrait that
            // is about to vanish.
            if (c->destroying()) continue;
            c->SetActive(false);
            if (!shown && c->name() == key) shown = c;
        }
        if (shown) {
            shown->SetActive(true);
        } else if (speaker >= 0 && engine::Resources::TemplateExists("avatar/" + key)) {
            if (Object* made = engine::Resources::Instantiate("avatar/" + key, portraits)) {
                // Named after the speaker so that the loop above finds it on that speaker's next
                // line and no second copy is made.
                made->SetName(key);
                made->SetLocalPosition({0, 0, 0});
            }
        }
    }

    engine::Ref<readMessagePanel> self(this);
    TypeLine(ter, talkText, nextBtn, text, dialogCommon::TypingSeconds(text, speed),
             [self] { return self && instance; });
}

void readMessagePanel::Click(Object* go) {
    // Taps do nothing until the delayed start has loaded the lines.
    if (!startShow || !go) return;
    TalkTap(
        go, ter,
        [this] {
            // With two lines, the first tap moves the index to 1 and shows the second line; the
            // next makes it 2, which is past the end, and the talk ends.
            ++taskIndex;
            if (ui::Text* t = talkText.lock()) t->SetText("");
            if (ui::Text* t = pbaiText.lock()) t->SetText("");
            if (taskIndex < static_cast<int>(talkList.size())) showTalkText();
            else endTalk();
        },
        [this] { endTalk(); });
}

// The close waits for the name plate's colour change, or for the next frame when there is no
// plate. It may be requested more than once, since close acts only the first time.
void readMessagePanel::endTalk() {
    engine::Ref<readMessagePanel> self(this);
    auto done = [self] {
        if (readMessagePanel* p = self.lock()) p->close();
    };
    if (ui::Image* plate = nameImage.lock())
        tw::ColorTo(plate, engine::Color{1, 1, 1, 0}, 0)->SetEase(tw::Ease::Linear)->OnComplete(done);
    else
        NextFrame(done);
}

void readMessagePanel::close() {
    if (closed_) return;
    closed_ = true;
    // Members are still used after this call, so the order relies on the engine removing the
    // object later and not at once.
    Object::Destroy(object());
    // Taken out first: the callback may start the next talk, which closes panels.
    talkOverCallback cb = std::move(callB);
    callB = nullptr;
    if (cb) cb();
}

// ------------------------------------------------------------------ older panel

void readMessagePanel_old::Read(engine::Fields& f) { f.Get("speed", speed); }

// The pointer form of any_cast gives null for a payload of another type, so such a message is
// ignored instead of throwing.
void readMessagePanel_old::Awake() {
    OnMessage("Click", [this](const std::any& a) {
        if (auto* go = std::any_cast<Object*>(&a)) Click(*go);
    });
    init();
}

void readMessagePanel_old::init() {
    if (isinit) return;
    isinit = true;
    Object* root = object();
    talk = root->FindChild("info");
    talkImage = ComponentAt<ui::Image>(root, "info");
    talkText = ComponentAt<ui::Text>(root, "info/Text");
    pbjRoot = root->FindChild("info/pbj");
    pbaiText = ComponentAt<ui::Text>(root, "info/pbj");
    nextBtn = root->FindChild("next");
    nextText = ComponentAt<ui::Text>(root, "next/Text");
    passBtn = root->FindChild("pass");
    quickOverTalkClick = root->FindChild("quickOverTalkClick");
    return_btn = root->FindChild("return");
    avatar = root->FindChild("avatar");
    other = root->FindChild("other");
    if (!talk || !talkText) engine::Log::Error("对话面板缺少 info 或 info/Text: " + root->Path());
    // The label holds table row 7 until showTalkText writes a speaker's name over it.
    if (ui::Text* name = pbaiText.lock()) name->SetText(otherInfo::getInfo(7));
    for (const char* name : {"return", "quickOverTalkClick", "next", "pass"}) {
        if (Object* b = root->FindChild(name))
            EventInterface::AddOnEvent(b, root, "Click", "onClick");
        else
            engine::Log::Info("面板上没有找到按钮: " + std::string(name));
    }
}

// At 0.05 s a unit, 35 units with a colour tag take (35 - 15) x 0.05 = 1 s. The deduction is made
// once, however many tags there are, and the clamp keeps a very short tagged text from giving a
// negative time.
float readMessagePanel_old::TypingSeconds(const std::string& text, float speed) {
    int units = tw::Utf16Length(text);
    if (text.find("<color=#") != std::string::npos) units -= 15;
    return speed * static_cast<float>(std::max(units, 0));
}

std::string readMessagePanel_old::SpeakerName(int speaker) {
    // Number 3 has no entry because showTalkText hides the label for that speaker.
    static const std::map<int, std::string> kNames = {
        {1, "神秘人:"}, {2, "波尼:"},   {4, "科尔:"},   {5, "海伦:"},   {6, "酒保:"},
        {7, "法尔曼:"}, {8, "罗德尼:"}, {9, "希诺:"},   {10, "赌徒:"},  {11, "坏人:"},
        {12, "兰德里:"}, {13, "醉汉:"}, {14, "怪老头:"}};
    auto it = kNames.find(speaker);
    return it == kNames.end() ? std::string() : it->second;
}

void readMessagePanel_old::showTalk(int id, talkOverCallback CB) {
    callB = std::move(CB);
    init();
    dialogCommon::EnsureTables();
    auto lines = talkInfos::getTalkList(id);
    talkList = lines ? *lines : std::vector<std::string>{};
    taskIndex = 0;
    // Even an empty talk leaves through endTalk, so its callback comes after the closing fade and
    // not inside this call.
    if (talkList.empty()) {
        engine::Log::Info("对话没有内容，直接结束: " + std::to_string(id));
        endTalk();
        return;
    }
    if (Object* box = talk.lock()) box->SetActive(true);
    engine::Ref<readMessagePanel_old> self(this);
    if (ui::Image* bg = talkImage.lock()) {
        tw::ColorTo(bg, engine::Color{1, 1, 1, 1}, 0.5f)->SetEase(tw::Ease::Linear)->OnComplete([self] {
            if (readMessagePanel_old* p = self.lock()) p->showTalkText();
        });
    } else {
        showTalkText();
    }
}

void readMessagePanel_old::showTalkText() {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(talkList.size())) return;
    const std::string& line = talkList[taskIndex];
    size_t bar = line.find('|');
    int speaker = -1;
    // Only the first bar splits here: "5|Hi|x" shows "Hi|x", whereas SplitLine would show "Hi".
    std::string text = bar == std::string::npos ? line : line.substr(bar + 1);
    if (bar != std::string::npos) {
        auto [end, ec] = std::from_chars(line.data(), line.data() + bar, speaker);
        // from_chars has already stored 5 for "5-1|Hi" when it stops at the '-', so the value must
        // be put back to -1.
        if (ec != std::errc() || end != line.data() + bar) speaker = -1;
    }
    if (speaker < 0) engine::Log::Info("对话行没有说话人: " + line);

    // The player's line brings the portrait in to x = -430, sends an active other portrait out to
    // 1000 and hides the name label. The other branch only restores and fills the label; it moves
    // no portrait.
    if (speaker == 3) {
        if (avatar) tw::MoveLocalX(avatar, -430, 0.5f);
        if (Object* o = other.lock(); o && o->activeSelf()) tw::MoveLocalX(other, 1000, 0.5f);
        if (Object* n = pbjRoot.lock()) n->SetActive(false);
    } else {
        if (Object* n = pbjRoot.lock()) n->SetActive(true);
        if (ui::Text* name = pbaiText.lock()) name->SetText(SpeakerName(speaker));
    }

    engine::Ref<readMessagePanel_old> self(this);
    TypeLine(ter, talkText, nextBtn, text, TypingSeconds(text, speed), [self] { return static_cast<bool>(self); });
}

void readMessagePanel_old::Click(Object* go) {
    // Once the talk is ending, taps are dropped, so the index and the typing stay as they are
    // during the fade.
    if (!go || ending_) return;
    TalkTap(
        go, ter,
        [this] {
            ++taskIndex;
            if (ui::Text* t = talkText.lock()) t->SetText("");
            if (taskIndex < static_cast<int>(talkList.size())) showTalkText();
            else endTalk();
        },
        [this] { endTalk(); });
}

void readMessagePanel_old::endTalk() {
    if (ending_) return;
    // Set before the animations so that a repeated call cannot start the slides and the fade
    // again.
    ending_ = true;
    if (avatar) tw::MoveLocalX(avatar, -1000, 0.5f);
    if (other) tw::MoveLocalX(other, 1000, 0.5f);
    engine::Ref<readMessagePanel_old> self(this);
    auto done = [self] {
        if (readMessagePanel_old* p = self.lock()) p->close();
    };
    // Closing follows this 0.3 s fade, not the 0.5 s slides above; without a background it happens
    // on the next frame.
    if (ui::Image* bg = talkImage.lock())
        tw::ColorTo(bg, engine::Color{1, 1, 1, 0}, 0.3f)->SetEase(tw::Ease::Linear)->OnComplete(done);
    else
        NextFrame(done);
}

void readMessagePanel_old::close() {
    if (closed_) return;
    // Set before the callback, so a close called from inside it returns at once.
    closed_ = true;
    talkOverCallback cb = std::move(callB);
    callB = nullptr;
    // Here the callback runs before the object is destroyed, the reverse of the newer panel, so it
    // can still find this panel in the scene.
    if (cb) cb();
    Object::Destroy(object());
}
