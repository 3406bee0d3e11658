#include "ui/readMessagePanel.h"

#include <charconv>

#include "core/PanelManager.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/UiTweens.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"
#include "ui/talkInfos.h"

ENGINE_COMPONENT(readMessagePanel, "readMessagePanel");

namespace tw = engine::tween;
using engine::Object;

namespace {
template <class T>
engine::Ref<T> ComponentAt(Object* root, const std::string& path) {
    Object* o = root ? root->FindChild(path) : nullptr;
    return engine::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}
}  // namespace

void readMessagePanel::Read(engine::Fields& f) { f.Get("speed", speed); }

void readMessagePanel::Awake() {
    instance = this;
    init();
}

void readMessagePanel::OnDestroy() {
    if (startTimerID != 0 && timerManager::instance) timerManager::instance->cancelTimer(startTimerID);
    startTimerID = 0;
    if (instance == this) instance.reset();
}

void readMessagePanel::init() {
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
    if (startTimerID != 0) timers->cancelTimer(startTimerID);
    engine::Ref<readMessagePanel> self(this);
    startTimerID = timers->addTimer(0.5f, [self, id](int, const std::any&) {
        readMessagePanel* p = self.lock();
        if (!p) return;
        p->startTimerID = 0;
        dialogCommon::EnsureTables();
        auto lines = talkInfos::getTalkList(id);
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
            t->SetText("");
            p->blink_ = tw::TypeText(t, ">>>", 0.5f)->SetEase(tw::Ease::Linear)->SetLoops(-1, tw::LoopType::Yoyo);
        }
        if (Object* box = p->talk.lock()) box->SetActive(true);
        if (ui::Image* bg = p->talkImage.lock()) {
            tw::ColorTo(bg, engine::Color{1, 1, 1, 1}, 0)->SetEase(tw::Ease::Linear)->OnComplete([self] {
                if (readMessagePanel* q = self.lock()) q->showTalkText();
            });
        } else {
            p->showTalkText();
        }
        p->startShow = true;
    });
}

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

    if (ui::Text* name = pbaiText.lock()) name->SetText(speaker >= 0 ? otherInfo::getInfo(speaker + 100) : "");

    if (Object* portraits = OtherTalkRoot.lock()) {
        const std::string key = std::to_string(speaker);
        Object* shown = nullptr;
        for (Object* c : portraits->Children()) {
            if (c->destroying()) continue;
            c->SetActive(false);
            if (!shown && c->name() == key) shown = c;
        }
        if (shown) {
            shown->SetActive(true);
        } else if (speaker >= 0 && engine::Resources::TemplateExists("avatar/" + key)) {
            if (Object* made = engine::Resources::Instantiate("avatar/" + key, portraits)) {
                made->SetName(key);
                made->SetLocalPosition({0, 0, 0});
            }
        }
    }

    float seconds = dialogCommon::TypingSeconds(text, speed);
    if (Object* next = nextBtn.lock()) next->SetActive(false);
    if (ter) ter->Kill(false);
    ter.reset();
    ui::Text* line = talkText.lock();
    if (!line) return;
    line->SetText("");
    line->richText = true;
    engine::Ref<readMessagePanel> self(this);
    ter = tw::TypeText(line, text, seconds)->SetEase(tw::Ease::Linear)->OnKill([self] {
        readMessagePanel* p = self.lock();
        if (!p || !instance) return;
        if (Object* next = p->nextBtn.lock()) next->SetActive(true);
    });
}

void readMessagePanel::Click(Object* go) {
    if (!startShow || !go) return;
    dialogCommon::PlayBtnSound();
    const std::string& n = go->name();
    if (n == "return") {
        PanelManager::lastPanel(false, false);
    } else if (n == "next") {
        go->SetActive(false);
        ++taskIndex;
        if (ui::Text* t = talkText.lock()) t->SetText("");
        if (ui::Text* t = pbaiText.lock()) t->SetText("");
        if (taskIndex < static_cast<int>(talkList.size()))
            showTalkText();
        else
            endTalk();
    } else if (n == "pass") {
        go->SetActive(false);
        endTalk();
    } else if (n == "quickOverTalkClick") {
        if (ter) ter->Kill(true);
    }
}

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
    Object::Destroy(object());
    // Taken out first: the callback may start the next talk, which closes panels.
    talkOverCallback cb = std::move(callB);
    callB = nullptr;
    if (cb) cb();
}
