/*
 * Plays the item-placing operations on small scenes built from JSON and checks what shows, what is
 * stored and what reaches the journal. The string helpers generate the scenes; the fixture builds
 * one, runs a frame and hands back the component under test. Selection, time, the journal and
 * restarts come from the SceneOps base. A test therefore selects an item, taps a target, lets time
 * pass where a delay matters, and only then reads flags and objects. Building the same scene again
 * after Restart shows what was kept.
 */
#include <gtest/gtest.h>

#include "scene/SceneOpsFixture.h"
#include "scene/putItem_variants.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// n places "1" … "n", each able to take every item of items, and five targets.
std::string Places(int n, const std::vector<std::string>& items) {
    // The comma goes in front of every element but the first, so neither list ends in one.
    // Places(2, {"a", "b"}) yields places "1" and "2", each holding "a" and "b", with the icon two
    // levels below its item: 1/a/box/icon_a.
    std::string s;
    for (int i = 1; i <= n; ++i) {
        s += std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "active": false, "children": [)";
        for (size_t k = 0; k < items.size(); ++k)
            s += std::string(k ? "," : "") + R"({"name": ")" + items[k] +
                 R"(", "active": false, "children": [{"name": "box", "children": [{"name": "icon_)" + items[k] +
                 R"("}]}]})";
        s += "]}";
    }
    return s;
}

// The answer serves twice: as useItems and, split at its commas, as the items laid into every
// place. extra is pasted straight after the last field, so it must be empty or begin with a comma.
// itemCount is written as 1 whatever the answer, so a test that reads 4 or 6 sees a number the op
// worked out itself.
std::string TakeTarget(const std::string& type, const std::string& answer, int places, const std::string& extra) {
    return R"({"name": "stand", "components": [{"type": ")" + type + R"(", "useItems": ")" + answer +
           R"(", "saveCanGetPutOpIndex": "stand", "itemCount": 1, "CallOverMethodString": "9")" + extra + R"(}],
      "children": [{"name": "btn", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"}]},
                   {"name": "itemRoot", "children": [)" +
           Places(places, putItemCore::Split(answer)) + "]}]}";
}

}  // namespace

class Variants : public SceneOps {
protected:
    // Holds the scene built last. Make overwrites it without destroying the earlier scene, so a
    // test that wants that one gone destroys it first.
    Object* root = nullptr;
    template <class T>
    T* Make(const std::string& name, const std::string& json) {
        // The component is asked of the root object. Where it sits on a child, as in kBench, the
        // test ignores the result and fetches it from that child.
        root = Build(name, json);
        Frame();
        return root->GetComponent<T>();
    }
    // The wait also outlasts the 0.3 s pop-in delay. A test that must look between a put and its
    // completion calls Tap directly.
    void TapPlace(int n) {
        Tap(root->FindChild("btn/" + std::to_string(n)));
        Step(0.35f);  // past the lock-out
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
    // Reads the entry under "stand", the save index TakeTarget writes, so it fits scenes from that
    // helper only.
    std::string Saved() { return SQLManager::GetInstance()->GetPutItemState_canGet("stand", 4, 1, ""); }
};

// Four answers make targets 1 to 4 live and leave the fifth dead. With six answers and only five
// buttons, even the first button refuses the tap.
TEST_F(Variants, CanGet1TargetsFollowTheAnswerAndAPopInDelaysTheCompletion) {
    auto* op = Make<putItem_op_canGet1>("four", TakeTarget("putItem_op_canGet1", "a,b,c,d", 4, ""));
    EXPECT_EQ(op->itemCount, 4);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Tap(root->FindChild("btn/" + std::to_string(n)))) << n;
    EXPECT_FALSE(Tap(root->FindChild("btn/5")));
    Object::Destroy(root);
    Frame();
    // This outlasts the lock-out after a tap, so the refusal checked below cannot be a leftover of
    // the taps above.
    Step(0.4f);

    auto* six = Make<putItem_op_canGet1>("six", TakeTarget("putItem_op_canGet1", "a,b,c,d,e,f", 6, ""));
    EXPECT_EQ(six->itemCount, 6);
    EXPECT_FALSE(Tap(root->FindChild("btn/1")));
    Object::Destroy(root);
    Frame();

    // With the pop-in the completion comes 0.3 s after the last put, and a
    // close-up gone in between completes when built again.
    std::string two = TakeTarget("putItem_op_canGet1", "a,b", 2, R"(, "animPut": true)");
    Make<putItem_op_canGet1>("two", two);
    Select("a");
    TapPlace(1);
    Select("b");
    // TapPlace would step 0.35 s and run past the completion, and the state in between could not
    // be seen: the answer already saved, the flag still -1 because nothing has been stored for it.
    Tap(root->FindChild("btn/2"));
    EXPECT_EQ(Saved(), "a,b");
    EXPECT_EQ(Flag(4, 1, 9), -1);
    Step(0.1f);
    Object::Destroy(root);
    // Long enough for the 0.3 s delay to run out, so a flag still at -1 shows that the pending
    // completion ended with its object.
    Step(0.5f);
    EXPECT_EQ(Flag(4, 1, 9), -1);
    Restart();
    // The saved "a,b" already equals the answer, so the rebuilt op completes within the frame Make
    // runs, without a tap.
    auto* again = Make<putItem_op_canGet1>("two", two);
    EXPECT_EQ(Flag(4, 1, 9), 1);
    EXPECT_TRUE(again->isOver);
}

TEST_F(Variants, CanGet2MarksHintTenOnEveryPutAndGivesBackFromTheGrandchild) {
    Make<putItem_op_canGet2>("hint", TakeTarget("putItem_op_canGet2", "a,b", 2, ""));
    Select("a");
    TapPlace(2);  // wrong place: still a put
    EXPECT_EQ(Count("page 10"), 1);
    EXPECT_LT(At("page 10"), At("sound music/btnCommon"));
    // The place is filled now, so the same tap takes the item back. The journal names icon_a as
    // the source, the object two levels below the item.
    TapPlace(2);
    EXPECT_TRUE(Journaled("get a x1 from icon_a"));
    Select("a");
    TapPlace(1);
    Select("b");
    TapPlace(2);
    // Three puts make three marks: a in place 2, a in place 1, b in place 2. The take-back between
    // them added none.
    EXPECT_EQ(Count("page 10"), 3);
    EXPECT_EQ(Flag(4, 1, 9), 1);
    // A take-back marks nothing.
    Select("c");
    TapPlace(1);
    EXPECT_EQ(Count("page 10"), 3);
}

namespace {
// ANIM stands without quotes, so this text is not valid JSON until Toggle has replaced it. The on
// objects start hidden and the off objects shown, so each list that runs leaves a visible change.
const char* kToggle = R"({"name": "hook", "components": [{"type": "putItem_op_canGet_1item", "useItems": "coat",
    "saveCanGetPutOpIndex": "hook", "animPut": ANIM,
    "putOverOP": ["onPut"], "putOverCloseOP": ["offPut"], "getOverOP": ["onGet"], "getOverCloseOP": ["offGet"]}],
  "children": [{"name": "btn", "children": [{"name": "1"}, {"name": "2"}]},
    {"name": "getItemRoot", "children": [{"name": "coat"}]},
    {"name": "onPut", "active": false}, {"name": "offPut"}, {"name": "onGet", "active": false}, {"name": "offGet"},
    {"name": "itemRoot", "children": [{"name": "1", "active": false, "children": [
      {"name": "coat", "active": false, "components": [{"type": "Image"}]}]}]}]})";

std::string Toggle(bool anim) {
    std::string s = kToggle;
    // 4 is the length of ANIM. If the word were gone from the template, find would return npos and
    // replace would throw std::out_of_range.
    s.replace(s.find("ANIM"), 4, anim ? "true" : "false");
    return s;
}
}  // namespace

TEST_F(Variants, OneItemToggleCompletesBothWaysWithItsOwnListsAndKeepsTheItemThroughARestart) {
    auto* op = Make<putItem_op_canGet_1item>("hook", Toggle(false));
    // Dereferences the lookup unchecked, so the path must exist in the scene.
    auto shown = [this](const char* n) { return root->FindChild(n)->activeSelf(); };
    EXPECT_FALSE(Tap(root->FindChild("btn/2")));  // one target only
    Select("coat");
    TapPlace(1);
    EXPECT_TRUE(shown("itemRoot/1/coat"));
    EXPECT_TRUE(shown("onPut"));
    EXPECT_FALSE(shown("offPut"));
    EXPECT_EQ(Held("coat"), 0);
    EXPECT_TRUE(op->isOver);

    TapPlace(1);  // take back: the take-back lists
    EXPECT_TRUE(Journaled("get coat x1 from coat"));
    EXPECT_FALSE(shown("itemRoot/1"));
    EXPECT_TRUE(shown("onGet"));
    EXPECT_FALSE(shown("offGet"));

    // Both objects go back to their starting state by hand; otherwise the checks after the second
    // put would pass on what the first put left behind.
    root->FindChild("onPut")->SetActive(false);
    root->FindChild("offPut")->SetActive(true);
    Select("coat");
    TapPlace(1);  // and the put lists again
    EXPECT_TRUE(shown("onPut"));
    EXPECT_FALSE(shown("offPut"));
    EXPECT_EQ(SQLManager::GetInstance()->GetOtherInfo("hook_coat", "", 4, 1), "coat");

    Restart();
    Make<putItem_op_canGet_1item>("hook", Toggle(false));
    EXPECT_TRUE(shown("itemRoot/1/coat"));
    TapPlace(1);
    EXPECT_EQ(Held("coat"), 1);
    EXPECT_EQ(SQLManager::GetInstance()->GetOtherInfo("hook_coat", "", 4, 1), "");
}

TEST_F(Variants, OneItemToggleWithPopInSavesAtTheTapAndCompletesLater) {
    Make<putItem_op_canGet_1item>("hook", Toggle(true));
    Select("coat");
    // The tap itself takes the item from the hand and writes the save; only the object lists wait
    // for the pop-in.
    Tap(root->FindChild("btn/1"));
    EXPECT_EQ(Held("coat"), 0);
    EXPECT_FALSE(root->FindChild("onPut")->activeSelf());
    EXPECT_EQ(SQLManager::GetInstance()->GetOtherInfo("hook_coat", "", 4, 1), "coat");
    Step(0.35f);
    EXPECT_TRUE(root->FindChild("onPut")->activeSelf());

    // Cut short between the tap and the completion: the item is in and the
    // completion runs at the next visit.
    TapPlace(1);
    Select("coat");
    Tap(root->FindChild("btn/1"));
    Object::Destroy(root);
    Step(0.5f);
    Restart();
    Make<putItem_op_canGet_1item>("hook", Toggle(true));
    EXPECT_TRUE(root->FindChild("itemRoot/1/coat")->activeSelf());
    // The template builds onPut hidden, so finding it shown proves that the completion ran during
    // this build.
    EXPECT_TRUE(root->FindChild("onPut")->activeSelf());
}

namespace {
// The op sits on the child "view", not on the root. g1_chuizi is listed in useItems but has no
// object under itemRoot; the hammer test swaps it in for the lamp.
const char* kBench = R"({"name": "s2_comb", "components": [{"type": "guiziContl"}], "children": [
  {"name": "return"},
  {"name": "view", "components": [{"type": "putItem_op_combItem", "useItems": "battery,g1_chuizi,lamp",
     "CallOverMethodString": "6"}],
   "children": [{"name": "click"},
     {"name": "itemRoot", "children": [{"name": "battery"}, {"name": "lamp"}]}]}]})";
}

TEST_F(Variants, CombineViewFollowsTheSelectionClosesWithoutOneAndNeverUsesUpTheHammer) {
    // Selected before the scene is built, because the view picks the item to show from the
    // selection when it is enabled.
    Select("lamp");
    Make<putItem_op_combItem>("bench", kBench);
    auto* op = root->FindChild("view")->GetComponent<putItem_op_combItem>();
    Object* view = root->FindChild("view");
    EXPECT_TRUE(view->FindChild("itemRoot/lamp")->activeSelf());
    EXPECT_FALSE(view->FindChild("itemRoot/battery")->activeSelf());
    Tap(view->FindChild("click"));  // its own item is already shown: nothing
    EXPECT_FALSE(Journaled("sound music/btnCommon"));

    Select("battery");
    Tap(view->FindChild("click"));
    EXPECT_EQ(Flag(4, 1, 6), 1);
    EXPECT_TRUE(op->isOver);
    EXPECT_EQ(Held("battery"), 0);
    EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("battery", 4, 1));

    // Enabled again, it is rebuilt from the selection: nothing selected closes it.
    journal.clear();
    // Switching the view off and on makes it enable again, now with no item selected since the
    // battery was used up.
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FALSE(view->FindChild("itemRoot/lamp")->activeSelf());
    Step(0.1f);
    EXPECT_TRUE(Journaled("lastPanel"));
}

TEST_F(Variants, CombineViewKeepsTheHammerAndTheSelection) {
    std::string json = kBench;
    // 16 is the length of {"name": "lamp"} including braces and quotes. The name inside useItems
    // is not matched, as the search text starts with the brace.
    json.replace(json.find(R"({"name": "lamp"})"), 16, R"({"name": "g1_chuizi"})");
    Select("battery");
    Make<putItem_op_combItem>("bench2", json);
    Object* view = root->FindChild("view");
    Select("g1_chuizi");
    Tap(view->FindChild("click"));
    EXPECT_EQ(Flag(4, 1, 6), 1);
    EXPECT_EQ(Held("g1_chuizi"), 1);
    // selected is a weak reference, so a successful lock means the item is still selected and
    // still alive.
    EXPECT_NE(selected.lock(), nullptr);
    EXPECT_FALSE(Journaled("clear selection"));
}

TEST_F(Variants, MoreCompletesOnTheLastPlaceAndKeepsTheSelectionWithAKeptItem) {
    auto* op = Make<PutItemopMore>("more", R"({"name": "more", "components": [{"type": "PutItemopMore",
        "useItems": ["a", "b", "c"], "不销毁道具": true, "CallOverMethodString": "7"}],
      "children": [{"name": "click"}, {"name": "itemRoot", "children": [
        {"name": "a", "active": false}, {"name": "b", "active": false}, {"name": "c", "active": false}]}]})");
    for (const char* item : {"a", "b", "c"}) {
        // Checked before each tap, so the flag is seen at -1 with none, one and two items in; the
        // third tap alone sets it.
        EXPECT_EQ(Flag(4, 1, 7), -1) << item;
        Select(item);
        Tap(root->FindChild("click"));
        EXPECT_EQ(selected.lock()->name(), item);
    }
    EXPECT_EQ(Flag(4, 1, 7), 1);
    EXPECT_TRUE(op->isOver);
    EXPECT_EQ(Held("c"), 1);
    EXPECT_FALSE(Journaled("clear selection"));
}

namespace {
// change goes into the JSON as it stands, unescaped. With check set, completion also requires flag
// 7 of the op's own scene.
std::string Fanshu(const std::string& change, bool check = false) {
    return R"({"name": "paper", "components": [{"type": "g1_fanshu", "useItemName": "zhi",
        "put_Over_change_string": ")" +
           change + R"(", "CallOverMethodString": "5")" + (check ? R"(, "isCheck": true, "checkStringList": ["7"])" : "") +
           R"(}], "children": [{"name": "click"}, {"name": "itemRoot", "children": [{"name": "zhi", "active": false}]}]})";
}
}  // namespace

// The put marks chapter 4, scene 2, flag 7, while the prerequisite is flag 7 of scene 1. They
// differ only in the scene, so the put does not meet the prerequisite by itself.
TEST_F(Variants, FanshuPutsSilentlyMarksTheOtherFlagThenEveryTapCompletes) {
    auto* op = Make<g1_fanshu>("paper", Fanshu("4,2,7", true));
    // Another item first: the sound, but prerequisites unmet.
    Select("stone");
    Tap(root->FindChild("click"));
    EXPECT_EQ(Count("sound music/btnCommon"), 1);
    EXPECT_EQ(Flag(4, 1, 5), -1);

    Select("zhi");
    Tap(root->FindChild("click"));
    EXPECT_EQ(Count("sound music/btnCommon"), 1);
    EXPECT_EQ(Held("zhi"), 0);
    EXPECT_EQ(Flag(4, 2, 7), 1);
    EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("zhi", 4, 1));
    // The stored state changes at the tap, but hasZhi and the picture follow later. A rebuilt
    // scene has both right after its first frame.
    EXPECT_FALSE(op->hasZhi);
    Step(0.55f);
    EXPECT_TRUE(op->hasZhi);
    EXPECT_TRUE(root->FindChild("itemRoot/zhi")->activeSelf());

    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 7, 1);
    Tap(root->FindChild("click"));
    Tap(root->FindChild("click"));
    EXPECT_EQ(Count("sound music/btnCommon"), 3);
    EXPECT_EQ(Flag(4, 1, 5), 1);

    Restart();
    op = Make<g1_fanshu>("paper", Fanshu("4,2,7", true));
    EXPECT_TRUE(op->hasZhi);
    EXPECT_TRUE(root->FindChild("itemRoot/zhi")->activeSelf());
}

TEST_F(Variants, FanshuWithAMalformedOtherFlagLogsAndStillPuts) {
    for (const char* bad : {"4,2", "4,x,7"}) {
        SCOPED_TRACE(bad);
        // Without the wipe, the second round would find "zhi" already put by the first and prove
        // nothing.
        SQLManager::GetInstance()->DeleAll();
        engine::Log::ClearHistory();
        // The third character tells the cases apart: '2' in "4,2" builds "papers", 'x' in "4,x,7"
        // builds "paperx".
        Make<g1_fanshu>(std::string("paper") + (bad[2] == 'x' ? "x" : "s"), Fanshu(bad));
        Select("zhi");
        Tap(root->FindChild("click"));
        EXPECT_TRUE(SQLManager::GetInstance()->GetPutItemState("zhi", 4, 1));
        EXPECT_EQ(Flag(4, 2, 7), -1);
        bool logged = false;
        for (const auto& line : engine::Log::History())
            if (line.find("put_Over_change_string") != std::string::npos) logged = true;
        EXPECT_TRUE(logged);
        Object::Destroy(root);
        Frame();
    }
}

TEST_F(Variants, InitPage4ShowsTheSecondPictureOnceTheItemIsPut) {
    // The pictures start the wrong way round, 1 hidden and 2 shown, so the first checks prove that
    // the op sets both.
    Make<g1_initpage4>("page4", R"({"name": "page4", "components": [{"type": "g1_initpage4", "useItemName": "zhi"}],
      "children": [{"name": "1", "active": false}, {"name": "2"}]})");
    EXPECT_TRUE(root->FindChild("1")->activeSelf());
    EXPECT_FALSE(root->FindChild("2")->activeSelf());
    SQLManager::GetInstance()->ChangePutItemState("zhi", 4, 1, true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(root->FindChild("1")->activeSelf());
    EXPECT_TRUE(root->FindChild("2")->activeSelf());
}
