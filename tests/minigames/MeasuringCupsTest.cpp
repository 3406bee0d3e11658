#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/MeasuringCups.h"
#include "minigames/PuzzleTree.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using puzzletest::Json;
using puzzletest::Node;
using puzzletest::Numbered;
using puzzletest::Root;

class Cups : public scenetest::SceneOps {
protected:
    Object* dev = nullptr;

    static std::string Saved(const std::string& key, const std::string& def = "0") {
        return GuiziLinks::get().GetOtherInfo(key, def, 4, 1);
    }
    static void Save(const std::string& key, const std::string& v) { GuiziLinks::get().SetOtherInfo(key, v, 4, 1); }

    Object* MakeDevice() {
        Json c = {{"type", "g2_s1_guizi4_lb"},
                  {"lianbeis", {"cup1", "cup2"}},
                  {"shuiWeis", {"water1", "water2"}},
                  {"anim1", "anim"},
                  {"putClick", "put"},
                  {"GetClick", "get"},
                  {"pushWaterClick", "push"},
                  {"item1", "i1"},
                  {"item2", "i2"}};
        dev = Build("device", Root("device", c,
                                   Json::array({Node("cup1", {}, false), Node("cup2", {}, false),
                                                Node("water1", Numbered(5, false), false),
                                                Node("water2", Numbered(9, false), false), Node("anim", {}, false),
                                                Node("put"), Node("get", {}, false), Node("push"), Node("i1"),
                                                Node("i2")}))
                                  .dump());
        Frame();
        return dev;
    }
    bool On(const std::string& p) const { return dev->FindChild(p)->activeSelf(); }
    // The water picture's shown level, 0 when none.
    int Level(int cup) const {
        Object* w = dev->FindChild("water" + std::to_string(cup));
        for (int i = 0; i < w->childCount(); ++i)
            if (w->GetChild(i)->activeSelf()) return i + 1;
        return 0;
    }
    void TapDevice(const std::string& p) { ASSERT_TRUE(Tap(dev->FindChild(p))); }
    void PutIn(const std::string& cup) {
        Select(cup);
        TapDevice("put");
        Step(0.6f);
    }
    void PourIn(const std::string& cup, const std::string& amount) {
        Save(cup, amount);
        Select(cup);
        TapDevice("put");
        Step(1.1f);
    }
};

TEST_F(Cups, PouringTheSmallCupTwiceIntoTheBigOneLeavesOne) {
    MakeDevice();
    EXPECT_FALSE(On("get"));
    PutIn("g2_s1_lianbei2");
    EXPECT_EQ(Saved("g2_s1_lianbei_opIndex"), "1");
    EXPECT_TRUE(Journaled("use g2_s1_lianbei2 (sound)"));
    EXPECT_TRUE(On("get") && On("cup2") && On("water2"));
    EXPECT_EQ(Level(2), 0);

    journal.clear();
    PourIn("g2_s1_lianbei1", "5");
    EXPECT_TRUE(On("anim"));
    EXPECT_EQ(Saved("g2_s1_lianbei2"), "5");
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "0");
    EXPECT_EQ(Level(2), 5);
    EXPECT_TRUE(On("get"));
    EXPECT_FALSE(Journaled("use g2_s1_lianbei1 (sound)"));  // the poured cup stays in the bar
    EXPECT_TRUE(journal.empty());                          // and no sound

    PourIn("g2_s1_lianbei1", "5");
    EXPECT_EQ(Saved("g2_s1_lianbei2"), "9");
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "1");
    EXPECT_EQ(Level(2), 9);

    PourIn("g2_s1_lianbei1", "1");  // into a full cup: nothing
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "1");

    TapDevice("get");
    EXPECT_TRUE(Journaled("get g2_s1_lianbei2 x1 from i2"));
    EXPECT_EQ(Saved("g2_s1_lianbei_opIndex", "-1"), "-1");
    EXPECT_FALSE(On("get") || On("cup2") || On("water2"));
}

TEST_F(Cups, PouringTheBigCupIntoTheSmallOneAndPouringAnEmptyCup) {
    MakeDevice();
    PutIn("g2_s1_lianbei1");
    PourIn("g2_s1_lianbei2", "0");  // an empty cup: the take-out target comes straight back
    EXPECT_TRUE(On("get"));
    EXPECT_FALSE(On("anim"));
    PourIn("g2_s1_lianbei2", "9");
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "5");
    EXPECT_EQ(Saved("g2_s1_lianbei2"), "4");
    EXPECT_EQ(Level(1), 5);

    // The device comes back as it was left.
    Restart();
    MakeDevice();
    EXPECT_TRUE(On("cup1") && On("get"));
    EXPECT_EQ(Level(1), 5);
    Select("g2_s1_other");
    TapDevice("put");  // not a cup
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "5");
    TapDevice("push");  // bound, does nothing
    EXPECT_TRUE(journal.empty());
}

class CupTargets : public Cups {
protected:
    Object* target = nullptr;
    int cants = 0, clicks = 0;

    Object* MakeTarget(const std::string& type, Json extra = Json::object()) {
        Json c = {{"type", type},
                  {"useItems", {"g2_s1_lianbei1", "g2_s1_lianbei2"}},
                  {"putFlyAnim", true},
                  {"GetItem1", "give1"},
                  {"GetItem2", "give2"},
                  {"noNothingToPutOBJ", "nothing"},
                  {"CallOverMethodString", "7"},
                  {"完成后要打开的物体列表", {"give1"}}};
        c.update(extra);
        target = Build(type, Root(type, c,
                                  Json::array({Node("click"), Node("give1", {}, false), Node("give2", {}, false),
                                               Node("nothing", {}, false)}))
                                 .dump());
        auto* t = target->GetComponent<putItem_op_g2_s1_guizi4>();
        t->cantOPEvent = [this] { ++cants; };
        t->clickEvent = [this] { ++clicks; };
        Frame();
        return target;
    }
    void TapTarget() { ASSERT_TRUE(Tap(target->FindChild("click"))); }
    bool Shown(const std::string& p) const { return target->FindChild(p)->activeSelf(); }
};

TEST_F(CupTargets, FillingACupCompletesHalfASecondLaterAndOpensWhatGivesItBack) {
    MakeTarget("putItem_op_g2_s1_guizi4");
    Select("g2_s1_lianbei2");
    TapTarget();
    EXPECT_EQ(Saved("g2_s1_lianbei2"), "9");
    EXPECT_TRUE(Journaled("sound music/btnCommon"));
    EXPECT_TRUE(Journaled("use g2_s1_lianbei2 (sound)"));
    EXPECT_FALSE(Shown("give2"));
    Step(0.6f);
    EXPECT_TRUE(Shown("give2"));  // the first open entry became the cup-2 object
    EXPECT_FALSE(Shown("give1"));
    EXPECT_EQ(Flag(4, 1, 7), 1);

    // Already full: nothing at all.
    journal.clear();
    Select("g2_s1_lianbei2");
    TapTarget();
    Step(0.6f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Held("g2_s1_lianbei2"), 1);
}

TEST_F(CupTargets, DrainingAndTheRefusals) {
    Save("g2_s1_lianbei1", "3");
    MakeTarget("putItem_op_g2_s1_guizi4_1", {{"不销毁道具", true}});
    TapTarget();  // nothing selected
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Shown("nothing"));
    Select("g2_s1_lianbei1");
    TapTarget();
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "0");
    EXPECT_EQ(Held("g2_s1_lianbei1"), 1);  // kept
    Step(0.6f);
    EXPECT_TRUE(Shown("give1"));

    // Without the put fly the target changes the cup but does not complete.
    Save("g2_s1_lianbei2", "4");
    Object* quiet = MakeTarget("putItem_op_g2_s1_guizi4_1", {{"putFlyAnim", false}, {"CallOverMethodString", "6"}});
    Select("g2_s1_lianbei2");
    ASSERT_TRUE(Tap(quiet->FindChild("click")));
    Step(0.6f);
    EXPECT_EQ(Saved("g2_s1_lianbei2"), "0");
    EXPECT_EQ(Flag(4, 1, 6), -1);
}

TEST_F(CupTargets, AConsumedCupWithoutTheFlyStillComesBack) {
    MakeTarget("putItem_op_g2_s1_guizi4", {{"putFlyAnim", false}});
    Select("g2_s1_lianbei1");
    TapTarget();
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "5");
    EXPECT_TRUE(Journaled("use g2_s1_lianbei1 (sound)"));
    EXPECT_TRUE(Shown("give1"));  // at once: there is no fly to wait for
    EXPECT_EQ(Flag(4, 1, 7), 1);
}

TEST_F(CupTargets, APrerequisiteThatFailsChangesNothing) {
    MakeTarget("putItem_op_g2_s1_guizi4", {{"isCheck", true}, {"checkStringList", {"5"}}});
    Select("g2_s1_lianbei1");
    TapTarget();
    EXPECT_EQ(cants, 1);
    EXPECT_EQ(Saved("g2_s1_lianbei1"), "0");
    EXPECT_EQ(Held("g2_s1_lianbei1"), 1);
}

TEST_F(CupTargets, ACompletionCutShortByTheTargetGoingAwayRunsWhenItIsBuiltAgain) {
    MakeTarget("putItem_op_g2_s1_guizi4");
    Select("g2_s1_lianbei1");
    TapTarget();
    Object::Destroy(target);
    Step(0.6f);
    EXPECT_EQ(Flag(4, 1, 7), -1);
    MakeTarget("putItem_op_g2_s1_guizi4");
    EXPECT_EQ(Flag(4, 1, 7), 1);
    EXPECT_TRUE(Shown("give1"));
    Restart();
    MakeTarget("putItem_op_g2_s1_guizi4");
    EXPECT_FALSE(Shown("give1"));  // once only
}

TEST_F(Cups, TeaPoursOfOneTwoOneAndThreeOpenTheLock) {
    Json c = {{"type", "DaoshuiChaTuo"},
              {"bs", {0, 0, 0, 0}},
              {"anis", {"p0", "p1", "p2", "p3"}},
              {"overGetItemNameList", {"prize"}}};
    Object* tea = Build("tea", Root("tea", c,
                                    Json::array({Node("p0", {}, false), Node("p1", {}, false),
                                                 Node("p2", {}, false), Node("p3", {}, false)}))
                                   .dump());
    Frame();
    auto* t = tea->GetComponent<DaoshuiChaTuo>();
    auto pour = [&](int cup) {
        tea->SendMessage("Click", std::any(cup));
        Step(1.05f);
    };
    pour(0);
    EXPECT_EQ(t->bs[0], 0);  // not with the teapot
    Select("s1_chahu");
    tea->SendMessage("Click", std::any(3));
    tea->SendMessage("Click", std::any(3));  // within the second: ignored
    Step(1.05f);
    EXPECT_EQ(t->bs[3], 1);
    EXPECT_TRUE(tea->FindChild("p3")->activeSelf());
    for (int cup : {1, 0, 3, 2, 1}) pour(cup);
    EXPECT_FALSE(Journaled("get prize x1"));
    pour(3);
    EXPECT_TRUE(Journaled("get prize x1"));
    EXPECT_EQ(Held("s1_chahu"), 1);  // the teapot is not used up
    pour(3);
    EXPECT_EQ(t->bs[3], 4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "get prize x1"), 1);

    tea->SetActive(false);
    tea->SetActive(true);
    EXPECT_EQ(t->bs, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(tea->FindChild("p3")->activeSelf());
    EXPECT_FALSE(Journaled("sound music/btnCommon"));
}
