/*
 * Tests the helpers that the mini games share: click relays, list and number parsing, the
 * completion step, the backdrop animation, the flying item icon and the checks on puzzle content.
 * The relay tests build small object trees and record which receiver hears a click. The animation
 * tests advance time in parts, to look at the state both during and after a movement. The content
 * test only builds scenes and reads the log.
 */
#include <gtest/gtest.h>

#include "minigames/btnClick.h"
#include "minigames/miniGameFrame.h"
#include "platform/ui/EventSystem.h"
#include "scene/SceneOpsFixture.h"
#include "scene/baseGuizi.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// Records the "Click1" arguments of the kinds it declares.
class Receiver : public engine::Component {
public:
    // Awake reads these flags when it registers the handlers, so changing them later has no
    // effect.
    bool objects = true, transforms = false;
    std::vector<std::string> got;
    void Awake() override {
        // A kind that is not declared stays an empty std::function, which is how OnClick1 is told
        // that this receiver does not take it.
        std::function<void(Object*)> onObj, onTr;
        if (objects) onObj = [this](Object* o) { got.push_back("obj " + o->name()); };
        if (transforms) onTr = [this](Object* o) { got.push_back("tr " + o->name()); };
        minigame::OnClick1(this, onObj, onTr);
    }
};

// root > box > key, and root > direct.
struct Tree {
    Object* outer;
    Object* root;
    Object* key;
    Object* direct;
};

// Puts one relay two levels below root and one directly below it, so a relay that climbs two
// levels reaches root from key but outer from direct. The receiver on outer keeps its defaults and
// takes scene objects.
template <class Relay>
Tree MakeTree(Receiver*& onRoot, Receiver*& onOuter, bool transforms) {
    Tree t;
    t.outer = Object::Create("outer");
    t.root = Object::Create("root", t.outer);
    t.key = Object::Create("7", Object::Create("box", t.root));
    t.direct = Object::Create("direct", t.root);
    onOuter = t.outer->AddComponent<Receiver>();
    // Created by hand rather than with AddComponent, so that the flags are in place before the
    // component is attached and Awake reads them.
    auto* r = new Receiver;
    r->transforms = transforms;
    r->objects = !transforms;
    // The unique_ptr hands ownership to the object, and onRoot is only a borrowed pointer to the
    // receiver.
    onRoot = static_cast<Receiver*>(t.root->AttachComponent(std::unique_ptr<engine::Component>(r)));
    t.key->AddComponent<Relay>();
    t.direct->AddComponent<Relay>();
    return t;
}

}  // namespace

TEST_F(SceneOps, ClickRelaysReachTheReceiverOfTheirArgumentKindOnly) {
    Receiver *root = nullptr, *outer = nullptr;
    // btnClick: bound tap, two levels up, scene object.
    Tree t = MakeTree<btnClick>(root, outer, false);
    Frame();
    EXPECT_TRUE(Tap(t.key));
    EXPECT_TRUE(Tap(t.direct));  // one level under the root: reaches the root's parent
    // Each list holds exactly one entry, so a click heard by root does not travel on to outer.
    EXPECT_EQ(root->got, (std::vector<std::string>{"obj 7"}));
    EXPECT_EQ(outer->got, (std::vector<std::string>{"obj direct"}));

    // btnClick_c: pointer up as a button, two levels up, scene object.
    Tree c = MakeTree<btnClick_c>(root, outer, false);
    // root and outer now point to the receivers of the second tree, whose lists start empty.
    Frame();
    ui::EventSystem::ExecutePointerClick(c.key);
    EXPECT_EQ(root->got, (std::vector<std::string>{"obj 7"}));

    // btnClick_one: to the parent with the transform; a scene-object receiver hears nothing.
    Object* objOnly = Object::Create("objOnly");
    // AddComponent is enough here, since the default flags already declare scene objects only.
    auto* objRecv = objOnly->AddComponent<Receiver>();
    Object* one = Object::Create("one", objOnly);
    one->AddComponent<btnClick_one>();
    Object* trOnly = Object::Create("trOnly");
    auto* r = new Receiver;
    r->transforms = true;
    r->objects = false;
    auto* trRecv = static_cast<Receiver*>(trOnly->AttachComponent(std::unique_ptr<engine::Component>(r)));
    Object* two = Object::Create("two", trOnly);
    two->AddComponent<btnClick_one>();
    ui::EventSystem::ExecutePointerClick(one);
    ui::EventSystem::ExecutePointerClick(two);
    // The relay's parent does have a receiver, but one for the other argument kind, and the click
    // is not converted to suit it.
    EXPECT_TRUE(objRecv->got.empty());
    EXPECT_EQ(trRecv->got, (std::vector<std::string>{"tr two"}));
}

TEST(MiniGameFrame, SplitKeepsEmptyEntriesAndParseIsStrictDecimal) {
    // Two commas in a row and a trailing comma both yield empty entries, and the space after 2 is
    // kept, so the result has four entries.
    EXPECT_EQ(minigame::SplitComma("1,,2 ,"), (std::vector<std::string>{"1", "", "2 ", ""}));
    // Empty input gives one empty entry, not an empty list, so a caller cannot use the size to
    // detect it.
    EXPECT_EQ(minigame::SplitComma(""), (std::vector<std::string>{""}));
    struct Case {
        const char* in;
        std::optional<int> out;
    } cases[] = {{"7", 7}, {"-3", -3}, {"+4", 4}, {"05", 5}, {" 5", 5}, {"5 ", 5}, {" 3\t", 3}, {"5 5", std::nullopt}, {"+ 5", std::nullopt},
                 {"", std::nullopt}, {"a", std::nullopt}, {"+-1", std::nullopt}, {"99999999999", std::nullopt}};
    // White space around the number, one sign and leading zeros are accepted. White space inside
    // the number or after the sign is not, and neither is a value too large for int. Numbers are
    // thus read more loosely than wheel answers, where "05" never matches.
    for (const auto& c : cases) EXPECT_EQ(minigame::ParseDecimal(c.in), c.out) << c.in;
}

TEST_F(SceneOps, TryCompleteRunsTheChainOnlyWhenThePrerequisiteHolds) {
    Object* o = Object::Create("lock");
    auto* g = o->AddComponent<baseGuizi>();
    g->LevelInGame = 4;
    g->sceneInGame = 1;
    g->isCheck = true;
    g->checkStringList = {"9"};
    // Names the flag that the completion chain writes, which makes the chain visible to the test
    // as flag 3.
    g->CallOverMethodString = "3";
    EXPECT_FALSE(minigame::TryComplete(*g));
    // Accepts zero as well as a negative value, so the test does not depend on how an unsaved flag
    // is reported.
    EXPECT_LE(Flag(4, 1, 3), 0);
    // Uses the same level 4 and scene 1 as the lock, so that this flag 9 is the one its
    // prerequisite looks for.
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 9, 1);
    EXPECT_TRUE(minigame::TryComplete(*g));
    EXPECT_EQ(Flag(4, 1, 3), 1);
}

TEST_F(SceneOps, BackdropCloseDeactivatesWhenTheShrinkEndsOrIsKilled) {
    Object* a = Object::Create("a");
    minigame::BackdropClose(a);
    // The object must stay active while it shrinks, or the animation would not be seen. It is
    // still on after 0.2 s and off by 0.5 s.
    Step(0.2f);
    EXPECT_TRUE(a->activeSelf());
    Step(0.3f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_NEAR(a->localScale().x, 0, 1e-4);

    Object* b = Object::Create("b");
    auto t = minigame::BackdropClose(b);
    Step(0.1f);
    // Killing the animation deactivates the object at once, with no further step, so an
    // interrupted close cannot leave a half-sized panel on screen.
    t->Kill();
    EXPECT_FALSE(b->activeSelf());

    Object* c = Object::Create("c");
    minigame::BackdropOpen(c);
    // The scale drops to 0 inside the call itself, so no frame shows the object at full size
    // before it grows.
    EXPECT_EQ(c->localScale().x, 0);
    Step(0.6f);
    EXPECT_NEAR(c->localScale().x, 1, 1e-4);
}

TEST_F(SceneOps, PutFlyMovesACopyOfTheIconAndDestroysIt) {
    Object* slot = Select("paint");
    Object* icon = slot->FindChild("daoju");
    icon->SetPosition({10, 20, 0});
    Object* hud = Object::Create("hud");
    // The flying copy becomes a child of this object, so the link has to be set before PutFly
    // runs.
    GuiziLinks::get().hudObject = [hud] { return hud; };
    Object* target = Object::Create("target");
    target->SetPosition({110, 20, 0});
    bool done = false;
    EXPECT_TRUE(minigame::PutFly(target, [&] { done = true; }));
    // ASSERT rather than EXPECT, because the next line takes the first child.
    ASSERT_EQ(hud->childCount(), 1);
    Object* copy = hud->GetChild(0);
    EXPECT_EQ(copy->position().x, 10);
    Step(0.25f);
    EXPECT_FALSE(done);
    EXPECT_GT(copy->position().x, 10);
    Step(0.3f);
    EXPECT_TRUE(done);
    // The callback runs first. The child count is read a frame later, so the copy's removal may
    // lag behind it.
    Frame();
    EXPECT_EQ(hud->childCount(), 0);
    EXPECT_EQ(icon->position().x, 10);  // the bar's own icon stays

    // With nothing selected there is no flight and the result is false, yet the callback still
    // runs at once. Work placed in the callback therefore happens either way.
    selected.reset();
    bool doneAtOnce = false;
    EXPECT_FALSE(minigame::PutFly(target, [&] { doneAtOnce = true; }));
    EXPECT_TRUE(doneAtOnce);
}

TEST_F(SceneOps, ContentThatLeavesALockUnsolvableIsAContentError) {
    struct Case {
        const char* type;
        const char* fields;
        const char* logged;  // type.field
    } cases[] = {
        {"pic_ro2", R"("ans": [1, 2])", "pic_ro2.ans"},
        {"SaoLei", R"("btns": ["a", "b"], "ans": [true], "ans2": [true, false], "ans3": [false, true])", "SaoLei.ans"},
        {"Change_picture_op", R"("item_btn": ["a", "b"], "ans": [1])", "Change_picture_op.ans"},
        {"pic_UP_Down_move", R"("item_btn": ["a"], "targetPos": [5], "lockList": [0], "ansList": [0])",
         "pic_UP_Down_move.targetPos"},
        {"pic_R_L_move", R"("levelCount": 1)", "pic_R_L_move.levelCount"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Emptied for every case, so a message from an earlier one cannot satisfy the check.
        engine::Log::ClearHistory();
        Build("bad" + std::to_string(++n), std::string(R"({"name": "g", "components": [{"type": ")") + c.type +
                                                 "\", " + c.fields +
                                                 R"(}], "children": [{"name": "a"}, {"name": "b"}]})");
        // No frame has run since Build, so the error has to be logged while the scene is being
        // built.
        EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.type;
    }
    // Sound content logs nothing.
    engine::Log::ClearHistory();
    // Three answer entries for pic_ro2 and one per button for Change_picture_op: the counts that
    // the bad cases above fall short of.
    Build("good", R"({"name": "g", "components": [{"type": "pic_ro2", "ans": [1, 2, 0]},
        {"type": "Change_picture_op", "item_btn": ["a", "b"], "ans": [1, 2]}],
        "children": [{"name": "a"}, {"name": "b"}]})");
    EXPECT_FALSE(engine::Log::Contains("pic_ro2.ans"));
    EXPECT_FALSE(engine::Log::Contains("Change_picture_op.ans"));
}

