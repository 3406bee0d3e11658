/*
 * Presents a choice of options as buttons and reports the one tapped. showTalk stores the
 * callback, splits each table line into a follow-up talk id and a label, and keeps these in
 * OverTalkID and ShowText under the same index. A tap reaches SeleClick, which turns the button's
 * name into that index, starts the follow-up talk if the id is a non-zero number, and then calls
 * close. From there the callback gets SeleIndex and the object is destroyed.
 */
#include "ui/readSeleInfoPanel.h"

#include <charconv>

#include "core/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "ui/DialogCommon.h"
#include "ui/seleInfos.h"

ENGINE_COMPONENT(readSeleInfoPanel, "readSeleInfoPanel");

using engine::Object;

namespace {
engine::Ref<ui::Text> LabelOf(Object* button) {
    Object* t = button ? button->FindChild("Text") : nullptr;
    return engine::Ref<ui::Text>(t ? t->GetComponent<ui::Text>() : nullptr);
}
}  // namespace

void readSeleInfoPanel::Awake() { init(); }

void readSeleInfoPanel::OnDestroy() {
    // A newer panel may already have taken over the static reference, so only its current holder
    // clears it.
    if (instance == this) instance.reset();
}

void readSeleInfoPanel::init() {
    // Both Awake and showTalk come here; without the flag the four click handlers would be bound
    // twice.
    if (isinit) return;
    isinit = true;
    instance = this;
    talk = object()->FindChild("info");
    Object* box = talk.lock();
    if (!box) {
        engine::Log::Error("选择面板缺少 info");
        return;
    }
    talkImage = box->GetComponent<ui::Image>();
    seleA = box->FindChild("1");
    seleB = box->FindChild("2");
    seleC = box->FindChild("3");
    seleD = box->FindChild("4");
    talkText_A = LabelOf(seleA.lock());
    talkText_B = LabelOf(seleB.lock());
    talkText_C = LabelOf(seleC.lock());
    talkText_D = LabelOf(seleD.lock());
    for (const char* name : {"1", "2", "3", "4"})
        dialogCommon::BindClick(box, name, [this](Object* go) { SeleClick(go); });
}

void readSeleInfoPanel::showTalk(int id, seleOverCallback CB, int n) {
    seleNUMB = n;
    callB = std::move(CB);
    init();
    dialogCommon::EnsureTables();
    auto lines = seleInfos::getTalkList(id);
    talkList = lines ? *lines : std::vector<std::string>{};
    OverTalkID.clear();
    ShowText.clear();
    for (int i = 0; i < n; ++i) {
        // A missing option offers an empty label and no follow-up talk.
        const std::string line = i < static_cast<int>(talkList.size()) ? talkList[i] : std::string();
        size_t bar = line.find('|');
        if (bar == std::string::npos) {
            if (i < static_cast<int>(talkList.size()))
                engine::Log::Error("选项没有\"|\": 选项表 " + std::to_string(id) + " 第 " + std::to_string(i + 1) +
                                   " 行 \"" + line + "\"");
            // The two lists must grow together, or a button would get another option's talk. A
            // line without a bar is shown whole, and the id "0" means no follow-up.
            OverTalkID.push_back("0");
            ShowText.push_back(line);
            continue;
        }
        OverTalkID.push_back(line.substr(0, bar));
        // Text from a second bar on is dropped: "12|Go left|x" gives the id "12" and the label "Go
        // left".
        size_t end = line.find('|', bar + 1);
        ShowText.push_back(line.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1));
    }
    auto label = [this](const engine::Ref<ui::Text>& t, int i) {
        if (ui::Text* text = t.lock(); text && i < static_cast<int>(ShowText.size())) text->SetText(ShowText[i]);
    };
    label(talkText_A, 0);
    if (n == 3 || n == 4) {
        label(talkText_B, 1);
        label(talkText_C, 2);
    }
    if (n == 2) label(talkText_B, 1);
    if (n == 4) label(talkText_D, 3);
    auto hide = [](const engine::Ref<Object>& o) {
        if (Object* b = o.lock()) b->SetActive(false);
    };
    if (n == 3) hide(seleD);
    if (n == 2) {
        hide(seleC);
        hide(seleD);
    }
}

void readSeleInfoPanel::SeleClick(Object* go) {
    if (!go || closed_) return;
    dialogCommon::PlayBtnSound();
    const std::string& n = go->name();
    int k = n == "1" ? 0 : n == "2" ? 1 : n == "3" ? 2 : n == "4" ? 3 : -1;
    if (k < 0) return;
    SeleIndex = k + 1;
    int talkId = 0;
    if (k < static_cast<int>(OverTalkID.size())) {
        const std::string& s = OverTalkID[k];
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), talkId);
        // The whole text must be a number. "12a" parses as 12 but stops before the end, so it is
        // refused.
        if (ec != std::errc() || end != s.data() + s.size()) {
            engine::Log::Info("选项的后续对话id不是数字: " + s);
            // from_chars has already stored the 12 of "12a" here, so the value has to be cleared
            // again.
            talkId = 0;
        }
    }
    if (talkId != 0) GameManager::showTalk(talkId, nullptr, "Canvas_talk/Root");
    close();
}

void readSeleInfoPanel::close() {
    if (closed_) return;
    closed_ = true;
    // The callback is moved to a local and closed_ is already set, so a callback that calls close
    // again returns at once.
    seleOverCallback cb = std::move(callB);
    callB = nullptr;
    if (cb) cb(SeleIndex);
    Object::Destroy(object());
}
