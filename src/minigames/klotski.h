#pragma once
// Sliding-block board of 4 rows x 5 cells (cells 1..20 row by row; indices 0..19
// in the tables). Blocks cover one cell, two side by side, or two by two, and
// slide one cell at a time into free cells; solved when the two-by-two block
// covers ansArr. A block with several free directions opens an arrow overlay.
#include <map>
#include <vector>

#include "platform/tween/Tween.h"

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class huarong_item : public engine::Component {
public:
    int itemType = 0;  // 1 one cell, 2 a pair, 3 two by two
    std::vector<int> seats;
    std::vector<int> old_seats;

    void Read(engine::Fields& f) override;
    void Start() override;
};

class huarongRoad : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> allTrans;
    std::vector<engine::Ref<engine::Object>> PointTrans;
    std::vector<engine::Ref<engine::Object>> dirBtn;  // left, right, up, down
    engine::Ref<engine::Object> dirBtnRoot;
    engine::Ref<engine::Object> curItem;
    engine::Ref<engine::Object> reDataBtn;
    int moveDir[4] = {-1, -1, -1, -1};
    std::vector<int> ansArr;
    engine::Ref<huarong_item> item;
    std::vector<engine::Vec2> old_POS;
    bool allSeat[20] = {};

    void Click(engine::Object* tr);
    void Click_dir(engine::Object* tr, int i);
    void reDataBtnClick(engine::Object* tr);
    void init();
    bool CanMove(int info, int type, int dir) const;

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    // Fills moveDir for the current block; returns how many moves are possible.
    int FindMoves();
    void MakeMove(int m);
    void Mark(const std::vector<int>& seats, bool taken);
    engine::Vec3 AnchorPos(int index) const;

    std::map<engine::Object*, engine::tween::TweenPtr> slides_;  // the running slide of each block
};
