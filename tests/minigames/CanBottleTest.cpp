/*
 * Checks a can and a bottle that pass liquid to each other, first on their own and then through
 * the panels that pour, fill and empty them. The amounts live in two shared instances with limits
 * of 500 and 900, and are saved as text through GuiziLinks, so they survive a restart. A panel
 * works in stages: starting hides the return button and plays a copy of an animation, then amounts
 * and items change, and later the button comes back. Tests therefore step the clock to a point
 * between stages or past the last one.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/CanBottle.h"
#include "minigames/PuzzleTree.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using puzzletest::Json;
using puzzletest::Node;
using puzzletest::Root;

namespace {

// Put on the return button to see whether the controller presses it by itself.
struct ClickCounter : engine::Component, ui::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
};

}  // namespace

class CanAndBottle : public scenetest::SceneOps {
protected:
    Object* root = nullptr;
    ClickCounter* ret = nullptr;

    // The instance is looked up on each call instead of being kept, because tests read the amounts
    // again after a restart.
    static int Can() { return CanScript::Instance()->CurrentAmount(); }
    static int Bottle() { return ShampooScript::Instance()->CurrentAmount(); }
    // Sets both amounts directly, without a transfer between the two.
    static void Set(int can, int bottle) {
        CanScript::Instance()->SetCurrentAmount(can);
        ShampooScript::Instance()->SetCurrentAmount(bottle);
    }

    // Builds the pouring panel. The name of the standing container reaches the controller through
    // the path of the sprite on its picture, not through a field.
    Object* MakeTarget(const std::string& standing) {
        // Object fields are paths from the template root.
        Json c = {{"type", "FillGameController"}, {"CanFill", "anims/canFill"}, {"ShampooFill", "anims/shampooFill"},
                  {"Return", "return"}, {"item1", "a1"}, {"item2", "a2"}};
        Json panel = Node("panel", Json::array({Node("target"), Node("return"), Node("a1"), Node("a2"),
                                                Node("anims", Json::array({Node("canFill", {}, false),
                                                                           Node("shampooFill", {}, false)}))}));
        // The controller goes on the first child, so "target" has to stay first in the list above.
        panel["children"][0]["components"] = Json::array({c, Json{{"type", "Image"}}});
        Object* p = Build("pourPanel", panel.dump());
        // root is the target inside the panel, so messages sent to it reach the controller; the
        // panel itself is returned for checks on its children.
        root = p->FindChild("target");
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->path = "item/" + standing + ".png";
        root->GetComponent<ui::Image>()->SetSprite(sprite);
        ret = p->FindChild("return")->AddComponent<ClickCounter>();
        Frame();
        return p;
    }

    // Builds the tap panel. All four animation fields share one hidden object, as these tests
    // never look at which animation plays.
    Object* MakeTap() {
        Json c = {{"type", "FillWaterController"},
                  {"CanFill", "anims/a"},  {"ShampooFill", "anims/a"}, {"CanPour", "anims/a"},
                  {"ShampooPour", "anims/a"}, {"returnBtn", "return"}, {"item1", "i1"},
                  {"item2", "i2"},           {"item3", "i3"},       {"item4", "i4"}};
        Json panel = Node("tapPanel", Json::array({Node("tap"), Node("return"), Node("i1"), Node("i2"), Node("i3"),
                                                   Node("i4"), Node("anims", Json::array({Node("a", {}, false)}))}));
        panel["children"][0]["components"] = Json::array({c});
        Object* p = Build("tapPanel", panel.dump());
        root = p->FindChild("tap");
        Frame();
        return p;
    }
};

TEST_F(CanAndBottle, ShortestWayToThreeHundredAndTheAmountsOutliveARestart) {
    EXPECT_EQ(Can(), 0);
    EXPECT_EQ(Bottle(), 0);
    auto* can = CanScript::Instance();
    auto* bottle = ShampooScript::Instance();
    struct Move {
        // Lambdas without captures convert to this plain function pointer, so each one looks up
        // the instance itself.
        void (*run)();
        int can, bottle;
    } moves[] = {
        {[] { ShampooScript::Instance()->FillToFull(); }, 0, 900},
        {[] { CanScript::Instance()->Fill(); }, 500, 400},
        {[] { CanScript::Instance()->Pour(); }, 0, 400},
        {[] { CanScript::Instance()->Fill(); }, 400, 0},
        {[] { ShampooScript::Instance()->FillToFull(); }, 400, 900},
        {[] { CanScript::Instance()->Fill(); }, 500, 800},
        {[] { CanScript::Instance()->Pour(); }, 0, 800},
        {[] { CanScript::Instance()->Fill(); }, 500, 300},
    };
    // Amounts carry over from move to move, so the order matters. Near the end, a can holding 400
    // takes 100 from the full bottle, is emptied, and takes 500 of the remaining 800, which leaves
    // 300.
    int i = 0;
    for (auto& m : moves) {
        m.run();
        EXPECT_EQ(can->CurrentAmount(), m.can) << "move " << i;
        EXPECT_EQ(bottle->CurrentAmount(), m.bottle) << "move " << i;
        ++i;
    }
    // The can into a bottle holding 800: the bottle fills and the can keeps the rest.
    Set(500, 800);
    // There is room for only 100 in the bottle, so 500 - 100 = 400 stays in the can.
    bottle->Fill();
    EXPECT_EQ(Can(), 400);
    EXPECT_EQ(Bottle(), 900);

    Restart();
    EXPECT_EQ(Can(), 400);
    EXPECT_EQ(Bottle(), 900);
    EXPECT_EQ(GuiziLinks::get().GetOtherInfo("CanValue", "", 1, 9), "400");
}

TEST_F(CanAndBottle, TheProgressResetEmptiesBothAndNothingOldIsWrittenBack) {
    Set(400, 900);
    auto* can = CanScript::Instance();  // held across the reset, as a panel would
    GuiziLinks::get().clearAllData();
    EXPECT_EQ(Can(), 0);
    EXPECT_EQ(Bottle(), 0);
    // Fills through the pointer taken before the reset. The bottle is empty by now, so nothing may
    // move, and the earlier 400 and 900 must not return to the saved data.
    can->Fill();
    EXPECT_EQ(Can(), 0);
    EXPECT_EQ(GuiziLinks::get().GetOtherInfo("ShampooValue", "", 1, 9), "0");
    EXPECT_EQ(GuiziLinks::get().GetOtherInfo("CanValue", "", 1, 9), "0");
}

TEST_F(CanAndBottle, AnUnreadableSavedAmountCountsAsEmpty) {
    // Not a number. The restart makes the bottle read its saved text again, and the failed reading
    // gives 0.
    GuiziLinks::get().SetOtherInfo("ShampooValue", "lots", 1, 9);
    Restart();
    EXPECT_EQ(Bottle(), 0);
}

TEST_F(CanAndBottle, PourTargetPoursTheBottleIntoTheCanAndGivesBothBack) {
    Set(0, 900);
    Object* panel = MakeTarget("g2_s10_EmptyCan");
    auto* pour = root->GetComponent<FillGameController>();
    // The standing can is also put among the held items, since the pour uses it up along with the
    // selected bottle.
    SQLManager::GetInstance()->AddItem("g2_s10_EmptyCan", 4, 1);
    Select("g2_s10_FullShampooBottle");
    pour->Fill();
    EXPECT_TRUE(pour->isFilling);
    EXPECT_FALSE(panel->FindChild("return")->activeSelf());
    // The picture is made transparent, not inactive, while the animation plays in its place.
    EXPECT_FLOAT_EQ(root->GetComponent<ui::Image>()->alpha(), 0);
    // Five children were built, so the sixth is the animation copy.
    EXPECT_EQ(panel->childCount(), 6);  // the running animation
    pour->Fill();                       // ignored while pouring
    // Stops between the stages: the can has taken 500 of the 900 and the items are exchanged, but
    // the return button has not been pressed yet.
    Step(1.7f);
    EXPECT_EQ(Can(), 500);
    EXPECT_EQ(Bottle(), 400);
    EXPECT_TRUE(Journaled("use g2_s10_FullShampooBottle (sound)"));
    EXPECT_TRUE(Journaled("use g2_s10_EmptyCan (sound)"));
    EXPECT_TRUE(Journaled("get g2_s10_FullCan x1 from a1"));
    EXPECT_TRUE(Journaled("get g2_s10_HalfShampooBottle x1 from a2"));
    EXPECT_EQ(ret->clicks, 0);
    Step(0.8f);
    EXPECT_TRUE(panel->FindChild("return")->activeSelf());
    EXPECT_EQ(ret->clicks, 1);  // the return button is pressed for the player
    EXPECT_FALSE(pour->isFilling);
    EXPECT_EQ(panel->childCount(), 5);  // the animation copy is gone
    EXPECT_FALSE(Journaled("sound music/btnCommon"));
}

TEST_F(CanAndBottle, ThePourThatLeavesThreeHundredGivesOnlyTheGoalItem) {
    Set(0, 800);
    MakeTarget("g2_s10_EmptyCan");
    Select("g2_s10_HalfShampooBottle");
    root->SendMessage("Fill");
    Step(2.5f);
    // 800 - 500 leaves exactly 300, which replaces the usual pair of items with the goal item and
    // opens a page.
    EXPECT_EQ(Bottle(), 300);
    EXPECT_TRUE(Journaled("get g2_s10_300Shampoo x1 from a2"));
    EXPECT_TRUE(Journaled("page 47"));
    EXPECT_FALSE(Journaled("get g2_s10_FullCan x1 from a1"));
}

TEST_F(CanAndBottle, PourTargetWithoutAFittingSelectionReturnsAtOnce) {
    Set(200, 900);
    Object* panel = MakeTarget("g2_s10_HalfCan");
    auto* pour = root->GetComponent<FillGameController>();
    pour->Fill();  // nothing selected
    EXPECT_FALSE(pour->isFilling);
    EXPECT_TRUE(panel->FindChild("return")->activeSelf());
    Select("g2_s10_FullCan");  // a can onto a can
    pour->Fill();
    Step(2.5f);
    EXPECT_EQ(Can(), 200);
    EXPECT_EQ(ret->clicks, 0);
    // rfind with position 0 tests whether an entry starts with "get ", so this says that no item
    // at all was handed out.
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), [](auto& l) { return l.rfind("get ", 0) == 0; }));
}

TEST_F(CanAndBottle, WaterTapFillsAndEmptiesOneContainerAtATime) {
    Set(0, 900);
    Object* panel = MakeTap();
    auto* tap = root->GetComponent<FillWaterController>();
    Select("g2_s10_HalfCan");
    tap->Fill();
    EXPECT_FALSE(panel->FindChild("return")->activeSelf());
    tap->Pour();  // ignored while filling
    // Long enough for the amount and the items to change, but not for the return button, which
    // needs the further 0.8 s below.
    Step(1.4f);
    EXPECT_EQ(Can(), 500);
    EXPECT_TRUE(Journaled("use g2_s10_HalfCan (sound)"));
    EXPECT_TRUE(Journaled("get g2_s10_FullCan x1 from i1"));
    EXPECT_FALSE(panel->FindChild("return")->activeSelf());
    Step(0.8f);
    EXPECT_TRUE(panel->FindChild("return")->activeSelf());
    EXPECT_FALSE(tap->isFilling);

    Select("g2_s10_FullShampooBottle");
    tap->Fill();  // a full bottle cannot be filled
    EXPECT_FALSE(tap->isFilling);
    root->SendMessage("Pour");
    Step(2.5f);
    EXPECT_EQ(Bottle(), 0);
    EXPECT_TRUE(Journaled("get g2_s10_EmptyShampooBottle x1 from i3"));
    // Emptying the bottle leaves the can as it was: the tap works on the selected container alone,
    // with no transfer between the two.
    EXPECT_EQ(Can(), 500);
}

TEST_F(CanAndBottle, APourCutShortByHidingThePanelIsCalledOff) {
    Set(0, 900);
    Object* panel = MakeTap();
    auto* tap = root->GetComponent<FillWaterController>();
    Select("g2_s10_EmptyCan");
    tap->Fill();
    // Stops before the stage that changes amount and items, so calling the fill off has nothing to
    // undo there.
    Step(0.5f);
    panel->SetActive(false);
    // Longer than a whole fill, so one that went on while hidden would have changed the can by
    // now.
    Step(2.5f);
    panel->SetActive(true);
    EXPECT_EQ(Can(), 0);
    EXPECT_EQ(Held("g2_s10_EmptyCan"), 1);
    EXPECT_TRUE(panel->FindChild("return")->activeSelf());
    // The seven children built are the tap, the return button, four anchors and the animation
    // holder.
    EXPECT_EQ(panel->childCount(), 7);  // the animation copy is gone
    tap->Fill();  // the tap takes the next fill
    Step(2.5f);
    EXPECT_EQ(Can(), 500);
}

TEST_F(CanAndBottle, ShowingTheEmptierEmptiesItsContainer) {
    Set(300, 300);
    // itemName picks the container: 2 empties the bottle and 1, used below, the can. Building the
    // object already shows it, so the bottle is empty straight away.
    Json c = {{"type", "clearWaterData"}, {"itemName", 2}};
    Object* o = Build("clear", Root("clear", c, Json::array()).dump());
    EXPECT_EQ(Bottle(), 0);
    EXPECT_EQ(Can(), 300);
    // Hidden first because the emptying happens on showing. The amounts and the new itemName are
    // set in between, and SetActive(true) then acts on them.
    o->SetActive(false);
    CanScript::Instance()->SetCurrentAmount(100);
    ShampooScript::Instance()->SetCurrentAmount(100);
    o->GetComponent<clearWaterData>()->itemName = 1;
    o->SetActive(true);
    EXPECT_EQ(Can(), 0);
    EXPECT_EQ(Bottle(), 100);
}
