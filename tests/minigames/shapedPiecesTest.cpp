/*
 * Checks two panels on which pieces are put in place: pingtuOP_g1_kaimen, where tray pieces are
 * tapped into slots and form shapes, and bookPT, where pieces are dragged onto matching places. In
 * the first, no piece object changes its parent: a slot holds a piece when its child is active,
 * and a tray piece is used up when it is inactive, so the tests track pieces by active flags. Book
 * sets up a canvas of its own so that pointer positions can be turned into positions on it.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "minigames/shapedPieces.h"
#include "platform/engine/Input.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;

namespace {

// Makes slots 1 to n under root, each with one hidden child that stands for the piece. All slots
// start empty, and Has relies on that piece being child 0.
std::string Slots(const std::string& root, int n) {
    std::string s = R"({"name": ")" + root + R"(", "children": [)";
    for (int i = 1; i <= n; ++i)
        s += std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) +
             R"(", "children": [{"name": "pic", "active": false, "components": [{"type": "Image"}]}]})";
    return s + "]}";
}

class DoorPanel : public scenetest::SceneOps {
protected:
    Object* p = nullptr;
    void SetUp() override {
        SceneOps::SetUp();
        std::string trays = R"({"name": "gzi", "children": [)";
        for (int i = 1; i <= 6; ++i) trays += std::string(i > 1 ? "," : "") + R"({"name": "1_)" + std::to_string(i) + R"(", "components": [{"type": "Image"}]})";
        for (int i = 1; i <= 4; ++i) trays += R"(, {"name": "2_)" + std::to_string(i) + R"(", "components": [{"type": "Image"}]})";
        trays += "]}";
        std::string ok = R"({"name": "ok", "children": [)";
        for (int i = 1; i <= 6; ++i) ok += std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "active": false})";
        ok += "]}";
        p = Build("door", R"({"name": "door", "components": [{"type": "pingtuOP_g1_kaimen", "overGetItemNameList": ["prize"]}], "children": [)" +
                              Slots("put", 21) + "," + Slots("put_da", 13) + "," + trays + "," + ok + "]}");
        Frame();
    }
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    Object* S(int n) { return p->FindChild("put/" + std::to_string(n)); }
    Object* B(int n) { return p->FindChild("put_da/" + std::to_string(n)); }
    Object* TS(int n) { return p->FindChild("gzi/1_" + std::to_string(n)); }
    Object* TB(int n) { return p->FindChild("gzi/2_" + std::to_string(n)); }
    bool Has(Object* slot) { return slot->GetChild(0)->activeSelf(); }
    // The pieces are built without an Outline, so one that has never been chosen may have none at
    // all; that counts as unlit.
    bool Lit(Object* o) {
        auto* ol = o->GetComponent<ui::Outline>();
        return ol && ol->enabled();
    }
    bool Done(int n) { return p->FindChild("ok/" + std::to_string(n))->activeSelf(); }
    // The tray tap has to come first: it makes the choice that the slot tap then places.
    void PutSmall(int tray, int slot) { Tap(TS(tray)), Tap(S(slot)); }
    void PutBig(int tray, int slot) { Tap(TB(tray)), Tap(B(slot)); }
};

}  // namespace

TEST_F(DoorPanel, TrayPiecesFillEmptySlotsOfTheirSizeOnce) {
    PutSmall(1, 2);
    EXPECT_TRUE(Has(S(2)));
    EXPECT_FALSE(TS(1)->activeSelf());
    EXPECT_FALSE(Lit(TS(1)));
    Tap(TS(2));
    EXPECT_TRUE(Lit(TS(2)));
    Tap(S(2));  // filled: the tray choice goes and the slot is chosen instead
    EXPECT_FALSE(Lit(TS(2)));
    EXPECT_TRUE(TS(2)->activeSelf());
    EXPECT_TRUE(Lit(S(2)->GetChild(0)));
    Tap(S(3));  // an empty slot: the piece moves
    EXPECT_FALSE(Has(S(2)));
    EXPECT_TRUE(Has(S(3)));
    EXPECT_FALSE(Lit(S(3)->GetChild(0)));
    Tap(S(5));  // empty, nothing chosen: only the sound
    EXPECT_FALSE(Has(S(5)));
    PutSmall(2, 4);
    Tap(S(4)), Tap(S(3));  // onto a filled slot: the choice just goes
    EXPECT_TRUE(Has(S(4)));
    EXPECT_TRUE(Has(S(3)));
    // Every tap sounds, whatever it does: two for each of the two PutSmall calls and six single
    // ones make ten.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound music/btnCommon"), 10);
}

TEST_F(DoorPanel, ShapesFormOnlyWhenWholeAndTheBigTrayKeepsASlotChoice) {
    PutSmall(1, 8);
    EXPECT_FALSE(Done(4));  // small 8 alone
    Tap(S(8)), Tap(S(9));  // can still move
    EXPECT_TRUE(Has(S(9)));
    PutSmall(2, 8);
    PutSmall(3, 13);
    EXPECT_TRUE(Done(4));
    EXPECT_FALSE(Has(S(8)));
    EXPECT_FALSE(Has(S(13)));
    EXPECT_TRUE(Has(S(9)));  // outside every shape: stays, never counts

    PutBig(1, 2);
    Tap(B(2));               // choose the filled big slot
    Tap(TB(2));              // a big tray tap keeps that choice
    EXPECT_TRUE(Lit(TB(2)));
    // With a slot piece and a tray piece both chosen, the slot piece wins: slot 2 empties and the
    // tray piece stays where it is.
    Tap(B(1));               // so the slot's piece moves, and shape 1 forms
    EXPECT_TRUE(Done(1));
    EXPECT_FALSE(Has(B(2)));
    EXPECT_TRUE(TB(2)->activeSelf());

    // A small tray tap drops a small slot choice.
    Tap(S(9));
    Tap(TS(4));
    EXPECT_FALSE(Lit(S(9)->GetChild(0)));
}

TEST_F(DoorPanel, AllSixShapesCompleteAndLaterTapsCompleteAgain) {
    // The numbers at the line ends name the shape that each line completes. Together the six
    // shapes take exactly 6 small and 4 big pieces, so none are left over, and shape 6 has to wait
    // for the last small piece at 11.
    PutBig(1, 1);           // 1
    PutBig(2, 4);           // 2
    PutSmall(1, 10);
    PutBig(3, 7);           // 3
    PutSmall(2, 12);
    PutSmall(3, 8);         // 4
    PutSmall(4, 13);
    PutSmall(5, 6);         // 5
    PutBig(4, 3);           // 6
    EXPECT_EQ(Prizes(), 0);
    PutSmall(6, 11);
    EXPECT_EQ(Prizes(), 1);
    // S(1) is empty and nothing is chosen, yet this tap pays again: the check for all shapes runs
    // on it too, and the earlier prize does not hold it back.
    Tap(S(1));
    EXPECT_EQ(Prizes(), 2);
}

TEST_F(DoorPanel, AChosenPieceThatFormsAShapeCannotBeMovedOnAfterwards) {
    PutSmall(1, 10);
    Tap(S(10));     // chosen
    PutBig(1, 4);   // shape 2 forms and takes the chosen piece
    EXPECT_TRUE(Done(2));
    // Were the choice left standing, this tap would carry on the move and show an extra small
    // piece in slot 5.
    Tap(S(5));      // nothing is chosen any more: no piece appears here
    EXPECT_FALSE(Has(S(5)));
}

TEST_F(DoorPanel, PiecesAreNeverMadeOrLost) {
    // Slot pieces + tray pieces left + pieces in finished shapes stay 6 small and 4 big.
    std::mt19937 rng(4);
    // A finished shape hides its pieces, so they are added back from these tables. Shape 2, for
    // instance, takes small 10 and big 4, hence 1 in each. Entry 0 is padding; the rest add up to
    // 6 small and 4 big.
    const int smallIn[7] = {0, 0, 1, 1, 2, 1, 1};  // pieces per finished shape, 1-based
    const int bigIn[7] = {0, 1, 1, 1, 0, 0, 1};
    for (int step = 0; step < 400; ++step) {
        Object* t = nullptr;
        switch (rng() % 4) {
            case 0: t = S(1 + rng() % 16); break;
            case 1: t = B(1 + rng() % 13); break;
            case 2: t = TS(1 + rng() % 6); break;
            default: t = TB(1 + rng() % 4); break;
        }
        if (!t->activeSelf()) continue;  // hidden tray pieces take no taps
        Tap(t);
        int small = 0, big = 0;
        for (int i = 1; i <= 21; ++i) small += Has(S(i));
        for (int i = 1; i <= 13; ++i) big += Has(B(i));
        for (int i = 1; i <= 6; ++i) small += TS(i)->activeSelf();
        for (int i = 1; i <= 4; ++i) big += TB(i)->activeSelf();
        for (int n = 1; n <= 6; ++n)
            if (Done(n)) small += smallIn[n], big += bigIn[n];
        ASSERT_EQ(small, 6) << step;
        ASSERT_EQ(big, 4) << step;
    }
}

// ------------------------------------------------------------------ bookPT

namespace {

class Book : public scenetest::SceneOps {
protected:
    Object* ui = nullptr;
    Object* p = nullptr;
    void SetUp() override {
        SceneOps::SetUp();
        // A 1280 by 720 canvas has its centre at (640, 360), which DragDrop adds to its
        // coordinates. items, colliders and ans are parallel lists: a goes with place 1 and ansA,
        // b with place 2 and ansB.
        ui = Build("cv", R"({"name": "Canvas_ui", "rect": {"size": [1280, 720]}, "components": [{"type": "Canvas"}],
          "children": [{"name": "book", "rect": {"size": [1280, 720]},
            "components": [{"type": "bookPT", "overGetItemNameList": ["prize"], "items": ["book/a", "book/b"],
                            "colliders": ["book/colider/1", "book/colider/2"], "ans": ["book/ansA", "book/ansB"]}],
            "children": [
              {"name": "a", "rect": {"pos": [-300, 0], "size": [60, 60]}, "components": [{"type": "Image"}]},
              {"name": "b", "rect": {"pos": [-300, -100], "size": [60, 60]}, "components": [{"type": "Image"}]},
              {"name": "colider", "active": false, "rect": {"size": [1280, 720]}, "children": [
                {"name": "1", "rect": {"pos": [200, 0], "size": [100, 100]}, "components": [{"type": "collider_book"}]},
                {"name": "2", "rect": {"pos": [200, -200], "size": [100, 100]}, "components": [{"type": "collider_book"}]}]},
              {"name": "ansA", "active": false}, {"name": "ansB", "active": false}]}]})");
        ui->SetName("Canvas_ui");  // as the scene has it, not as a copy
        p = ui->FindChild("book");
        Frame();
    }
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    // Drags piece over the screen point (x, y) relative to the centre, then drops it.
    void DragDrop(const char* piece, float x, float y) {
        auto* g = p->GetComponent<bookPT>();
        Object* it = p->FindChild(piece);
        // Moves the pointer through the input queue and runs a frame so that the new position is
        // taken in, but then calls the handlers directly instead of sending press and release
        // events.
        engine::Input::Push({engine::PointerEventType::Move, {640 + x, 360 + y}});
        Frame();
        g->onDrag(it);
        int j = std::string(piece) == "a" ? 0 : 1;
        g->onEndDrag(it, j);
    }
};

}  // namespace

TEST_F(Book, PiecesStickOnlyOnTheirOwnPlaceOnceThePlacesAreLive) {
    // The place is right, but colider is still inactive, so the piece goes back to its start at
    // (-300, 0).
    DragDrop("a", 200, 0);  // before the places are shown
    EXPECT_TRUE(p->FindChild("a")->activeSelf());
    EXPECT_EQ(p->FindChild("a")->localPosition().xy(), (engine::Vec2{-300, 0}));
    Step(1.1f);
    EXPECT_TRUE(p->FindChild("colider")->activeSelf());
    DragDrop("a", 200, -200);  // b's place
    EXPECT_EQ(p->FindChild("a")->localPosition().xy(), (engine::Vec2{-300, 0}));
    DragDrop("a", 0, 0);  // nowhere
    EXPECT_EQ(p->FindChild("a")->localPosition().xy(), (engine::Vec2{-300, 0}));
    // The drop is 10 units off the place's position on both axes and still counts, so it need not
    // be exact.
    DragDrop("a", 210, 10);
    EXPECT_FALSE(p->FindChild("a")->activeSelf());
    EXPECT_FALSE(p->FindChild("colider/1")->activeSelf());
    EXPECT_TRUE(p->FindChild("ansA")->activeSelf());
    EXPECT_EQ(Prizes(), 0);
    DragDrop("b", 200, -200);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(Book, DraggingFollowsThePointerInTheCanvasSpace) {
    auto* g = p->GetComponent<bookPT>();
    // This point is (50, -20) away from the centre (640, 360), and that offset must come out as
    // the piece's local position.
    engine::Input::Push({engine::PointerEventType::Move, {640 + 50, 360 - 20}});
    Frame();
    ASSERT_NE(g->canvas.lock(), nullptr) << ui->name();
    g->onDrag(p->FindChild("b"));
    EXPECT_EQ(p->FindChild("b")->localPosition(), (engine::Vec3{50, -20, 0}));
}
