#pragma once
// Tile-swap games: tap one piece, then another, and the two swap.
//   pingtuOP           picture slots "1".."16" (own children); answer entries of 0 take any piece
//   pingtuOP_1         the same on 3 x 3 from a fixed start, swapping only neighbours
//   changePosOP        numbered tiles under "btn", start and exact answer set on the object
//   changePosOP_shudu  sixteen numbers shuffled once; solved when every row and column of
//                      the 4 x 4 square adds up to ansNumb
// The solve check runs after every swap; nothing locks after success.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class pingtuOP : public baseGuizi {
public:
    engine::Ref<engine::Object> btn[16];
    engine::Ref<engine::Object> seleOBJ;
    int numb[16] = {};
    std::string ansStr;
    std::vector<int> ansArray;
    int maxBtn = 16;

    void Click(engine::Object* tr);
    void OpenBox();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;

protected:
    // Slot number of a slot object (its name), 0 when it is none of "1".."16".
    static int SlotNumber(engine::Object* slot);
    void Redraw(engine::Object* slot);
    static void Outline(engine::Object* slot, bool on);
    void Swap(engine::Object* a, engine::Object* b);
    bool Solved() const;
    virtual void StartLayout();
    // Whether the selected slot a and the tapped slot b may swap.
    virtual bool MaySwap(int a, int b) const;
    virtual void Solve();
};

class pingtuOP_1 : public pingtuOP {
public:
    // Orthogonal neighbours on the board 1 2 3 / 4 5 6 / 7 8 9.
    static bool Neighbours(int a, int b);

protected:
    void StartLayout() override;
    bool MaySwap(int a, int b) const override;
    void Solve() override;
};

class changePosOP : public baseGuizi {
public:
    engine::Ref<engine::Object> SeleTransform;
    engine::Ref<engine::Object> btnRoot;
    engine::Ref<engine::Object> btn[16];
    engine::Ref<engine::Object> seleOBJ;
    std::vector<int> numb;
    std::string ansStr;
    bool hasSeleTransform = false;
    std::vector<int> ansArray;

    void Click(engine::Object* tr);
    void OpenBox();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;

protected:
    void Setup();
    void Redraw(engine::Object* tile);
    void ShowSelection(engine::Object* tile, bool on);
    virtual bool Solved() const;
};

class changePosOP_shudu : public changePosOP {
public:
    int ansNumb = 0;

    // Row and column sums of numbers laid row by row into 4 x 4 (missing cells are 0).
    static bool SumsReach(const std::vector<int>& numbers, int target);

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    bool Solved() const override;
};
