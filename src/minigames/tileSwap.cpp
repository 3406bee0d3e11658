/*
 * Picture-swapping puzzles. In each, numb[k - 1] is the number of the picture shown in slot k, a
 * first tap selects a slot and a second one swaps two entries of numb and redraws both slots. The
 * win test reads numb, not the scene. Derived classes change the start layout, which swaps are
 * allowed, what counts as solved and what happens then.
 */
#include "minigames/tileSwap.h"

#include <utility>

#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

ENGINE_COMPONENT(pingtuOP, "pingtuOP");
ENGINE_COMPONENT(pingtuOP_1, "pingtuOP_1");
ENGINE_COMPONENT(changePosOP, "changePosOP");
ENGINE_COMPONENT(changePosOP_shudu, "changePosOP_shudu");

namespace {

// Returns 0 for null, a name that is no number, or a number outside 1..hi. Callers take 0 as "not
// a slot".
int NumberOf(engine::Object* o, int hi) {
    if (!o) return 0;
    auto n = minigame::ParseDecimal(o->name());
    return n && *n >= 1 && *n <= hi ? *n : 0;
}

// One answer entry per wanted count: the parts of s as integers, 0 where a part is missing.
std::vector<int> ParseAnswer(const baseGuizi& op, const std::string& s, int count) {
    std::vector<int> out;
    auto parts = minigame::SplitComma(s);
    // With s = "3,1" and count 4 the result is 3, 1, 0, 0. Parts beyond count are ignored, and a
    // part that is no number is logged and becomes 0.
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(parts.size())) {
            out.push_back(0);
            continue;
        }
        auto v = minigame::ParseDecimal(parts[i]);
        if (!v) op.LogMalformed("ansStr", s);
        out.push_back(v.value_or(0));
    }
    return out;
}

void SendOpen(engine::Object* self) {
    engine::Object* gp = self && self->parent() ? self->parent()->parent() : nullptr;
    if (gp) gp->SendMessage("open");
}

}  // namespace

// ------------------------------------------------------------------ pingtuOP

void pingtuOP::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("ansStr", ansStr);
    f.Get("maxBtn", maxBtn);
}

// Content may bind OpenBox to a button by this message.
void pingtuOP::Awake() {
    baseGuizi::Awake();
    OnMessage("OpenBox", [this] { OpenBox(); });
}

int pingtuOP::SlotNumber(engine::Object* slot) { return NumberOf(slot, 16); }

void pingtuOP::StartLayout() {
    for (int k = 0; k < 16; ++k) numb[k] = k + 1;
}

void pingtuOP::Start() {
    ansArray = ParseAnswer(*this, ansStr, maxBtn);
    // numb must be filled before the redraw at the end, which picks each picture by it.
    StartLayout();
    for (int k = 0; k < 16; ++k) {
        engine::Object* s = object()->FindChild(std::to_string(k + 1));
        // Only direct children count as slots; a match found deeper is dropped.
        if (s && s->parent() != object()) s = nullptr;
        btn[k] = s;
        if (s) BindTap(s, [this](engine::Object* tr) { Click(tr); });
    }
    for (auto* child : object()->Children()) Redraw(child);
}

void pingtuOP::Outline(engine::Object* slot, bool on) {
    if (!slot) return;
    for (auto* pic : slot->Children()) minigame::SetOutline(pic, on);
}

// Hides every picture, clears the outlines, then shows the one numb names. A child whose name is
// not 1 to 16 ends with no picture shown.
void pingtuOP::Redraw(engine::Object* slot) {
    if (!slot) return;
    for (auto* c : slot->Children()) c->SetActive(false);
    Outline(slot, false);
    if (int k = SlotNumber(slot))
        if (auto* pic = slot->FindChild(std::to_string(numb[k - 1]))) pic->SetActive(true);
}

bool pingtuOP::MaySwap(int, int) const { return true; }

void pingtuOP::Swap(engine::Object* a, engine::Object* b) {
    int ka = SlotNumber(a), kb = SlotNumber(b);
    if (!ka || !kb) return;
    std::swap(numb[ka - 1], numb[kb - 1]);
}

void pingtuOP::Click(engine::Object* t) {
    minigame::PlayClick();
    if (!t) return;
    engine::Object* sel = seleOBJ.lock();
    if (sel == t) {
        seleOBJ.reset();
        Outline(t, false);
        return;
    }
    if (!sel) {
        seleOBJ = t;
        Outline(t, true);
        return;
    }
    // A refused swap moves the selection to the tapped slot, so the player can go on from there
    // without deselecting first.
    if (!MaySwap(SlotNumber(sel), SlotNumber(t))) {
        Outline(sel, false);
        seleOBJ = t;
        Outline(t, true);
        return;
    }
    // The swap comes first because Redraw reads numb. Redraw also removes the outline, so only the
    // reference is left to clear.
    Swap(sel, t);
    Redraw(t);
    Redraw(sel);
    seleOBJ.reset();
    Solve();
}

bool pingtuOP::Solved() const {
    for (int k = 0; k < 16; ++k) {
        // An answer of 0, or none at all, accepts any picture. With answers 3, 1, 0, 0 only slots
        // 1 and 2 are tested, for pictures 3 and 1.
        int want = k < static_cast<int>(ansArray.size()) ? ansArray[k] : 0;
        if (want != 0 && want != numb[k]) return false;
    }
    return true;
}

void pingtuOP::Solve() {
    if (Solved()) minigame::TryComplete(*this);
}

void pingtuOP::OpenBox() { SendOpen(object()); }

// ------------------------------------------------------------------ pingtuOP_1

void pingtuOP_1::StartLayout() {
    // Slots 1 to 9 start mixed, so slot 3 shows picture 5, while slots 10 to 16 keep their own
    // number.
    static const int start[9] = {9, 8, 5, 4, 1, 7, 6, 3, 2};
    for (int k = 0; k < 16; ++k) numb[k] = k < 9 ? start[k] : k + 1;
}

bool pingtuOP_1::Neighbours(int a, int b) {
    // Slots 10 to 16 count as the third row: 9 and 10 are neighbours, as are 10 and 11.
    auto row = [](int n) { return n <= 3 ? 0 : n <= 6 ? 1 : 2; };
    // Number 0, meaning not a slot, is refused here too.
    if (a < 1 || a > 16 || b < 1 || b > 16) return false;
    // Inside a row neighbours differ by 1, across rows by 3: 2 and 5 may swap, but 3 and 4 may
    // not, as they lie in different rows.
    if (row(a) == row(b)) return a - b == 1 || b - a == 1;
    return a - b == 3 || b - a == 3;
}

bool pingtuOP_1::MaySwap(int a, int b) const { return Neighbours(a, b); }

// Calls onOpen directly in place of the base class's TryComplete.
void pingtuOP_1::Solve() {
    if (Solved()) onOpen();
}

// ------------------------------------------------------------------ changePosOP

void changePosOP::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("numb", numb);
    f.Get("ansStr", ansStr);
    f.Get("hasSeleTransform", hasSeleTransform);
}

void changePosOP::Awake() {
    baseGuizi::Awake();
    OnMessage("OpenBox", [this] { OpenBox(); });
}

void changePosOP::Start() {
    // The answer gets one entry per number in numb, so the two lists compare position by position.
    ansArray = ParseAnswer(*this, ansStr, static_cast<int>(numb.size()));
    if (hasSeleTransform) SeleTransform = object()->FindChild("seleRoot");
    Setup();
}

void changePosOP::Setup() {
    btnRoot = object()->FindChild("btn");
    engine::Object* root = btnRoot.lock();
    if (!root) {
        engine::Log::Error("changePosOP: " + object()->Path() + " has no child btn");
        return;
    }
    for (int k = 0; k < 16; ++k) {
        engine::Object* t = root->FindChild(std::to_string(k + 1));
        btn[k] = t;
        if (t) BindTap(t, [this](engine::Object* tr) { Click(tr); });
    }
    // Draws no more children than numb has entries; the others keep the look they have in the
    // scene.
    for (int i = 0; i < root->childCount() && i < static_cast<int>(numb.size()); ++i) Redraw(root->GetChild(i));
}

void changePosOP::Redraw(engine::Object* tile) {
    if (!tile) return;
    for (auto* c : tile->Children()) c->SetActive(false);
    // With markers, redrawing any tile clears the marks of all tiles, because the marks sit
    // together under seleRoot and not inside the tiles.
    if (hasSeleTransform) {
        if (auto* marks = SeleTransform.lock())
            for (auto* m : marks->Children()) m->SetActive(false);
    } else {
        for (auto* c : tile->Children()) minigame::SetOutline(c, false);
    }
    int k = NumberOf(tile, 16);
    if (k >= 1 && k <= static_cast<int>(numb.size()))
        if (auto* pic = tile->FindChild(std::to_string(numb[k - 1]))) pic->SetActive(true);
}

void changePosOP::ShowSelection(engine::Object* tile, bool on) {
    if (!tile) return;
    if (hasSeleTransform) {
        if (auto* marks = SeleTransform.lock())
            if (auto* m = marks->FindChild(tile->name())) m->SetActive(on);
        return;
    }
    for (auto* c : tile->Children()) minigame::SetOutline(c, on);
}

void changePosOP::Click(engine::Object* t) {
    minigame::PlayClick();
    if (!t) return;
    engine::Object* sel = seleOBJ.lock();
    if (sel == t) {
        seleOBJ.reset();
        ShowSelection(t, false);
        return;
    }
    if (!sel) {
        seleOBJ = t;
        ShowSelection(t, true);
        return;
    }
    int a = NumberOf(sel, 16), b = NumberOf(t, 16);
    const int n = static_cast<int>(numb.size());
    // Tiles without an entry in numb are not swapped, but the redraw and the end of the selection
    // still follow.
    if (a >= 1 && b >= 1 && a <= n && b <= n) std::swap(numb[a - 1], numb[b - 1]);
    Redraw(t);
    Redraw(sel);
    ShowSelection(sel, false);
    seleOBJ.reset();
    if (Solved() && GetCanOp()) OtherCheck();
}

// Unlike in pingtuOP, 0 is no wildcard here: each entry must equal its answer.
bool changePosOP::Solved() const {
    for (size_t i = 0; i < numb.size(); ++i)
        if (i >= ansArray.size() || numb[i] != ansArray[i]) return false;
    return true;
}

void changePosOP::OpenBox() { SendOpen(object()); }

// ------------------------------------------------------------------ changePosOP_shudu

void changePosOP_shudu::Read(engine::Fields& f) {
    // Skips changePosOP::Read, so ansStr and hasSeleTransform are not read. The target sum ansNumb
    // takes the place of an answer list.
    baseGuizi::Read(f);
    f.Get("numb", numb);
    f.Get("ansNumb", ansNumb);
    // The grid has 4 x 4 cells, so numbers after the sixteenth are logged and cut.
    if (numb.size() > 16) {
        LogMalformed("numb", std::to_string(numb.size()) + " numbers");
        numb.resize(16);
    }
}

void changePosOP_shudu::Start() {
    hasSeleTransform = true;  // always shown by markers
    const int n = static_cast<int>(numb.size());
    // Swapping only reorders numb, so the values that must add up to the target are kept. It has
    // to happen before Setup draws the tiles.
    if (n > 1)
        for (int i = 0; i < n; ++i) {
            int j = minigame::RandomInt(0, n - 2);
            if (j != i) std::swap(numb[i], numb[j]);
        }
    SeleTransform = object()->FindChild("seleRoot");
    Setup();
}

bool changePosOP_shudu::SumsReach(const std::vector<int>& numbers, int target) {
    int g[4][4] = {};
    // Index 6 lands in row 1, column 2. With fewer than 16 numbers the remaining cells count as 0.
    for (size_t i = 0; i < numbers.size() && i < 16; ++i) g[i / 4][i % 4] = numbers[i];
    for (int r = 0; r < 4; ++r) {
        int row = 0, col = 0;
        // One pass adds up row r and column r together by swapping the indexes. Diagonals are not
        // tested, and any arrangement with matching sums wins: the numbers 1 to 16 total 136, so
        // their target can only be 34.
        for (int c = 0; c < 4; ++c) {
            row += g[r][c];
            col += g[c][r];
        }
        if (row != target || col != target) return false;
    }
    return true;
}

bool changePosOP_shudu::Solved() const { return SumsReach(numb, ansNumb); }
