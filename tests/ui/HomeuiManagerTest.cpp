// The older HUD placed in the play scene of chapter 4 next to the live one.
#include "ui/HomeuiManager.h"

#include "core/GameInfoDataManager.h"
#include "core/PlaySceneFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "ui/dialogPanels.h"

using engine::Object;

namespace {
// The smallest template used here: a 100 by 100 panel with no components and no children. The
// close-up test registers it under several names, so a selected item has something to open and
// only the opening itself is tested.
const std::string kPanel = R"({"name": "p", "rect": {"size": [100, 100]}, "components": [], "children": []})";
}

// Runs the older HUD inside a play scene that has already entered its chapter. Two HUDs are
// therefore alive in each test: Hud() and Names() look at the older one, while SlotNames() and
// Root() come from the base fixture and show the play scene's side. Keep the two apart when adding
// checks.
class HomeuiManagerTest : public playtest::PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        EnterChapter();
        // The prefab goes in after EnterChapter, so the HUD starts with the chapter already set.
        // The short run afterwards gives its component time to start before the instance is
        // compared.
        hud = engine::Resources::Instantiate("Prefabs/HomeuiManager", Find("Canvas_ui/Root"));
        ASSERT_TRUE(hud);
        Run(0.05f);
        // Makes sure the static instance is the component on this very prefab, since each helper
        // below goes through that instance without a null check.
        ASSERT_EQ(Hud(), hud->GetComponent<HomeuiManager>());
    }
    static HomeuiManager* Hud() { return HomeuiManager::instance.lock(); }
    static Object* List() { return Hud()->itemRoot.get(); }
    // The scroll view sits two parents above the item list. A template that nests the list
    // differently breaks this helper first.
    static ui::ScrollRect* Scroll() { return List()->parent()->parent()->GetComponent<ui::ScrollRect>(); }
    // Names come in child order and keep duplicates, so one comparison covers the order, the
    // number and the content of the slots.
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Object* s : List()->Children()) out.push_back(s->name());
        return out;
    }
    void Click(const engine::Ref<Object>& b) { Hud()->Click(b.get()); }
    static GameInfoDataManager* OldStore() { return GameInfoDataManager::GetInstance(); }
    Object* hud = nullptr;
};

TEST_F(HomeuiManagerTest, EveryItemGetsANewSlotInAListThatGrowsDownwards) {
    // Switched off first, so that the first four adds must leave it off and the fifth must be what
    // turns it on.
    Scroll()->SetEnabled(false);
    // The repeated key shows that a duplicate item gets its own slot, and g4_nothing has no icon
    // file, which leads to the default picture below.
    const std::vector<std::string> items = {"g4_s1_Key", "g4_s1_Key", "g4_s2_Battery", "g4_nothing", "g4_s3_Gear"};
    for (size_t i = 0; i < items.size(); ++i) {
        Hud()->initAddItem(items[i]);
        const int n = static_cast<int>(i) + 1;
        // Each slot takes 94 units and the list has 10 more: one item gives 104, four give 386 and
        // five give 480.
        EXPECT_FLOAT_EQ(List()->sizeDelta().y, n * 94.f + 10) << n;
        EXPECT_FLOAT_EQ(List()->sizeDelta().x, 0);
        // Four slots still fit without scrolling; the fifth enables it.
        EXPECT_EQ(Scroll()->enabled(), n > 4) << n;
    }
    EXPECT_EQ(Names(), items);  // the ready slots of the template are not reused
    EXPECT_EQ(Hud()->itemCount, 5);
    EXPECT_LT(List()->GetChild(1)->anchoredPosition().y, List()->GetChild(0)->anchoredPosition().y);
    // The play scene's held list hears of every one.
    EXPECT_EQ(std::count(Root()->itemList.begin(), Root()->itemList.end(), "g4_nothing"), 1);

    // The picture is on the slot's child "daoju". Indexes follow the order of adding, so 3 is
    // g4_nothing.
    auto icon = [](int i) { return List()->GetChild(i)->FindChild("daoju")->GetComponent<ui::Image>()->sprite(); };
    EXPECT_EQ(icon(0)->path, "item4/g4_s1_Key");
    EXPECT_EQ(icon(3)->path, "default");
    EXPECT_TRUE(engine::Log::Contains("没有找到资源,已经加载默认图标，请检查！！！g4_nothing"));
}

// Places real pictures in two folders outside the chapter's own and expects both lookups to return
// null. Without the files a null result would prove nothing about the folders.
TEST_F(HomeuiManagerTest, IconsComeOnlyFromTheChapterFolder) {
    const std::string png = playtest::ContentCopy() + "/default.png";
    for (auto rel : {"wpl/g4_onlyWpl.png", "item1/g4_onlyFirst.png"}) {
        // copy_file does not create missing parent folders, so they are made first.
        std::filesystem::create_directories(std::filesystem::path(playtest::ContentCopy() + "/" + rel).parent_path());
        std::filesystem::copy_file(png, playtest::ContentCopy() + "/" + rel,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(HomeuiManager::FindIcon("g4_onlyWpl"), nullptr);
    EXPECT_EQ(HomeuiManager::FindIcon("g4_onlyFirst"), nullptr);
    EXPECT_TRUE(HomeuiManager::FindIcon("g4_s2_Battery"));
}

TEST_F(HomeuiManagerTest, PickUpsGoToTheOlderStoreAndUsingRemovesTheSlot) {
    // The last argument picks the store list: false puts the item in the chapter's inventory, true
    // in the one kept across chapters. With no source picture there is nothing to fly.
    Hud()->GetItem(nullptr, "g4_s1_Key", false);
    Hud()->GetItem(nullptr, "g4_s2_Battery", true);
    EXPECT_EQ(OldStore()->GetInventory(4), "g4_s1_Key");
    EXPECT_EQ(OldStore()->GetDontDestoryInventory(4), "g4_s2_Battery");
    // The play scene feeds only the live HUD.
    EXPECT_EQ(SlotNames().front(), "g4_s1_Key");
    EXPECT_TRUE(Names().empty());

    // Alternates the two names, giving three keys and three batteries, so that each removal below
    // has several slots of the same name to choose from and must take just one.
    for (int i = 0; i < 6; ++i) Hud()->initAddItem(i % 2 ? "g4_s2_Battery" : "g4_s1_Key");
    // A scroll offset set by hand, to see which removals keep it and which reset it.
    List()->SetLocalPosition({0, 120, 0});
    Hud()->deleItem("g4_s1_Key");
    EXPECT_EQ(OldStore()->GetInventory(4), "");
    // Six slots less one leaves five, which is still more than four, so scrolling stays on and the
    // offset of 120 is kept.
    EXPECT_EQ(Names().size(), 5u);
    EXPECT_TRUE(Scroll()->enabled());
    EXPECT_FLOAT_EQ(List()->localPosition().y, 120);
    Hud()->deleItem("g4_s2_Battery");  // kept across chapters: found there
    EXPECT_EQ(OldStore()->GetDontDestoryInventory(4), "");
    // This removal leaves four slots. They fit without scrolling, so the scroll view is switched
    // off and the list returns to 0; otherwise it would stay shifted with no way to drag it back.
    EXPECT_FALSE(Scroll()->enabled());
    EXPECT_FLOAT_EQ(List()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(List()->sizeDelta().y, 4 * 94.f + 10);

    // Not in either list: logged, and its slot still goes.
    engine::Log::ClearHistory();
    Hud()->deleItem("g4_s1_Key");
    EXPECT_TRUE(engine::Log::Contains("存储数据里没有找到该道具！！！"));
    // The store no longer holds a key, but two key slots were still shown. One of them goes,
    // taking the list from four slots to three.
    EXPECT_EQ(Names().size(), 3u);
    // Neither stored nor shown: the count stays with the slots.
    Hud()->deleItem("g4_never");
    // A removal that finds no slot must not lower the count, because the list height is derived
    // from it: three slots keep 3 * 94 + 10 = 292.
    EXPECT_EQ(Hud()->itemCount, 3);
    EXPECT_FLOAT_EQ(List()->sizeDelta().y, 3 * 94.f + 10);
}

// Follows the picture that flies from a scene object to the bag. It is sampled just before landing
// to check the target, then again after landing to check that the item was handed over.
TEST_F(HomeuiManagerTest, FlightEndsBesideTheBagDownTheList) {
    struct Case {
        bool barShown;
        int held;
        float y;  // nan: the bag's own height
    };
    // From one to three held items the target drops from 100 to -100. The same step would give
    // -200 for four, but the expected height is -163, so the target does not keep sinking with the
    // count. All cases share one HUD and the fill loop never removes slots, so the last case runs
    // with more than two items; with the bar hidden the bag's height is used instead.
    for (Case c : {Case{true, 1, 100}, Case{true, 3, -100}, Case{true, 4, -163}, Case{false, 2, NAN}}) {
        while (Hud()->itemCount < c.held) Hud()->initAddItem("g4_s1_Key");
        Hud()->itemRootShow->SetActive(c.barShown);
        Object* src = Object::Create("pic", Find("Canvas_scene/txRoot"));
        // A material set on the source only so that the flying copy can be checked for it.
        src->AddComponent<ui::Image>()->SetMaterial("outline");
        Hud()->GetItem(src, "g4_flying", false);
        Object* copy = hud->FindChild("g4_flying_fly");
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetComponent<ui::Image>()->material(), "outline");
        // Stops shortly before the flight ends, while the copy still exists. It is close to its
        // target but not on it, hence the tolerance of 8 units.
        Run(0.97f);
        engine::Vec3 bag = Hud()->beibao->position();
        // The bag's world position is converted to the HUD's local space, because the copy is
        // compared by its local position.
        engine::Vec2 bagLocal = hud->WorldToLocal({bag.x, bag.y});
        EXPECT_NEAR(copy->localPosition().x, bagLocal.x, 8) << c.held;
        EXPECT_NEAR(copy->localPosition().y, std::isnan(c.y) ? bagLocal.y : c.y, 8) << c.held;
        // Counted while the copy is still in the air, so the one extra entry afterwards can only
        // come from the landing.
        const size_t held = Root()->itemList.size();
        Run(0.2f);
        EXPECT_EQ(Root()->itemList.size(), held + 1);  // landed in the play scene's list
        EXPECT_FALSE(hud->FindChild("g4_flying_fly"));
        Object::DestroyImmediate(src);
    }
}

// Checks both directions of the slide, each time once right after the click and once when the
// movement is over, since some objects switch at once and others only at the end.
TEST_F(HomeuiManagerTest, BarSlidesInFromTheSide) {
    Object* panel = Hud()->itemRootShow.get();
    ASSERT_FALSE(panel->activeSelf());
    Click(Hud()->beibao);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(Hud()->beibao->activeSelf());
    EXPECT_TRUE(Hud()->openBeibao->activeSelf());
    // The button that puts the bar back appears only after the slide in, so it cannot be tapped
    // while the bar is still moving.
    EXPECT_FALSE(Hud()->huiquBtn->activeSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 524);
    EXPECT_TRUE(Hud()->huiquBtn->activeSelf());

    Click(Hud()->huiquBtn);
    EXPECT_FALSE(Hud()->huiquBtn->activeSelf());
    // The panel has to stay active while it slides out. It is switched off only at x 655, 131
    // units to the side of its open position at 524.
    EXPECT_TRUE(panel->activeSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 655);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Hud()->beibao->activeSelf());
    EXPECT_FALSE(Hud()->openBeibao->activeSelf());
}

TEST_F(HomeuiManagerTest, StripsStayUntilCollapsedAndComeBackWithSettings) {
    Run(12);  // no auto-hide in this HUD
    EXPECT_FLOAT_EQ(Hud()->root->localPosition().x, -35);
    EXPECT_FALSE(Hud()->setting_btn->activeSelf());

    Click(Hud()->shouHui_btn);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Hud()->root->localPosition().x, -550);
    // Collapsing moves the two strips along different axes: root goes sideways from -35 to -550,
    // root2 goes up from 71 to 338.
    EXPECT_FLOAT_EQ(Hud()->root2->localPosition().y, 338);
    EXPECT_TRUE(Hud()->setting_btn->activeSelf());

    // Any value other than 0 will do; it makes the reset by the settings button visible.
    Hud()->showTime = 3;
    Click(Hud()->setting_btn);
    EXPECT_FALSE(Hud()->setting_btn->activeSelf());
    EXPECT_TRUE(Hud()->isShowSetting);
    EXPECT_FLOAT_EQ(Hud()->showTime, 0);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Hud()->root->localPosition().x, -35);
    EXPECT_FLOAT_EQ(Hud()->root2->localPosition().y, 71);
}

TEST_F(HomeuiManagerTest, GoldAndVideoOfferTheVideoPanelAndHomeGoesToTheHomeScreen) {
    struct Case {
        // A pointer to member lets each case name a button field of the HUD, which is read from
        // the live instance when the case runs.
        engine::Ref<Object> HomeuiManager::*button;
        bool video;
    };
    for (Case c : {Case{&HomeuiManager::Gold, true}, Case{&HomeuiManager::vedio_btn, true},
                   Case{&HomeuiManager::voice_btn, false}}) {
        Hud()->showTime = 5;
        Click(Hud()->*c.button);
        Object* panel = hud->FindChild("PanelManager");
        ASSERT_TRUE(panel);
        // The panels share the object name "PanelManager", so they are told apart by component:
        // voicePanel must be present for the voice button and absent for the other two.
        EXPECT_EQ(panel->GetComponent<voicePanel>() == nullptr, c.video);
        if (c.button == &HomeuiManager::Gold) {
            EXPECT_FLOAT_EQ(Hud()->showTime, 0);
        }
        // Removed at once, so the next FindChild cannot return the panel of the previous case.
        Object::DestroyImmediate(panel);
    }

    Click(Hud()->btn_home);
    EXPECT_EQ(GameManager::wantGoToSceneName, "");
    EXPECT_EQ(GameManager::cur_level, GameManager::Home_level);
    EXPECT_TRUE(RunUntil("home"));
}

// Walks one HUD through a chain of selections, where each step depends on the close-up left open
// by the step before. Reordering the steps changes what they check.
TEST_F(HomeuiManagerTest, SelectingOpensTheChaptersCloseUpsAtOnce) {
    for (auto name : {"Event_lazhu", "Event_kongKFH", "Event_zhen"})
        AddTemplate("game4/scene/" + std::string(name) + ".json", kPanel);
    for (auto n : {"L4_kongKFH", "L4_zhen", "g4_zhi_note", "g4_s1_Key"}) Hud()->initAddItem(n);
    auto slot = [](const char* name) { return List()->FindChild(name); };

    Hud()->selectItem(slot("L4_kongKFH"));
    // Kept as a raw pointer to compare identity: selecting the same slot again must leave this
    // object in place and not create a second one.
    Object* kong = Hud()->showOBJ2.get();
    ASSERT_TRUE(kong);
    EXPECT_EQ(kong->name(), "Event_kongKFH");
    EXPECT_EQ(Root()->GetSelectOBJ(), slot("L4_kongKFH"));
    Hud()->selectItem(slot("L4_kongKFH"));  // already shown: nothing more
    EXPECT_EQ(Hud()->showOBJ2.get(), kong);
    EXPECT_TRUE(kong->activeInHierarchy());

    // Another close-up first closes the shown one (the top panel, once).
    Hud()->selectItem(slot("L4_zhen"));
    ASSERT_TRUE(Hud()->showOBJ3);
    EXPECT_TRUE(Hud()->showOBJ3->activeInHierarchy());
    // The earlier close-up is checked only after a short run, which gives its closing time to take
    // effect. The next check accepts either a destroyed or an inactive object.
    Run(0.05f);
    EXPECT_FALSE(Hud()->showOBJ2 && Hud()->showOBJ2->activeInHierarchy());

    Hud()->selectItem(slot("g4_zhi_note"));
    ASSERT_TRUE(Hud()->zhiOBJ);
    EXPECT_EQ(Hud()->zhiOBJ->name(), "Event_zhi");
    EXPECT_TRUE(Hud()->zhiOBJ->activeInHierarchy());

    // A name without a close-up only selects; an emptied slot clears.
    Object* zhi = Hud()->zhiOBJ.get();
    Hud()->selectItem(slot("g4_s1_Key"));
    EXPECT_EQ(Hud()->zhiOBJ.get(), zhi);
    EXPECT_EQ(Root()->GetSelectOBJ(), slot("g4_s1_Key"));
    Object* empty = slot("g4_s1_Key");
    // A slot named "item" counts as empty. Selecting it clears the play scene's selection and
    // leaves the slot's highlight off.
    empty->SetName("item");
    Hud()->selectItem(empty);
    EXPECT_EQ(Root()->GetSelectOBJ(), nullptr);
    EXPECT_FALSE(empty->FindChild("Image_jihuo")->activeSelf());
}

TEST_F(HomeuiManagerTest, RebuildFollowsThePlaySceneListAndStopsAtAMissingIcon) {
    for (int i = 0; i < 6; ++i) Hud()->initAddItem("g4_s1_Key");
    List()->SetLocalPosition({0, 80, 0});
    // Replaces the play scene's list directly, with an entry that has no icon in the middle, so
    // the test can tell stopping from skipping.
    Root()->itemList = {"g4_s1_Key", "g4_noicon", "g4_s2_Battery"};
    Hud()->updataItemList();
    // The rebuild makes a slot for each of the three entries but stops filling at the missing
    // icon. The battery after it has an icon and still stays "item".
    EXPECT_EQ(Names(), (std::vector<std::string>{"g4_s1_Key", "item", "item"}));
    EXPECT_TRUE(engine::Log::Contains("g4_noicon没有找到资源"));
    // The height follows all three slots, filled or not: 3 * 94 + 10 = 292. Going from six to
    // three also turns scrolling off and returns the list to the top.
    EXPECT_FLOAT_EQ(List()->sizeDelta().y, 3 * 94.f + 10);
    EXPECT_FALSE(Scroll()->enabled());
    EXPECT_FLOAT_EQ(List()->localPosition().y, 0);
}
