/*
 * Holds the logic of several one-off games that share no state with each other. XiangQi and
 * ChessGameController react to tap messages registered in Awake, while PaintingCheck polls saved
 * item states on a timer. XiangQi and PaintingCheck finish through onOpen once GetCanOp allows it;
 * ChessGameController instead sends a pointer click to another object. RobotGame is a timed chain
 * of delayed calls and tweens, where each callback locks a reference to the component first,
 * because it may be destroyed while one is pending.
 */
#include "minigames/oneOffGames.h"

#include <cmath>

#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(XiangQi, "XiangQi");
ENGINE_COMPONENT(ChessGameController, "ChessGameController");
ENGINE_COMPONENT(PaintingCheck, "PaintingCheck");
ENGINE_COMPONENT(RobotGame, "RobotGame");
ENGINE_COMPONENT(MoveBox, "MoveBox");

namespace {

// A tapped object passed as itself, or by its name under parent.
engine::Object* ObjectArg(const std::any& a, engine::Object* parent) {
    if (auto* o = std::any_cast<engine::Object*>(&a)) return *o;
    if (auto* s = std::any_cast<std::string>(&a)) return parent ? parent->FindChild(*s) : nullptr;
    // An argument of another type gives null, which PieceClick and BoardClick ignore.
    return nullptr;
}

ui::Image* ImageOf(engine::Object* o) { return o ? o->GetComponent<ui::Image>() : nullptr; }

}  // namespace

// ------------------------------------------------------------------ XiangQi

void XiangQi::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btns", btns);
    f.GetRef("kk", kk);
}

void XiangQi::Awake() {
    baseGuizi::Awake();
    OnMessage("BtnClick", [this](const std::any& a) {
        if (auto i = pieces::IntArg(a)) BtnClick(*i);
    });
}

void XiangQi::OnEnable() {
    baseGuizi::OnEnable();
    if (auto* k = kk.lock()) k->SetActive(false);
    selIndex = 999;
}

// Works in pairs of taps, with kk being active as the sign that a first tap is stored. Tapping 60
// and then 4 completes the game. A second tap drops the selection whether it was right or wrong,
// so after 60, 5, 4 the last tap merely selects cell 4.
void XiangQi::BtnClick(int index) {
    engine::Object* k = kk.lock();
    if (!k) return;
    if (k->activeSelf()) {
        k->SetActive(false);
        if (index == 4 && selIndex == 60 && GetCanOp()) onOpen();
        selIndex = 999;
        return;
    }
    engine::Object* cell = index >= 0 && index < static_cast<int>(btns.size()) ? btns[index].lock() : nullptr;
    if (!cell) return;
    k->SetPosition(cell->position());
    k->SetActive(true);
    selIndex = index;
}

// ------------------------------------------------------------------ ChessGameController

void ChessGameController::Read(engine::Fields& f) {
    f.GetRef("grids", grids);
    f.GetRef("pieces", pieces);
    f.GetRef("click", click);
    f.Get("piecesOnBoardAnswer", piecesOnBoardAnswer);
    f.Get("piecesOnBoardAnswer1", piecesOnBoardAnswer1);
}

void ChessGameController::Awake() {
    OnMessage("PieceClick", [this](const std::any& a) { PieceClick(ObjectArg(a, pieces.lock())); });
    OnMessage("BoardClick", [this](const std::any& a) { BoardClick(ObjectArg(a, grids.lock())); });
}

engine::Object* ChessGameController::Piece(int i) const {
    auto* p = pieces.lock();
    return p && i >= 0 && i < p->childCount() ? p->GetChild(i) : nullptr;
}

engine::Object* ChessGameController::Cell(int c) const {
    auto* g = grids.lock();
    return g && c >= 0 && c < g->childCount() ? g->GetChild(c) : nullptr;
}

void ChessGameController::Reset() {
    piecesOnBoard = std::vector<int>(piecesOnBoardAnswer.size(), -1);
    if (auto* p = pieces.lock())
        for (auto* piece : p->Children()) {
            piece->SetActive(true);
            if (piece->childCount() > 0) piece->GetChild(0)->SetActive(false);
        }
    selectedTransform.reset();
}

void ChessGameController::Start() { Reset(); }

void ChessGameController::OnEnable() {
    // On the first enable Start hasn't run yet, so the board may not exist. Later enables keep it
    // and redraw the pieces from it.
    if (!piecesOnBoard) piecesOnBoard = std::vector<int>(piecesOnBoardAnswer.size(), -1);
    auto& board = *piecesOnBoard;
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        engine::Object* piece = Piece(i);
        if (!piece) continue;
        engine::Object* high = piece->childCount() > 0 ? piece->GetChild(0) : nullptr;
        if (board[i] >= 0) {
            piece->SetActive(false);
            auto* cellImg = ImageOf(Cell(board[i]));
            auto* highImg = ImageOf(high);
            if (cellImg && highImg) cellImg->SetSprite(highImg->sprite());
        } else {
            piece->SetActive(true);
            if (high) high->SetActive(selectedTransform.lock() == piece);
        }
    }
}

// Tapping another piece moves the highlight, the piece's first child, over to it; tapping the
// selected piece again clears the selection.
void ChessGameController::PieceClick(engine::Object* tr) {
    if (!tr) return;
    engine::Object* sel = selectedTransform.lock();
    if (sel && sel->childCount() > 0) sel->GetChild(0)->SetActive(false);
    if (tr != sel) {
        selectedTransform = tr;
        if (tr->childCount() > 0) tr->GetChild(0)->SetActive(true);
    } else {
        selectedTransform.reset();
    }
}

// Entry i of the board belongs to child i of pieces and holds the child index of its cell in
// grids, or -1 when the piece is off the board. Reordering the children in either parent therefore
// changes what the answers mean. With a piece selected, a tap on a free cell places it and a tap
// on a taken cell does nothing, keeping the selection; with none selected, a tap on a taken cell
// lifts its piece.
void ChessGameController::BoardClick(engine::Object* tr) {
    if (!tr || !piecesOnBoard) return;
    auto* g = grids.lock();
    if (!g || tr->parent() != g) return;
    const int c = tr->GetSiblingIndex();
    auto& board = *piecesOnBoard;
    int standing = -1;
    for (int i = 0; i < static_cast<int>(board.size()); ++i)
        if (board[i] == c) standing = i;
    engine::Object* sel = selectedTransform.lock();
    if (sel) {
        if (standing >= 0) return;
        auto* p = pieces.lock();
        const int i = p && sel->parent() == p ? sel->GetSiblingIndex() : -1;
        if (i < 0 || i >= static_cast<int>(board.size())) return;
        GuiziLinks::get().playSound("music/放上棋子的音效");
        board[i] = c;
        engine::Object* high = sel->childCount() > 0 ? sel->GetChild(0) : nullptr;
        if (high) high->SetActive(false);
        sel->SetActive(false);
        if (auto* cellImg = ImageOf(tr)) {
            if (auto* highImg = ImageOf(high)) cellImg->SetSprite(highImg->sprite());
            cellImg->SetAlpha(1);
        }
        selectedTransform.reset();
        Check();
        return;
    }
    if (standing < 0) return;
    if (auto* piece = Piece(standing)) piece->SetActive(true);
    if (auto* cellImg = ImageOf(tr)) cellImg->SetAlpha(0);
    board[standing] = -1;
}

// Each answer counts as listed or with entries 3 and 4 exchanged, so those two pieces can stand in
// each other's cells: {7,2,9,4,5} also accepts {7,2,9,5,4}. Empty answers are skipped, since an
// empty board would equal them. Vectors of different length are unequal, so piecesOnBoardAnswer1
// can match only if it is as long as piecesOnBoardAnswer, which sets the board's size.
bool ChessGameController::Matches(const std::vector<int>& layout) const {
    auto swapped = [](std::vector<int> v) {
        if (v.size() > 4) std::swap(v[3], v[4]);
        return v;
    };
    for (const auto* ans : {&piecesOnBoardAnswer, &piecesOnBoardAnswer1}) {
        if (ans->empty()) continue;
        if (layout == swapped(*ans) || layout == *ans) return true;
    }
    return false;
}

void ChessGameController::Check() {
    if (!piecesOnBoard || !Matches(*piecesOnBoard)) return;
    engine::Object* c = click.lock();
    if (!c) return;
    // Activated first so that the click goes to an active object; what solving leads to is up to
    // that object's click handling.
    c->SetActive(true);
    ui::EventSystem::ExecutePointerClick(c);
}

// ------------------------------------------------------------------ PaintingCheck

void PaintingCheck::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("saveCanGetPutOpIndex1", saveCanGetPutOpIndex1);
    f.Get("saveCanGetPutOpIndex2", saveCanGetPutOpIndex2);
    f.Get("saveCanGetPutOpIndex3", saveCanGetPutOpIndex3);
}

void PaintingCheck::OnEnable() {
    baseGuizi::OnEnable();
    Poll();
}

void PaintingCheck::Update() {
    baseGuizi::Update();
    if (isOver) return;
    time -= engine::Time::deltaTime();
    if (time > 0) return;
    Poll();
    time = 0.5f;
}

// Compares the first two entries saved under each key with a fixed pair, in order, so the same two
// names the other way round don't count. The flags are worked out afresh each time, and a pair
// that no longer matches loses its flag.
void PaintingCheck::Poll() {
    static const char* pairs[3][2] = {
        {"g1_s4_wuya", "g1_s4_maBianCao"}, {"g1_s4_cross", "g1_s4_tooth"}, {"g1_s4_cat", "g1_s4_eye"}};
    const std::string* keys[3] = {&saveCanGetPutOpIndex1, &saveCanGetPutOpIndex2, &saveCanGetPutOpIndex3};
    bool* flags[3] = {&flag1, &flag2, &flag3};
    auto& l = GuiziLinks::get();
    for (int k = 0; k < 3; ++k) {
        // Without the hook, "-1" splits into one entry and the flag comes out false.
        std::string all = l.GetPutItemState_canGet ? l.GetPutItemState_canGet(*keys[k], LevelInGame, sceneInGame, "")
                                                   : std::string("-1");
        auto parts = minigame::SplitComma(all);
        *flags[k] = parts.size() >= 2 && parts[0] == pairs[k][0] && parts[1] == pairs[k][1];
    }
    // isOver stays false while the prerequisite fails, so Update keeps polling and completes the
    // game once it holds.
    if (flag1 && flag2 && flag3 && GetCanOp()) {
        onOpen();
        isOver = true;
    }
}

// ------------------------------------------------------------------ RobotGame

void RobotGame::Read(engine::Fields& f) {
    f.GetRef("robot1", robot1);
    f.GetRef("robot2", robot2);
    f.GetRef("laji", laji);
    f.Get("speed", speed);
}

void RobotGame::Awake() {
    OnMessage("LajiCreatClick", [this](const std::any&) { LajiCreatClick(); });
}

engine::Object* RobotGame::Bubble() const {
    auto* r = robot1.lock();
    return r && r->childCount() > 3 ? r->GetChild(3) : nullptr;
}

// Shows child face and hides the others among children 0 to 2 of both robots. Child 3 is left
// alone because on robot1 it is the bubble.
void RobotGame::Faces(int face) {
    for (auto* r : {robot1.lock(), robot2.lock()}) {
        if (!r) continue;
        for (int i = 0; i < 3 && i < r->childCount(); ++i) r->GetChild(i)->SetActive(i == face);
    }
}

void RobotGame::Facing(float xScale) {
    for (auto* r : {robot1.lock(), robot2.lock()}) {
        if (!r) continue;
        auto s = r->localScale();
        s.x = xScale;
        r->SetLocalScale(s);
    }
}

void RobotGame::LajiCreatClick() {
    engine::Object* bubble = Bubble();
    // nowlaji blocks taps until the walk ends and the active bubble blocks them until it has
    // closed, so two runs can't overlap.
    if (nowlaji || (bubble && bubble->activeSelf())) return;
    engine::Object* l = laji.lock();
    engine::Object* r = robot1.lock();
    if (!l || !r) return;
    engine::Vec2 w = engine::Input::ScreenToWorld(engine::Input::mousePosition());
    l->SetPosition({w.x, w.y, l->position().z});
    l->SetActive(true);
    nowlaji = l;
    engine::Ref<RobotGame> self(this);
    minigame::DelayedCall(object(), 0.3f, [self] {
        if (auto* s = self.lock()) s->Walk();
    });
    const float dx = r->position().x - l->position().x;
    const float dy = r->position().y - l->position().y;
    // The walk is already scheduled, so returning here skips just the turn and the face change.
    // Otherwise a robot at x 3 and a target at x 1 give dx = 2 and an x scale of -1.
    if (dx == 0 || dy == 0) return;
    Facing(dx > 0 ? -1.f : 1.f);
    if (dy < 0)
        minigame::DelayedCall(object(), 0.2f, [self] {
            if (auto* s = self.lock()) s->Faces(2);
        });
}

void RobotGame::Walk() {
    engine::Object* r = robot1.lock();
    engine::Object* l = nowlaji.lock();
    if (!r || !l) return;
    // The target's local x and y are used as robot1's, so both need the same parent space. The
    // duration comes from the world distance: 6 units at speed 3 take 2 s, and a speed of 0 or
    // less gives 0 s.
    engine::Vec3 to{l->localPosition().x, l->localPosition().y, r->localPosition().z};
    const float dist = std::hypot(r->position().x - l->position().x, r->position().y - l->position().y);
    const float seconds = speed > 0 ? dist / speed : 0.f;
    engine::Ref<RobotGame> self(this);
    engine::tween::MoveLocal(engine::Ref<engine::Object>(r), to, seconds)->OnComplete([self] {
        RobotGame* s = self.lock();
        if (!s) return;
        s->Faces(1);
        minigame::DelayedCall(s->object(), 0.8f, [self] {
            if (auto* g = self.lock()) g->Faces(0);
        });
        if (auto* l2 = s->nowlaji.lock()) l2->SetActive(false);
        s->nowlaji.reset();
        engine::Object* bubble = s->Bubble();
        if (!bubble) return;
        // The bubble becomes active in the same callback that clears nowlaji, which leaves no gap
        // for a tap. It grows, waits and shrinks for 0.3 + 0.5 + 0.2 = 1 s, and its deactivation
        // at the end is what lets LajiCreatClick accept a tap again.
        bubble->SetActive(true);
        engine::Ref<engine::Object> b(bubble);
        auto seq = engine::tween::MakeSequence();
        seq->Append(engine::tween::ScaleTo(b, 1.f, 0.3f));
        seq->AppendInterval(0.5f);
        seq->Append(engine::tween::ScaleTo(b, 0.f, 0.2f));
        seq->AppendCallback([b] {
            if (auto* o = b.lock()) o->SetActive(false);
        });
    });
}
