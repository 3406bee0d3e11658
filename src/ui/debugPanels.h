#pragma once
// Development aids that only content places: a frame-rate label, two button
// bars that open three small debug panels, a layout test, the log capture and a
// text fix-up for escaped line breaks. No game code creates them.
//
// The labels the aids draw are text objects they add under their own object
// (top left, drawn over the canvas they sit in).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class InputField;
class Text;
}  // namespace ui

class FPSShow : public engine::Component {
public:
    float UpdateInterval = 0.5f;
    float _lastInterval = 0;
    int _frames = 0;
    float _fps = 0;

    // "FPS:" and the rate with two decimals.
    std::string Label() const;

    void Read(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<ui::Text> label_;
};

// Bar of two buttons: "1" opens the scene-view panel, "2" the give-item panel.
class dbugPanel : public engine::Component {
public:
    void Start() override;
};

// Collapsible bar: btn1 expands, btn2 collapses, btn3 and btn4 open the panels.
class JSZ : public engine::Component {
public:
    engine::Ref<engine::Object> btn1, btn2, btn3, btn4;
    void Read(engine::Fields& f) override;
    void Start() override;
    void Click(engine::Object* go);
};

// The three debug panels: a field and an ok button that acts and closes.
class debugInputPanel : public engine::Component {
public:
    engine::Ref<engine::Object> root, close_btn1;
    engine::Ref<ui::InputField> input;

    void Awake() override;
    void Click(engine::Object* go);

protected:
    virtual void Act(const std::string& text) = 0;

private:
    bool closing_ = false;
};

// Gives the typed item, with one use.
class DBug_getitem : public debugInputPanel {
protected:
    void Act(const std::string& text) override;
};

// Pushes the scene view "scene" + the typed text.
class Dbug_load : public debugInputPanel {
protected:
    void Act(const std::string& text) override;
};

// Pushes the panel with the typed name.
class DBug_loadTX : public debugInputPanel {
protected:
    void Act(const std::string& text) override;
};

// Ten copies of "pfb" in a row under "pos"; without actions each flies to the origin.
class test : public engine::Component {
public:
    engine::Ref<engine::Object> startPos, pfb;
    float weight = 0;
    bool hasActions = false;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Copies every log message into "outLog.txt" in the data folder (a new file
// each run) and shows errors, with their stack traces, on screen in red.
class OutLog : public engine::Component {
public:
    static constexpr size_t kMaxLines = 21;
    static inline std::vector<std::string> mWriteTxt;
    static inline std::vector<std::string> mLines;
    std::string outpath;

    // Joins the parts with ", " into one screen line, dropping the oldest past 21.
    static void AddLine(const std::vector<std::string>& parts);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
    bool listening_ = false;
    engine::Ref<ui::Text> label_;
};

// Turns each backslash-n of its text into a line break.
class ReplaceText_n : public engine::Component {
public:
    engine::Ref<ui::Text> text;
    void Start() override;
};
