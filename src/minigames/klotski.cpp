/*
 * Runs a sliding-block board from the tap on a block to the completion chain. Click stores the
 * tapped block, FindMoves fills moveDir with the places it can go, and MakeMove carries out a
 * single possible move at once, or runs later from Click_dir when there is a choice. Blocks keep
 * 1-based cell numbers in seats, while moveDir, allSeat and the anchors use 0-based indices. seats
 * and allSeat must change together, which is what Mark is for; init puts both back to the starting
 * layout.
 */
#include "minigames/klotski.h"

#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"

ENGINE_COMPONENT(huarong_item, "huarong_item");
ENGINE_COMPONENT(huarongRoad, "huarongRoad");

namespace {
constexpr int kCells = 20;
constexpr int kCols = 5;
}  // namespace

void huarong_item::Read(engine::Fields& f) {
    f.Get("itemType", itemType);
    f.Get("seats", seats);
}

// The number of seats decides itemType and overrides the value read; with another count, such as
// 3, the read value stays. old_seats keeps the starting cells, which init copies back.
void huarong_item::Start() {
    switch (seats.size()) {
        case 1: itemType = 1; break;
        case 2: itemType = 2; break;
        case 4: itemType = 3; break;
        default: break;
    }
    old_seats = seats;
}

// ------------------------------------------------------------------ huarongRoad

void huarongRoad::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("allTrans", allTrans);
    f.GetRefs("PointTrans", PointTrans);
    f.GetRefs("dirBtn", dirBtn);
    f.GetRef("dirBtnRoot", dirBtnRoot);
    f.Get("ansArr", ansArr);
}

void huarongRoad::Mark(const std::vector<int>& seats, bool taken) {
    for (int s : seats)
        if (s >= 1 && s <= kCells) allSeat[s - 1] = taken;
}

void huarongRoad::Start() {
    reDataBtn = object()->FindChild("reDataBtn");
    if (auto* r = reDataBtn.lock()) BindTap(r, [this](engine::Object* tr) { reDataBtnClick(tr); });
    old_POS.clear();
    for (auto& b : allTrans) {
        engine::Object* block = b.lock();
        // A missing block still gets an entry, so that old_POS[i] stays paired with allTrans[i] in
        // init.
        old_POS.push_back(block ? block->localPosition().xy() : engine::Vec2{});
        if (!block) continue;
        BindTap(block, [this](engine::Object* tr) { Click(tr); });
        if (auto* it = block->GetComponent<huarong_item>()) Mark(it->seats, true);
    }
    for (int i = 0; i < static_cast<int>(dirBtn.size()) && i < 4; ++i)
        if (auto* d = dirBtn[i].lock()) BindTap(d, [this, i](engine::Object* tr) { Click_dir(tr, i); });
    if (auto* root = dirBtnRoot.lock())
        if (auto* bg = root->FindChild("bg")) BindTap(bg, [](engine::Object*) {});  // taps on the overlay stop here
    if (PointTrans.size() < kCells) engine::Log::Error("huarongRoad: " + object()->Path() + " needs 20 cell anchors");
}

// type 1 is a step along a row, type 2 a step along a column. The row test stops a move from
// wrapping: from index 4 a step of 1 gives 5, but 4 / 5 is 0 and 5 / 5 is 1, so it is refused.
bool huarongRoad::CanMove(int info, int type, int dir) const {
    int t = info + dir;
    if (info < 0 || info >= kCells || t < 0 || t >= kCells) return false;
    if (type == 1 && t / kCols != info / kCols) return false;
    if (type == 2 && t % kCols != info % kCols) return false;
    return !allSeat[t];
}

// Only the cells on the leading edge are tested, since allSeat also marks the block's own cells. A
// two-by-two block going left asks for a and c; asking for b would hit a, which the block itself
// holds.
int huarongRoad::FindMoves() {
    huarong_item* it = item.lock();
    if (!it || it->seats.empty()) return 0;
    const auto& s = it->seats;
    const int a = s[0] - 1;
    bool left = false, right = false, up = false, down = false;
    if (it->itemType == 1) {
        left = CanMove(a, 1, -1);
        right = CanMove(a, 1, 1);
        up = CanMove(a, 2, -5);
        down = CanMove(a, 2, 5);
    } else if (it->itemType == 2 && s.size() >= 2) {
        const int b = s[1] - 1;
        left = CanMove(a, 1, -1);
        right = CanMove(b, 1, 1);
        up = CanMove(a, 2, -5) && CanMove(b, 2, -5);
        down = CanMove(a, 2, 5) && CanMove(b, 2, 5);
    } else if (it->itemType == 3 && s.size() >= 4) {
        const int b = s[1] - 1, c = s[2] - 1, d = s[3] - 1;
        left = CanMove(a, 1, -1) && CanMove(c, 1, -1);
        right = CanMove(b, 1, 1) && CanMove(d, 1, 1);
        up = CanMove(a, 2, -5) && CanMove(b, 2, -5);
        down = CanMove(c, 2, 5) && CanMove(d, 2, 5);
    }
    const int first = s[0];
    // first is 1-based, while moveDir takes the 0-based index of the block's new first cell: first
    // = 7 gives 5, 7, 1 and 11. Blocked directions aren't written, so Click must set them to -1
    // beforehand.
    if (left) moveDir[0] = first - 2;
    if (right) moveDir[1] = first;
    if (up) moveDir[2] = first - 6;
    if (down) moveDir[3] = first + 4;
    return left + right + up + down;
}

void huarongRoad::Click(engine::Object* tr) {
    minigame::PlayClick();
    for (int& d : moveDir) d = -1;
    curItem = tr;
    item = tr ? tr->GetComponent<huarong_item>() : nullptr;
    int n = FindMoves();
    if (n == 1) {
        for (int d : moveDir)
            if (d != -1) {
                MakeMove(d);
                break;
            }
    } else if (n >= 2) {
        engine::Object* root = dirBtnRoot.lock();
        if (!root) return;
        root->SetLocalPosition(tr->localPosition());
        root->SetActive(true);
        for (int i = 0; i < static_cast<int>(dirBtn.size()) && i < 4; ++i)
            if (auto* d = dirBtn[i].lock()) d->SetActive(moveDir[i] != -1);
    }
}

engine::Vec3 huarongRoad::AnchorPos(int index) const {
    if (index < 0 || index >= static_cast<int>(PointTrans.size())) return {};
    auto* a = PointTrans[index].lock();
    return a ? a->localPosition() : engine::Vec3{};
}

void huarongRoad::MakeMove(int m) {
    huarong_item* it = item.lock();
    engine::Object* block = curItem.lock();
    if (!it || !block) return;
    std::vector<int> cells;
    if (it->itemType == 1)
        cells = {m};
    else if (it->itemType == 2)
        cells = {m, m + 1};
    else if (it->itemType == 3)
        cells = {m, m + 1, m + 5, m + 6};
    else
        return;
    for (int c : cells)
        if (c < 0 || c >= kCells) return;
    // The old cells are freed before the new ones are taken because the two sets can overlap. A
    // pair moving from 1,2 to 2,3 would otherwise leave cell 2 marked free.
    Mark(it->seats, false);
    it->seats.clear();
    for (int c : cells) it->seats.push_back(c + 1);
    Mark(it->seats, true);

    engine::Vec3 to;
    if (it->itemType == 1) {
        to = AnchorPos(m);
    } else if (it->itemType == 2) {
        to = (AnchorPos(m) + AnchorPos(m + 1)) * 0.5f;
    } else {
        to = {(AnchorPos(m).x + AnchorPos(m + 1).x) * 0.5f, (AnchorPos(m).y + AnchorPos(m + 5).y) * 0.5f, 0};
    }
    to.z = 0;
    auto& slide = slides_[block];
    if (slide) slide->Kill();
    slide = engine::tween::MoveLocal(engine::Ref<engine::Object>(block), to, 0.2f);

    // Compared in order, so ansArr must list its cells row by row: m = 11 gives seats 12, 13, 17,
    // 18. The test runs as the slide starts, without waiting for it to end.
    if (it->itemType == 3 && ansArr.size() >= 4 && std::equal(ansArr.begin(), ansArr.begin() + 4, it->seats.begin()) &&
        GetCanOp())
        onOpen();
}

void huarongRoad::Click_dir(engine::Object*, int i) {
    minigame::PlayClick();
    if (auto* root = dirBtnRoot.lock()) root->SetActive(false);
    if (i >= 0 && i < 4 && moveDir[i] != -1) MakeMove(moveDir[i]);
}

void huarongRoad::reDataBtnClick(engine::Object*) { init(); }

void huarongRoad::init() {
    for (bool& s : allSeat) s = false;
    for (size_t i = 0; i < allTrans.size(); ++i) {
        engine::Object* block = allTrans[i].lock();
        if (!block) continue;
        // A slide still running would carry the block off its start again.
        if (auto s = slides_.find(block); s != slides_.end() && s->second) s->second->Kill();
        engine::Vec2 p = i < old_POS.size() ? old_POS[i] : engine::Vec2{};
        block->SetLocalPosition({p.x, p.y, 0});
        if (auto* it = block->GetComponent<huarong_item>()) {
            it->seats = it->old_seats;
            Mark(it->seats, true);
        }
    }
    if (auto* root = dirBtnRoot.lock()) root->SetActive(false);
}
