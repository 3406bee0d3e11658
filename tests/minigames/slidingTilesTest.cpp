/*
 * Tests sliding-tile puzzles in two layers: the solvability and shuffle rules on plain number
 * vectors, and whole boards built from JSON, tapped tile by tile and stepped through time. A
 * board's state shows twice, as numbers in list and as object positions, and the tests look at
 * both because a slide changes the numbers at once while the tile needs time to arrive. Prizes and
 * click sounds are counted from the fixture's journal, so the counts run on through a test. A
 * board needs one frame after building before it can be read or tapped.
 */
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "minigames/btnClick.h"
#include "minigames/slidingTiles.h"
#include "minigames/tileKit.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using minigame::SlideRules;

namespace {

// A board of rows x cols: anchors at (col, -row), tiles with click relays.
std::string Board(const std::string& type, const std::string& fields, int rows = 3, int cols = 3) {
    std::string tiles, anchors;
    for (int i = 1; i <= rows * cols; ++i) {
        // Cells run row by row with y going down: on three columns number 6 gives column 5 % 3 = 2
        // and y -(5 / 3) = -1.
        std::string pos = "[" + std::to_string((i - 1) % cols) + ", " + std::to_string(-((i - 1) / cols)) + "]";
        if (i > 1) tiles += ",", anchors += ",";
        tiles += R"({"name": ")" + std::to_string(i) + R"(", "components": [{"type": "btnClick"}]})";
        anchors += R"({"name": ")" + std::to_string(i) + R"(", "position": )" + pos + "}";
    }
    // The fields text is pasted directly behind a finished JSON member, so it has to be empty or
    // begin with a comma.
    return R"({"name": "fk", "components": [{"type": ")" + type + R"(", "overGetItemNameList": ["prize"])" + fields +
           R"(}], "children": [{"name": "btnRoot", "children": [)" + tiles + R"(]}, {"name": "posRoot", "children": [)" +
           anchors + "]}]}";
}

class SlidingTiles : public scenetest::SceneOps {
protected:
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Clicks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon")); }
    std::vector<int> Flat(const move_fk_g1* g) {
        std::vector<int> v;
        for (auto& row : g->list) v.insert(v.end(), row.begin(), row.end());
        return v;
    }
    void TapTile(Object* p, int n) { Tap(p->FindChild("btnRoot/" + std::to_string(n))); }
};

}  // namespace

TEST(SlideRules, SolvableMatchesTheAscendingPairTestOnThreeByThree) {
    // On 3 x 3 with gap 9 the even ascending-pair count is exactly solvability.
    std::vector<int> v(9);
    std::iota(v.begin(), v.end(), 1);
    int solvable = 0, total = 0;
    // Orders are visited in ascending sequence and the cap stops after 40000 of the 362880. Since
    // 8! = 40320 orders begin with 1, cell 0 holds 1 throughout.
    do {
        bool s = SlideRules::Solvable(v, 3, 3, 9);
        ASSERT_EQ(s, SlideRules::AscendingPairs(v, 9) % 2 == 0);
        solvable += s;
        ++total;
    } while (std::next_permutation(v.begin(), v.end()) && total < 40000);
    // Both outcomes must occur, or the comparison above could pass with two functions that return
    // one constant.
    EXPECT_GT(solvable, 0);
    EXPECT_LT(solvable, total);
}

TEST(SlideRules, SolvableFollowsTheGapOnEvenWidthBoards) {
    std::vector<int> goal(16);
    std::iota(goal.begin(), goal.end(), 1);
    EXPECT_TRUE(SlideRules::Solvable(goal, 4, 4, 16));
    auto swapped = goal;
    std::swap(swapped[0], swapped[1]);  // one swap of two tiles: the classic unsolvable board
    EXPECT_FALSE(SlideRules::Solvable(swapped, 4, 4, 16));
    auto slid = goal;
    std::swap(slid[15], slid[11]);  // the gap slid up once
    // Leaving out the gap, the goal has 105 ascending pairs, this board 102 and the swapped one
    // 104. The last two are both even, so only the gap's row tells the solvable board from the
    // unsolvable one.
    EXPECT_TRUE(SlideRules::Solvable(slid, 4, 4, 16));
    EXPECT_FALSE(SlideRules::Solvable({1, 2, 3}, 2, 2, 4));
    minigame::SeedRng(7);
    for (int i = 0; i < 50; ++i) {
        auto s = SlideRules::SolvableShuffle(4, 4, 16);
        ASSERT_TRUE(SlideRules::Solvable(s, 4, 4, 16));
        auto sorted = s;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, goal);
    }
}

TEST_F(SlidingTiles, FixedStartSlidesOnlyNextToTheGapAndCompletesAfterEachReturnToTheGoal) {
    // One slide from the goal: 8 and the gap exchanged.
    Object* p = Build("g1", Board("move_fk_g1", R"(, "oneAns": [1,2,3,4,5,6,7,9,8])"));
    Frame();
    auto* g = p->GetComponent<move_fk_g1>();
    EXPECT_EQ(Flat(g), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 8}));
    // Tile 8 is at index 8, which is column 2 of the third row; index 7 holds the gap, hence
    // column 1 for its marker.
    EXPECT_EQ(p->FindChild("btnRoot/8")->localPosition(), (engine::Vec3{2, -2, 0}));
    EXPECT_EQ(p->FindChild("posRoot/9")->localPosition(), (engine::Vec3{1, -2, 0}));  // the gap marker is on cell 8

    TapTile(p, 1);  // not next to the gap
    EXPECT_EQ(Clicks(), 0);
    TapTile(p, 8);  // slides left into the gap
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Prizes(), 1);  // checked at once, while the tile still moves
    EXPECT_FALSE(g->canOP);
    TapTile(p, 8);  // locked while sliding
    EXPECT_EQ(Clicks(), 1);
    Step(0.4f);
    EXPECT_TRUE(g->canOP);
    EXPECT_EQ(p->FindChild("btnRoot/8")->localPosition(), (engine::Vec3{1, -2, 0}));
    EXPECT_EQ(p->FindChild("posRoot/9")->localPosition(), (engine::Vec3{2, -2, 0}));

    // Away and back: no lock after success.
    TapTile(p, 8);
    // The wait has to outlast the slide, because this board ignores taps until canOP is true
    // again. With 8 off the goal, the check adds no prize.
    Step(0.4f);
    EXPECT_EQ(Prizes(), 1);
    TapTile(p, 8);
    Step(0.4f);
    EXPECT_EQ(Prizes(), 2);
}

TEST_F(SlidingTiles, WrongSizedStartIsIgnoredAndShowingThePanelAgainReshuffles) {
    minigame::SeedRng(3);
    Object* p = Build("g1", Board("move_fk_g1", R"(, "oneAns": [1,2,3])"));
    p->SetActive(false);
    p->SetActive(true);  // the first enable, before the first frame, makes nothing
    Frame();
    auto* g = p->GetComponent<move_fk_g1>();
    auto first = Flat(g);
    EXPECT_TRUE(SlideRules::Solvable(first, 3, 3, 9));
    for (int i = 0; i < 9; ++i) {  // every tile stands on the anchor of its cell
        engine::Vec3 home{static_cast<float>(i % 3), static_cast<float>(-(i / 3)), 0};
        EXPECT_EQ(p->FindChild("btnRoot/" + std::to_string(first[i]))->localPosition(), home);
    }
    bool changed = false;
    // A new shuffle may repeat the old order by chance, so up to five shows are tried. The layout
    // is read without a frame in between, as these later shows lay the board out at once.
    for (int k = 0; k < 5 && !changed; ++k) {
        p->SetActive(false);
        p->SetActive(true);
        changed = Flat(g) != first;
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(Prizes(), 0);
}

TEST_F(SlidingTiles, SizedBoardUsesItsOwnGapNumber) {
    // 2 x 3 with gap 1: the goal is 1..6 with the gap top left.
    Object* p = Build("g", Board("move_fk_g1", R"(, "xCount": 2, "yCount": 3, "noneNumb": 1, "oneAns": [2,1,3,4,5,6])", 2, 3));
    Frame();
    auto* g = p->GetComponent<move_fk_g1>();
    // xCount is the number of rows and yCount the number of columns, so list has two rows of
    // three.
    ASSERT_EQ(g->list.size(), 2u);
    ASSERT_EQ(g->list[0].size(), 3u);
    // The gap starts at index 1 in the top row. Tile 6 at index 5 does not touch it and must stay,
    // while tile 2 at index 0 is beside it.
    TapTile(p, 6);
    EXPECT_EQ(Clicks(), 0);
    TapTile(p, 2);
    EXPECT_EQ(Flat(g), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(SlidingTiles, PlainBoardHasNoLockAndTwoQuickSlidesBothLand) {
    minigame::SeedRng(11);
    Object* p = Build("fk", Board("move_fk", R"(, "oneAns": [1,2,3,4,5,6,7,9,8])"));
    Frame();
    auto* g = p->GetComponent<move_fk>();
    auto v = Flat(g);
    EXPECT_TRUE(SlideRules::Solvable(v, 3, 3, 9));  // shuffled: it has no fixed start
    // Find two tiles that can slide one after the other without waiting.
    int gap = static_cast<int>(std::find(v.begin(), v.end(), 9) - v.begin());
    int first = gap % 3 > 0 ? gap - 1 : gap + 1;
    int tile1 = v[first];
    TapTile(p, tile1);
    EXPECT_FALSE(g->canOP);
    auto after = Flat(g);
    int gap2 = first;
    // The second tile comes from above or below, so it cannot be the one that just slid sideways.
    // With the gap at 4, first is 3 and second is 0.
    int second = gap2 / 3 > 0 ? gap2 - 3 : gap2 + 3;
    int tile2 = after[second];
    TapTile(p, tile2);  // during the first slide
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(Flat(g)[first], tile2);
    EXPECT_EQ(Flat(g)[second], 9);
    Step(0.4f);
    EXPECT_EQ(p->FindChild("posRoot/9")->localPosition(),
              (engine::Vec3{static_cast<float>(second % 3), static_cast<float>(-(second / 3)), 0}));
}

TEST_F(SlidingTiles, ContentDrivenBoardNeitherStartsNorChecksByItself) {
    Object* p = Build("g2", Board("move_fk_g2", ""));
    Frame();
    auto* g = p->GetComponent<move_fk_g2>();
    EXPECT_EQ(Flat(g), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    TapTile(p, 8);
    Step(0.4f);
    TapTile(p, 8);
    Step(0.4f);
    // The goal was left and reached again, yet the prize waits for the check message.
    EXPECT_EQ(Prizes(), 0);
    p->SendMessage("check");  // as a content button would
    EXPECT_EQ(Prizes(), 1);
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(Flat(g), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    p->SendMessage("init");
    EXPECT_TRUE(SlideRules::Solvable(Flat(g), 3, 3, 9));
}

TEST_F(SlidingTiles, ATileTappedAgainMidSlideLeavesTheGapOnACell) {
    minigame::SeedRng(11);
    Object* p = Build("fk", Board("move_fk", ""));
    Frame();
    auto* g = p->GetComponent<move_fk>();
    auto v = Flat(g);
    int gap = static_cast<int>(std::find(v.begin(), v.end(), 9) - v.begin());
    int from = gap % 3 > 0 ? gap - 1 : gap + 1;
    int tile = v[from];
    auto cell = [](int i) { return engine::Vec3{static_cast<float>(i % 3), static_cast<float>(-(i / 3)), 0}; };
    TapTile(p, tile);
    Step(0.1f);
    TapTile(p, tile);  // back into its old cell, from partway
    // The marker goes to the exact cell at once; taking the tile's present position would leave it
    // between two cells.
    EXPECT_EQ(p->FindChild("posRoot/9")->localPosition(), cell(gap));
    Step(0.4f);
    EXPECT_EQ(Flat(g), v);
    EXPECT_EQ(p->FindChild("btnRoot/" + std::to_string(tile))->localPosition(), cell(from));
}

TEST_F(SlidingTiles, ShowingTheBoardAgainStopsARunningSlide) {
    Object* p = Build("g1", Board("move_fk_g1", R"(, "oneAns": [1,2,3,4,5,6,7,9,8])"));
    Frame();
    auto* g = p->GetComponent<move_fk_g1>();
    TapTile(p, 8);
    Step(0.1f);
    p->SetActive(false);
    p->SetActive(true);  // the start layout again
    // Long enough for the interrupted slide to have ended, so one still running would have carried
    // 8 into column 1 by now.
    Step(0.4f);
    EXPECT_EQ(Flat(g), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 8}));
    EXPECT_EQ(p->FindChild("btnRoot/8")->localPosition(), (engine::Vec3{2, -2, 0}));
    EXPECT_EQ(p->FindChild("posRoot/9")->localPosition(), (engine::Vec3{1, -2, 0}));
    // The lock taken by the stopped slide must be released too, or the board would refuse further
    // taps.
    EXPECT_TRUE(g->canOP);
}
