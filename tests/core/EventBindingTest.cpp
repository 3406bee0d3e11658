#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventInterface.h"
#include "core/NewEventInterface.h"
#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "platform/tween/ObjectTweens.h"
#include "scene/putItem_sceneTargets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "../platform/ui/UiTestUtil.h"

using engine::Object;
using testing_support::TestEngine;
using namespace uitest;

namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> h;
    return h;
}

// Receives "Click" from the older binder and from template listeners.
class ClickReceiver : public engine::Component {
public:
    void Awake() override {
        OnMessage("Click", [](const std::any& a) {
            Object* go = a.has_value() && a.type() == typeid(Object*) ? std::any_cast<Object*>(a) : nullptr;
            Heard().push_back("Click " + (go ? go->name() : std::string("?")));
        });
        OnMessage("onSliderChang", [](const std::any& a) {
            Heard().push_back("onSliderChang " + std::any_cast<Object*>(a)->name());
        });
    }
};
ENGINE_COMPONENT(ClickReceiver, "ClickReceiver");

// Hangs callbacks that capture itself on objects it does not own.
class Listener : public engine::Component {
public:
    Listener(Object* tapTarget, Object* button, Object* moved) : tapTarget(tapTarget), button(button), moved(moved) {}
    void Awake() override {
        NewEventInterface::AddOnEvent(this, tapTarget, [this](Object*) { Hit("tap"); });
        button->GetComponent<ui::Button>()->onClick().AddListener(engine::Owned(this, [this] { Hit("button"); }));
        engine::tween::MoveLocalX(moved, 10, 0.2f)->OnComplete(engine::Owned(this, [this] { Hit("tween"); }));
    }

private:
    void Hit(const char* what) {
        ++hits_;
        Heard().push_back(what);
    }
    Object* tapTarget;
    Object* button;
    Object* moved;
    int hits_ = 0;
};

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Heard().clear();
        canvas = MakeCanvas("Canvas_ui");
        btn = MakeRect("btn", canvas, 640, 360, 200, 100);
    }
    TestEngine eng;
    Object* canvas = nullptr;
    Object* btn = nullptr;
};

}  // namespace

TEST_F(BindingTest, RebindingAWordReplacesTheHandler) {
    int a = 0, b = 0;
    NewEventInterface::AddOnEvent(btn, [&](Object*) { ++a; });
    NewEventInterface::AddOnEvent(btn, [&](Object*) { ++b; }, "onClick");
    Tap(*eng, 640, 360);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(btn->GetComponents<NewEventInterface>().size(), 1u);  // one binder, reused
}

TEST_F(BindingTest, WordsReachTheirSlotsExactly) {
    std::vector<std::string> got;
    for (const char* w : {"onDown", "onUp", "onEnter", "onExit", "onDrag", "OnBeginDrag", "onEndDrag", "onSelect",
                          "onbegindrag", "onBeginDrag", "nonsense"})
        NewEventInterface::AddOnEvent(btn, [&got, w](Object*) { got.push_back(w); }, std::string(w));
    Drag(*eng, {640, 360}, {700, 360}, 2);
    // onSelect needs a Selectable to select the object; nothing selected it here.
    EXPECT_EQ(got, (std::vector<std::string>{"onEnter", "onDown", "OnBeginDrag", "onDrag", "onDrag", "onUp",
                                             "onEndDrag", "onExit"}));
}

TEST_F(BindingTest, HandlerGetsTheBoundObjectAndArguments) {
    Object* label = MakeRect("label", btn, 640, 360, 50, 50);  // what the pointer actually hits
    (void)label;
    Object* seen = nullptr;
    std::vector<std::any> args;
    NewEventInterface::AddOnEvent(
        btn, [&](Object* go, const std::vector<std::any>& a) { seen = go, args = a; }, std::vector<std::any>{3});
    Tap(*eng, 640, 360);
    EXPECT_EQ(seen, btn);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(args[0]), 3);
    // The full form with an empty list runs the plain handler.
    int plain = 0;
    NewEventInterface::AddOnEvent(
        btn, [&](Object*) { ++plain; }, [&](Object*, const std::vector<std::any>&) { FAIL(); }, "onClick", {});
    Tap(*eng, 640, 360);
    EXPECT_EQ(plain, 1);
}

TEST_F(BindingTest, PressAndHoldRunsEachFrameUntilUp) {
    int held = 0;
    NewEventInterface::AddOnEvent(btn, [&](Object*) { ++held; }, "onPress");
    engine::Input::Push({engine::PointerEventType::Down, {640, 360}});
    eng->Frame(kFrame);
    eng->Frame(kFrame);
    eng->Frame(kFrame);
    EXPECT_EQ(held, 3);
    EXPECT_TRUE(btn->GetComponent<NewEventInterface>()->isPress);
    engine::Input::Push({engine::PointerEventType::Up, {640, 360}});
    eng->Frame(kFrame);
    eng->Frame(kFrame);
    EXPECT_EQ(held, 3);
    // Hidden while held: the press does not come back with the object.
    engine::Input::Push({engine::PointerEventType::Down, {640, 360}});
    eng->Frame(kFrame);
    btn->SetActive(false);
    engine::Input::Push({engine::PointerEventType::Up, {640, 360}});
    eng->Frame(kFrame);
    btn->SetActive(true);
    eng->Frame(kFrame);
    EXPECT_EQ(held, 4);
}

TEST_F(BindingTest, ComponentWordClearsTemplateListeners) {
    eng.AddContent("Prefabs/p.json", R"({"name": "p", "rect": {"size": [1280, 720]},
      "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "ClickReceiver"}],
      "children": [{"name": "b", "rect": {"size": [100, 100]},
        "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "", "message": "Click"}]}]}]})");
    Object* p = engine::Resources::Instantiate("Prefabs/p");
    Object* b = p->FindChild("b");
    Tap(*eng, 640, 360);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Click ?"}));  // the template listener
    Heard().clear();
    int bound = 0;
    NewEventInterface::AddOnEvent(b, [&](Object*) { ++bound; }, "ButtononClick");
    Tap(*eng, 640, 360);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(b->GetComponent<NewEventInterface>(), nullptr);  // the binder is not involved
}

TEST_F(BindingTest, ComponentWordsForInputFieldAndSlider) {
    Object* field = MakeRect("field", canvas, 200, 200, 100, 40);
    auto* f = field->AddComponent<ui::InputField>();
    int edits = 0;
    f->onEndEdit().AddListener([&](const std::string&) { edits += 100; });
    NewEventInterface::AddOnEvent(field, [&](Object* go) { edits += go == field; }, "onEditEnd");
    Tap(*eng, 200, 200);
    ui::InputField::TypeText("42");
    ui::InputField::Submit();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(f->text(), "42");

    // Older binder: a slider change sends the message with the slider's object.
    Object* receiver = Object::Create("receiver");
    receiver->AddComponent<ClickReceiver>();
    Object* so = MakeRect("volume", canvas, 640, 600, 400, 40);
    auto* s = so->AddComponent<ui::Slider>();
    EventInterface::AddOnEvent(so, receiver, "onSliderChang", "onSliderChang");
    s->SetValue(0.5f);
    s->SetValue(0.7f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"onSliderChang volume", "onSliderChang volume"}));

    // A missing component is reported, not a crash.
    NewEventInterface::AddOnEvent(btn, [](Object*) {}, "onSliderChang");
    EXPECT_TRUE(engine::Log::Contains("Slider"));
}

TEST_F(BindingTest, NamedMessageReachesComponentsWithTheMethod) {
    Object* panel = Object::Create("panel");
    panel->AddComponent<ClickReceiver>();
    panel->AddComponent<ClickReceiver>();
    panel->AddComponent<engine::Component>();  // has no such method
    EventInterface::AddOnEvent(btn, panel, "Click", "onClick");
    Tap(*eng, 640, 360);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Click btn", "Click btn"}));
    // Rebinding the word with another method replaces the first.
    Heard().clear();
    EventInterface::AddOnEvent(btn, panel, "Nothing", "onClick");
    Tap(*eng, 640, 360);
    EXPECT_TRUE(Heard().empty());
    // The older binder has no drag begin/end words.
    EventInterface::AddOnEvent(btn, panel, "Click", "OnBeginDrag");
    Drag(*eng, {640, 360}, {700, 360}, 2);
    EXPECT_TRUE(Heard().empty());
}

// Callbacks owned by the component making them die with it, even when what they
// hang on (a tap target, a button, a tweened object) lives on.
TEST_F(BindingTest, CallbacksDieWithTheComponentThatMadeThem) {
    Object* b = MakeRect("button", canvas, 300, 200, 100, 60);
    b->AddComponent<ui::Button>();
    Object* moved = Object::Create("moved");
    Object* holder = Object::Create("holder");
    holder->AddComponent<Listener>(btn, b, moved);
    Tap(*eng, 640, 360);
    Tap(*eng, 300, 200);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"tap", "button"}));

    Heard().clear();
    Object::Destroy(holder);  // before its tween is over
    eng->Frame(kFrame);
    Tap(*eng, 640, 360);
    Tap(*eng, 300, 200);
    eng->Step(1.f);
    EXPECT_TRUE(Heard().empty()) << Heard().front();
}

// A put target binds taps on objects outside its own subtree; once the target's
// object is destroyed a tap on them does nothing.
TEST_F(BindingTest, APutTargetsTapsOnOutsideObjectsEndWithIt) {
    // The state store, as the home screen and the play scene open it.
    SaveHandler::Initialize();
    ad_SQL::GetInstance();
    eng.AddContent("t/rack.json", R"({"name": "rack", "children": [{"name": "t0"},
        {"name": "op", "components": [{"type": "putItem_op_canGet_s10OP", "useItems": "a",
          "saveCanGetPutOpIndex": "rack", "click_btn": ["t0"]}]}]})");
    Object* rack = engine::Resources::Instantiate("t/rack", canvas);
    Object* t0 = rack->FindChild("t0");
    t0->SetSizeDelta({200, 100});
    t0->AddComponent<ui::Image>();
    eng->Frame(kFrame);
    Tap(*eng, 640, 360);
    EXPECT_TRUE(engine::Log::Contains("has no place 0"));  // the op heard the tap

    engine::Log::ClearHistory();
    Object::Destroy(rack->FindChild("op"));
    eng->Frame(kFrame);
    Tap(*eng, 640, 360);
    EXPECT_FALSE(engine::Log::Contains("has no place"));
}
