/*
 * Runs the sliding-tile boards. Start builds the goal grid and remembers where the gap marker
 * stands, init lays out a fixed or solvable random start, and Click1 slides a tapped tile into a
 * neighbouring gap. The grid list is the truth: it changes at once while the picture follows by
 * tween, and check compares it with btnList. The variants differ only in the flags their
 * constructors set and in the fields they read.
 */
#include "minigames/slidingTiles.h"

#include <cstdlib>

#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"

ENGINE_COMPONENT(move_fk_g1, "move_fk_g1");
ENGINE_COMPONENT(move_fk, "move_fk");
ENGINE_COMPONENT(move_fk_g2, "move_fk_g2");

namespace minigame {

int SlideRules::AscendingPairs(const std::vector<int>& a, int gap) {
    int s = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == gap) continue;
        for (size_t j = 0; j < i; ++j)
            if (a[j] != gap && a[j] < a[i]) ++s;
    }
    return s;
}

// With 1..9 on a 3 x 3 board and gap 9, swapping 8 and 9 gives one transposition and a gap
// distance of 1, so the layout is solvable. Swapping 1 and 2 gives one transposition at distance
// 0, so it is not.
bool SlideRules::Solvable(const std::vector<int>& layout, int rows, int cols, int gap) {
    const int n = rows * cols;
    if (static_cast<int>(layout.size()) != n) return false;
    // Every slide swaps the gap with a neighbour: one transposition of cells and
    // one step of the gap. So the parity of the cell permutation must match the
    // parity of the gap's distance from its goal cell.
    std::vector<int> to(n);
    std::vector<bool> seen(n, false);
    for (int i = 0; i < n; ++i) {
        int v = layout[i];
        // Rejects numbers out of range and duplicates. The cycle walk below needs a true
        // permutation to come back to its start.
        if (v < 1 || v > n || seen[v - 1]) return false;
        seen[v - 1] = true;
        to[i] = v - 1;
    }
    std::vector<bool> done(n, false);
    int transpositions = 0;
    for (int i = 0; i < n; ++i) {
        if (done[i]) continue;
        int len = 0;
        for (int k = i; !done[k]; k = to[k]) {
            done[k] = true;
            ++len;
        }
        // A cycle of len cells takes len - 1 swaps to undo; a tile already at home adds 0.
        transpositions += len - 1;
    }
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (layout[i] == gap) at = i;
    if (at < 0) return false;
    const int home = gap - 1;
    const int dist = std::abs(at / cols - home / cols) + std::abs(at % cols - home % cols);
    return transpositions % 2 == dist % 2;
}

std::vector<int> SlideRules::Draw(const std::vector<int>& v) {
    const int n = static_cast<int>(v.size());
    std::vector<bool> drawn(n, false);
    std::vector<int> out;
    out.reserve(n);
    while (static_cast<int>(out.size()) < n) {
        int i = RandomInt(0, n - 1);
        // An index already taken is thrown away and drawn again, so each value of v lands in out
        // exactly once.
        if (drawn[i]) continue;
        drawn[i] = true;
        out.push_back(v[i]);
    }
    return out;
}

std::vector<int> SlideRules::SolvableShuffle(int rows, int cols, int gap) {
    std::vector<int> v(rows * cols);
    for (int i = 0; i < rows * cols; ++i) v[i] = i + 1;
    if (gap < 1 || gap > rows * cols) return v;  // no gap on the board: nothing can slide
    // Redrawing from the last draw still gives a permutation of 1..n. With at least two tiles
    // besides the gap, half of all permutations pass, so few rounds are expected.
    do v = Draw(v);
    while (!Solvable(v, rows, cols, gap));
    return v;
}

}  // namespace minigame

// ------------------------------------------------------------------ move_fk_g1

move_fk::move_fk() {
    locksWhileSliding_ = false;
    useOneAns_ = false;
}

// Skips move_fk_g1::Read, so size and gap stay 0 and Start fills in 3, 3 and 9.
void move_fk::Read(engine::Fields& f) {
    baseGuizi::Read(f);  // a fixed 3 x 3 board with gap 9
}

// With both flags off, layout and test wait for a call to init and check, for instance through the
// messages bound in Awake.
move_fk_g2::move_fk_g2() {
    startsItself_ = false;
    checksAfterSlide_ = false;
}

void move_fk_g1::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("noneNumb", noneNumb);
    f.Get("xCount", xCount);
    f.Get("yCount", yCount);
    f.Get("oneAns", oneAns);
}

void move_fk_g1::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, [this](engine::Object* go) { Click1(go); });
    // What content binds to buttons (the content-driven board relies on them).
    OnMessage("init", [this] { init(); });
    OnMessage("check", [this] { check(); });
}

// isInit is still false on the first enable, so Start makes the first layout and later enables lay
// the board out anew.
void move_fk_g1::OnEnable() {
    baseGuizi::OnEnable();
    if (isInit && startsItself_) init();
}

void move_fk_g1::Start() {
    if (noneNumb == 0) noneNumb = 9;
    if (xCount <= 0) xCount = 3;
    if (yCount <= 0) yCount = 3;
    btnList.assign(xCount, std::vector<int>(yCount));
    // Cells are numbered row by row from 1: in a 3 x 3 grid row 1, column 2 holds 6.
    for (int r = 0; r < xCount; ++r)
        for (int c = 0; c < yCount; ++c) btnList[r][c] = r * yCount + c + 1;
    list = btnList;
    btnRoot = object()->FindChild("btnRoot");
    PosRoot = object()->FindChild("posRoot");
    if (!btnRoot || !PosRoot) engine::Log::Error("move_fk: " + object()->Path() + " lacks btnRoot or posRoot");
    // Must be read before init, which moves the marker. The marker is also the anchor of the gap's
    // home cell, so this is the only record of where that cell lies.
    oldPos = minigame::LocalPos(GapMarker());
    if (startsItself_) init();
}

engine::Object* move_fk_g1::GapMarker() const { return Anchor(noneNumb); }

engine::Object* move_fk_g1::Tile(int number) const {
    auto* root = btnRoot.lock();
    return root ? root->FindChild(std::to_string(number)) : nullptr;
}

engine::Object* move_fk_g1::Anchor(int number) const {
    auto* root = PosRoot.lock();
    return root ? root->FindChild(std::to_string(number)) : nullptr;
}

engine::Vec3 move_fk_g1::CellPos(int cell) const {
    if (cell == noneNumb) return oldPos;
    return minigame::LocalPos(Anchor(cell));
}

void move_fk_g1::init() {
    if (list.empty()) return;  // before the first frame
    // A slide still running would carry its tile off the new layout.
    for (auto& t : slides_)
        if (t) t->Kill(false);
    slides_.clear();
    canOP = true;
    // The marker goes home first because the loop below reads it as the anchor of cell noneNumb.
    // Left elsewhere, it would send the tile meant for that cell to the wrong spot.
    if (auto* gap = GapMarker()) gap->SetLocalPosition(oldPos);
    const int n = xCount * yCount;
    std::vector<int> layout;
    // A fixed start is used only when it has one number per cell; otherwise the board is shuffled.
    if (useOneAns_ && static_cast<int>(oneAns.size()) == n)
        layout = oneAns;
    else
        layout = minigame::SlideRules::SolvableShuffle(xCount, yCount, noneNumb);
    int gapAt = -1;
    for (int i = 0; i < n; ++i) {
        list[i / yCount][i % yCount] = layout[i];
        if (layout[i] == noneNumb && gapAt < 0) gapAt = i;
    }
    for (int i = 0; i < n; ++i) {
        engine::Object* tile = Tile(layout[i]);
        engine::Object* anchor = Anchor(i + 1);
        if (tile && anchor) tile->SetLocalPosition(anchor->localPosition());
    }
    isInit = true;
    // Moved last, after the tiles have read its home position. A gap at index 4 puts the marker on
    // anchor 5.
    if (gapAt >= 0) {
        engine::Object* gap = GapMarker();
        engine::Object* anchor = Anchor(gapAt + 1);
        if (gap && anchor) gap->SetLocalPosition(anchor->localPosition());
    }
}

void move_fk_g1::Click1(engine::Object* go) {
    if (locksWhileSliding_ && !canOP) return;
    if (!go || list.empty()) return;
    auto number = minigame::ParseDecimal(go->name());
    if (!number) return;
    int r = -1, c = -1;
    for (int i = 0; i < xCount && r < 0; ++i)
        for (int j = 0; j < yCount; ++j)
            if (list[i][j] == *number) {
                r = i;
                c = j;
                break;
            }
    if (r < 0) return;
    int tr = -1, tc = -1;
    const int dr[4] = {0, 0, -1, 1};
    const int dc[4] = {-1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
        int nr = r + dr[k], nc = c + dc[k];
        // Working with rows and columns keeps the last tile of one row from counting as next to
        // the first tile of the following row.
        if (nr < 0 || nr >= xCount || nc < 0 || nc >= yCount) continue;
        if (list[nr][nc] == noneNumb) {
            tr = nr;
            tc = nc;
            break;
        }
    }
    if (tr < 0) return;

    canOP = false;
    minigame::PlayClick();
    // Both ends are cells, never the tile's position now: a tile tapped again
    // mid-slide must not leave the gap between cells.
    engine::Ref<move_fk_g1> self(this);
    auto t = engine::tween::MoveLocal(engine::Ref<engine::Object>(go), CellPos(tr * yCount + tc + 1), 0.3f);
    t->OnKill([self] {
        if (auto* s = self.lock()) s->canOP = true;
    });
    std::erase_if(slides_, [](const engine::tween::TweenPtr& p) { return !p || !p->active(); });
    slides_.push_back(t);
    // The marker takes the cell the tile left. With the tile in cell 8 and the gap in cell 9, the
    // tile heads for oldPos and the marker for anchor 8.
    if (engine::Object* gap = GapMarker()) gap->SetLocalPosition(CellPos(r * yCount + c + 1));
    list[r][c] = noneNumb;
    list[tr][tc] = *number;
    // The grid is already updated, so a solving move calls onOpen while its tile is still sliding.
    if (checksAfterSlide_) check();
}

void move_fk_g1::check() {
    // Before Start both grids are empty and would compare equal, hence the test for an empty list.
    if (list.empty() || list != btnList) return;
    onOpen();
}
