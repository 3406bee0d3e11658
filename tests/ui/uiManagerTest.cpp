/*
 * Plays the item bar inside an entered chapter and reads the strip back as slot names, child
 * counts and widths. Items come in through Root()->getItem without a source object, which fills a
 * slot at once, or through Bar()->GetItem, which records the item first and fills the slot when
 * its flying copy lands; deleItem uses them up. The strip starts with six ready slots of 76 each
 * and grows by copies, so width and removal behave differently past six. A test that writes
 * Root()->itemList itself must call updataItemList for the slots to follow.
 */
#include "ui/uiManager.h"

#include <filesystem>

#include "core/PlaySceneFixture.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTestUtil.h"

using engine::Object;

class uiManagerTest : public playtest::PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        EnterChapter();
    }
    // Records and shows an item the way a pick-up without fly-in does.
    void Give(const std::string& name, int uses = 1) { Root()->getItem(nullptr, name, uses); }
    float StripWidth() const { return Bar()->itemRoot->sizeDelta().x; }
};

TEST_F(uiManagerTest, StripKeepsSixSlotsWideUntilTheSeventhItem) {
    for (int i = 1; i <= 6; ++i) Give("g4_item" + std::to_string(i));
    EXPECT_FLOAT_EQ(StripWidth(), 6 * 76.f);
    EXPECT_EQ(Bar()->itemRoot->childCount(), 6);
    // All six ready slots are taken, so this item gets a copy as seventh child. The width goes
    // from 456 to 532, and the copy's centre sits at 456 plus half a slot, 494.
    Give("g4_item7");
    EXPECT_EQ(Bar()->itemRoot->childCount(), 7);
    EXPECT_FLOAT_EQ(StripWidth(), 7 * 76.f);
    EXPECT_EQ(SlotNames().back(), "g4_item7");
    // Copies line up one slot width after the ready slots.
    EXPECT_FLOAT_EQ(Bar()->itemRoot->GetChild(6)->anchoredPosition().x, 6.5f * 76);
}

TEST_F(uiManagerTest, BarNeverReachesForASlotTheStripDoesNotHave) {
    // A strip with fewer ready slots than the bar expects, and one emptied by a rebuild.
    while (Bar()->itemRoot->childCount() > 2) Object::DestroyImmediate(Bar()->itemRoot->GetChild(0));
    for (int i = 1; i <= 4; ++i) Give("g4_item" + std::to_string(i));
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"g4_item1", "g4_item2", "g4_item3", "g4_item4"}));
    // With four children the valid indices are 0 to 3; the ones just outside on both sides give
    // null.
    EXPECT_EQ(Bar()->SlotAt(-1), nullptr);
    EXPECT_EQ(Bar()->SlotAt(4), nullptr);

    Root()->itemList = {"g4_s1_Key"};
    Bar()->updataItemList();  // one slot left in the strip
    Give("g4_s2_Battery");    // the bar's count says slot 6, which is not there
    EXPECT_EQ(SlotNames().back(), "g4_s2_Battery");
    Bar()->deleItem("g4_s2_Battery");
    EXPECT_NE(Bar()->itemRoot->childCount(), 0);
}

TEST_F(uiManagerTest, RemovingTheSecondOfFourReLaysTheRestFromTheStart) {
    for (auto n : {"a", "b", "c", "d"}) Give(std::string("g4_") + n);
    // The strip is moved first to show that a removal puts x back to 0 and leaves y at 5.
    Bar()->itemRoot->SetLocalPosition({-120, 5, 0});
    Bar()->deleItem("g4_b");
    // Up to six slots, a removal empties and does not destroy: c and d close the gap, and an empty
    // slot named item follows them, so the count stays at six.
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"g4_a", "g4_c", "g4_d", "item", "item", "item"}));
    EXPECT_FALSE(Bar()->itemRoot->GetChild(3)->FindChild("daoju")->activeSelf());
    EXPECT_FLOAT_EQ(Bar()->itemRoot->localPosition().x, 0);
    EXPECT_FLOAT_EQ(Bar()->itemRoot->localPosition().y, 5);
    EXPECT_EQ(Bar()->itemCount, 3);
}

TEST_F(uiManagerTest, WithEightSlotsRemovingDestroysOnlyThatSlot) {
    for (int i = 1; i <= 8; ++i) Give("g4_item" + std::to_string(i));
    Object* eighth = Bar()->itemRoot->GetChild(7);
    Bar()->deleItem("g4_item3");
    EXPECT_EQ(Bar()->itemRoot->childCount(), 7);
    // This is the same object one place forward: past six slots, a removal takes out the slot
    // itself, and the ones behind it keep their identity.
    EXPECT_EQ(Bar()->itemRoot->GetChild(6), eighth);
    EXPECT_FLOAT_EQ(StripWidth(), 7 * 76.f);
}

TEST_F(uiManagerTest, UseCountDecidesWhenTheSlotGoes) {
    struct Case {
        int uses;
        int slotsAfterFirstUse;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}}) {
        const std::string name = "g4_uses" + std::to_string(c.uses);
        Give(name, c.uses);
        Bar()->deleItem(name);
        EXPECT_EQ(std::count(Bar()->itemListName.begin(), Bar()->itemListName.end(), name), c.slotsAfterFirstUse)
            << "use count " << c.uses;
        // For use counts 0 and 1 the item is already gone, so this call takes the unknown-item
        // path and the count stays at zero; for 2 it spends the second use.
        Bar()->deleItem(name);
        EXPECT_EQ(std::count(Bar()->itemListName.begin(), Bar()->itemListName.end(), name), 0);
    }
}

TEST_F(uiManagerTest, UnknownItemIsLoggedAndUsesNoRecord) {
    Give("g4_s1_Key");
    engine::Log::ClearHistory();
    Bar()->deleItem("g4_missing");
    EXPECT_TRUE(engine::Log::Contains("没有该道具--g4_missing"));
    EXPECT_EQ(State()->GetItemCount("g4_s1_Key"), 1);
}

TEST_F(uiManagerTest, SameNameTwiceShowsTwoSlotsAndOneUseRemovesOne) {
    Give("g4_s1_Key");
    Give("g4_s1_Key");
    EXPECT_EQ(std::count(Bar()->itemListName.begin(), Bar()->itemListName.end(), "g4_s1_Key"), 2);
    Bar()->deleItem("g4_s1_Key");
    EXPECT_EQ(SlotNames()[0], "g4_s1_Key");
    EXPECT_EQ(SlotNames()[1], "item");
}

TEST_F(uiManagerTest, FlyInRecordsFirstThenLandsInTheBar) {
    Object* src = Object::Create("pic", Find("Canvas_scene/txRoot"));
    src->AddComponent<ui::Image>();
    Bar()->GetItem(src, "g4_s1_Key", 1);
    EXPECT_EQ(State()->GetItemCount("g4_s1_Key"), 1);  // recorded before the flight
    EXPECT_EQ(Bar()->itemCount, 0);
    Run(0.5f);
    EXPECT_NE(Bar()->object()->FindChild("g4_s1_Key_fly"), nullptr);
    Run(0.6f);
    EXPECT_EQ(Bar()->object()->FindChild("g4_s1_Key_fly"), nullptr);
    EXPECT_EQ(SlotNames()[0], "g4_s1_Key");
    // Take-off and landing together enter the item once, not twice.
    EXPECT_EQ(Root()->itemList.size(), 1u);
}

TEST_F(uiManagerTest, SelectingASlotSelectsItsItemAndAnEmptySlotClears) {
    Give("g4_s1_Key");
    Object* slot = Bar()->itemRoot->GetChild(0);
    Bar()->selectItem(slot);
    EXPECT_EQ(Root()->GetSelectOBJ(), slot);
    EXPECT_TRUE(slot->FindChild("Image_jihuo")->activeSelf());
    EXPECT_TRUE(Bar()->lookBtn->activeSelf());
    Bar()->selectItem(Bar()->itemRoot->GetChild(1));  // an empty slot
    EXPECT_EQ(Root()->GetSelectOBJ(), nullptr);
    EXPECT_FALSE(slot->FindChild("Image_jihuo")->activeSelf());
    EXPECT_FALSE(Bar()->lookBtn->activeSelf());
}

TEST_F(uiManagerTest, IconLookUpFallsThroughToDefault) {
    const std::string png = playtest::ContentCopy() + "/default.png";
    // The comma makes both calls one loop body, with the folder made before the copy into it.
    // g4_both goes into two folders to show which one wins.
    for (auto rel : {"wpl/g4_wpl.png", "item4/g4_both.png", "wpl/g4_both.png", "item1/g4_first.png"})
        std::filesystem::create_directories(std::filesystem::path(playtest::ContentCopy() + "/" + rel).parent_path()),
            std::filesystem::copy_file(png, playtest::ContentCopy() + "/" + rel,
                                       std::filesystem::copy_options::overwrite_existing);
    struct Case {
        const char* name;
        const char* path;
    };
    // wpl is preferred over item4, and item1 is still reached when neither of them has the file.
    for (Case c : {Case{"g4_wpl", "wpl/g4_wpl"}, Case{"g4_both", "wpl/g4_both"}, Case{"g4_s1_Key", "item4/g4_s1_Key"},
                   Case{"g4_first", "item1/g4_first"}}) {
        auto s = uiManager::FindIconOrDefault(c.name);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->path, c.path);
    }
    engine::Log::ClearHistory();
    auto s = uiManager::FindIconOrDefault("g4_nothing");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->path, "default");
    EXPECT_TRUE(engine::Log::Contains("没有找到资源,已经加载默认图标，请检查！！！g4_nothing"));
    EXPECT_EQ(uiManager::FindIcon("g4_nothing"), nullptr);
}

TEST_F(uiManagerTest, RebuildStopsAtTheFirstItemWithoutAnIcon) {
    Root()->itemList = {"g4_s1_Key", "g4_noicon", "g4_s2_Battery"};
    Bar()->updataItemList();
    // The item after the one without an icon is not placed either. Only three slots are left, yet
    // the width stays at the six-slot minimum of 456.
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"g4_s1_Key", "item", "item"}));
    EXPECT_FLOAT_EQ(StripWidth(), 6 * 76.f);
    EXPECT_TRUE(engine::Log::Contains("g4_noicon没有找到资源"));
}

TEST_F(uiManagerTest, FlightEndsAtTheNextFreeSlotOrOnTheBag) {
    struct Case {
        bool barShown;
        int held;
        // Distance from the bag to the landing point, in slots. With three held and the bar open
        // it is 2 * 76 = 152; a full strip or a closed bar sends the copy to the bag itself.
        float slotsLeftOfBag;
    };
    for (Case c : {Case{true, 3, 2}, Case{true, 6, 0}, Case{false, 3, 0}}) {
        for (int i = 0; i < c.held; ++i) Give("g4_held" + std::to_string(i));
        Bar()->itemRootShow->SetActive(c.barShown);
        Object* src = Object::Create("pic", Find("Canvas_scene/txRoot"));
        Bar()->GetItem(src, "g4_flying", 1);
        // Stops late in the flight but before the copy is removed, which is why the positions
        // below are given a tolerance of 12.
        Run(0.95f);
        Object* copy = Bar()->object()->FindChild("g4_flying_fly");
        ASSERT_TRUE(copy);
        // The copy is a child of the bar, so the bag's world position is turned into the bar's
        // local space before the two are compared.
        engine::Vec3 bag = Bar()->beibao->position();
        engine::Vec2 bagLocal = Bar()->object()->WorldToLocal({bag.x, bag.y});
        EXPECT_NEAR(copy->localPosition().x, bagLocal.x - c.slotsLeftOfBag * 76, 12) << c.held << " held";
        EXPECT_NEAR(copy->localPosition().y, bagLocal.y, 12);  // nearly there: a slot is 76 wide
        // Lets the flight land before the bar is emptied; otherwise g4_flying would arrive during
        // the next case and upset its held count.
        Run(0.2f);
        while (!Bar()->itemListName.empty()) Bar()->deleItem(Bar()->itemListName.back());
    }
}

// The bundled bar: the strip rests at the viewport's left end, comes back there
// after a use, and its slots past the sixth are reached by dragging it.
TEST_F(uiManagerTest, BundledBarRestsAtItsStartAndDragsToLaterSlots) {
    Object* viewport = Find("Canvas_ui/Root/uiPanel/itemRoot/root/Viewport");
    ASSERT_TRUE(viewport);
    auto leftEdge = [](Object* o) {
        engine::Vec2 c[4];
        o->WorldCorners(c);
        return c[0].x;
    };
    const float start = leftEdge(viewport);
    EXPECT_FLOAT_EQ(leftEdge(Bar()->itemRoot.get()), start);
    Give("g4_s2_Battery");
    Give("g4_s1_Key");
    Bar()->deleItem("g4_s2_Battery");  // scrolls the strip back to its start
    EXPECT_FLOAT_EQ(leftEdge(Bar()->itemRoot.get()), start);
    for (int i = 1; i <= 8; ++i) Give("g4_s1_Key");
    ASSERT_EQ(Bar()->itemRoot->childCount(), 9);

    // The bar opens; the ninth slot lies beyond the viewport until the strip is dragged.
    Bar()->showInventory();
    Run(0.6f);
    Object* last = Bar()->itemRoot->GetChild(8);
    float x, y;
    engine::ScreenCentre(last, x, y);
    // The ninth slot begins at 8 * 76 = 608, beyond the 456 that six slots take. To bring its 72
    // units into view the strip has to move at least 224 to the left, which the drag of 300
    // covers.
    EXPECT_GT(leftEdge(last), start + 456);
    float vx, vy;
    engine::ScreenCentre(viewport, vx, vy);
    uitest::Drag(**app, {vx, vy}, {vx - 300, vy}, 8);
    Run(0.1f);
    engine::ScreenCentre(last, x, y);
    EXPECT_LT(leftEdge(last) + 72, start + 456);
    uitest::Tap(**app, x, y);
    EXPECT_EQ(Root()->seleOBJ.lock(), last);
}
