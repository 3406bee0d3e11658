/*
 * Drives four puzzles with rules of their own: a two-press chess move, a piece layout, a check of
 * placed items, and a robot that walks to rubbish. Input mostly goes in as messages sent to the
 * puzzle's root object, so the tests exercise the handlers without aiming taps at cells. Results
 * are read from object state, from the journal, or from a click counter on the button a puzzle
 * presses. Hiding and showing the object again matters in three of the tests, since it drops a
 * pending choice, keeps placed pieces or triggers a fresh check.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/oneOffGames.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;

namespace {

// Sits on the object that the puzzle is expected to press and counts the pointer clicks arriving
// there, so a press is seen even though that object does nothing itself.
struct ClickCounter : engine::Component, ui::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
};

class OneOffGames : public scenetest::SceneOps {
protected:
    int built = 0;
    // The running number gives every scene built in one test its own name.
    Object* Make(const std::string& json) { return Build("g" + std::to_string(++built), json); }
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Sounds(const std::string& s) const { return static_cast<int>(std::count(journal.begin(), journal.end(), "sound " + s)); }
};

}  // namespace

TEST_F(OneOffGames, ChessMoveIsCellSixtyThenCellFour) {
    std::string cells;
    // Lays the cells out eight to a row with x = i % 8 and y = i / 8, so cell 60 is at (4, 7) and
    // cell 4 at (4, 0). Distinct positions make the marker check meaningful.
    for (int i = 0; i < 64; ++i)
        cells += std::string(i ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(i % 8) + ", " + std::to_string(i / 8) + "]}";
    std::string refs;
    // The references are listed in index order, so a position in btns equals the number in the
    // cell's name.
    for (int i = 0; i < 64; ++i) refs += std::string(i ? "," : "") + "\"cells/" + std::to_string(i) + "\"";
    Object* p = Make(R"({"name": "xq", "components": [{"type": "XiangQi", "overGetItemNameList": ["prize"], "kk": "kk", "btns": [)" +
                     refs + R"(]}], "children": [{"name": "cells", "children": [)" + cells + R"(]}, {"name": "kk"}]})");
    Frame();
    auto* g = p->GetComponent<XiangQi>();
    Object* kk = p->FindChild("kk");
    EXPECT_FALSE(kk->activeSelf());
    // The argument must be an int inside the std::any, because any_cast needs the exact type.
    auto press = [&](int i) { p->SendMessage("BtnClick", std::any(i)); };

    // The comma operator runs the presses from left to right. The 60 is used up as the second
    // press and does not become a new first choice, so the marker is hidden afterwards.
    press(4), press(60);  // the wrong way round
    EXPECT_EQ(Prizes(), 0);
    EXPECT_FALSE(kk->activeSelf());
    press(60);
    EXPECT_TRUE(kk->activeSelf());
    EXPECT_EQ(kk->position(), p->FindChild("cells/60")->position());
    press(5);  // any other cell only drops the choice
    EXPECT_EQ(Prizes(), 0);
    EXPECT_EQ(g->selIndex, 999);
    press(60), press(4);
    EXPECT_EQ(Prizes(), 1);
    // The solved move can be repeated, and each time it gives another prize.
    press(60), press(4);  // no lock
    EXPECT_EQ(Prizes(), 2);
    press(60);
    p->SetActive(false);
    p->SetActive(true);  // forgets the choice
    EXPECT_FALSE(kk->activeSelf());
    // Had the 60 survived the new show, this press would finish the move and give a third prize.
    // Instead 4 becomes the first choice and the marker appears.
    press(4);
    EXPECT_TRUE(kk->activeSelf());
    EXPECT_EQ(Prizes(), 2);
}

TEST_F(OneOffGames, ChessPiecesGoOnFreeCellsAndARightLayoutPressesTheButton) {
    std::string cells, pieces;
    // The cells start fully transparent, so a cell's alpha tells whether a piece stands on it: 1
    // when taken, 0 when free.
    for (int i = 0; i < 6; ++i)
        cells += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) +
                 R"(", "components": [{"type": "Image", "color": "#ffffff00"}]})";
    for (int i = 0; i < 5; ++i)
        pieces += std::string(i ? "," : "") + R"({"name": "p)" + std::to_string(i) +
                  R"(", "children": [{"name": "hi", "active": false, "components": [{"type": "Image"}]}]})";
    // In both answers the index is the piece and the value is its cell, so the second one wants
    // piece 0 on cell 5 and piece 4 on cell 1.
    Object* p = Make(R"({"name": "ch", "components": [{"type": "ChessGameController", "grids": "grids", "pieces": "pieces",
        "click": "done", "piecesOnBoardAnswer": [0, 1, 2, 3, 4], "piecesOnBoardAnswer1": [5, 4, 3, 2, 1]}],
        "children": [{"name": "grids", "children": [)" + cells + R"(]}, {"name": "pieces", "children": [)" + pieces +
                     R"(]}, {"name": "done", "active": false}]})");
    auto* counter = p->FindChild("done")->AddComponent<ClickCounter>();
    Frame();
    auto* g = p->GetComponent<ChessGameController>();
    auto piece = [&](int i) { return p->FindChild("pieces/p" + std::to_string(i)); };
    auto cell = [&](int i) { return p->FindChild("grids/c" + std::to_string(i)); };
    // The order matters: the first message chooses the piece and the second puts it on the cell.
    // Sent for a piece that is already chosen, the first would drop the choice instead.
    auto put = [&](int pc, int c) {
        p->SendMessage("PieceClick", std::any(piece(pc)));
        p->SendMessage("BoardClick", std::any(cell(c)));
    };
    const std::string sound = "music/放上棋子的音效";

    // Matches: either answer, as given or with pieces 3 and 4 on each other's cells.
    EXPECT_TRUE(g->Matches({0, 1, 2, 4, 3}));
    EXPECT_TRUE(g->Matches({5, 4, 3, 1, 2}));
    EXPECT_TRUE(g->Matches({5, 4, 3, 2, 1}));
    // Only pieces 3 and 4 may trade places. Here 0 and 1 are exchanged, which fits neither answer.
    EXPECT_FALSE(g->Matches({1, 0, 2, 3, 4}));

    p->SendMessage("PieceClick", std::any(piece(0)));
    EXPECT_TRUE(piece(0)->FindChild("hi")->activeSelf());
    p->SendMessage("PieceClick", std::any(piece(0)));  // again: deselects
    EXPECT_FALSE(piece(0)->FindChild("hi")->activeSelf());
    put(0, 0);
    EXPECT_FALSE(piece(0)->activeSelf());
    EXPECT_FLOAT_EQ(cell(0)->GetComponent<ui::Image>()->alpha(), 1);
    EXPECT_EQ(Sounds(sound), 1);
    put(1, 0);  // taken: nothing, no sound
    EXPECT_EQ(Sounds(sound), 1);
    EXPECT_TRUE(piece(1)->activeSelf());
    // piecesOnBoard is reached through the class, not through g. It holds a cell number per piece,
    // with -1 for a piece that is off the board.
    EXPECT_EQ((*ChessGameController::piecesOnBoard)[1], -1);
    // The refused move left piece 1 chosen, so a second click on it is needed before the board
    // click below can count as one without a choice.
    p->SendMessage("PieceClick", std::any(piece(1)));  // drop that choice
    p->SendMessage("BoardClick", std::any(cell(0)));   // no choice: the piece goes back
    EXPECT_TRUE(piece(0)->activeSelf());
    EXPECT_FLOAT_EQ(cell(0)->GetComponent<ui::Image>()->alpha(), 0);

    // Gives 0, 1, 2, 4 with piece 4 still missing, so the button must not be pressed yet.
    put(0, 0), put(1, 1), put(2, 2), put(3, 4);
    EXPECT_EQ(counter->clicks, 0);
    put(4, 3);  // 3 and 4 exchanged still counts
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_TRUE(p->FindChild("done")->activeSelf());

    // Re-shown: the pieces on the board stay hidden. Off and on again presses again.
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_FALSE(piece(2)->activeSelf());
    // The cell is given by name this time: BoardClick takes a string as well as an object.
    p->SendMessage("BoardClick", std::any(std::string("c2")));
    EXPECT_TRUE(piece(2)->activeSelf());
    // Lifting piece 2 broke the layout. Putting it back completes it again and brings the second
    // press.
    put(2, 2);
    EXPECT_EQ(counter->clicks, 2);
}

TEST_F(OneOffGames, PaintingWantsEachPairInOrderAndPollsEveryHalfSecond) {
    auto& l = GuiziLinks::get();
    // Stores the items under the key for level 4, scene 1. They form one comma-separated string,
    // so their order is part of what is compared.
    auto set = [&](const char* key, const char* all) { l.ChangePutItemState_canGet(key, 4, 1, all); };
    Object* p = Make(R"({"name": "pc", "components": [{"type": "PaintingCheck", "overGetItemNameList": ["prize"]}]})");
    Frame();
    set("nanren", "g1_s4_wuya,g1_s4_maBianCao");
    set("nvren", "g1_s4_tooth,g1_s4_cross");  // the wrong order
    set("mianju", "g1_s4_cat,g1_s4_eye");
    // Slightly more than the half-second interval, so at least one poll has run since the items
    // were set.
    Step(0.6f);
    auto* g = p->GetComponent<PaintingCheck>();
    EXPECT_TRUE(g->flag1);
    EXPECT_FALSE(g->flag2);
    EXPECT_EQ(Prizes(), 0);
    set("mianju", "-1");  // taken back out
    set("nvren", "g1_s4_cross,g1_s4_tooth");
    Step(0.6f);
    // The flags follow the present items rather than staying set: with this pair taken out the
    // puzzle is unsolved, even though the other two are now right.
    EXPECT_FALSE(g->flag3);
    EXPECT_EQ(Prizes(), 0);
    set("mianju", "g1_s4_cat,g1_s4_eye");
    Step(0.6f);
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOver);
    // Long enough for about four more polls, any of which would give a second prize if polling
    // went on.
    Step(2.f);
    EXPECT_EQ(Prizes(), 1);  // polling stopped
    p->SetActive(false);
    // The prize arrives without a step in between and although isOver is already set, so showing
    // the puzzle again does not respect the solved state.
    p->SetActive(true);  // but a new show checks at once
    EXPECT_EQ(Prizes(), 2);
}

TEST_F(OneOffGames, RobotWalksToTheRubbishAndIgnoresTapsMeanwhile) {
    // World = screen - (640, 360); the robot at world (0, 0).
    Object* p = Make(R"({"name": "rb", "components": [{"type": "RobotGame", "robot1": "r1", "robot2": "r2", "laji": "laji", "speed": 100}],
      "children": [
        {"name": "r1", "children": [{"name": "f0"}, {"name": "f1", "active": false}, {"name": "f2", "active": false}, {"name": "bubble", "active": false}]},
        {"name": "r2", "children": [{"name": "f0"}, {"name": "f1", "active": false}, {"name": "f2", "active": false}]},
        {"name": "laji", "active": false}]})");
    Frame();
    auto* g = p->GetComponent<RobotGame>();
    Object* r1 = p->FindChild("r1");
    auto pointAt = [&](float x, float y) {
        // Input takes screen coordinates, so the offset is added back. The frame then lets the
        // queued event take effect before the handler reads the pointer.
        engine::Input::Push({engine::PointerEventType::Move, {x + 640, y + 360}});
        Frame();
    };

    pointAt(-50, 100);  // left of and above the robot
    p->SendMessage("LajiCreatClick");
    EXPECT_TRUE(p->FindChild("laji")->activeSelf());
    EXPECT_EQ(p->FindChild("laji")->position().xy(), (engine::Vec2{-50, 100}));
    // The target is to the left of the robot, which is mirrored through a negative x scale.
    EXPECT_FLOAT_EQ(r1->localScale().x, -1);
    pointAt(200, 200);
    p->SendMessage("LajiCreatClick");  // rubbish is out: ignored
    EXPECT_EQ(p->FindChild("laji")->position().xy(), (engine::Vec2{-50, 100}));
    Step(0.25f);
    EXPECT_TRUE(r1->FindChild("f2")->activeSelf());
    EXPECT_FALSE(r1->FindChild("f0")->activeSelf());
    // The way from (0, 0) to (-50, 100) is about 111.8 long, or 1.12 s at speed 100. With the 0.25
    // s above, 1.75 s have passed, which leaves room for a delay before the walk but ends while
    // the bubble is still up.
    Step(0.3f + 1.2f);  // walk of about 1.1 s
    EXPECT_NEAR(r1->localPosition().x, -50, 1e-3);
    EXPECT_NEAR(r1->localPosition().y, 100, 1e-3);
    EXPECT_FALSE(p->FindChild("laji")->activeSelf());
    EXPECT_TRUE(r1->FindChild("bubble")->activeSelf());
    EXPECT_TRUE(p->FindChild("r2/f1")->activeSelf());
    p->SendMessage("LajiCreatClick");  // the bubble is up: ignored
    EXPECT_EQ(g->nowlaji.lock(), nullptr);
    Step(1.2f);
    EXPECT_FALSE(r1->FindChild("bubble")->activeSelf());
    EXPECT_TRUE(r1->FindChild("f0")->activeSelf());

    // The robot now stands at (-50, 100), so this target is to its right, yet it keeps facing left
    // because the heights are equal.
    pointAt(100, 100);  // exactly level with the robot: facing unchanged
    p->SendMessage("LajiCreatClick");
    EXPECT_FLOAT_EQ(r1->localScale().x, -1);
    // With the bubble gone the click is accepted again, and nowlaji refers to the new rubbish.
    EXPECT_EQ(g->nowlaji.lock(), p->FindChild("laji"));
}
