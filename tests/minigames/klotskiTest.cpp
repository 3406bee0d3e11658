#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "minigames/klotski.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;

namespace {

// S S P P a
// S S . . b
// . . . . .
// . . . . .
const char* kBoard = R"({"name": "hr", "components": [{"type": "huarongRoad", "overGetItemNameList": ["prize"],
  "allTrans": ["blocks/S", "blocks/P", "blocks/a", "blocks/b"],
  "PointTrans": ["pts/0","pts/1","pts/2","pts/3","pts/4","pts/5","pts/6","pts/7","pts/8","pts/9",
                 "pts/10","pts/11","pts/12","pts/13","pts/14","pts/15","pts/16","pts/17","pts/18","pts/19"],
  "dirBtn": ["dir/l", "dir/r", "dir/u", "dir/d"], "dirBtnRoot": "dir", "ansArr": [11, 12, 16, 17]}],
 "children": [
  {"name": "blocks", "children": [
    {"name": "S", "position": [0.5, -0.5], "components": [{"type": "huarong_item", "seats": [1, 2, 6, 7]}]},
    {"name": "P", "position": [2.5, 0], "components": [{"type": "huarong_item", "seats": [3, 4]}]},
    {"name": "a", "position": [4, 0], "components": [{"type": "huarong_item", "seats": [5]}]},
    {"name": "b", "position": [4, -1], "components": [{"type": "huarong_item", "seats": [10]}]}]},
  {"name": "pts", "children": [
    {"name": "0", "position": [0, 0]}, {"name": "1", "position": [1, 0]}, {"name": "2", "position": [2, 0]},
    {"name": "3", "position": [3, 0]}, {"name": "4", "position": [4, 0]}, {"name": "5", "position": [0, -1]},
    {"name": "6", "position": [1, -1]}, {"name": "7", "position": [2, -1]}, {"name": "8", "position": [3, -1]},
    {"name": "9", "position": [4, -1]}, {"name": "10", "position": [0, -2]}, {"name": "11", "position": [1, -2]},
    {"name": "12", "position": [2, -2]}, {"name": "13", "position": [3, -2]}, {"name": "14", "position": [4, -2]},
    {"name": "15", "position": [0, -3]}, {"name": "16", "position": [1, -3]}, {"name": "17", "position": [2, -3]},
    {"name": "18", "position": [3, -3]}, {"name": "19", "position": [4, -3]}]},
  {"name": "dir", "active": false, "children": [{"name": "bg"}, {"name": "l"}, {"name": "r"}, {"name": "u"}, {"name": "d"}]},
  {"name": "reDataBtn"}]})";

class Klotski : public scenetest::SceneOps {
protected:
    Object* p = nullptr;
    huarongRoad* g = nullptr;
    void SetUp() override {
        SceneOps::SetUp();
        p = Build("hr", kBoard);
        Frame();
        g = p->GetComponent<huarongRoad>();
    }
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Clicks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon")); }
    Object* B(const char* n) { return p->FindChild(std::string("blocks/") + n); }
    std::vector<int> Seats(const char* n) { return B(n)->GetComponent<huarong_item>()->seats; }
    bool Shown(const char* path) { return p->FindChild(path)->activeSelf(); }
    // allSeat is exactly the union of the seats, with no two blocks on one cell.
    void ExpectConsistent() {
        bool cover[20] = {};
        for (const char* n : {"S", "P", "a", "b"})
            for (int s : Seats(n)) {
                ASSERT_TRUE(s >= 1 && s <= 20);
                ASSERT_FALSE(cover[s - 1]) << "two blocks on cell " << s;
                cover[s - 1] = true;
            }
        for (int i = 0; i < 20; ++i) ASSERT_EQ(g->allSeat[i], cover[i]) << i;
    }
};

}  // namespace

TEST_F(Klotski, CanMoveStaysOnTheBoardAndOnFreeCells) {
    struct Case {
        int info, type, dir;
        bool ok;
    } cases[] = {
        {4, 1, 1, false},    // index 4 to 5 is not a left-right neighbour
        {9, 1, -1, true},    // b moves left
        {0, 2, -5, false},   // off the top
        {19, 2, 5, false},   // off the bottom
        {7, 2, 5, true},     // below the square
        {2, 1, 1, false},    // onto P
        {10, 1, -1, false},  // index 10 to 9 crosses a row
        {14, 1, -1, true},
    };
    for (auto& c : cases) EXPECT_EQ(g->CanMove(c.info, c.type, c.dir), c.ok) << c.info << " " << c.dir;
    ExpectConsistent();
}

TEST_F(Klotski, OneFreeDirectionMovesAtOnceSeveralOpenTheArrows) {
    Tap(B("P"));  // a pair goes down only when both cells below are free
    EXPECT_EQ(Seats("P"), (std::vector<int>{8, 9}));
    EXPECT_FALSE(Shown("dir"));
    Step(0.3f);
    EXPECT_EQ(B("P")->localPosition(), (engine::Vec3{2.5f, -1, 0}));

    Tap(B("a"));  // left into the cell P left: sideways needs only one free cell
    EXPECT_EQ(Seats("a"), (std::vector<int>{4}));

    Tap(B("b"));  // up or down (P is on its left)
    EXPECT_TRUE(Shown("dir"));
    EXPECT_EQ(p->FindChild("dir")->localPosition(), B("b")->localPosition());
    EXPECT_FALSE(Shown("dir/l"));
    EXPECT_FALSE(Shown("dir/r"));
    EXPECT_TRUE(Shown("dir/u"));
    EXPECT_TRUE(Shown("dir/d"));
    Tap(p->FindChild("dir/bg"));  // taken and ignored
    EXPECT_TRUE(Shown("dir"));

    // Another block with one way moves at once; the arrows then act on it.
    Tap(B("P"));  // from 8, 9: down only
    EXPECT_EQ(Seats("P"), (std::vector<int>{13, 14}));
    EXPECT_TRUE(Shown("dir"));
    Tap(p->FindChild("dir/u"));  // P had no way up: only closes
    EXPECT_FALSE(Shown("dir"));
    EXPECT_EQ(Seats("P"), (std::vector<int>{13, 14}));
    EXPECT_EQ(Seats("b"), (std::vector<int>{10}));
    EXPECT_EQ(Clicks(), 5);
    ExpectConsistent();
}

TEST_F(Klotski, SquareOnItsAnswerCompletesEachTimeAndResetRestoresTheStart) {
    Tap(B("P"));          // out of the way
    Tap(B("S"));          // down only
    EXPECT_EQ(Seats("S"), (std::vector<int>{6, 7, 11, 12}));
    Tap(B("S"));          // up or down
    EXPECT_TRUE(Shown("dir"));
    Tap(p->FindChild("dir/d"));
    EXPECT_EQ(Seats("S"), (std::vector<int>{11, 12, 16, 17}));
    EXPECT_EQ(Prizes(), 1);
    Step(0.3f);
    EXPECT_EQ(B("S")->localPosition(), (engine::Vec3{0.5f, -2.5f, 0}));
    Tap(B("S"));
    Tap(p->FindChild("dir/u"));
    Tap(B("S"));
    Tap(p->FindChild("dir/d"));
    EXPECT_EQ(Prizes(), 2);

    int clicks = Clicks();
    Tap(B("S"));  // open the arrows, then reset in the middle of a slide
    Tap(p->FindChild("dir/u"));
    Tap(p->FindChild("reDataBtn"));
    EXPECT_EQ(Clicks(), clicks + 2);  // the reset plays nothing
    Step(0.3f);
    EXPECT_EQ(Seats("S"), (std::vector<int>{1, 2, 6, 7}));
    EXPECT_EQ(Seats("P"), (std::vector<int>{3, 4}));
    EXPECT_EQ(B("S")->localPosition(), (engine::Vec3{0.5f, -0.5f, 0}));
    EXPECT_FALSE(Shown("dir"));
    ExpectConsistent();
}

TEST_F(Klotski, RandomPlayKeepsTheOccupancyInStep) {
    std::mt19937 rng(1);
    const char* names[] = {"S", "P", "a", "b"};
    const char* dirs[] = {"dir/l", "dir/r", "dir/u", "dir/d"};
    for (int i = 0; i < 300; ++i) {
        Tap(B(names[rng() % 4]));
        if (Shown("dir")) Tap(p->FindChild(dirs[rng() % 4]));
        if (i % 97 == 96) Tap(p->FindChild("reDataBtn"));
        ExpectConsistent();
        if (HasFatalFailure()) return;
    }
}

TEST_F(Klotski, BlockWithNoWayOnlyPlaysTheSound) {
    Tap(B("a"));  // boxed in by P, b and the edge
    EXPECT_EQ(Seats("a"), (std::vector<int>{5}));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(Shown("dir"));
}
