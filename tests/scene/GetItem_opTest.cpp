/*
 * Drives the item components of a scene (pick-ups, held-item checks, combining pieces, look
 * panels) on small objects built from JSON. Items and flags live in the real store, while calls to
 * the play scene go through hooks, most of which write to the journal. A test prepares store and
 * selection first, then builds the object, since the components act on that state as they start.
 * After a tap, a message or a re-enable it compares journal, flags and visibility.
 */
#include <gtest/gtest.h>

#include "platform/engine/Prefs.h"
#include "scene/GetItem_op.h"
#include "scene/SceneOpsFixture.h"
#include "scene/itemShow.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// Builds a desk with two pick-ups: item1 and itemGet1 belong to coin, item2 and itemGet2 to key.
// The extra text is pasted in after the last field, so it must be empty or begin with a comma.
// UseTimes 0 still gives one use (coin x1), while 3 gives key x3.
std::string Pickup(const std::string& type, const std::string& extra) {
    return R"({"name": "desk", "components": [{"type": ")" + type +
           R"(", "GetItemName": ["coin", "key"], "UseTimes": [0, 3], "CallOverMethodString": "2",
      "itemPathInscene": "getItemRoot/", "overGetItemNameList": ["done"])" +
           extra + R"(}],
      "children": [{"name": "item1"}, {"name": "item2"}, {"name": "itemGet1"}, {"name": "itemGet2"}]})";
}

}  // namespace

TEST_F(SceneOps, PickUpGivesSavesAndCompletesWhenTheLastItemIsTaken) {
    Object* view = Object::Create("scene1");
    // The scene view holds its own copy at getItemRoot/key_b, which is itemPathInscene plus the
    // item name plus keyAdd; taking the key from the desk must hide this copy too.
    Object* copy = Object::Create("key_b", Object::Create("getItemRoot", view));
    panels["scene1"] = view;
    // With coin already marked as taken, the key is the last item left, so one tap is enough to
    // complete the desk.
    SQLManager::GetInstance()->ChangeGetItemState("coin_b", 4, true);
    Object* desk = Build("desk", Pickup("GetItem_op", R"(, "keyAdd": "_b")"));
    Frame();
    EXPECT_FALSE(desk->FindChild("item1")->activeSelf());  // taken on an earlier visit
    EXPECT_FALSE(desk->FindChild("itemGet2")->activeSelf());
    // Tap() returns false because no click is bound to an item that was taken before.
    EXPECT_FALSE(Tap(desk->FindChild("item1")));
    ASSERT_TRUE(Tap(desk->FindChild("item2")));
    EXPECT_FALSE(desk->FindChild("item2")->activeSelf());
    // The picked item comes first, then the completion reward, which has no source object and so
    // no "from" part.
    EXPECT_EQ(journal, (std::vector<std::string>{"get key x3 from itemGet2", "get done x1"}));
    EXPECT_TRUE(SQLManager::GetInstance()->GetGetItemState("key_b", 4));
    // The taken state is kept under the name with its suffix only, so a desk without keyAdd would
    // not see this key as taken.
    EXPECT_FALSE(SQLManager::GetInstance()->GetGetItemState("key", 4));
    EXPECT_EQ(Flag(4, 1, 2), 1);
    EXPECT_FALSE(copy->activeSelf());

    // Everything taken: the rebuilt desk shows nothing and gives nothing.
    Restart();
    desk = Build("desk", Pickup("GetItem_op", R"(, "keyAdd": "_b")"));
    Frame();
    EXPECT_FALSE(desk->FindChild("item1")->activeSelf());
    EXPECT_FALSE(desk->FindChild("item2")->activeSelf());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneOps, AutomaticTakesOfTheThreePickUps) {
    // Taken once at build, not again on the next build.
    Object* a = Build("auto", Pickup("GetItem_op", R"(, "AotoGetItems": [true, false])"));
    // The first entry of AotoGetItems is true and the second false, so coin is taken without a tap
    // and key stays.
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"get coin x1 from itemGet1"}));
    Object::Destroy(a);
    Frame();
    journal.clear();
    Build("auto", Pickup("GetItem_op", R"(, "AotoGetItems": [true, false])"));
    Frame();
    EXPECT_TRUE(journal.empty());

    // The s11 variant takes again on every enable and completes after each take.
    SQLManager::GetInstance()->DeleAll();
    Object* y = Build("youqi", Pickup("GetItem_op_s11_youqi", R"(, "AotoGetItems": [true, false])"));
    Frame();
    y->SetActive(false);
    y->SetActive(true);
    // One take comes from the build and one from the re-enable, so both lines appear twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "get coin x1 from itemGet1"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "get done x1"), 2);

    // GetItemopMore takes the first item the player does not hold, once.
    SQLManager::GetInstance()->DeleAll();
    // The coin is held but was never marked as taken here, so it is the inventory that makes this
    // variant skip to the key; item1 therefore stays visible.
    SQLManager::GetInstance()->AddItem("coin", 4, 1);
    journal.clear();
    Object* m = Build("more", Pickup("GetItemopMore", ""));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"get key x3 from itemGet2", "get done x1"}));
    EXPECT_TRUE(m->FindChild("item1")->activeSelf());
}

TEST_F(SceneOps, ItemTestsChooseWhatOpens) {
    SQLManager::GetInstance()->AddItem("lamp", 4, 1);
    Object* held = Build("check", R"({"name": "c", "components": [{"type": "checkItem", "ItemName": "lamp",
        "saveOpenInfoKey": "lampCheck", "CallOverMethodString": "3"}]})");
    EXPECT_FALSE(held->activeSelf());
    // The default passed is true, so false can only come from a value that was really saved.
    EXPECT_FALSE(OP("lampCheck", 1, true));
    // With the lamp held, checkItem leaves its flag unset at -1, while checkHaveItem below sets
    // its own flag to 1 for the same lamp.
    EXPECT_EQ(Flag(4, 1, 3), -1);
    Build("checkHave", R"({"name": "h", "components": [{"type": "checkHaveItem", "ItemName": "lamp",
        "CallOverMethodString": "4"}]})");
    EXPECT_EQ(Flag(4, 1, 4), 1);

    // A clue card name that is part of a longer registered one counts as present.
    engine::Prefs::SetString("allclpItems", "A12,B3");
    Object* j = Build("judge", R"({"name": "j", "components": [{"type": "judgeHasCLPItem", "clpName": "A1",
        "有的时候激活": ["yes"], "没有的时候激活": ["no"]}],
      "children": [{"name": "yes", "active": false}, {"name": "no", "active": false}]})");
    Frame();
    EXPECT_TRUE(j->FindChild("yes")->activeSelf());
    EXPECT_FALSE(j->FindChild("no")->activeSelf());
}

TEST_F(SceneOps, PiecesCombineIntoOneItemWhenTheLastIsShown) {
    const char* kSui = R"({"name": "Event_sui", "components": [{"type": "event_sui", "ContainsName": "map",
        "GetItemName": "fullmap", "useItemCount": 3, "CallOverMethodString": "5"}],
      "children": [{"name": "return11"}, {"name": "key"}, {"name": "root", "children": [
        {"name": "map1", "active": false}, {"name": "map2", "active": false}, {"name": "map3", "active": false}]}]})";
    // The first piece is selected before the build, so the panel places it as it starts, without a
    // "show" message. Using a piece clears the selection, so each further one is selected anew.
    Select("map1");
    Object* p = Build("sui", kSui);
    Frame();
    Select("map2");
    p->SendMessage("show");
    EXPECT_TRUE(p->FindChild("root/map1")->activeSelf());
    EXPECT_TRUE(p->FindChild("root/map2")->activeSelf());
    // Two of the three pieces needed by useItemCount are in place, so nothing is given yet.
    EXPECT_FALSE(Journaled("get fullmap x1 from key"));
    Select("map3");
    p->SendMessage("show");
    // The order matters: the last piece is used up before the full map is given, and the panel
    // closes only after that.
    EXPECT_EQ(journal, (std::vector<std::string>{"use map1 (sound)", "use map2 (sound)", "use map3 (sound)",
                                                 "get fullmap x1 from key", "lastPanel"}));
    EXPECT_EQ(Flag(4, 1, 5), 1);
    EXPECT_FALSE(p->FindChild("root")->activeSelf());
    p->SendMessage("show");  // combined once only
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "get fullmap x1 from key"), 1);
}

TEST_F(SceneOps, LookPanelShowsPictureAndDescriptionWithTheChapterOneFallback) {
    std::vector<std::string> tried;
    std::string shownText;
    auto& l = GuiziLinks::get();
    // Only paths that begin with item1/ succeed, so the first try in the current chapter's folder,
    // item4/, fails and forces the fallback.
    l.showSprite = [&](Object*, const std::string& path) {
        tried.push_back(path);
        return path.rfind("item1/", 0) == 0;
    };
    l.getMiaoshuInfo = [](const std::string& n) { return "about " + n; };
    l.setText = [&](Object*, const std::string& t) { shownText = t; };
    Select("g1_rope");
    Build("zhi", R"({"name": "Event_zhi", "components": [{"type": "common_show_zhi"}],
      "children": [{"name": "return"}, {"name": "image"}, {"name": "miaoshu"}]})");
    Frame();
    EXPECT_EQ(tried, (std::vector<std::string>{"item4/g1_rope", "item1/g1_rope"}));
    EXPECT_EQ(shownText, "about g1_rope");

    // The look panel ignores items that are not look items.
    tried.clear();
    Build("look", R"({"name": "look", "components": [{"type": "common_show_look"}],
      "children": [{"name": "return"}, {"name": "image"}]})");
    Frame();
    EXPECT_TRUE(tried.empty());
}
