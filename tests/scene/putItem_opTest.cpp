/*
 * Checks two put targets: an altar that completes once its places are filled in any order, and a
 * shelf whose items can be taken back and must stand in the right order. Helpers build the target
 * from JSON, select items and tap, then look at the places shown, the stock held, the saved puts,
 * the completion flag and the journal of effects. A put is saved at the tap but may complete
 * later, after a flight and a delay. Many cases therefore destroy the target in between, call
 * Restart() and build it again on the same saved data.
 */
#include <gtest/gtest.h>

#include "scene/SceneOpsFixture.h"
#include "scene/putItem_op.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

std::string Altar(const std::string& extra, const std::string& items = R"({"name": "gem", "active": false},
                                                                         {"name": "orb", "active": false})") {
    // The useItems list follows the places: without "orb" in the items text the altar takes just
    // the gem, and a single put fills it. The extra text follows a trailing comma here, so it must
    // be at least one JSON member and must not start with a comma.
    return R"({"name": "altar", "components": [{"type": "putItem_op", "saveOpenInfoKey": "altar",
      "CallOverMethodString": "8", "overGetItemNameList": ["prize"], "noNothingToPutOBJ": "nothing",
      "useItems": [)" + std::string(items.find("orb") != std::string::npos ? R"("gem", "orb"], )" : R"("gem"], )") +
           extra + R"(}],
      "children": [{"name": "click"}, {"name": "nothing", "active": false},
                   {"name": "itemRoot", "children": [)" +
           items + "]}]}";
}

// The order in useItems is also the answer: cat in place 1, eye in place 2. Button 3 exists on
// purpose beyond itemCount, to show that it gets no tap target.
const char* kShelf = R"({"name": "shelf", "components": [{"type": "putItem_op_canGet", "useItems": "cat,eye",
    "saveCanGetPutOpIndex": "shelf", "itemCount": 2, "checkObj": "check", "CallOverMethodString": "9"}],
  "children": [{"name": "check", "active": false},
    {"name": "btn", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]},
    {"name": "itemRoot", "children": [
      {"name": "1", "active": false, "children": [{"name": "cat", "active": false}, {"name": "eye", "active": false}]},
      {"name": "2", "active": false, "children": [{"name": "cat", "active": false}, {"name": "eye", "active": false}]}
    ]}]})";

}  // namespace

class PutTarget : public SceneOps {
protected:
    putItem_op* op = nullptr;
    Object* root = nullptr;
    int clicks = 0, cants = 0;

    // The default turns the pop-in off, so a put completes within the tap and can be checked
    // without stepping time.
    void Make(const std::string& extra = R"("animPut": false)",
              const std::string& items = R"({"name": "gem", "active": false}, {"name": "orb", "active": false})") {
        root = Build("altar", Altar(extra, items));
        op = root->GetComponent<putItem_op>();
        op->clickEvent = [this] { ++clicks; };
        op->cantOPEvent = [this] { ++cants; };
        Frame();
    }
    Object* Place(const std::string& n) { return root->FindChild("itemRoot/" + n); }
    bool TapTarget() { return Tap(root->FindChild("click")); }
    // Counts exact journal entries, so a target that completes twice shows up as 2 and not merely
    // as "completed".
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
};

TEST_F(PutTarget, WrongItemRefusedRightItemShownConsumedAndSavedFullTargetCompletesOnce) {
    Make();
    ASSERT_TRUE(TapTarget());  // nothing selected
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(root->FindChild("nothing")->activeSelf());

    // A listed item is needed: the rock raises clickEvent as an empty hand does, and it stays in
    // stock with no put sound.
    Select("rock");
    TapTarget();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Held("rock"), 1);
    EXPECT_FALSE(Journaled("sound music/btnCommon"));

    Select("gem");
    TapTarget();
    EXPECT_TRUE(Place("gem")->activeSelf());
    EXPECT_EQ(Held("gem"), 0);
    EXPECT_EQ(At("sound music/btnCommon") < At("use gem (sound)"), true);
    EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("gemaltar", 4, 1));
    EXPECT_EQ(Flag(4, 1, 8), -1);  // one place still empty

    // The same item again: nothing at all.
    journal.clear();
    // A fresh gem is handed out because the first was consumed. Its place is already filled, so it
    // must not be used up a second time.
    Select("gem");
    TapTarget();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Held("gem"), 1);

    Select("orb");
    TapTarget();
    EXPECT_EQ(Flag(4, 1, 8), 1);
    EXPECT_TRUE(op->isOver);
    EXPECT_EQ(Prizes(), 1);
    // Completion runs before the item is consumed.
    EXPECT_LT(At("get prize x1"), At("use orb (sound)"));

    // Rebuilt after a restart: both places shown, nothing completes again.
    Restart();
    Make();
    EXPECT_TRUE(Place("gem")->activeSelf());
    EXPECT_TRUE(Place("orb")->activeSelf());
    // isOver belongs to this instance and is not set when the saved puts were already completed.
    // What stops the orb below is its saved put, not isOver.
    EXPECT_FALSE(op->isOver);
    // The journal held one prize before Restart(), so 0 shows both that the journal starts afresh
    // and that restoring the places gives no second prize.
    EXPECT_EQ(Prizes(), 0);
    EXPECT_EQ(Flag(4, 1, 8), 1);
    Select("orb");
    TapTarget();  // already put
    EXPECT_EQ(Held("orb"), 1);
    EXPECT_EQ(Prizes(), 0);
}

TEST_F(PutTarget, PrerequisitesUnmetRaiseCantAndKeepTheItem) {
    Make(R"("isCheck": true, "checkStringList": ["3"])");
    Select("gem");
    TapTarget();
    EXPECT_EQ(cants, 1);
    EXPECT_FALSE(Place("gem")->activeSelf());
    EXPECT_EQ(Held("gem"), 1);
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 3, 1);
    // No new Select() is needed: a refused gem stays selected as well as held.
    TapTarget();
    EXPECT_TRUE(Place("gem")->activeSelf());
}

TEST_F(PutTarget, FlyAndPopInCompleteLaterButSaveAtTheTap) {
    Make(R"("putFlyAnim": true, "animPut": true)");
    Select("gem");
    TapTarget();
    Select("orb");
    TapTarget();
    EXPECT_EQ(Held("orb"), 0);
    EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("orbaltar", 4, 1));
    EXPECT_FALSE(Place("orb")->activeSelf());
    // At 0.55 s the orb has landed and shows, but the flag is still -1. Completion waits for a
    // further delay after the landing and has run by 0.9 s in total.
    Step(0.55f);
    EXPECT_TRUE(Place("orb")->activeSelf());
    EXPECT_EQ(Flag(4, 1, 8), -1);
    Step(0.35f);
    EXPECT_EQ(Flag(4, 1, 8), 1);
    EXPECT_EQ(Prizes(), 1);
}

// The close-up goes away while the last put is still on its way (flight, then
// the completion delay): the item is already put and saved, and the completion
// runs when the target is built again.
TEST_F(PutTarget, ACloseUpSweptMidPutLosesNothing) {
    struct Case {
        const char* extra;
        float cutAfter;
    };
    // The cuts fall at different stages: 0.2 s is in mid-flight, 0.65 s is after the landing but
    // before completion, and in the last case, with no flight, 0.2 s is within the completion
    // delay.
    for (const Case& c : {Case{R"("putFlyAnim": true, "animPut": true)", 0.2f},
                          Case{R"("putFlyAnim": true, "animPut": true)", 0.65f},
                          Case{R"("animPut": true)", 0.2f}}) {
        SCOPED_TRACE(c.extra + std::string(" cut after ") + std::to_string(c.cutAfter));
        SQLManager::GetInstance()->DeleAll();
        journal.clear();
        // With one place, this single put fills the altar, so a completion is owed from the moment
        // of the tap.
        Make(c.extra, R"({"name": "gem", "active": false})");
        Select("gem");
        TapTarget();
        Step(c.cutAfter);
        Object::Destroy(root);
        Step(1.f);  // timers of the gone target fire into nothing
        EXPECT_EQ(Held("gem"), 0);
        EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("gemaltar", 4, 1));
        // The item is spent and the put saved, yet nothing has completed. If the next build did
        // not catch up, the player could never finish the altar, since a saved put is refused.
        EXPECT_EQ(Flag(4, 1, 8), -1);

        Restart();
        Make(c.extra, R"({"name": "gem", "active": false})");
        EXPECT_TRUE(Place("gem")->activeSelf());
        EXPECT_EQ(Flag(4, 1, 8), 1);
        EXPECT_EQ(Prizes(), 1);
        // Here the rebuilt target completes by itself and so ends with isOver true, unlike a
        // target restored after it had completed.
        EXPECT_TRUE(op->isOver);
        // Once only.
        Restart();
        Make(c.extra, R"({"name": "gem", "active": false})");
        // The previous build set flag 8, which tells this one that the completion has already run.
        EXPECT_EQ(Prizes(), 0);
        Object::Destroy(root);
        Frame();
    }
}

// Two puts in the air at once; the first lands on a set not yet full, then the
// close-up goes before the second lands: the target still completes when rebuilt.
TEST_F(PutTarget, TwoPutsInTheAirAndTheCloseUpSweptBeforeTheSecondLands) {
    // With the pop-in the completion is delayed after a landing; without it the landing itself
    // decides. The gem's landing must not complete the altar in either variant.
    for (const char* extra : {R"("putFlyAnim": true, "animPut": true)", R"("putFlyAnim": true, "animPut": false)"}) {
        SCOPED_TRACE(extra);
        SQLManager::GetInstance()->DeleAll();
        journal.clear();
        Make(extra);
        Select("gem");
        TapTarget();
        Step(0.3f);
        Select("orb");
        TapTarget();
        // The gem has had 0.6 s and the orb 0.3 s. Both puts are already saved, so a check of
        // saved puts alone would wrongly find the set full now.
        Step(0.3f);  // the gem has landed, the orb has not
        EXPECT_TRUE(Place("gem")->activeSelf());
        EXPECT_FALSE(Place("orb")->activeSelf());
        Object::Destroy(root);
        Step(1.f);
        EXPECT_EQ(Held("gem") + Held("orb"), 0);
        EXPECT_EQ(Flag(4, 1, 8), -1);

        Restart();
        Make(extra);
        EXPECT_TRUE(Place("gem")->activeSelf());
        EXPECT_TRUE(Place("orb")->activeSelf());
        // No landing was left to trigger this: the new build finds both places filled with the
        // flag unset and completes once.
        EXPECT_EQ(Flag(4, 1, 8), 1);
        EXPECT_EQ(Prizes(), 1);
        EXPECT_TRUE(op->isOver);
        Object::Destroy(root);
        Frame();
    }
}

TEST_F(PutTarget, PutKeysAndKeepingTheItem) {
    Make(R"("不销毁道具": true)");
    struct Case {
        std::string itemKey, saveKey, expect;
    };
    // The item key wins over the save key, and with neither the bare item name is used. Two
    // targets that take the same item need different keys, or they would share one saved put.
    for (const Case& c : std::vector<Case>{{"_a", "altar", "gem_a"}, {"", "altar", "gemaltar"}, {"", "", "gem"}}) {
        op->putItem_itemKey = c.itemKey;
        op->saveOpenInfoKey = c.saveKey;
        EXPECT_EQ(op->GetPutItemSaveKey("gem"), c.expect);
    }
    // The loop ends with an empty save key, so it is put back before the tap below saves anything.
    op->saveOpenInfoKey = "altar";
    Select("gem", 2);
    TapTarget();
    EXPECT_TRUE(Place("gem")->activeSelf());
    EXPECT_EQ(Held("gem"), 2);
    EXPECT_TRUE(Journaled("clear selection"));
    // The gem is still held twice, but the selection is dropped: keeping an item in stock does not
    // keep it selected here.
    EXPECT_EQ(selected.lock(), nullptr);
}

class PutAndTake : public SceneOps {
protected:
    putItem_op_canGet* op = nullptr;
    Object* root = nullptr;
    void Make(const std::string& json = kShelf, const std::string& name = "shelf") {
        root = Build(name, json);
        op = root->GetComponent<putItem_op_canGet>();
        Frame();
    }
    void TapPlace(int n) {
        Tap(root->FindChild("btn/" + std::to_string(n)));
        // Taps within 0.3 s of the last accepted one are ignored, so without this step the next
        // TapPlace() would do nothing.
        Step(0.35f);  // past the lock-out
    }
    std::string Saved() { return SQLManager::GetInstance()->GetPutItemState_canGet("shelf", 4, 1, ""); }
};

TEST_F(PutAndTake, WrongOrderSavesAndTakingBackThenTheAnswerCompletes) {
    Make();
    EXPECT_FALSE(Tap(root->FindChild("btn/3")));  // itemCount 2: no target for 3
    Select("eye");
    TapPlace(1);
    Select("cat");
    TapPlace(2);
    // The list is saved by place, not by time of putting. Both places are filled but in the wrong
    // order, so the check object shows and flag 9 stays unset.
    EXPECT_EQ(Saved(), "eye,cat");
    EXPECT_EQ(Flag(4, 1, 9), -1);
    EXPECT_TRUE(root->FindChild("check")->activeSelf());
    EXPECT_EQ(Held("eye"), 0);

    // A take-back survives a restart like a put.
    TapPlace(1);
    EXPECT_TRUE(Journaled("get eye x1 from eye"));
    // An emptied place is written as "null", which keeps the list at itemCount entries and the cat
    // in the second position.
    EXPECT_EQ(Saved(), "null,cat");
    Restart();
    Make();
    EXPECT_FALSE(root->FindChild("itemRoot/1")->activeSelf());
    EXPECT_TRUE(root->FindChild("itemRoot/2/cat")->activeSelf());

    // The cat has to come out first, as a filled place gives its item back when tapped. The saved
    // list then reads "cat,eye", the same order as useItems, and that completes the shelf.
    TapPlace(2);
    Select("cat");
    TapPlace(1);
    Select("eye");
    TapPlace(2);
    EXPECT_EQ(Saved(), "cat,eye");
    EXPECT_EQ(Flag(4, 1, 9), 1);
    EXPECT_TRUE(op->isOver);
    TapPlace(1);  // over: ignored
    EXPECT_TRUE(root->FindChild("itemRoot/1/cat")->activeSelf());
}

TEST_F(PutAndTake, LockOutDefaultsAndMismatchedLists) {
    Make();
    Select("eye");
    Tap(root->FindChild("btn/1"));
    // Hidden by hand so that the next tap can be seen to show it again, even though that tap puts
    // nothing.
    root->FindChild("check")->SetActive(false);
    Select("cat");
    Tap(root->FindChild("btn/2"));  // within 0.3 s: ignored, check still shown
    EXPECT_TRUE(root->FindChild("check")->activeSelf());
    EXPECT_FALSE(root->FindChild("itemRoot/2")->activeSelf());
    EXPECT_EQ(Held("cat"), 1);
    Step(0.35f);
    Tap(root->FindChild("btn/2"));
    EXPECT_TRUE(root->FindChild("itemRoot/2/cat")->activeSelf());

    // A saved list of the wrong length is ignored; a default is used when nothing is saved.
    SQLManager::GetInstance()->ChangePutItemState_canGet("shelf", 4, 1, "cat,eye,cat");
    Object::Destroy(root);
    Frame();
    // Three saved entries do not fit itemCount 2, so the whole list is dropped and place 1 stays
    // empty although the list named a cat for it.
    Make();
    EXPECT_FALSE(root->FindChild("itemRoot/1")->activeSelf());
    // The saved list must go first, because defValue counts only when nothing is saved.
    SQLManager::GetInstance()->DeleAll();
    Object::Destroy(root);
    Frame();
    std::string withDefault = kShelf;
    // Inserted in front of "itemCount", so the new member has to bring its own trailing comma.
    // "null,eye" means place 1 empty and the eye in place 2.
    withDefault.replace(withDefault.find("\"itemCount\""), 0, R"("defValue": "null,eye", )");
    Make(withDefault, "shelf_default");
    EXPECT_FALSE(root->FindChild("itemRoot/1")->activeSelf());
    EXPECT_TRUE(root->FindChild("itemRoot/2/eye")->activeSelf());
}
