/*
 * Drives the item choosers, which open one hidden child depending on the item used on them.
 * Chooser() writes the scene JSON, Make() builds it and hooks the counters, Use() selects an item
 * and taps, and Opened() reads which o-children are showing and hides them again, so a read covers
 * what opened since the previous one. Timed cases step 0.55 s, enough for a flight or pop-in to
 * end. Completion flags and puts are kept by SQLManager, so they outlive a destroyed chooser and
 * are picked up by the next build.
 */
#include <gtest/gtest.h>

#include "scene/SceneOpsFixture.h"
#include "scene/putItem_choosers.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// A chooser with the given objects to choose from (hidden children o0 … on) and
// o0 as the first object of its open list.
std::string Chooser(const std::string& type, const std::vector<std::string>& items, int objects,
                    const std::string& extra) {
    std::string use, objs;
    for (size_t i = 0; i < items.size(); ++i) use += std::string(i ? "," : "") + "\"" + items[i] + "\"";
    for (int i = 0; i < objects; ++i)
        objs += R"(, {"name": "o)" + std::to_string(i) + R"(", "active": false})";
    // The extra text lands right before the component's closing brace, so it must be empty or
    // start with a comma. Names are pasted in unescaped: a quote or backslash in one would break
    // the JSON.
    return R"({"name": "chooser", "components": [{"type": ")" + type + R"(", "useItems": [)" + use +
           R"(], "完成后要打开的物体列表": ["o0"], "noNothingToPutOBJ": "none", "CallOverMethodString": "8")" + extra +
           R"(}], "children": [{"name": "click"}, {"name": "none", "active": false})" + objs + "]}";
}

}  // namespace

class Choosers : public SceneOps {
protected:
    Object* root = nullptr;
    int clicks = 0, cants = 0;
    template <class T>
    T* Make(const std::string& name, const std::string& json) {
        root = Build(name, json);
        T* op = root->GetComponent<T>();
        // Lets Make() serve types that have no clickEvent. The check looks at clickEvent alone, so
        // a type that has it must have cantOPEvent too, or this won't compile.
        if constexpr (requires { op->clickEvent; }) {
            op->clickEvent = [this] { ++clicks; };
            op->cantOPEvent = [this] { ++cants; };
        }
        Frame();
        return op;
    }
    // The 3 is a starting stock and not a top-up: in the first test two taps with the same can
    // leave 2 and then 1.
    void Use(const std::string& item) {
        Select(item, 3);
        Tap(root->FindChild("click"));
    }
    // The objects shown, by name, and hidden again for the next tap.
    std::string Opened() {
        // Picks children by the first letter of their name, so "click" and "none" are skipped. Two
        // open objects would give "o1o2" in child order, and none gives "".
        std::string out;
        for (Object* c : root->Children())
            if (c->name()[0] == 'o' && c->activeSelf()) {
                out += c->name();
                c->SetActive(false);
            }
        return out;
    }
};

TEST_F(Choosers, CansAndBottlesOpenTheirObjectAndEveryTapOpensAgain) {
    auto* op = Make<putItem_op_Event_s1_zz1_2>(
        "cans", Chooser("putItem_op_Event_s1_zz1_2",
                        {"g2_s10_300Can", "g2_s10_300Shampoo", "g2_s10_FullCan", "g2_s10_HalfCan",
                         "g2_s10_FullShampooBottle", "g2_s10_HalfShampooBottle", "g2_s10_Other"},
                        5, R"(, "item1": "o1", "item2": "o2", "item3": "o3", "item4": "o4")"));
    struct Case {
        const char* item;
        const char* opens;
    };
    // Order matters here. g2_s10_Other has no object of its own and expects o4 because the two
    // shampoo bottles before it chose o4. The open list's o0 never shows, since the choice takes
    // its place.
    for (const Case& c : {Case{"g2_s10_300Can", "o1"}, Case{"g2_s10_300Shampoo", "o2"}, Case{"g2_s10_FullCan", "o3"},
                          Case{"g2_s10_HalfCan", "o3"}, Case{"g2_s10_FullShampooBottle", "o4"},
                          Case{"g2_s10_HalfShampooBottle", "o4"}, Case{"g2_s10_Other", "o4"}}) {
        Use(c.item);
        EXPECT_EQ(Opened(), c.opens) << c.item;  // an unlisted name keeps the last choice
        EXPECT_EQ(Held(c.item), 2) << c.item;
    }
    // An item outside useItems is refused: clickEvent is raised and the noNothingToPutOBJ child
    // appears.
    Use("rock");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(root->FindChild("none")->activeSelf());

    // With the fly the object opens when it lands; the can leaves at the tap.
    op->putFlyAnim = true;
    Use("g2_s10_300Can");
    EXPECT_EQ(Held("g2_s10_300Can"), 1);
    EXPECT_EQ(Opened(), "");
    Step(0.55f);
    EXPECT_EQ(Opened(), "o1");
    // Keeping the item is switched on with one can left, so the count stays 1 after another
    // complete put.
    op->不销毁道具 = true;
    Use("g2_s10_300Can");
    Step(0.55f);
    EXPECT_EQ(Held("g2_s10_300Can"), 1);
}

TEST_F(Choosers, FanPiecesOpenTheirObjectCompleteOnceAndSaveTheirPut) {
    auto* op = Make<putItem_op_fan_fm>(
        "fan", Chooser("putItem_op_fan_fm", {"s1_fmh1", "s1_fmhei1", "s1_fmhuang1", "s1_fmq1", "s1_other"}, 4,
                       R"(, "showOBJs": ["o0", "o1", "o2", "o3"], "putFlyAnim": true, "saveOpenInfoKey": "fan")"));
    // The index points into showOBJs. An item can be listed in useItems and still get -1, and then
    // a tap with it has no effect.
    for (auto [name, i] : std::vector<std::pair<const char*, int>>{
             {"s1_fmh1", 0}, {"s1_fmhei1", 1}, {"s1_fmhuang1", 2}, {"s1_fmq1", 3}, {"s1_other", -1}})
        EXPECT_EQ(putItem_op_fan_fm::GetIndexShow(name), i) << name;

    journal.clear();
    Use("s1_other");  // no object for it: nothing happens
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Held("s1_other"), 3);

    Use("s1_fmq1");
    // The put is saved at the tap under item name plus saveOpenInfoKey ("s1_fmq1" + "fan"), while
    // flag 8, named by CallOverMethodString, waits for the landing. That gap is what lets an
    // interrupted put be finished later.
    EXPECT_EQ(Flag(4, 1, 8), -1);
    EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("s1_fmq1fan", 4, 1));
    Step(0.55f);
    EXPECT_EQ(Opened(), "o3");
    EXPECT_EQ(Flag(4, 1, 8), 1);
    EXPECT_TRUE(op->isOver);
    // The fan is over after one piece, so a second valid piece opens nothing and its stock stays
    // 3.
    Use("s1_fmh1");
    Step(0.55f);
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(Held("s1_fmh1"), 3);
}

TEST_F(Choosers, FanBallOpensTheSceneDataListForAnyItemAfterThePopInDelay) {
    auto* op = Make<putItem_op_fan_qiu>(
        "ball", Chooser("putItem_op_fan_qiu", {"ball", "s1_fmq1"}, 4, R"(, "animPut": true, "showOBJs": ["o3"])"));
    // s1_fmq1 would mean index 3 for the fan, but this type ignores showOBJs and opens o0 from the
    // open list.
    Use("s1_fmq1");
    EXPECT_EQ(Opened(), "");
    Step(0.55f);
    EXPECT_EQ(Opened(), "o0");
    EXPECT_TRUE(op->isOver);
}

TEST_F(Choosers, DoorChoosesByItemKeepsItAndStaysUsable) {
    auto* op = Make<putItem_op_scene6_men>(
        "door", Chooser("putItem_op_scene6_men", {"g1_s13_ys", "g1_s13_dcz", "g1_s13_x"}, 3,
                        R"(, "objList": ["o1", "o2"], "isCheck": true, "checkStringList": ["2"])"));
    Use("g1_s13_dcz");
    EXPECT_EQ(cants, 1);
    EXPECT_EQ(Opened(), "");
    // Marks entry 2 as done, which is what checkStringList asks for. Until then the tap raises
    // cantOPEvent and opens nothing.
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 2, 1);
    Use("g1_s13_dcz");
    EXPECT_EQ(Opened(), "o2");
    // g1_s13_x has no object of its own and repeats the last choice, so it must come straight
    // after g1_s13_dcz to expect o2.
    Use("g1_s13_x");
    EXPECT_EQ(Opened(), "o2");
    Use("g1_s13_ys");
    EXPECT_EQ(Opened(), "o1");
    EXPECT_EQ(Held("g1_s13_dcz"), 3);
    EXPECT_FALSE(op->isOver);
}

TEST_F(Choosers, EmptyOpenListStillOpensTheChoice) {
    std::string json = Chooser("putItem_op_scene6_men", {"g1_s13_ys"}, 2, R"(, "objList": ["o1"])");
    // Cuts the open list out of the JSON. The searched text must match Chooser()'s output to the
    // letter: otherwise find() gives npos and replace() throws std::out_of_range.
    json.replace(json.find(R"("完成后要打开的物体列表": ["o0"], )"), std::string(R"("完成后要打开的物体列表": ["o0"], )").size(), "");
    Make<putItem_op_scene6_men>("door2", json);
    Use("g1_s13_ys");
    EXPECT_EQ(Opened(), "o1");
}

TEST_F(Choosers, MilkBottleWorksOnceEveryTwoSecondsAndLeavesWhenItLands) {
    // useItems is empty, yet g1_s11_knnp is accepted below, so this type does not depend on the
    // list for its item.
    auto* op = Make<s11_putItem_op_kongnaip>("bottle", Chooser("s11_putItem_op_kongnaip", {}, 1, ""));
    Use("g1_s11_other");
    EXPECT_EQ(clicks, 1);
    Use("g1_s11_knnp");
    EXPECT_FALSE(op->canUse);
    EXPECT_EQ(Held("g1_s11_knnp"), 3);
    Step(0.55f);
    EXPECT_EQ(Opened(), "o0");
    EXPECT_EQ(Held("g1_s11_knnp"), 2);
    Use("g1_s11_knnp");  // within 2 s
    Step(0.55f);
    EXPECT_EQ(Opened(), "");
    // The steps add up to about 2.1 s since the first accepted tap (0.55 + 0.55 + 1), just past
    // the 2 s lock. The refused tap in between did not extend it.
    Step(1.f);
    Use("g1_s11_knnp");
    Step(0.55f);
    EXPECT_EQ(Opened(), "o0");
    EXPECT_EQ(Held("g1_s11_knnp"), 1);
}

TEST_F(Choosers, KitchenCheckRerunsTheChainForAnAcceptedItemAndIgnoresOthers) {
    Make<shifoushiyongchuzi>("kitchen", Chooser("shifoushiyongchuzi", {"knife"}, 1, ""));
    Use("spoon");
    // Unlike the other choosers, a wrong item gets no hint and leaves no journal entry.
    EXPECT_FALSE(root->FindChild("none")->activeSelf());
    EXPECT_TRUE(journal.empty());
    Use("knife");
    EXPECT_EQ(Opened(), "o0");
    Use("knife");
    EXPECT_EQ(Opened(), "o0");
    EXPECT_EQ(Held("knife"), 3);
    EXPECT_FALSE(Journaled("sound music/btnCommon"));
}

// The close-up goes away while the item flies: it left the bar at the tap, so
// what it opens opens when the chooser is built again, once.
TEST_F(Choosers, AChoiceCutShortOpensAtTheNextVisit) {
    const std::string fan = Chooser("putItem_op_fan_fm", {"s1_fmhei1"}, 2,
                                    R"(, "showOBJs": ["o0", "o1"], "putFlyAnim": true, "saveOpenInfoKey": "fan")");
    const std::string cans = Chooser("putItem_op_Event_s1_zz1_2", {"g2_s10_300Can"}, 2,
                                     R"(, "item1": "o1", "animPut": true, "putFlyAnim": true, "saveOpenInfoKey": "cans")");
    struct Case {
        const char* type;
        const std::string& json;
        const char* item;
    };
    for (const Case& c : {Case{"fan", fan, "s1_fmhei1"}, Case{"cans", cans, "g2_s10_300Can"}}) {
        SCOPED_TRACE(c.type);
        // Both cases use flag 8, so the first one's completion would make the -1 check fail in the
        // second.
        SQLManager::GetInstance()->DeleAll();
        root = Build(c.type, c.json);
        Frame();
        Use(c.item);
        EXPECT_EQ(Held(c.item), 2);
        // Stops in mid-flight. The full second after the destroy gives leftover timers time to
        // fire, and the flag must still be -1.
        Step(0.2f);
        Object::Destroy(root);
        Step(1.f);
        EXPECT_EQ(Flag(4, 1, 8), -1);
        Restart();
        root = Build(c.type, c.json);
        Frame();
        // The choice is worked out again from the saved put: s1_fmhei1 has index 1, hence o1 and
        // not the open list's o0.
        EXPECT_EQ(Opened(), "o1");
        EXPECT_EQ(Flag(4, 1, 8), 1);
        Restart();
        root = Build(c.type, c.json);
        Frame();
        // Flag 8 is now 1, so a further build finds the put already completed and must not open o1
        // again.
        EXPECT_EQ(Opened(), "");
        Object::Destroy(root);
        Frame();
    }
}
