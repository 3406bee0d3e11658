/*
 * Drives the touch pad, the walker that follows it, an animator, a picture deck and a patrolling
 * robot through simulated frames. The tests built on the Pad fixture share one scene, in which the
 * pad's move, release and jump events are recorded. A test sets input or state, runs frames so
 * that the components react, then checks the records or the objects. Input axes and the panel flag
 * hold their value until changed, so a test must set them back before it checks the opposite case.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/PanelManager.h"
#include "platform/engine/Input.h"
#include "platform/ui/Animator.h"
#include "scene/SceneOpsFixture.h"
#include "scene/walkers.h"

using engine::Input;
using engine::Object;
using engine::PointerEventType;
using engine::Vec3;

namespace {

// A pad at "Canvas_ui/Root/joy" with its knob and a jump button beside it.
class Pad : public scenetest::SceneOps {
protected:
    Joystick* pad = nullptr;
    Object* knob = nullptr;
    std::vector<Vec3> moves;
    int ups = 0, jumps = 0;

    void SetUp() override {
        SceneOps::SetUp();
        Object* root = Object::Create("Root", Object::Create("Canvas_ui"));
        Object* joy = Object::Create("joy", root);
        knob = Object::Create("knob", joy);
        Object::Create("jump", root);
        pad = joy->AddComponent<Joystick>();
        pad->joystick = knob;
        Frame();
        pad->showOP = true;
        // The listeners are attached after the first frame, so whatever the pad raises while
        // starting is not in the records.
        pad->OnTouchMove.Add([this](Vec3 v) { moves.push_back(v); });
        pad->OnTouchUp.Add([this] { ++ups; });
        pad->OnJump.Add([this] { ++jumps; });
    }
    // The flag is static and outlives the fixture. Clearing it here keeps a test that stops early
    // from silencing the pad in the next one.
    void TearDown() override { PanelManager::isUiShow = false; }

    // Runs a frame for each event, so two pushed events are never handled in the same frame.
    void Push(PointerEventType t, float x, float y) {
        Input::Push({t, {x, y}});
        Frame();
    }
};

}  // namespace

TEST_F(Pad, DragInsideTheDeadZoneDoesNothingBeyondItSteersByAFixedStep) {
    Push(PointerEventType::Down, 300, 300);
    EXPECT_TRUE(pad->isOnArea);
    // A move of 8 stays in the dead zone and one of 12 leaves it, so the threshold is pinned only
    // to somewhere between the two.
    Push(PointerEventType::Move, 308, 300);
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(pad->isDragged);
    Push(PointerEventType::Move, 312, 300);
    ASSERT_EQ(moves.size(), 1u);
    // The steer is a fixed 0.1 however far the drag goes. The distance shows up in power instead:
    // 12 of a radius of 200 gives 0.06.
    EXPECT_FLOAT_EQ(moves[0].x, 0.1f);
    EXPECT_FLOAT_EQ(pad->data.power, 12.f / 200);
    EXPECT_NEAR(knob->localPosition().x, 12, 1e-3);

    // A drag straight down has dx 0 and still steers left, so zero counts as the negative side.
    // The row reaching 500 must stay last: the knob check after the loop reads the position it
    // leaves, a drag of about 502 cut to 200.
    struct Case {
        float dx, dy, steer;
    } cases[] = {{-40, 40, -0.1f}, {0, -40, -0.1f}, {40, 500, 0.1f}};
    for (const auto& c : cases) {
        moves.clear();
        Push(PointerEventType::Move, 300 + c.dx, 300 + c.dy);
        ASSERT_FALSE(moves.empty()) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(moves.back().x, c.steer) << c.dx << "," << c.dy;
    }
    EXPECT_NEAR(Vec3(knob->localPosition()).xy().Length(), 200, 1e-2) << "the knob stops at the radius";

    // Frames without input raise releases too, so the count is compared with its value just before
    // the lift.
    int before = ups;
    Push(PointerEventType::Up, 340, 800);
    EXPECT_GT(ups, before);
    EXPECT_FALSE(pad->isOnArea);
}

TEST_F(Pad, PanelUpSilencesThePadAndTheJumpButton) {
    PanelManager::isUiShow = true;
    Push(PointerEventType::Down, 300, 300);
    Push(PointerEventType::Move, 360, 300);
    EXPECT_FALSE(pad->isOnArea);
    EXPECT_TRUE(moves.empty());
    Tap(Object::Find("Canvas_ui/Root/jump"));
    EXPECT_EQ(jumps, 0);
    // The same tap now counts, which shows that the zero above came from the flag and not from a
    // missed button.
    PanelManager::isUiShow = false;
    Tap(Object::Find("Canvas_ui/Root/jump"));
    EXPECT_EQ(jumps, 1);
}

TEST_F(Pad, KeyboardSteersAndNoInputReleasesEveryFrame) {
    Input::SetAxis("Horizontal", -1);
    Input::SetAxis("Vertical", 0.5f);
    Frame();
    // One frame gives one move. The axes are scaled by 0.1, so 0.5 becomes 0.05 on z, unlike the
    // fixed step of a drag.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].x, -0.1f);
    EXPECT_FLOAT_EQ(moves[0].z, 0.05f);
    Input::SetAxis("Horizontal", 0);
    Input::SetAxis("Vertical", 0);
    int before = ups;
    Frame();
    Frame();
    // Releases repeat on idle frames, one per frame, so a listener has to cope with being called
    // again and again.
    EXPECT_EQ(ups, before + 2);
}

TEST_F(Pad, TouchAreaInPixelsBecomesFractionsOfTheScreen) {
    auto* p = Object::Create("pad2")->AddComponent<Joystick>();
    p->touchArea = {0, 0, Input::kReferenceWidth / 2, Input::kReferenceHeight};
    // The first frame turns the pixel rectangle into fractions, half the reference width becoming
    // 0.5. Contains takes fractions from then on.
    Frame();
    EXPECT_FLOAT_EQ(p->touchArea.width, 0.5f);
    EXPECT_FLOAT_EQ(p->touchArea.height, 1);
    EXPECT_TRUE(p->touchArea.Contains(0.2f, 0.5f));
    EXPECT_FALSE(p->touchArea.Contains(0.6f, 0.5f));
}

TEST_F(Pad, WalkerRunsFacesItsWayAndIdlesOnRelease) {
    Object* hero = Object::Create("hero");
    auto* ani = hero->AddComponent<ui::Animator>();
    ani->clips = {"idle", "run"};
    auto* walker = hero->AddComponent<JoystickManager>();
    walker->speed = 2;
    Frame();
    EXPECT_EQ(ani->GetInteger("type"), 1);
    Frame();
    EXPECT_EQ(ani->currentClipName(), "idle");

    Input::SetAxis("Horizontal", -1);
    Frame();
    // One frame moves the walker by steer times 0.3 times speed: -0.1 * 0.3 * 2 = -0.06.
    EXPECT_NEAR(hero->localPosition().x, -0.1f * 0.3f * 2, 1e-5);
    EXPECT_FLOAT_EQ(hero->localScale().x, -1);
    // The clip follows the animator's state a frame late, hence the extra frame before the name is
    // read.
    Frame();
    EXPECT_EQ(ani->currentClipName(), "run");
    Input::SetAxis("Horizontal", 0);
    Frame();
    Frame();
    EXPECT_EQ(ani->currentClipName(), "idle");

    Tap(Object::Find("Canvas_ui/Root/jump"));
    EXPECT_NEAR(hero->localPosition().y, 1, 1e-5);

    const float x = hero->localPosition().x;
    hero->SetActive(false);
    // Hiding the walker switches the pad off at once, with no frame in between.
    EXPECT_FALSE(pad->showOP);
    Input::SetAxis("Horizontal", 1);
    Frame();
    EXPECT_FLOAT_EQ(hero->localPosition().x, x) << "a hidden walker does not move";
    Input::SetAxis("Horizontal", 0);
}

TEST(Animator, TriggersMoveToTheirClipOnTheNextUpdate) {
    testing_support::TestEngine app;
    Object* o = Object::Create("a");
    auto* ani = o->AddComponent<ui::Animator>();
    ani->clips = {"stand", "walk", "hop"};
    // Maps the trigger "jump" to the clip "hop". "walk" has no entry and is matched to the clip of
    // the same name.
    ani->transitions = {"jump:hop"};
    ani->Awake();
    EXPECT_EQ(ani->currentClipName(), "stand");
    ani->SetTrigger("walk");
    // SetTrigger only records the request; the clip changes in the next frame or in a direct
    // Evaluate call.
    EXPECT_EQ(ani->currentClipName(), "stand");
    app->Frame(1 / 30.f);
    EXPECT_EQ(ani->currentClipName(), "walk");
    ani->SetTrigger("jump");
    // This name matches no transition and no clip. It is dropped by Evaluate and does not keep
    // "hop" from starting.
    ani->SetTrigger("nothing");
    ani->Evaluate();
    EXPECT_EQ(ani->currentClipName(), "hop");
    EXPECT_FALSE(ani->IsTriggerSet("nothing"));
    ani->SetInteger("type", 3);
    EXPECT_EQ(ani->GetInteger("type"), 3);
    EXPECT_EQ(ani->GetInteger("missing"), 0);
}

TEST_F(Pad, PictureDeckShowsEveryPictureOnceBeforeShufflingAgain) {
    std::vector<std::string> shown;
    GuiziLinks::get().showSprite = [&](Object*, const std::string& p) {
        shown.push_back(p);
        return true;
    };
    Object* deck = Object::Create("deck");
    for (int i = 0; i < 3; ++i) Object::Create("c" + std::to_string(i), deck);
    // Hidden before the component is added, so the picture list is in place when the first
    // activation shows a picture.
    deck->SetActive(false);
    auto* d = deck->AddComponent<SliderShwoController>();
    d->AdvertisementSprites = {"p1", "p2", "p3"};
    for (int i = 0; i < 4; ++i) {
        deck->SetActive(true);
        deck->SetActive(false);
    }
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 3), (std::set<std::string>{"p1", "p2", "p3"}));
    // The fourth showing starts a new round: three pictures queued again, one taken, two left.
    EXPECT_EQ(d->SpriteQueue.size(), 2u);
}

TEST_F(Pad, RobotWalksToTheNextWaypointAndPauses) {
    Object* room = Object::Create("room");
    Object* points = Object::Create("points", room);
    Object::Create("w1", points)->SetLocalPosition({0, 0, 0});
    Object::Create("w2", points)->SetLocalPosition({1000, 0, 0});
    Object* robotObj = Object::Create("robot", room);
    Object::Create("slides", room);
    Object::Create("heart", robotObj);
    Object::Create("shadow", robotObj);
    Object::Create("face", robotObj);
    auto* r = robotObj->AddComponent<RobotController>();
    r->Seed(7);
    r->MovementSpeed = 2;
    r->MaxIdelTime = 100;
    Frame();
    EXPECT_EQ(r->currentState, RobotController::State::Move);
    EXPECT_FALSE(room->FindChild("slides")->activeSelf());
    EXPECT_FALSE(robotObj->FindChild("heart")->activeSelf());
    EXPECT_LT(robotObj->localPosition().x, 100) << "starts at the first waypoint";
    Step(5);
    EXPECT_EQ(r->currentState, RobotController::State::Idel);
    // The robot stops short of the waypoint at 1000; anywhere past 770 is accepted.
    EXPECT_GT(robotObj->localPosition().x, 1000 - 230);
    // Waypoints go round in a circle, so with two of them the one just left is next.
    EXPECT_EQ(r->posQueue.front().x, 0) << "the next waypoint is the first again";
    // Cleaning can start in the middle of a pause and brings back the slides hidden in the first
    // frame.
    r->StartClean();
    EXPECT_EQ(r->currentState, RobotController::State::Clean);
    EXPECT_TRUE(room->FindChild("slides")->activeSelf());
    EXPECT_FLOAT_EQ(robotObj->localScale().x, -1) << "turns to the left sweep";
}
