/*
 * Exercises the widgets with real taps and drags, and checks rich text, sprite sorting and cloning
 * through direct calls. Most tests build their tree in code, while the first one instantiates a
 * JSON panel whose button sends named messages to a component on the panel's root. Widgets are
 * wired after creation by giving them references to child objects, and listeners collect what they
 * report. Settings held in static functions, such as the text measurer and the sorting layers, are
 * put back at the end of the test that changes them.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "support/TestEngine.h"
#include "UiTestUtil.h"

using engine::Object;
using testing_support::TestEngine;
using namespace uitest;

namespace {

// Receives named messages from template listeners.
class MessageSink : public engine::Component {
public:
    // Static because the template creates the sink, so a test can read the messages without
    // looking the component up. SetUp empties it.
    static std::vector<std::string>& Got() {
        static std::vector<std::string> g;
        return g;
    }
    void Awake() override {
        OnMessage("Open", [](const std::any& a) {
            // Emptiness is tested first, then the exact stored type. std::any does not convert, so
            // a number held as a float would be logged as "float" and never as "int".
            std::string arg = !a.has_value()                 ? "none"
                              : a.type() == typeid(int)      ? "int " + std::to_string(std::any_cast<int>(a))
                              : a.type() == typeid(bool)     ? std::string("bool ") + (std::any_cast<bool>(a) ? "1" : "0")
                              : a.type() == typeid(float)    ? "float " + std::to_string(std::any_cast<float>(a))
                              : a.type() == typeid(std::string) ? "text " + std::any_cast<std::string>(a)
                                                                : "other";
            Got().push_back("Open " + arg);
        });
    }
};
// Registers the class under the name that the panel template uses as its component type.
ENGINE_COMPONENT(MessageSink, "MessageSink");

// The three click listeners differ in their argument: none, a number and a text. The last child
// has a listener with a number as target and no message, so that loading has something to report
// while the rest of the panel still works.
const char* kPanel = R"({
  "name": "panel", "rect": {"size": [1280, 720]},
  "components": [{"type": "Canvas", "sortingOrder": 2}, {"type": "MessageSink"}],
  "children": [
    {"name": "btn", "rect": {"size": [200, 80]},
     "components": [
       {"type": "Image", "color": "#FF000080", "raycastTarget": true},
       {"type": "Button", "interactable": true, "onClick": [
          {"target": "", "message": "Open"},
          {"target": "", "message": "Open", "arg": 3},
          {"target": "", "message": "Open", "arg": "door"}
       ]}]},
    {"name": "label", "rect": {"pos": [0, 200], "size": [300, 40]},
     "components": [{"type": "Text", "text": "<color=#00FF00>Hi</color> there", "fontSize": 20,
                     "alignment": "MiddleCenter", "richText": true, "raycastTarget": false}]},
    {"name": "bad", "components": [{"type": "Button", "onClick": [{"target": 5}]}]}
  ]
})";

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { MessageSink::Got().clear(); }
    TestEngine eng;
};

}  // namespace

TEST_F(WidgetsTest, TemplateFieldsAndPersistentListenersSurviveRemoveAllListeners) {
    // The content is stored with its extension, but Instantiate takes the path without it.
    eng.AddContent("Prefabs/panel.json", kPanel);
    Object* panel = engine::Resources::Instantiate("Prefabs/panel");
    ASSERT_NE(panel, nullptr);
    auto* img = panel->FindChild("btn")->GetComponent<ui::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->color().r, 1);
    // The last two hex digits of the colour are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(img->alpha(), 128 / 255.f, 1e-3);
    auto* text = panel->FindChild("label")->GetComponent<ui::Text>();
    EXPECT_EQ(text->alignment, ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_FALSE(text->raycastTarget());
    EXPECT_TRUE(engine::Log::Contains("onClick"));  // the malformed listener was reported

    auto* btn = panel->FindChild("btn")->GetComponent<ui::Button>();
    int runtime = 0;
    btn->onClick().AddListener([&] { ++runtime; });
    Tap(*eng, 640, 360);
    // Listeners run in template order, and each argument arrives in the type it was written with.
    EXPECT_EQ(MessageSink::Got(), (std::vector<std::string>{"Open none", "Open int 3", "Open text door"}));
    EXPECT_EQ(runtime, 1);

    btn->onClick().RemoveAllListeners();
    MessageSink::Got().clear();
    Tap(*eng, 640, 360);
    EXPECT_EQ(MessageSink::Got().size(), 3u);  // template listeners stay
    EXPECT_EQ(runtime, 1);

    btn->SetInteractable(false);
    Tap(*eng, 640, 360);
    EXPECT_EQ(MessageSink::Got().size(), 3u);
    // Switched on again so that the next tap is stopped by the group alone.
    btn->SetInteractable(true);
    panel->AddComponent<ui::CanvasGroup>()->interactable = false;
    Tap(*eng, 640, 360);
    EXPECT_EQ(MessageSink::Got().size(), 3u);  // a group that is not interactable disables it too
}

TEST(RichTextTest, ParsesTagsAndKeepsMalformedOnesAsText) {
    using ui::RichText;
    engine::Color white = engine::Color::White();
    struct Case {
        const char* in;
        const char* plain;
        // Number of stretches with one style. "red and bold" has three: the red word, the plain
        // middle and the bold word. A malformed tag stays in the text and starts no new stretch.
        size_t runs;
    } cases[] = {
        {"plain", "plain", 1},
        {"<color=#FF0000>red</color> and <b>bold</b>", "red and bold", 3},
        {"<color=red>r</color>", "r", 1},
        {"<size=30>big</size>", "big", 1},
        {"a < b > c", "a < b > c", 1},
        {"<color=#zz>x</color>", "<color=#zz>x</color>", 1},
        {"stray </b> closer", "stray </b> closer", 1},
        {"<b><i>x</i></b>y", "xy", 2},
        {"unclosed <b>bold", "unclosed bold", 2},
    };
    for (auto& c : cases) {
        // White and 14 are the base style, used wherever no tag overrides it.
        auto runs = RichText::Parse(c.in, white, 14);
        EXPECT_EQ(RichText::Strip(c.in), c.plain) << c.in;
        EXPECT_EQ(runs.size(), c.runs) << c.in;
    }
    auto runs = RichText::Parse("<color=#00FF00>Hi</color> there", white, 14);
    // Stops the test here if the count is wrong, as the lines below index both entries.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[1].color, white);
    EXPECT_EQ(ui::RichText::Parse("<size=30>big</size>", white, 14)[0].size, 30);
}

TEST_F(WidgetsTest, TextPreferredHeightGrowsWithWrappedLines) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* o = MakeRect("t", canvas, 640, 360, 100, 30, false);
    auto* t = o->AddComponent<ui::Text>();
    t->fontSize = 20;
    t->SetText("short");
    // The height of a single line serves as the unit, so the test does not depend on the metrics
    // of a font.
    float one = t->preferredHeight();
    t->SetText("a much longer line of text that has to wrap several times");
    EXPECT_GT(t->preferredHeight(), 2 * one);
    t->SetText("<color=#ff0000>short</color>");
    EXPECT_FLOAT_EQ(t->preferredHeight(), one);  // tags take no room
    // The measurer is shared by all texts. The height is the second number it returns, so 42
    // replaces the built-in estimate.
    ui::Text::SetMeasurer([](const ui::Text&, float) { return engine::Vec2{1, 42}; });
    EXPECT_FLOAT_EQ(t->preferredHeight(), 42);
    // Left in place, it would make texts in later tests measure 42 as well.
    ui::Text::SetMeasurer(nullptr);
}

TEST_F(WidgetsTest, SliderFollowsPointerAndNotifiesOnChangeOnly) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* so = MakeRect("slider", canvas, 640, 360, 400, 40);
    Object* fill = MakeRect("fill", so, 640, 360, 400, 40, false);
    auto* s = so->AddComponent<ui::Slider>();
    s->fillRect = engine::Ref<Object>(fill);
    std::vector<float> seen;
    s->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    // The slider spans x 440 to 840, so 540 is 100 of 400, or 0.25. The fill shows the value
    // through its right anchor.
    Tap(*eng, 540, 360);  // a quarter along
    EXPECT_NEAR(s->value(), 0.25f, 1e-3);
    EXPECT_NEAR(fill->rectData()->anchorMax.x, 0.25f, 1e-3);
    Drag(*eng, {540, 360}, {1000, 360}, 3);  // past the end: clamped
    EXPECT_FLOAT_EQ(s->value(), 1.f);
    size_t n = seen.size();
    // The value is already 1, so setting it again must not notify.
    s->SetValue(1.f);
    EXPECT_EQ(seen.size(), n);
    s->wholeNumbers = true;
    s->maxValue = 10;
    // Rounded to 3 before it is stored and reported, so listeners do not see 3.4. The larger
    // maximum is needed first, or the value would be clamped to 1.
    s->SetValue(3.4f);
    EXPECT_FLOAT_EQ(s->value(), 3.f);
    EXPECT_FLOAT_EQ(seen.back(), 3.f);
}

TEST_F(WidgetsTest, InputFieldEditsAfterTapAndEndsEditOnSubmitOrTapElsewhere) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* fo = MakeRect("field", canvas, 640, 360, 300, 60);
    Object* label = MakeRect("text", fo, 640, 360, 300, 60, false);
    // Something else to tap, so that the field can lose its selection.
    MakeRect("elsewhere", canvas, 100, 100, 50, 50);
    auto* t = label->AddComponent<ui::Text>();
    auto* f = fo->AddComponent<ui::InputField>();
    f->textComponent = engine::Ref<ui::Text>(t);
    // Counts characters and not bytes: "123" plus one Chinese character fits, although that is 6
    // bytes in UTF-8.
    f->characterLimit = 4;
    std::vector<std::string> ends;
    f->onEndEdit().AddListener([&](const std::string& s) { ends.push_back(s); });
    ui::InputField::TypeText("ignored");  // nothing focused
    EXPECT_EQ(f->text(), "");
    Tap(*eng, 640, 360);
    EXPECT_TRUE(f->isFocused());
    ui::InputField::TypeText("12");
    // There is room for two more characters, so "34" goes in and "5" is dropped; the input is not
    // refused as a whole.
    ui::InputField::TypeText("345");
    EXPECT_EQ(f->text(), "1234");
    EXPECT_EQ(t->text(), "1234");
    ui::InputField::Backspace();
    ui::InputField::Submit();
    EXPECT_EQ(ends, (std::vector<std::string>{"123"}));
    // Submit ended the edit, so the field needs a new tap before it takes text. The old text stays
    // and typing adds to its end.
    Tap(*eng, 640, 360);
    ui::InputField::TypeText("我");
    Tap(*eng, 100, 100);  // selecting something else ends the edit
    EXPECT_EQ(ends, (std::vector<std::string>{"123", "123我"}));
    EXPECT_FALSE(f->isFocused());
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* to = MakeRect("toggle", canvas, 640, 360, 60, 60);
    Object* mark = MakeRect("mark", to, 640, 360, 40, 40);
    auto* tg = to->AddComponent<ui::Toggle>();
    tg->graphic = engine::Ref<ui::Graphic>(mark->GetComponent<ui::Image>());
    // Lets the toggle apply its initial off state, which hides the mark through its enabled flag.
    eng->Frame(kFrame);
    EXPECT_FALSE(mark->GetComponent<ui::Image>()->enabled());
    std::vector<bool> seen;
    tg->onValueChanged().AddListener([&](bool v) { seen.push_back(v); });
    // The mark lies over the tapped centre, so a press that lands on it has to climb to the
    // toggle.
    Tap(*eng, 640, 360);
    Tap(*eng, 640, 360);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, ScrollRectDragsClampedContentAndReportsMoves) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* view = MakeRect("view", canvas, 640, 360, 400, 200);
    view->AddComponent<ui::RectMask2D>();
    // Twice as wide as the view, which leaves 800 - 400 = 400 units to scroll. With the left edges
    // aligned its centre is 200 to the right of the view's, so its x starts at 200.
    Object* content = MakeRect("content", view, 840, 360, 800, 200);  // left edges aligned
    auto* sr = view->AddComponent<ui::ScrollRect>();
    sr->content = engine::Ref<Object>(content);
    sr->vertical = false;
    sr->movementType = ui::MovementType::Clamped;
    std::vector<float> xs;
    sr->onValueChanged().AddListener([&](engine::Vec2 p) { xs.push_back(p.x); });
    eng->Frame(kFrame);
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 0, 1e-3);
    // Also moves 60 units vertically, which must have no effect with vertical scrolling off.
    // Horizontally 100 of 400 units give a position of 0.25.
    Drag(*eng, {700, 360}, {600, 300}, 4);
    EXPECT_NEAR(content->anchoredPosition().x, 200 - 100, 1e-2);  // moved left by 100, y fixed
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.back(), 0.25f, 1e-3);
    // Asks for 600 units where 300 are left, so clamping stops the content at 1.
    Drag(*eng, {700, 360}, {100, 360}, 4);  // far past the end
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 1, 1e-3);
    // Moving the content from code also reports, late in the frame.
    size_t n = xs.size();
    sr->SetNormalizedPosition({0.5f, 0});
    eng->Frame(kFrame);
    // Exactly one more report: the change must not be announced both by the setter and by the
    // frame.
    EXPECT_EQ(xs.size(), n + 1);
    EXPECT_NEAR(xs.back(), 0.5f, 1e-3);
}

TEST_F(WidgetsTest, SpriteRenderersSortByLayerThenOrder) {
    // Listed from back to front, the order in which the layers are drawn.
    ui::SortingLayers::Set({"Back", "Default", "Front"});
    auto mk = [](const char* n, const char* layer, int order) {
        auto* r = Object::Create(n)->AddComponent<ui::SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    };
    auto* a = mk("a", "Front", 0);
    auto* b = mk("b", "Back", 5);
    auto* c = mk("c", "Default", 1);
    auto* d = mk("d", "Nope", 0);  // unknown: Default
    auto sorted = ui::SpriteRenderer::SortedForDrawing();
    // The layer decides before the order: b has the highest order but is in the rearmost layer.
    // The unknown layer puts d beside c, where order 0 comes before 1.
    EXPECT_EQ(sorted, (std::vector<ui::SpriteRenderer*>{b, d, c, a}));
    // The layer list is static, so it is cleared for the tests that follow.
    ui::SortingLayers::Set({});
}

TEST_F(WidgetsTest, CopiesKeepStateSetByCode) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* o = MakeRect("icon", canvas, 640, 360, 50, 50);
    // These values come from setters and fields and not from a template, so a clone that just
    // rebuilt the object from its template data would lose them.
    o->GetComponent<ui::Image>()->SetColor({1, 0, 0, 0.5f});
    o->AddComponent<ui::CanvasGroup>()->alpha = 0.25f;
    o->AddComponent<ui::Text>()->SetText("x");
    Object* copy = Object::Clone(o, canvas);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<ui::Image>()->color(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(copy->GetComponent<ui::CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(copy->GetComponent<ui::Text>()->text(), "x");
    // The image's 0.5 times the group's 0.25, which shows that the copied group acts on the copied
    // image.
    EXPECT_NEAR(copy->GetComponent<ui::Image>()->EffectiveAlpha(), 0.125f, 1e-6);
}
