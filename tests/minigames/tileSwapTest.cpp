/*
 * Tests puzzles in which two taps exchange what two slots show: picture slots directly under the
 * board, and numbered tiles under its btn child. Each slot carries its possible pictures as
 * numbered children, and the tests read the state back from which child is active. The first tap
 * selects, marked by an outline or a separate marker object; the second swaps, deselects or moves
 * the selection, and the answer is checked after a swap. Prize counts come from the journal and
 * run on across the boards of one test.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/tileKit.h"
#include "minigames/tileSwap.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;

namespace {

// count slots "1".."count", each with pictures "1".."pics".
std::string Slots(int count, int pics) {
    std::string s;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) s += ",";
        s += R"({"name": ")" + std::to_string(i) + R"(", "children": [)";
        for (int p = 1; p <= pics; ++p) {
            if (p > 1) s += ",";
            s += R"({"name": ")" + std::to_string(p) + R"(", "components": [{"type": "Image"}]})";
        }
        s += "]}";
    }
    return s;
}

class TileSwap : public scenetest::SceneOps {
protected:
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Clicks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon")); }

    int built = 0;
    // Besides its slots the board gets a child named deco, to show what happens to children that
    // are not slots. The fields text must be empty or begin with a comma.
    Object* Pingtu(const std::string& type, const std::string& fields, int slots = 9) {
        return Build("pt" + std::to_string(++built), R"({"name": "pt", "components": [{"type": ")" + type +
                               R"(", "overGetItemNameList": ["prize"])" + fields + R"(}], "children": [)" +
                               Slots(slots, 16) + R"(, {"name": "deco", "children": [{"name": "x"}]}]})");
    }
    Object* ChangePos(const std::string& type, const std::string& fields, int tiles, int pics, bool markers) {
        std::string marks;
        for (int i = 1; i <= tiles; ++i) marks += std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "active": false})";
        return Build("cp" + std::to_string(++built), R"({"name": "cp", "components": [{"type": ")" + type + R"(", "overGetItemNameList": ["prize"])" +
                               fields + R"(}], "children": [{"name": "btn", "children": [)" + Slots(tiles, pics) + "]}" +
                               (markers ? R"(, {"name": "seleRoot", "children": [)" + marks + "]}" : std::string()) + "]}");
    }
    void T(Object* p, int slot) { Tap(p->FindChild(std::to_string(slot))); }
    void TB(Object* p, int tile) { Tap(p->FindChild("btn/" + std::to_string(tile))); }
    // The one shown picture of a slot, 0 when none.
    int Shows(Object* slot) {
        int shown = 0;
        for (auto* c : slot->Children())
            if (c->activeSelf()) {
                EXPECT_EQ(shown, 0) << slot->Path();
                shown = std::stoi(c->name());
            }
        return shown;
    }
    bool Outlined(Object* slot) {
        // The outline is read from the slot's first child even when another picture is shown, and
        // a missing component counts as not selected.
        auto* o = slot->GetChild(0)->GetComponent<ui::Outline>();
        return o && o->enabled();
    }
};

}  // namespace

TEST_F(TileSwap, PictureSlotsStartInOrderAndSwapWithOutlinedSelection) {
    Object* p = Pingtu("pingtuOP", R"(, "ansStr": "2,1,3")");
    Frame();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Shows(p->FindChild(std::to_string(k))), k);
    EXPECT_FALSE(p->FindChild("deco/x")->activeSelf());  // other children are just blanked

    T(p, 1);
    EXPECT_TRUE(Outlined(p->FindChild("1")));
    T(p, 1);  // again: only deselects
    EXPECT_FALSE(Outlined(p->FindChild("1")));
    EXPECT_EQ(Clicks(), 2);
    T(p, 1);
    T(p, 2);
    EXPECT_EQ(Shows(p->FindChild("1")), 2);
    EXPECT_EQ(Shows(p->FindChild("2")), 1);
    EXPECT_FALSE(Outlined(p->FindChild("1")));
    EXPECT_EQ(Prizes(), 1);  // slots past the short answer are free
    // Away and back again completes again.
    T(p, 1), T(p, 2);
    // This swap restores 1, 2 in the first two slots against the answer 2, 1, so the count stays;
    // the next one matches again.
    EXPECT_EQ(Prizes(), 1);
    T(p, 2), T(p, 1);
    EXPECT_EQ(Prizes(), 2);
    EXPECT_EQ(Clicks(), 8);
}

TEST_F(TileSwap, AnswerTable) {
    // Slots start with their own numbers, so swapping 4 and 7 puts picture 7 in slot 4 and picture
    // 4 in slot 7. An entry 0 or an absent entry accepts any picture, and maxBtn limits how many
    // entries are read.
    struct Case {
        const char* ans;
        int maxBtn;
        int a, b;  // one swap
        bool done;
    } cases[] = {
        {"0,0,0", 16, 4, 7, true},  // every slot free: the first swap completes
        {"", 16, 4, 7, true},
        {"1,2,3,4,5,6,7,8,9", 16, 4, 7, false},
        {"0,0,0,7,0,0,4", 16, 4, 7, true},
        {"0,0,0,7,0,0,4", 4, 4, 7, true},  // only four entries read: slot 7 is free
        {"0,0,0,4", 16, 4, 7, false},
    };
    for (const auto& c : cases) {
        Object* p = Pingtu("pingtuOP", std::string(R"(, "ansStr": ")") + c.ans + R"(", "maxBtn": )" + std::to_string(c.maxBtn));
        Frame();
        // Earlier cases have already added prizes, so only the difference counts.
        int before = Prizes();
        T(p, c.a), T(p, c.b);
        EXPECT_EQ(Prizes() - before, c.done ? 1 : 0) << c.ans << " / " << c.maxBtn;
        Object::DestroyImmediate(p);
    }
}

TEST_F(TileSwap, PictureSlotsWaitForThePrerequisite) {
    // With 0 as the whole answer any swap would complete, which leaves the prerequisite as the one
    // thing holding the prize back.
    Object* p = Pingtu("pingtuOP", R"(, "ansStr": "0", "isCheck": true, "checkStringList": ["5"])");
    Frame();
    T(p, 1), T(p, 2);
    EXPECT_EQ(Prizes(), 0);
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 5, 1);
    T(p, 1), T(p, 2);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(TileSwap, NeighbourBoardSwapsOnlyNeighboursAndSkipsThePrerequisite) {
    struct Pair {
        int a, b;
        bool n;
    } table[] = {{3, 4, false}, {3, 6, true}, {1, 2, true}, {2, 5, true}, {1, 5, false}, {7, 9, false},
                 {6, 7, false}, {9, 6, true}, {4, 5, true}, {0, 1, false},
                 // slots 10 to 16 share the third row
                 {9, 10, true}, {10, 11, true}, {7, 10, false}, {10, 13, false}, {16, 17, false}};
    // Neighbours are one apart in a row or three apart in a column. Slots 3 and 4 are consecutive
    // but in different rows, and 7 and 10 are three apart but in the same row, so both pairs fail.
    for (auto& t : table) EXPECT_EQ(pingtuOP_1::Neighbours(t.a, t.b), t.n) << t.a << "," << t.b;

    // The fixed start with slots 1 and 2 exchanged is the answer here.
    Object* p = Pingtu("pingtuOP_1", R"(, "ansStr": "8,9,5,4,1,7,6,3,2", "isCheck": true, "checkStringList": ["5"])");
    Frame();
    const int start[9] = {9, 8, 5, 4, 1, 7, 6, 3, 2};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Shows(p->FindChild(std::to_string(k))), start[k - 1]);
    T(p, 3);
    T(p, 4);  // not neighbours: the selection moves
    EXPECT_FALSE(Outlined(p->FindChild("3")));
    EXPECT_TRUE(Outlined(p->FindChild("4")));
    EXPECT_EQ(Shows(p->FindChild("3")), 5);
    // Slot 4 must be deselected first: 1 and 4 are neighbours in a column, so tapping 1 now would
    // swap them and spoil the answer.
    T(p, 4);  // deselect
    T(p, 1);
    T(p, 2);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(TileSwap, NumberedTilesNeedAnExactAnswerAndASwap) {
    Object* p = ChangePos("changePosOP", R"(, "numb": [3, 1, 2], "ansStr": "3,1,2")", 3, 3, false);
    Frame();
    EXPECT_EQ(Shows(p->FindChild("btn/1")), 3);
    EXPECT_EQ(Prizes(), 0);  // solved at the start, but nothing was swapped
    // The tiles go from 3, 1, 2 to 1, 3, 2, which is wrong; the swap back gives 3, 1, 2 again and
    // now counts, since a swap led to it.
    TB(p, 1), TB(p, 2);
    EXPECT_EQ(Shows(p->FindChild("btn/1")), 1);
    EXPECT_EQ(Prizes(), 0);
    TB(p, 2), TB(p, 1);
    EXPECT_EQ(Prizes(), 1);

    // A missing answer entry matches only 0.
    Object* q = ChangePos("changePosOP", R"(, "numb": [2, 1, 0], "ansStr": "1,2")", 3, 3, false);
    Frame();
    TB(q, 1), TB(q, 2);
    // After the swap the tiles hold 1, 2, 0, and the 0 satisfies the absent third entry. The total
    // of 2 includes the first board's prize.
    EXPECT_EQ(Prizes(), 2);

    // Blanks after the commas are part of the list's usual spelling, not a bad entry.
    engine::Log::ClearHistory();
    Object* r = ChangePos("changePosOP", R"(, "numb": [2, 1, 3], "ansStr": "1, 2, 3")", 3, 3, false);
    Frame();
    EXPECT_FALSE(engine::Log::Contains("ansStr"));
    TB(r, 1), TB(r, 2);
    EXPECT_EQ(Prizes(), 3);
}

TEST_F(TileSwap, NumberedTilesCanShowTheSelectionByMarkers) {
    Object* p = ChangePos("changePosOP", R"(, "numb": [1, 2], "ansStr": "2,1", "hasSeleTransform": true)", 2, 2, true);
    Frame();
    TB(p, 2);
    EXPECT_TRUE(p->FindChild("seleRoot/2")->activeSelf());
    EXPECT_FALSE(Outlined(p->FindChild("btn/2")));
    TB(p, 1);
    EXPECT_FALSE(p->FindChild("seleRoot/2")->activeSelf());
    EXPECT_FALSE(p->FindChild("seleRoot/1")->activeSelf());
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(TileSwap, NumberSquareChecksRowsAndColumnsOnly) {
    // A square whose rows and columns reach 34 while its diagonals do not.
    std::vector<int> rowsCols = {3, 16, 2, 13, 10, 5, 11, 8, 6, 9, 7, 12, 15, 4, 14, 1};
    // The first row is 3 + 16 + 2 + 13 = 34 and the first column 3 + 10 + 6 + 15 = 34, while the
    // diagonal tested below gives only 3 + 5 + 7 + 1 = 16.
    EXPECT_TRUE(changePosOP_shudu::SumsReach(rowsCols, 34));
    EXPECT_NE(rowsCols[0] + rowsCols[5] + rowsCols[10] + rowsCols[15], 34);
    auto off = rowsCols;
    std::swap(off[0], off[1]);
    // The first row still sums to 34, but the first column is now 16 + 10 + 6 + 15 = 47.
    EXPECT_FALSE(changePosOP_shudu::SumsReach(off, 34));
    EXPECT_TRUE(changePosOP_shudu::SumsReach({1, 0, 0, 0, 0, 1}, 1) == false);
    // The ones stand at indices 0, 7, 10 and 13, one in each row and column, so 14 entries are
    // enough for all the sums to be 1.
    EXPECT_TRUE(changePosOP_shudu::SumsReach({1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1}, 1));  // missing cells are 0

    minigame::SeedRng(5);
    std::string nums;
    for (size_t i = 0; i < rowsCols.size(); ++i) nums += (i ? "," : "") + std::to_string(rowsCols[i]);
    Object* p = ChangePos("changePosOP_shudu", R"(, "numb": [)" + nums + R"(], "ansNumb": 34)", 16, 16, true);
    Frame();
    auto* g = p->GetComponent<changePosOP_shudu>();
    auto a = g->numb, b = rowsCols;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);  // shuffled, same numbers
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(Shows(p->FindChild("btn/" + std::to_string(k))), g->numb[k - 1]);
    // Swap it into the square tile by tile.
    for (int i = 0; i < 16; ++i) {
        if (g->numb[i] == rowsCols[i]) continue;
        // Cells before i are already right and the numbers are all different, so the search can
        // begin at i and finds the match further on.
        int j = static_cast<int>(std::find(g->numb.begin() + i, g->numb.end(), rowsCols[i]) - g->numb.begin());
        TB(p, i + 1);
        TB(p, j + 1);
    }
    EXPECT_EQ(g->numb, rowsCols);
    // At least one, because only the sums count and a swap on the way may reach them before the
    // final order.
    EXPECT_GE(Prizes(), 1);
}

TEST_F(TileSwap, OpenBoxTellsTheGrandparent) {
    Object* p = Pingtu("pingtuOP", "");
    Object* holder = Object::Create("holder");
    Object* mid = Object::Create("mid", holder);
    // This makes mid the parent and holder the grandparent, so the listener added below sits two
    // levels above the board.
    p->SetParent(mid, false);
    auto* ear = holder->AddComponent<engine::Component>();
    int opened = 0;
    ear->OnMessage("open", [&] { ++opened; });
    Frame();
    p->SendMessage("OpenBox");
    EXPECT_EQ(opened, 1);
}
