/*
 * Plays two weighing puzzles on object trees built from JSON and checks amounts, pictures and
 * rewards after each move. On the powder balance, scoops are set against numbered weights, and a
 * match at the powder's own amount exchanges it for the measured item. On the other balance, an
 * item that gains 35 with each use lies on the left pan, and weights picked in the tray are set
 * against it. Moves are mostly sent as messages, as the buttons would, and a Step afterwards lets
 * the beam finish turning before its angle is read.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "minigames/Balances.h"
#include "minigames/PuzzleTree.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using puzzletest::Json;
using puzzletest::Node;
using puzzletest::Numbered;
using puzzletest::Root;

namespace {

// Put on the reward object to count the pointer events the controller sends it, since the test
// never clicks the reward itself.
struct Pressed : engine::Component, ui::IPointerClickHandler, ui::IPointerEnterHandler {
    int clicks = 0, enters = 0;
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
    void OnPointerEnter(ui::PointerEventData&) override { ++enters; }
};

// Brings an angle into the range -180 to 180, so 350 reads as -10. Values within 0.001 of level
// become exactly 0, which allows plain equality checks.
float Norm(float deg) {
    float r = std::remainder(deg, 360.f);
    return std::fabs(r) < 1e-3f ? 0.f : r;
}

}  // namespace

// ------------------------------------------------------------------ powder balance

class PowderBalance : public scenetest::SceneOps {
protected:
    Object* root = nullptr;
    TianPing* tp = nullptr;

    void SetUp() override {
        SceneOps::SetUp();
        Json heaps = Json::array(), heapPaths = Json::array();
        for (int i = 1; i <= 10; ++i) {
            heaps.push_back(Node("h" + std::to_string(i), {}, false, Json::array({Json{{"type", "Image"}}})));
            heapPaths.push_back("heaps/h" + std::to_string(i));
        }
        Json tray = Json::array(), pan = Json::array(), trayPaths = Json::array(), panPaths = Json::array();
        // Each weight exists twice, shown in the tray and hidden in the pan, so the tree begins
        // with nothing laid on the balance.
        for (int g = 1; g <= 4; ++g) {
            tray.push_back(Node("w" + std::to_string(g)));
            pan.push_back(Node("w" + std::to_string(g), {}, false));
            trayPaths.push_back("tray/w" + std::to_string(g));
            panPaths.push_back("pan/w" + std::to_string(g));
        }
        // Object fields are paths below the root and have to match the names of the children built
        // here.
        Json c = {{"type", "TianPing"}, {"fmgtras", heapPaths}, {"pg", "beam"}, {"fmaBtns", trayPaths},
                  {"fmaBackBtns", panPaths}, {"item1", "i1"}, {"item2", "i2"}, {"item3", "i3"}, {"item4", "i4"}};
        root = Build("tianping", Root("tianping", c,
                                      Json::array({Node("heaps", heaps), Node("tray", tray), Node("pan", pan),
                                                   Node("beam"), Node("i1"), Node("i2"), Node("i3"), Node("i4")}))
                                     .dump());
        tp = root->GetComponent<TianPing>();
        Frame();
    }
    void Scoop(int times) {
        for (int i = 0; i < times; ++i) tp->FmClick();
    }
    bool Heap(int level) const { return root->FindChild("heaps/h" + std::to_string(level))->activeSelf(); }
    float Beam() const { return Norm(root->FindChild("beam")->rotation()); }
};

TEST_F(PowderBalance, ScoopsAndWeightsThatMeetAtThePowdersAmountExchangeIt) {
    // The weights are button numbers, not amounts. Buttons 3 and 4 match 6 scoops, as do 1, 2 and
    // 3, while all four match 9. So 1 and 2 together make 3, and 3 and 4 count 3 each.
    struct Row {
        const char* powder;
        int scoops;
        std::vector<int> weights;
        const char* measured;
        const char* anchor;
    } rows[] = {
        {"s1_fmhei", 6, {3, 4}, "s1_fmhei1", "i2"},
        {"s1_fmhei", 6, {1, 2, 3}, "s1_fmhei1", "i2"},
        {"s1_fmh", 9, {1, 2, 3, 4}, "s1_fmh1", "i1"},
        {"s1_fmq", 6, {4, 3}, "s1_fmq1", "i4"},
        {"s1_fmhuang", 9, {4, 1, 2, 3}, "s1_fmhuang1", "i3"},
    };
    for (const auto& r : rows) {
        // Emptied for each row, because the first two rows expect the same entries and the second
        // could otherwise pass on those of the first.
        journal.clear();
        Select(r.powder, 5);
        Scoop(r.scoops);
        // Lays all weights but the last, so the empty journal below proves that nothing is
        // exchanged before the two sides meet.
        for (size_t k = 0; k + 1 < r.weights.size(); ++k) root->SendMessage("FaMaClick", std::any(r.weights[k]));
        EXPECT_TRUE(journal.empty()) << r.powder;
        root->SendMessage("FaMaClick", std::any(r.weights.back()));
        std::string got = std::string("get ") + r.measured + " x1 from " + r.anchor;
        EXPECT_TRUE(Journaled(got)) << got;
        EXPECT_TRUE(Journaled(std::string("use ") + r.powder + " (sound)"));
        // Reset for the next measurement.
        EXPECT_EQ(tp->p1g, 0);
        EXPECT_EQ(tp->p2g, 0);
        EXPECT_TRUE(tp->selFmName.empty());
        // The picture shown for the last scoop must be hidden again; pictures stop at 10, hence
        // the cap.
        EXPECT_FALSE(Heap(std::min(r.scoops, 10)));
        EXPECT_TRUE(root->FindChild("tray/w4")->activeSelf());
        EXPECT_FALSE(root->FindChild("pan/w4")->activeSelf());
    }
    EXPECT_FALSE(Journaled("sound music/btnCommon"));
}

TEST_F(PowderBalance, TheFirstScoopLeavesTheBeamAndTheHeapTopsOutAtTen) {
    Select("s1_fmhei", 1);
    Scoop(1);
    Step(0.6f);
    EXPECT_TRUE(Heap(1));
    // A single scoop does not tilt the beam. From the second on, the angle is scoops minus weight:
    // 2 - 0 gives 2, and with weight 3 laid on, 2 - 3 gives -1.
    EXPECT_EQ(Beam(), 0);
    auto* img = root->FindChild("heaps/h7")->GetComponent<ui::Image>();
    EXPECT_NEAR(img->color().r, 0.1f, 1e-4);  // every heap picture takes the powder's tint
    Scoop(1);
    Step(0.6f);
    EXPECT_FALSE(Heap(1));
    EXPECT_TRUE(Heap(2));
    EXPECT_NEAR(Beam(), 2, 1e-3);
    root->SendMessage("FaMaClick", std::any(3));
    Step(0.6f);
    EXPECT_NEAR(Beam(), -1, 1e-3);
    root->SendMessage("FaMaBackClick", std::any(3));
    EXPECT_EQ(tp->p2g, 0);

    // The count goes on to 2 + 10 = 12 while the picture stays at the tenth, so amount and picture
    // part ways above 10.
    Scoop(10);  // level 12
    EXPECT_EQ(tp->p1g, 12);
    EXPECT_TRUE(Heap(10));
    for (int l = 1; l <= 9; ++l) EXPECT_FALSE(Heap(l)) << l;

    // Another powder, or none, does nothing.
    Select("s1_fmh", 1);
    Scoop(1);
    EXPECT_EQ(tp->p1g, 12);
    EXPECT_EQ(tp->selFmName, "s1_fmhei");
}

// ------------------------------------------------------------------ weight balance

class WeightBalance : public scenetest::SceneOps {
protected:
    Object* root = nullptr;
    BalanceController* bc = nullptr;
    Pressed* reward = nullptr;

    void SetUp() override {
        SceneOps::SetUp();
        // The same JSON is used for both sides, which gives each pan a hidden drop marker of its
        // own.
        Json pan = Json::array({Node("drop", {}, false)});
        Json tray = Json::array();
        // Tray weights are numbered from 0, but their pictures on the pans are numbered from 1:
        // weight 0 appears as wr/1 and weight 3 as wr/4.
        for (int i = 0; i < 7; ++i)
            tray.push_back(Node("w" + std::to_string(i), Json::array({Node("mark", {}, false)}), true,
                                Json::array({Json{{"type", "WeightScript"}}})));
        Json c = {{"type", "BalanceController"}, {"PutItemName", "g_bag"}, {"item", "item"},
                  {"addItemClick", "addItem"},   {"weightsOnLeft", "wl"},  {"weightsOnRight", "wr"},
                  {"returnBtn", "return"}};
        root = Build("balance",
                     Root("balance", c,
                          Json::array({Node("beam", Json::array({Node("left", pan), Node("right", pan)})),
                                       Node("tray", tray), Node("reward", {}, false), Node("item", {}, false),
                                       Node("hint"), Node("addItem"), Node("wl", Numbered(7, false)),
                                       Node("wr", Numbered(7, false)), Node("return")}))
                         .dump());
        // The starting size from which the item grows; a later test expects it to stop at 0.62.
        root->FindChild("item")->SetLocalScale({0.2f, 0.2f, 0.2f});
        reward = root->FindChild("reward")->AddComponent<Pressed>();
        bc = root->GetComponent<BalanceController>();
        Frame();
    }
    // Clicks through the event system, so the weight's own handler makes the selection. A failed
    // ASSERT leaves only this helper, not the calling test.
    void Pick(int i) { ASSERT_TRUE(ui::EventSystem::ExecutePointerClick(root->FindChild("tray/w" + std::to_string(i)))); }
    void AddItem(int times) {
        for (int i = 0; i < times; ++i) {
            root->SendMessage("PutItem");
            // Waits for the tilt to end, since the controller can ignore requests while the beam
            // is turning.
            Step(0.8f);
        }
    }
    void Put(bool left) {
        root->SendMessage("PutWeight", std::any(left));
        Step(0.8f);
    }
    bool On(const std::string& p) const { return root->FindChild(p)->activeSelf(); }
    float BeamAngle() const { return Norm(root->FindChild("beam")->localRotation()); }
};

TEST_F(WeightBalance, FourUsesBalancedBy115And25PressTheReward) {
    Select("g_bag", 2);
    AddItem(4);
    // Four uses of 35 make 140, to be met by weight 0 with 115 and weight 3 with 25.
    EXPECT_EQ(bc->LeftWeight(), 140);
    EXPECT_NEAR(BeamAngle(), 10, 1e-3);
    EXPECT_NEAR(Norm(root->FindChild("beam/left")->localRotation()), -10, 1e-3);  // pans hang straight
    EXPECT_FALSE(On("return"));  // left-heavier leaves it hidden

    Pick(0);
    EXPECT_TRUE(On("tray/w0/mark"));
    EXPECT_TRUE(On("beam/right/drop"));
    EXPECT_FALSE(On("beam/left/drop"));  // the item lies on the left pan
    EXPECT_FALSE(On("hint"));
    root->SendMessage("PutWeight", std::any(true));  // not on the item's pan
    EXPECT_EQ(bc->LeftWeight(), 140);
    Put(false);
    EXPECT_EQ(bc->RightWeight(), 115);
    EXPECT_FALSE(bc->isRotating);  // still left heavier: no tilt
    EXPECT_TRUE(On("wr/1"));
    EXPECT_FALSE(On("tray/w0"));

    Pick(3);
    EXPECT_FALSE(On("tray/w0/mark"));
    EXPECT_EQ(WeightScript::SelectedWeightIndex, 3);
    // Sent directly instead of through Put, whose wait would hide the state while the beam is
    // still turning.
    root->SendMessage("PutWeight", std::any(false));
    EXPECT_TRUE(bc->isRotating);
    root->SendMessage("RemoveItem");  // ignored while tilting
    EXPECT_TRUE(bc->HasItem);
    Step(0.8f);
    // Comes only after the tilt has ended: the controller itself sends the reward one enter and
    // one click.
    EXPECT_EQ(reward->clicks, 1);
    EXPECT_EQ(reward->enters, 1);
    EXPECT_TRUE(On("reward"));
    EXPECT_TRUE(Journaled("use g_bag (sound)"));
    // Cleared for the next time.
    EXPECT_FALSE(bc->HasItem);
    EXPECT_EQ(bc->LeftWeight(), 0);
    EXPECT_EQ(bc->RightWeight(), 0);
    EXPECT_TRUE(On("tray/w0") && On("tray/w3"));
    EXPECT_FALSE(On("wr/1") || On("wr/4"));
    EXPECT_FALSE(On("item"));
    EXPECT_TRUE(On("return"));
}

TEST_F(WeightBalance, AWeightOnTheLeftHidesTheItemButtonUntilCleared) {
    Pick(5);
    Put(true);
    // Weight 5 counts 30. Weights 3 and 6, with 25 and 5, level it below.
    EXPECT_EQ(bc->LeftWeight(), 30);
    EXPECT_FALSE(On("addItem"));
    Put(true);   // the selection stays, but that weight is already on a pan
    Put(false);  // nor can it lie on the other pan too
    EXPECT_EQ(bc->LeftWeight(), 30);
    EXPECT_EQ(bc->RightWeight(), 0);
    EXPECT_FALSE(On("wr/6"));
    Pick(3);
    Put(false);
    Pick(6);
    Put(false);
    EXPECT_EQ(bc->RightWeight(), 30);
    EXPECT_FALSE(On("addItem"));  // a weight lies on the left
    EXPECT_NEAR(BeamAngle(), 0, 1e-3);
    EXPECT_TRUE(On("return"));

    Select("g_other");
    root->SendMessage("PutItem");  // not the item to weigh
    EXPECT_FALSE(On("item"));

    Pick(0);
    Put(false);
    // The right side now has 30 + 115 = 145 against 30. The tilt is 10 degrees again, although the
    // difference is far larger than in the other tests, so only its direction depends on the
    // weights.
    EXPECT_NEAR(BeamAngle(), -10, 1e-3);
    EXPECT_TRUE(On("return"));
    // Clears the weights too, even though no item was put on, and that brings the item button
    // back.
    root->SendMessage("RemoveItem");
    EXPECT_TRUE(On("addItem"));
    EXPECT_FALSE(On("beam/left/drop") || On("beam/right/drop"));
    Step(0.8f);
    EXPECT_NEAR(BeamAngle(), 0, 1e-3);
    EXPECT_EQ(bc->LeftWeight() + bc->RightWeight(), 0);
}

TEST_F(WeightBalance, TheItemGrowsToItsLimitAndOnlyFourUsesSucceed) {
    Select("g_bag", 1);
    AddItem(5);
    // Five uses of 35. Being level is not enough for the reward, so item and weights stay where
    // they are.
    EXPECT_EQ(bc->LeftWeight(), 175);
    // 115 + 60 = 175: level, but not at 140.
    Pick(0);
    Put(false);
    Pick(1);
    Put(false);
    EXPECT_NEAR(BeamAngle(), 0, 1e-3);
    EXPECT_EQ(reward->clicks, 0);
    EXPECT_TRUE(bc->HasItem);

    root->SendMessage("RemoveItem");
    Step(0.8f);
    AddItem(9);
    // The eighth use reaches the limit, 8 x 35 = 280, and the ninth adds nothing; it would have
    // made 315.
    EXPECT_EQ(bc->LeftWeight(), 280);
    EXPECT_NEAR(root->FindChild("item")->localScale().x, 0.62f, 1e-5);
    EXPECT_FALSE(Journaled("use g_bag (sound)"));  // the item is not used up by weighing
}

TEST_F(WeightBalance, TheSelectedWeightIsSharedForTheRunOnly) {
    Pick(6);
    EXPECT_EQ(WeightScript::SelectedWeightIndex, 6);
    Restart();
    // The selection is not saved, so a restart puts it back to 0, which is also the index of the
    // first weight.
    EXPECT_EQ(WeightScript::SelectedWeightIndex, 0);
    EXPECT_EQ(BalanceController::WeightAt(6), 5);
    // Valid indexes run from 0 to 6; one past the end gives 0 instead of reading outside the
    // table.
    EXPECT_EQ(BalanceController::WeightAt(7), 0);
}
