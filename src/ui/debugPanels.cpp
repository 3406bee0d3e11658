/*
 * Provides on-screen debugging aids: a frame-rate label, button bars that open input panels, a
 * layout trial, a log capture and a line-break fixer for texts. The bars load a panel under the UI
 * root; the panel's shared base reads the typed text and hands it to the subclass's Act, which
 * passes it to the running game scene. The log capture collects messages through a listener into
 * static buffers, which Update drains to a file and LateUpdate draws. Button handlers that reach
 * back into a component hold a Ref and check it, since the component may be gone by then.
 */
#include "ui/debugPanels.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/gameSceneManager.h"
#include "core/timerManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "ui/DialogCommon.h"

ENGINE_COMPONENT(FPSShow, "FPSShow");
ENGINE_COMPONENT(dbugPanel, "dbugPanel");
ENGINE_COMPONENT(JSZ, "JSZ");
ENGINE_COMPONENT(DBug_getitem, "DBug_getitem");
ENGINE_COMPONENT(Dbug_load, "Dbug_load");
ENGINE_COMPONENT(DBug_loadTX, "DBug_loadTX");
ENGINE_COMPONENT(test, "test");
ENGINE_COMPONENT(OutLog, "OutLog");
ENGINE_COMPONENT(ReplaceText_n, "ReplaceText_n");

using engine::Log;
using engine::Object;
using engine::Ref;
namespace tw = engine::tween;

namespace {

// The capture buffers are static and outlive any OutLog component, so an engine reset must empty
// them, or old messages would show up in the next run.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] {
        OutLog::mWriteTxt.clear();
        OutLog::mLines.clear();
    });
    return true;
}();

constexpr const char* kLoadPanel = "Prefabs/DBug_load";
constexpr const char* kGetItemPanel = "Prefabs/DBug_getitem";

void OpenDebugPanel(const char* path) {
    // The parent is looked up on each call, so the bars keep no reference to the UI root and a
    // missing one is only logged.
    Object* parent = Object::Find("Canvas_ui/Root");
    if (!parent) {
        Log::Error(std::string("调试面板: 没有找到 Canvas_ui/Root，无法打开 ") + path);
        return;
    }
    PanelManager::LoadOther(path, parent);
}

// A label in the top left corner of the carrying object's rect.
Ref<ui::Text> MakeLabel(Object* owner, const char* name, engine::Vec2 size, ui::Color color) {
    Object* o = Object::Create(name, owner);
    auto& r = o->rect();
    // Equal anchors make sizeDelta the label's actual size, and the top-left pivot lets it extend
    // right and down from the corner.
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = size;
    auto* t = o->AddComponent<ui::Text>();
    // The label must not take taps; the log label is 1280 by 720 and would otherwise cover the
    // buttons beneath it.
    t->SetRaycastTarget(false);
    t->SetColor(color);
    t->fontSize = 20;
    return Ref<ui::Text>(t);
}

}  // namespace

// ------------------------------------------------------------------ FPSShow

void FPSShow::Read(engine::Fields& f) { f.Get("UpdateInterval", UpdateInterval); }

void FPSShow::Start() {
    _frames = 0;
    label_ = MakeLabel(object(), "fps", {200, 200}, ui::Color::White());
}

void FPSShow::Update() {
    ++_frames;
    const float now = engine::Time::realtimeSinceStartup();
    // The rate is an average over the time that really passed, not over UpdateInterval: 31 frames
    // in 0.62 s give 50. Counter and start time are reset together, so each frame is counted in
    // one window.
    if (now > _lastInterval + UpdateInterval) {
        _fps = static_cast<float>(_frames) / (now - _lastInterval);
        _frames = 0;
        _lastInterval = now;
    }
}

std::string FPSShow::Label() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "FPS:%.2f", static_cast<double>(_fps));
    return buf;
}

// Runs after Update, so a rate computed this frame is shown in the same frame.
void FPSShow::LateUpdate() {
    if (ui::Text* t = label_.lock()) t->SetText(Label());
}

// ------------------------------------------------------------------ bars

void dbugPanel::Start() {
    for (auto [name, path] : {std::pair{"1", kLoadPanel}, std::pair{"2", kGetItemPanel}}) {
        Object* b = object()->FindChild(name);
        if (!b) {
            Log::Error(std::string("dbugPanel: 没有找到按钮 ") + name);
            continue;
        }
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // The pointer stays valid because the paths are string literals.
        const char* p = path;
        NewEventInterface::AddOnEvent(b, [p](Object*) { OpenDebugPanel(p); });
    }
}

void JSZ::Read(engine::Fields& f) {
    f.GetRef("btn1", btn1);
    f.GetRef("btn2", btn2);
    f.GetRef("btn3", btn3);
    f.GetRef("btn4", btn4);
}

void JSZ::Start() {
    Ref<JSZ> me(this);
    // A button that is not set is logged and skipped, and the others are still bound.
    for (const Ref<Object>* b : {&btn1, &btn2, &btn3, &btn4}) {
        if (Object* o = b->lock())
            NewEventInterface::AddOnEvent(o, [me](Object* go) {
                if (auto* m = me.lock()) m->Click(go);
            });
        else Log::Error("JSZ: 按钮没有设置");
    }
}

void JSZ::Click(Object* go) {
    if (!go) return;
    auto show = [](const Ref<Object>& b, bool on) {
        if (Object* o = b.lock()) o->SetActive(on);
    };
    // btn1 unfolds the bar and gives way to the other three; btn2 folds it back. btn3 and btn4
    // open their panels and leave the bar unfolded.
    if (go == btn1.lock()) {
        show(btn1, false);
        show(btn2, true);
        show(btn3, true);
        show(btn4, true);
    } else if (go == btn2.lock()) {
        show(btn1, true);
        show(btn2, false);
        show(btn3, false);
        show(btn4, false);
    } else if (go == btn3.lock()) {
        OpenDebugPanel(kLoadPanel);
    } else if (go == btn4.lock()) {
        OpenDebugPanel(kGetItemPanel);
    }
}

// ------------------------------------------------------------------ debug panels

void debugInputPanel::Awake() {
    Object* self = object();
    root = Ref<Object>(self->FindChild("root"));
    close_btn1 = Ref<Object>(self->FindChild("root/ok"));
    Object* field = self->FindChild("root/InputField");
    if (field) input = Ref<ui::InputField>(field->GetComponent<ui::InputField>());
    // Missing parts are reported together in one message and the setup carries on. Without an
    // input field, Click treats the text as empty.
    if (!root || !close_btn1 || !input) Log::Error("调试面板: 缺少 root、root/ok 或 root/InputField");
    dialogCommon::GrowIn(root.lock());
    Ref<debugInputPanel> me(this);
    if (Object* ok = close_btn1.lock())
        NewEventInterface::AddOnEvent(ok, [me](Object* go) {
            if (auto* m = me.lock()) m->Click(go);
        });
}

void debugInputPanel::Click(Object*) {
    // The panel stays on screen while it shrinks, so without this guard a second tap would run Act
    // again.
    if (closing_) return;
    closing_ = true;
    dialogCommon::PlayBtnSound();
    const std::string text = input ? input.lock()->text() : "";
    // Confirming an empty field only closes the panel. Act runs before the shrink starts, with the
    // text already copied.
    if (!text.empty()) Act(text);
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.3f);
}

void DBug_getitem::Act(const std::string& text) {
    // Outside a game scene this does nothing and logs nothing, unlike the two loading panels.
    if (auto* gsm = gameSceneManager::instance.lock()) gsm->getItem(nullptr, text, 1);
}

void Dbug_load::Act(const std::string& text) {
    // The typed text is only the ending of the panel name: 3 opens "scene3".
    if (auto* gsm = gameSceneManager::instance.lock()) gsm->showPanel("scene" + text, true, true);
    else Log::Error("Dbug_load: 不在游戏场景中");
}

void DBug_loadTX::Act(const std::string& text) {
    Log::Info(text);
    // The name is used exactly as typed, with no prefix added.
    if (auto* gsm = gameSceneManager::instance.lock()) gsm->showPanel(text, true, false);
    else Log::Error("DBug_loadTX: 不在游戏场景中");
}

// ------------------------------------------------------------------ layout test

void test::Read(engine::Fields& f) { f.Get("hasActions", hasActions); }

void test::Start() {
    startPos = Ref<Object>(object()->FindChild("pos"));
    pfb = Ref<Object>(object()->FindChild("pfb"));
    Object* parent = startPos.lock();
    Object* original = pfb.lock();
    if (!parent || !original) {
        Log::Error("test: 没有找到 pos 或 pfb");
        return;
    }
    // The template's width is the spacing: at width 100 the ten copies stand at x 0, 100 and so on
    // up to 900.
    weight = original->RectSize().x;
    for (int i = 0; i < 10; ++i) {
        Object* copy = Object::Clone(original, parent);
        copy->SetLocalPosition({weight * static_cast<float>(i), 0, 0});
        copy->SetActive(true);
        if (!hasActions) {
            Ref<Object> c(copy);
            // The timer may fire after the copy is destroyed, so it holds a Ref and skips the move
            // when that is empty.
            timerManager::GetInstance()->addTimer(0.5f, [c](int, const std::any&) {
                if (c) tw::Move(c, engine::Vec3{0, 0, 0}, 1);
            });
        }
    }
}

// ------------------------------------------------------------------ log capture

void OutLog::AddLine(const std::vector<std::string>& parts) {
    std::string line;
    for (size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i];
    // Drops the oldest line first, so the buffer never grows past kMaxLines. An error takes two
    // lines, its text and its stack.
    if (mLines.size() >= kMaxLines) mLines.erase(mLines.begin());
    mLines.push_back(std::move(line));
}

void OutLog::Start() {
    outpath = engine::App::dataPath() + "/outLog.txt";
    std::error_code ec;
    // Each start begins a fresh file. The error_code overloads keep a failed check or removal from
    // throwing.
    if (std::filesystem::exists(outpath, ec)) std::filesystem::remove(outpath, ec);
    // The listener only queues. All messages go to the file queue, but only errors reach the
    // on-screen lines.
    listener_ = Log::AddListener([](const std::string& text, const std::string& stack, engine::LogLevel level) {
        mWriteTxt.push_back(text);
        if (level == engine::LogLevel::Error) {
            AddLine({text});
            AddLine({stack});
        }
    });
    listening_ = true;
    label_ = MakeLabel(object(), "log", {1280, 720}, ui::Color(1, 0, 0, 1));
}

void OutLog::Update() {
    if (mWriteTxt.empty()) return;
    // Looping over a copy keeps the iteration valid if a message is logged meanwhile. That message
    // joins the end of the queue and waits for the next Update, while each erase removes the one
    // just handled from the front.
    const std::vector<std::string> copy = mWriteTxt;
    for (const auto& message : copy) {
        {
            // Opened and closed for every message, so each one has left the stream's buffer before
            // the next is handled. Binary mode keeps '\n' a single byte.
            std::ofstream out(outpath, std::ios::app | std::ios::binary);
            out << message << '\n';
        }
        mWriteTxt.erase(mWriteTxt.begin());
    }
}

void OutLog::LateUpdate() {
    ui::Text* t = label_.lock();
    if (!t) return;
    std::string all;
    for (size_t i = 0; i < mLines.size(); ++i) all += (i ? "\n" : "") + mLines[i];
    t->SetText(all);
}

void OutLog::OnDestroy() {
    // A capture that is gone must not keep collecting messages nobody writes.
    if (listening_) Log::RemoveListener(listener_);
    listening_ = false;
}

// ------------------------------------------------------------------ ReplaceText_n

void ReplaceText_n::Start() {
    text = Ref<ui::Text>(object()->GetComponent<ui::Text>());
    ui::Text* t = text.lock();
    if (!t) {
        Log::Error("ReplaceText_n: 物体上没有文字");
        return;
    }
    std::string s = t->text();
    // Turns a typed backslash followed by n into a real line break. Two characters become one, so
    // the search goes on at at + 1, just past the new break.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    t->SetText(s);
    // Read after SetText, so the logged height is that of the text with its breaks in place.
    Log::Info("text.preferredHeight---" + std::to_string(t->preferredHeight()));
}
