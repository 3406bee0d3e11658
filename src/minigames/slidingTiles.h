#pragma once
// Sliding-tile puzzles: numbered tiles on a grid with one gap; a tile next to
// the gap slides into it and the board is solved when it reads 1..n row by row.
//   move_fk_g1  configurable size and gap, fixed or shuffled start, locked while a tile slides
//   move_fk     fixed 3 x 3 with gap 9, shuffled, no lock
//   move_fk_g2  as move_fk_g1, but it makes no start and runs no solve check by itself
// Taps come in as "Click1" from a relay on each tile (tile under "btnRoot").
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "scene/baseGuizi.h"

namespace minigame {

// Pure board rules, shared by the three games.
struct SlideRules {
    // Pairs j < i with a[j] < a[i], neither being the gap.
    static int AscendingPairs(const std::vector<int>& a, int gap);
    // Whether slides can turn layout (row by row, rows x cols) into 1..n.
    static bool Solvable(const std::vector<int>& layout, int rows, int cols, int gap);
    // A permutation of v drawn by picking indices at random until every one was picked.
    static std::vector<int> Draw(const std::vector<int>& v);
    // Draws from 1..n, and again from the last draw, until it is solvable.
    static std::vector<int> SolvableShuffle(int rows, int cols, int gap);
};

}  // namespace minigame

class move_fk_g1 : public baseGuizi {
public:
    std::vector<std::vector<int>> btnList;  // the goal
    std::vector<std::vector<int>> list;     // the layout now
    engine::Ref<engine::Object> btnRoot;
    engine::Ref<engine::Object> PosRoot;
    engine::Vec3 oldPos;
    bool isInit = false;
    int noneNumb = 0;
    int xCount = 0;  // rows
    int yCount = 0;  // columns
    bool canOP = true;
    std::vector<int> oneAns;

    void Click1(engine::Object* go);
    void init();
    void check();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

protected:
    // What sets the three games apart.
    bool locksWhileSliding_ = true;
    bool startsItself_ = true;      // start layout at the first frame and on every later enable
    bool checksAfterSlide_ = true;
    bool useOneAns_ = true;

    engine::Object* GapMarker() const;
    engine::Object* Tile(int number) const;
    engine::Object* Anchor(int number) const;
    // Where cell number (1-based, row by row) sits: its anchor, or for the
    // gap's own number the marker's start, since the marker itself moves.
    engine::Vec3 CellPos(int cell) const;

private:
    std::vector<engine::tween::TweenPtr> slides_;  // running slides, stopped by init
};

class move_fk : public move_fk_g1 {
public:
    move_fk();
    void Read(engine::Fields& f) override;
};

class move_fk_g2 : public move_fk_g1 {
public:
    move_fk_g2();
};
