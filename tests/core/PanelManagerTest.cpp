/*
 * Tests the panel stack: Load pushes a panel and parks the one it covers, lastPanel and heidPanel
 * go back down, and a timed sweep destroys parked panels that carry a stamp. The fixture builds a
 * small canvas, registers JSON templates and swaps the manager's hooks for lambdas that read or
 * record fixture fields. Two clocks matter: the clock field is the wall time used for stamps,
 * while eng->Step advances the game time that triggers the sweep checks. Hooks and wall clock are
 * static, so TearDown has to restore both after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PanelManager.h"
#include "core/Util.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using engine::Object;
using engine::Ref;
using testing_support::TestEngine;

namespace {

// One frame at 30 per second; tests run one before checking whether a destroyed panel or an old
// scene is gone.
constexpr float kFrame = 1.f / 30.f;

// Stands in for the cabinet close-up controller and its flag.
class FakeGuizi : public engine::Component {
public:
    // True keeps a covered panel from being stamped, by way of the dontAutoDestroy hook set in
    // SetUp.
    bool DontAotoDestory = false;
    void Read(engine::Fields& f) override { f.Get("dont", DontAotoDestory); }
};
// The registered name has to match the "type" string in the s1_guizi3 and s1_guizi4 templates.
ENGINE_COMPONENT(FakeGuizi, "FakeGuizi");

class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These four templates have a name and no component, so the dontAutoDestroy hook answers
        // -1 for them; the two after them cover the flag set and the flag clear.
        for (const char* n : {"scene1", "scene2", "s1_guizi1", "s1_guizi2"})
            eng.AddContent(std::string("game4/scene/") + n + ".json", std::string(R"({"name": ")") + n + "\"}");
        eng.AddContent("game4/scene/s1_guizi3.json", R"({"name": "s1_guizi3", "components": [{"type": "FakeGuizi", "dont": true}]})");
        eng.AddContent("game4/scene/s1_guizi4.json", R"({"name": "s1_guizi4", "components": [{"type": "FakeGuizi", "dont": false}]})");
        eng.AddContent("Prefabs/public/waiting.json", R"({"name": "waiting"})");
        eng.AddContent("Prefabs/public/msg.json", R"({"name": "msg"})");
        // The lambda reads the field on each call, so a test moves wall time just by assigning
        // clock.
        engine::Time::SetWallClock([this] { return clock; });

        Object* canvas = Object::Create("Canvas_scene");
        Object::Create("PanelRoot", canvas);
        sceneRoot = Ref<Object>(Object::Create("sceneRoot", canvas));
        txRoot = Ref<Object>(Object::Create("txRoot", canvas));
        // h refers to the live hooks, so emptying it first drops the defaults and the assignments
        // below take effect at once.
        auto& h = PanelManager::hooks();
        h = {};
        h.setCurSceneTX = [this](const std::string& n) { curSceneTX.push_back(n); };
        h.closeWaitingGM = [this] { ++gmClosed; };
        h.hasPlaySceneRoot = [this] { return playScene; };
        // Unknown names and entries whose object has died both come back as null.
        h.findGlobalOBJ = [this](const std::string& n) -> Object* {
            auto it = registry.find(n);
            return it == registry.end() ? nullptr : it->second.lock();
        };
        h.sceneRoot = [this] { return sceneRoot.lock(); };
        h.txRoot = [this] { return txRoot.lock(); };
        // Three answers: 1 means never sweep, 0 means the controller allows it, and -1 means there
        // is no controller, so the argument given to Load decides.
        h.dontAutoDestroy = [](Object* p) {
            auto* g = p->GetComponent<FakeGuizi>();
            return g ? (g->DontAotoDestory ? 1 : 0) : -1;
        };
    }
    // The lambdas hold this, so leaving them installed would have later calls read a fixture that
    // no longer exists.
    void TearDown() override {
        PanelManager::hooks() = PanelManager::DefaultHooks();
        engine::Time::SetWallClock(nullptr);
    }
    PanelManager& pm() { return *PanelManager::GetInstance(); }
    // Names from the bottom of the stack to the top. A destroyed panel keeps its entry and shows
    // as "<dead>", which lets a test tell a swept panel from a popped one.
    std::vector<std::string> StackNames() {
        std::vector<std::string> out;
        for (auto& r : pm().panelList) out.push_back(r ? r->name() : "<dead>");
        return out;
    }

    // Declared first, so it is built before the Refs below and destroyed after them.
    TestEngine eng;
    // Starts well above -1, the answer StampOf gives for a panel without a stamp.
    double clock = 1000;
    bool playScene = true;
    std::map<std::string, Ref<Object>> registry;
    Ref<Object> sceneRoot, txRoot;
    std::vector<std::string> curSceneTX;
    int gmClosed = 0;
};

}  // namespace

TEST_F(PanelManagerTest, FirstLoadParksNothing) {
    Object* s1 = PanelManager::Load("game4/scene/", "scene1", true, true);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->name(), "scene1");
    EXPECT_EQ(s1->parent(), sceneRoot.lock());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"scene1"}));
    // The row describes the stack entry at the same index; the flag is kept as text.
    EXPECT_EQ(pm().panelListInfo[0], (std::vector<std::string>{"game4/scene/", "scene1", "true"}));
    EXPECT_EQ(curSceneTX, (std::vector<std::string>{"scene1"}));
    EXPECT_TRUE(pm().AutoDestoryPanelList.empty());
    // Loading a name that is alive reuses it.
    EXPECT_EQ(PanelManager::Load("game4/scene/", "scene1", false, false), s1);
    // A missing template is reported and pushes nothing.
    EXPECT_EQ(PanelManager::Load("game4/scene/", "nope", true, true), nullptr);
    EXPECT_TRUE(engine::Log::Contains("game4/scene/nope"));
    // Two entries although one object is alive: reusing scene1 pushed it a second time, and the
    // failed load added nothing.
    EXPECT_EQ(pm().panelList.size(), 2u);
}

TEST_F(PanelManagerTest, TopPanelNameIsSavedForTheChapter) {
    // Puts the real hook back for this test, because the recording lambda would keep the name from
    // reaching Prefs.
    PanelManager::hooks().setCurSceneTX = PanelManager::DefaultHooks().setCurSceneTX;
    PanelManager::Load("game4/scene/", "scene1", true, true);
    EXPECT_EQ(engine::Prefs::GetString("curSceneTX_4"), "scene1");
    PanelManager::Load("game4/scene/", "s1_guizi1", true, true);
    // Going back saves the name of the panel that is revealed, so the key changes from s1_guizi1
    // to scene1.
    PanelManager::lastPanel(false, false);
    EXPECT_EQ(engine::Prefs::GetString("curSceneTX_4"), "scene1");
}

TEST_F(PanelManagerTest, CoveredPanelIsSweptAfter200WallSecondsCheckedEveryTwoGameSeconds) {
    // Held as a Ref, not a raw pointer, so the test can still ask about the panel after the sweep
    // has destroyed it.
    Ref<Object> s1(PanelManager::Load("game4/scene/", "scene1", true, true));
    Ref<Object> g1(PanelManager::Load("game4/scene/", "s1_guizi1", true, true));
    EXPECT_EQ(g1->parent(), txRoot.lock());
    EXPECT_FALSE(s1->activeSelf());
    // Parked panels are moved under the manager's own object, away from the root that shows them.
    EXPECT_EQ(s1->parent(), PanelManager::obj.lock());
    EXPECT_EQ(pm().StampOf(s1.lock()), 1000);

    // The stamp is 1000, so the age here is 199, one short of the limit; at 1200 it is exactly
    // 200, which is enough.
    clock = 1199;
    eng->Step(2.1f);  // a sweep ran: too young
    EXPECT_TRUE(s1);
    clock = 1200;
    eng->Step(1.0f);  // old enough, but no check yet
    EXPECT_TRUE(s1);
    // Game time is now 2.1 + 1.0 + 1.0 = 4.1 s, past the second check; at 3.1 s only the first had
    // run.
    eng->Step(1.0f);
    EXPECT_FALSE(s1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"<dead>", "s1_guizi1"}));

    // Back from the close-up: the swept view is loaded again, above the close-up.
    PanelManager::lastPanel(false, false);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"s1_guizi1", "scene1"}));
    Object* again = pm().panelList[1].lock();
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->parent(), sceneRoot.lock());
    EXPECT_FALSE(g1->activeSelf());  // parked by the reload, with its stamp
    // Stamped with the wall time of the reload, not of its first load at 1000, so its 200 seconds
    // start over.
    EXPECT_EQ(pm().StampOf(g1.lock()), 1200);
    EXPECT_EQ(pm().panelListInfo[1], (std::vector<std::string>{"game4/scene/", "scene1", "true"}));
    EXPECT_EQ(curSceneTX.back(), "scene1");
}

TEST_F(PanelManagerTest, StampDependsOnControllerFlagElseOnCallerArgument) {
    struct Case {
        const char* covered;
        // Passed as the fourth argument of the Load that covers the panel; it counts only when
        // there is no controller.
        bool autoDestroy;
        bool stamped;
    } cases[] = {
        {"s1_guizi1", true, true},    // no controller: the caller decides
        {"s1_guizi1", false, false},
        {"s1_guizi3", true, false},   // DontAotoDestory true: never swept
        {"s1_guizi4", false, true},   // controller without the flag
    };
    for (auto& c : cases) {
        // Objects from earlier rounds stay alive and are reused by name, so the bookkeeping is
        // emptied to keep one round from affecting the next.
        pm().panelList.clear();
        pm().panelListInfo.clear();
        pm().AutoDestoryPanelList.clear();
        Ref<Object> covered(PanelManager::Load("game4/scene/", c.covered, true, true));
        PanelManager::Load("game4/scene/", "s1_guizi2", true, c.autoDestroy);
        EXPECT_FALSE(covered->activeSelf()) << c.covered;
        EXPECT_EQ(pm().StampOf(covered.lock()) >= 0, c.stamped) << c.covered << " " << c.autoDestroy;
    }
    // The never-swept one survives any wait.
    Ref<Object> kept(pm().findChild("s1_guizi3"));
    ASSERT_TRUE(kept);
    clock += 100000;
    // Long enough for two of the two-second checks, with an age far beyond 200.
    eng->Step(4.1f);
    EXPECT_TRUE(kept);
}

TEST_F(PanelManagerTest, LastPanelShowsThePanelBelowAndParksOrDestroysTheTop) {
    PanelManager::lastPanel(true, true);  // empty: nothing
    Ref<Object> s1(PanelManager::Load("game4/scene/", "scene1", true, true));
    PanelManager::lastPanel(true, true);  // one entry: nothing
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"scene1"}));
    EXPECT_TRUE(s1->activeSelf());

    Ref<Object> g1(PanelManager::Load("game4/scene/", "s1_guizi1", true, true));
    // Moved on from 1000, so the stamp checked below can only come from this lastPanel call.
    clock = 1010;
    PanelManager::lastPanel(false, false);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"scene1"}));
    EXPECT_TRUE(s1->activeSelf());
    EXPECT_EQ(s1->parent(), sceneRoot.lock());
    // The revealed panel loses its stamp; otherwise the sweep could destroy it while it is on
    // screen.
    EXPECT_EQ(pm().StampOf(s1.lock()), -1);
    EXPECT_FALSE(g1->activeSelf());
    EXPECT_EQ(pm().StampOf(g1.lock()), 1010);
    EXPECT_EQ(curSceneTX.back(), "scene1");

    // Reopening the parked close-up reuses it and drops its stamp; closing with dele destroys it.
    EXPECT_EQ(PanelManager::Load("game4/scene/", "s1_guizi1", false, true), g1.lock());
    EXPECT_EQ(pm().StampOf(g1.lock()), -1);
    PanelManager::lastPanel(false, true);
    eng->Frame(kFrame);
    EXPECT_FALSE(g1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"scene1"}));
}

TEST_F(PanelManagerTest, HeidPanelParksTheTopEvenWithDele) {
    PanelManager::Load("game4/scene/", "scene1", true, true);
    Ref<Object> g1(PanelManager::Load("game4/scene/", "s1_guizi1", false, true));
    PanelManager::heidPanel(true);
    // A queued destruction would take effect in this frame, so g1 being alive afterwards shows
    // that it was parked instead.
    eng->Frame(kFrame);
    ASSERT_TRUE(g1);
    EXPECT_FALSE(g1->activeSelf());
    EXPECT_EQ(g1->parent(), PanelManager::obj.lock());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"scene1"}));
}

TEST_F(PanelManagerTest, FindChildLooksInRegistryThenShowRootThenParked) {
    Object* s1 = PanelManager::Load("game4/scene/", "scene1", true, true);
    PanelManager::Load("game4/scene/", "s1_guizi1", true, true);
    EXPECT_EQ(PanelManager::GetPanel("scene1"), s1);  // parked
    // Its own name differs from the key, so a lookup of "scene1" can reach it only through the
    // registry, which wins over the parked panel.
    Object* other = Object::Create("scene1-registered");
    registry["scene1"] = Ref<Object>(other);
    EXPECT_EQ(PanelManager::GetPanel("scene1"), other);
    EXPECT_EQ(PanelManager::GetPanel("s1_guizi1")->parent(), txRoot.lock());
    EXPECT_EQ(PanelManager::GetPanel("missing"), nullptr);
    // Without a play scene root the lookup gives null even though the panel still exists under
    // txRoot.
    playScene = false;
    EXPECT_EQ(PanelManager::GetPanel("s1_guizi1"), nullptr);
}

TEST_F(PanelManagerTest, LoadOtherMakesANewCopyEveryTime) {
    Object* parent = Object::Create("Canvas_ui");
    Object* a = PanelManager::LoadOther("Prefabs/public/msg", parent);
    Object* b = PanelManager::LoadOther("Prefabs/public/msg", parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Copies are renamed, so they cannot be told apart or found by their template name.
    EXPECT_EQ(a->name(), "PanelManager");
    EXPECT_EQ(b->name(), "PanelManager");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(PanelManager::LoadOther("", parent), nullptr);
    EXPECT_EQ(PanelManager::LoadOther("Prefabs/public/none", parent), nullptr);
    EXPECT_TRUE(pm().panelList.empty());  // not on the stack
}

TEST_F(PanelManagerTest, NewSceneGetsANewEmptyManager) {
    eng.AddContent("scenes/other.json", R"({"name": "other", "roots": [{"name": "x"}]})");
    PanelManager::Load("game4/scene/", "scene1", true, true);
    Ref<PanelManager> first = PanelManager::instance;
    // The change is seen after the next frame; the Ref taken above then shows that the old manager
    // went with its scene.
    engine::SceneManager::LoadScene("other");
    eng->Frame(kFrame);
    EXPECT_FALSE(first);
    PanelManager* second = PanelManager::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->panelList.empty());
    EXPECT_TRUE(second->allPanelDic.empty());
    EXPECT_EQ(second->object()->name(), "PanelManager");
}

TEST_F(PanelManagerTest, WaitingOverlayClosesAfterItsSeconds) {
    Object* parent = Object::Create("Canvas_ui");
    PanelManager::showWaiting(2, parent);
    // A separate Ref, so the overlay's end can be seen whatever the manager does with its own
    // field.
    Ref<Object> w = pm().waitingPanel;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parent(), parent);
    eng->Step(1.5f);
    EXPECT_TRUE(w);
    // 1.5 + 0.7 = 2.2 s, just past the 2 seconds asked for.
    eng->Step(0.7f);
    EXPECT_FALSE(w);
    EXPECT_EQ(gmClosed, 1);
    PanelManager::closeWaiting();  // nothing left to close
    // The hook runs on each close, even when there is no overlay, hence 2.
    EXPECT_EQ(gmClosed, 2);
}

TEST_F(PanelManagerTest, WallClockSecondsAndUtilSetActive) {
    clock = 1234.99;
    // The fraction is cut off, not rounded: 1234.99 gives 1234.
    EXPECT_EQ(PanelManager::getTimeC(), 1234);
    // One day after the epoch gives exactly 86400, so no time zone offset is added.
    EXPECT_EQ(PanelManager::ConvertDateTimeInt(std::chrono::system_clock::time_point(std::chrono::seconds(86400))),
              86400);

    Util::SetActive(static_cast<Object*>(nullptr), true);  // a missing object is fine
    Object* o = Object::Create("o");
    Util::SetActive(o, false);
    EXPECT_FALSE(o->activeSelf());
    Ref<Object> r(o);
    Util::SetActive(r, true);
    EXPECT_TRUE(o->activeSelf());
    Object::DestroyImmediate(o);
    // Unlike a null pointer, a Ref whose object was destroyed is an error and throws.
    EXPECT_THROW(Util::SetActive(r, false), engine::ObjectGone);
}
