/*
 * Sends pointer input through the event system and checks which object receives which event. Each
 * test builds a small tree of rects, adds handler components and then pushes down, move and up
 * events, running a frame after each so that they are handled one at a time. Two helpers observe
 * the result: one logs events from all objects in a single ordered list, the other counts clicks
 * per object. Rect positions are screen points of their centres, so hits can be worked out from
 * centre and size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "UiTestUtil.h"

using engine::Object;
using testing_support::TestEngine;
using namespace uitest;

namespace {

// Records every event it receives as "name:event".
class Recorder : public ui::EventTrigger {
public:
    // One list shared by all recorders, so it shows the order of events across objects. Being
    // static it outlives a test and has to be cleared before the next.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> l;
        return l;
    }
    void Rec(const char* what) { Log().push_back(name() + ":" + what); }
    void OnPointerEnter(ui::PointerEventData&) override { Rec("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Rec("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { Rec("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Rec("up"); }
    void OnPointerClick(ui::PointerEventData&) override { Rec("click"); }
    void OnBeginDrag(ui::PointerEventData&) override { Rec("begindrag"); }
    void OnDrag(ui::PointerEventData&) override { Rec("drag"); }
    void OnEndDrag(ui::PointerEventData&) override { Rec("enddrag"); }
};

// Only a click handler.
class Clicks : public engine::Component, public ui::IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(ui::PointerEventData&) override { ++count; }
};

int Count(const std::string& entry) {
    int n = 0;
    // Adds 1 for each entry that matches in full, since the comparison is evaluated first and
    // converts to 0 or 1.
    for (auto& e : Recorder::Log()) n += e == entry;
    return n;
}

class EventSystemTest : public ::testing::Test {
protected:
    // The engine member is new for each test, but the shared log is not.
    void SetUp() override { Recorder::Log().clear(); }
    TestEngine eng;
};

}  // namespace

TEST_F(EventSystemTest, TapOnCoveredObjectReachesTheOneOnTop) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* below = MakeRect("below", canvas, 640, 360, 200, 200);
    // Spans x 610 to 710 inside the 540 to 740 of the lower rect. The tap at 650 is over both, the
    // one at 560 over the lower one alone.
    Object* above = MakeRect("above", canvas, 660, 360, 100, 100);  // later sibling: on top
    auto* cb = below->AddComponent<Clicks>();
    auto* ca = above->AddComponent<Clicks>();
    Tap(*eng, 650, 360);
    EXPECT_EQ(ca->count, 1);
    EXPECT_EQ(cb->count, 0);
    // Outside the top one, the lower one gets it.
    Tap(*eng, 560, 360);
    EXPECT_EQ(cb->count, 1);
    EXPECT_EQ(ca->count, 1);
}

TEST_F(EventSystemTest, HigherCanvasOrderWinsOverTreeOrder) {
    Object* top = MakeCanvas("Canvas_talk", 5);
    // By tree order this canvas would be on top, so a win for the other can come just from its
    // sorting order of 5.
    Object* low = MakeCanvas("Canvas_scene", 0);  // later in the scene, lower order
    auto* a = MakeRect("a", top, 640, 360, 100, 100)->AddComponent<Clicks>();
    auto* b = MakeRect("b", low, 640, 360, 100, 100)->AddComponent<Clicks>();
    Tap(*eng, 640, 360);
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(b->count, 0);
    // A non-raycast graphic does not take the tap.
    top->FindChild("a")->GetComponent<ui::Image>()->SetRaycastTarget(false);
    Tap(*eng, 640, 360);
    EXPECT_EQ(b->count, 1);
}

TEST_F(EventSystemTest, CanvasGroupThatBlocksRaycastsStopsTaps) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* below = MakeRect("below", canvas, 640, 360, 300, 300);
    // Made without an image, so the panel catches nothing itself and matters just through the
    // group added to it.
    Object* panel = MakeRect("panel", canvas, 640, 360, 300, 300, false);
    Object* btn = MakeRect("btn", panel, 640, 360, 100, 100);
    auto* cb = below->AddComponent<Clicks>();
    auto* cbtn = btn->AddComponent<Clicks>();
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(*eng, 640, 360);
    EXPECT_EQ(cbtn->count, 0);
    EXPECT_EQ(cb->count, 1);  // falls through to what is below
    // A child group that ignores its parents takes raycasts again.
    auto* inner = btn->AddComponent<ui::CanvasGroup>();
    inner->ignoreParentGroups = true;
    Tap(*eng, 640, 360);
    EXPECT_EQ(cbtn->count, 1);
    // Hidden objects take nothing.
    btn->SetActive(false);
    Tap(*eng, 640, 360);
    EXPECT_EQ(cbtn->count, 1);
    // One tap from before the inner group was added and one now; the tap in between went to the
    // button.
    EXPECT_EQ(cb->count, 2);
}

TEST_F(EventSystemTest, ClickBubblesToNearestHandlerAndNeedsDownAndUpOnIt) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* button = MakeRect("button", canvas, 640, 360, 200, 100);
    // The label covers the tapped centre, so the click must climb from it to the button, the
    // nearest parent that handles clicks.
    MakeRect("label", button, 640, 360, 100, 50);  // a raycast child without handlers
    Object* other = MakeRect("other", canvas, 200, 200, 100, 100);
    auto* c = button->AddComponent<Clicks>();
    other->AddComponent<Clicks>();
    Tap(*eng, 640, 360);
    EXPECT_EQ(c->count, 1);
    // Down on the button, up on another object: no click.
    engine::Input::Push({engine::PointerEventType::Down, {640, 360}});
    eng->Frame(kFrame);
    engine::Input::Push({engine::PointerEventType::Up, {200, 200}});
    eng->Frame(kFrame);
    EXPECT_EQ(c->count, 1);
    // The release alone is not enough either: this object has a click handler, but the press did
    // not start on it.
    EXPECT_EQ(other->GetComponent<Clicks>()->count, 0);
}

TEST_F(EventSystemTest, PointerSequenceWithDragPastThreshold) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* a = MakeRect("a", canvas, 400, 360, 200, 200);
    Object* b = MakeRect("b", canvas, 800, 360, 200, 200);
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    // A small wobble is not a drag and still clicks.
    Drag(*eng, {400, 360}, {405, 360}, 2);
    // The move of 5 units stays under the drag threshold. The exit comes last because lifting the
    // finger also ends the hover.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
    Recorder::Log().clear();
    // A long drag from a to b: begin, drags, enter/exit while sliding, end.
    Drag(*eng, {400, 360}, {800, 360}, 4);
    EXPECT_EQ(Count("a:begindrag"), 1);
    // The four moves stop at 500, 600, 700 and 800. The first already passes the threshold, so
    // that move gives both the begin and a drag, and the total equals the number of moves.
    EXPECT_EQ(Count("a:drag"), 4);
    EXPECT_EQ(Count("a:enddrag"), 1);
    EXPECT_EQ(Count("b:enter"), 1);
    EXPECT_EQ(Count("b:exit"), 1);  // the finger lifted over b
    // The press began on a and ended over b, so neither object had both halves of a click.
    EXPECT_EQ(Count("a:click"), 0);
    EXPECT_EQ(Count("b:click"), 0);
    EXPECT_EQ(Recorder::Log().front(), "a:enter");
    EXPECT_EQ(Recorder::Log()[1], "a:down");
}

TEST_F(EventSystemTest, PressOnChildOfDragReceiverIsReleasedWithoutClickOnDrag) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* list = MakeRect("list", canvas, 640, 360, 600, 400);
    Object* item = MakeRect("item", list, 640, 360, 100, 100);
    // list drags; item only clicks.
    class DragOnly : public engine::Component, public ui::IDragHandler, public ui::IBeginDragHandler {
    public:
        // Separate counters show that the drag begins once, however many moves follow.
        int drags = 0, begins = 0;
        void OnDrag(ui::PointerEventData&) override { ++drags; }
        void OnBeginDrag(ui::PointerEventData&) override { ++begins; }
    };
    auto* d = list->AddComponent<DragOnly>();
    auto* c = item->AddComponent<Clicks>();
    // Moves to 650 and then 660. Two drags mean that the first 10 units were enough to start one.
    // The pointer never leaves the item, which spans 590 to 690, so it is the drag that cancels
    // the click and not the place of release.
    Drag(*eng, {640, 360}, {660, 360}, 2);
    EXPECT_EQ(d->begins, 1);
    EXPECT_EQ(d->drags, 2);
    EXPECT_EQ(c->count, 0);
    // The cancelled press must leave nothing behind that would swallow the next click.
    Tap(*eng, 640, 360);
    EXPECT_EQ(c->count, 1);
}

TEST_F(EventSystemTest, ExecuteClickAndEnterFromCodeReachOnlyThatObject) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* parent = MakeRect("parent", canvas, 640, 360, 200, 200);
    Object* child = MakeRect("child", parent, 640, 360, 50, 50);
    parent->AddComponent<Recorder>();
    // The result tells whether the object itself had a handler. The parent does have one, so a
    // call that bubbled would return true and add a log entry.
    EXPECT_FALSE(ui::EventSystem::ExecutePointerClick(child));  // no bubbling
    EXPECT_TRUE(ui::EventSystem::ExecutePointerClick(parent));
    EXPECT_TRUE(ui::EventSystem::ExecutePointerEnter(parent));
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"parent:click", "parent:enter"}));
}

TEST_F(EventSystemTest, MaskClipsRaycastsOfItsChildren) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* below = MakeRect("below", canvas, 640, 360, 600, 600);
    // Has no image, so it clips its children without catching taps. The mask spans x 590 to 690
    // while the content reaches from 440 to 840.
    Object* view = MakeRect("view", canvas, 640, 360, 100, 100, false);
    view->AddComponent<ui::RectMask2D>();
    Object* content = MakeRect("content", view, 640, 360, 400, 100);
    auto* cb = below->AddComponent<Clicks>();
    auto* cc = content->AddComponent<Clicks>();
    Tap(*eng, 640, 360);
    EXPECT_EQ(cc->count, 1);
    // The clipped tap is not lost: it goes on to the rect below, which spans 340 to 940.
    Tap(*eng, 780, 360);  // on content, outside the mask
    EXPECT_EQ(cc->count, 1);
    EXPECT_EQ(cb->count, 1);
}

TEST_F(EventSystemTest, ExtraRaycasterHitsRankBelowUi) {
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* world = Object::Create("sprite");
    auto* cw = world->AddComponent<Clicks>();
    // Ignores the position and reports the object for any point, so it is still a hit when the UI
    // rect covers the same spot and the second tap tests ranking alone. The pointer is captured by
    // value, as the raycaster is called after this statement.
    int id = ui::EventSystem::AddRaycaster([world](engine::Vec2, std::vector<ui::RaycastResult>& out) {
        out.push_back({world, 0, 0});
    });
    Tap(*eng, 100, 100);
    EXPECT_EQ(cw->count, 1);
    auto* cu = MakeRect("ui", canvas, 100, 100, 50, 50)->AddComponent<Clicks>();
    Tap(*eng, 100, 100);
    EXPECT_EQ(cu->count, 1);
    EXPECT_EQ(cw->count, 1);
    // The raycaster was added through a static function and holds a pointer to this test's object,
    // so it is taken out by its id before the test ends.
    ui::EventSystem::RemoveRaycaster(id);
}

TEST_F(EventSystemTest, AnObjectShrunkToNothingCatchesNoTaps) {
    Object* canvas = MakeCanvas("Canvas_ui");
    auto* below = MakeRect("below", canvas, 640, 360, 300, 300)->AddComponent<Clicks>();
    Object* shrunk = MakeRect("shrunk", canvas, 640, 360, 200, 200);
    auto* gone = shrunk->AddComponent<Clicks>();
    // Covers both a scale of zero on x and y and one that is flat on y alone, which still has
    // width but no area.
    for (engine::Vec3 scale : {engine::Vec3{0, 0, 1}, engine::Vec3{1, 0, 1}}) {
        shrunk->SetLocalScale(scale);
        Tap(*eng, 640, 360);
        // Inside the rect at its full size but away from the centre it shrinks to. Two taps for
        // two scales give the lower rect its 4 clicks.
        Tap(*eng, 700, 400);
    }
    EXPECT_EQ(gone->count, 0);
    EXPECT_EQ(below->count, 4);
}
