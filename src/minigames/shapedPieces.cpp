/*
 * Two piece-placing games, both ending in onOpen. In the door panel a tap marks a tray piece or a
 * filled slot, and a tap on an empty slot then places or moves the piece; nothing is moved on
 * screen, pictures are just hidden and shown. Placing and moving end in checkOver, which trades
 * filled slots for finished shapes. In the book game each collider_book writes into bookPT::isIn
 * whether the pointer is over it, and the end of a drag reads that flag to settle the piece or
 * send it back.
 */
#include "minigames/shapedPieces.h"

#include "core/timerManager.h"
#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(pingtuOP_g1_kaimen, "pingtuOP_g1_kaimen");
ENGINE_COMPONENT(bookPT, "bookPT");
ENGINE_COMPONENT(collider_book, "collider_book");

namespace {

// A slot's first child is the picture of its piece. The slot counts as filled while that picture
// is active, so no separate occupancy state is kept.
engine::Object* Pic(engine::Object* slot) { return slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr; }
bool Filled(engine::Object* slot) {
    auto* p = Pic(slot);
    return p && p->activeSelf();
}
// The slot flag says where the outline sits: on the picture inside a slot, or on a tray piece
// itself. The reference is cleared even when its object is gone.
void Drop(engine::Ref<engine::Object>& sel, bool slot) {
    if (auto* o = sel.lock()) minigame::SetOutline(slot ? Pic(o) : o, false);
    sel.reset();
}

struct Shape {
    std::vector<int> big, small;
};
// Entry n - 1 lists the slots that child n of "ok" needs: shape 2 takes big slot 4 and small slot
// 10. No slot serves two shapes, and the table uses four big and six small pieces in total,
// exactly what the trays hold.
const Shape kShapes[6] = {{{1}, {}}, {{4}, {10}}, {{7}, {12}}, {{}, {8, 13}}, {{}, {6}}, {{3}, {11}}};

}  // namespace

// ------------------------------------------------------------------ pingtuOP_g1_kaimen

engine::Object* pingtuOP_g1_kaimen::Small(int n) const { return n >= 1 && n <= 21 ? btn[n - 1].lock() : nullptr; }
engine::Object* pingtuOP_g1_kaimen::Big(int n) const { return n >= 1 && n <= 13 ? daBtn[n - 1].lock() : nullptr; }

void pingtuOP_g1_kaimen::Awake() {
    baseGuizi::Awake();
    OnMessage("OpenBox", [this] { OpenBox(); });
}

void pingtuOP_g1_kaimen::Start() {
    auto find = [this](const std::string& path) {
        engine::Object* o = object()->FindChild(path);
        return o;
    };
    // Collects the absent paths so that one log line names them together.
    std::string missing;
    for (int k = 0; k < 21; ++k) {
        btn[k] = find("put/" + std::to_string(k + 1));
        // Slots 17..21 are never tapped; no shape uses them.
        if (k < 16 && btn[k]) BindTap(btn[k].lock(), [this](engine::Object* tr) { Click(tr); });
    }
    for (int k = 0; k < 13; ++k) {
        daBtn[k] = find("put_da/" + std::to_string(k + 1));
        if (auto* o = daBtn[k].lock()) BindTap(o, [this](engine::Object* tr) { Click_da(tr); });
        else missing += " put_da/" + std::to_string(k + 1);
    }
    for (int k = 0; k < 6; ++k) {
        newgzi_xiao[k] = find("gzi/1_" + std::to_string(k + 1));
        if (auto* o = newgzi_xiao[k].lock()) BindTap(o, [this](engine::Object* tr) { Clicknewgzi_xiao(tr); });
        else missing += " gzi/1_" + std::to_string(k + 1);
    }
    for (int k = 0; k < 4; ++k) {
        newguanzi_da[k] = find("gzi/2_" + std::to_string(k + 1));
        if (auto* o = newguanzi_da[k].lock()) BindTap(o, [this](engine::Object* tr) { Clicknewguanzi_da(tr); });
        else missing += " gzi/2_" + std::to_string(k + 1);
    }
    okRoot = find("ok");
    if (!okRoot) missing += " ok";
    if (!missing.empty()) engine::Log::Error("pingtuOP_g1_kaimen: " + object()->Path() + " lacks" + missing);
}

void pingtuOP_g1_kaimen::SlotTap(engine::Object* t, engine::Ref<engine::Object>& traySel,
                                 engine::Ref<engine::Object>& slotSel) {
    minigame::PlayClick();
    if (!t) return;
    const bool filled = Filled(t);
    // A filled slot can't take the tray piece, so that choice is given up. The tap then goes on
    // and may select the slot instead.
    if (filled && traySel) Drop(traySel, false);
    engine::Object* sel = slotSel.lock();
    if (sel == t) {
        Drop(slotSel, true);
        return;
    }
    if (!sel) {
        // A tray piece still chosen here means t is empty, because a filled t has just cleared
        // traySel.
        if (engine::Object* tray = traySel.lock()) {
            minigame::SetOutline(tray, false);
            tray->SetActive(false);  // each tray piece is used once
            traySel.reset();
            if (auto* p = Pic(t)) p->SetActive(true);
        } else if (filled) {
            slotSel = t;
            minigame::SetOutline(Pic(t), true);
        }
    } else {
        // The selection ends whatever was tapped. Only an empty target receives the piece; a tap
        // on another filled slot cancels the first choice without choosing the second.
        minigame::SetOutline(Pic(sel), false);
        slotSel.reset();
        if (!filled) {
            if (auto* p = Pic(sel)) p->SetActive(false);
            if (auto* p = Pic(t)) p->SetActive(true);
        }
    }
    checkOver();
}

void pingtuOP_g1_kaimen::Click(engine::Object* tr) { SlotTap(tr, seleNewXiao, seleXiao); }
void pingtuOP_g1_kaimen::Click_da(engine::Object* tr) { SlotTap(tr, seleNewDA, seleDA); }

// Both small selections are dropped first, so the next tap on an empty slot places this tray piece
// and doesn't move one from a slot. Tapping the chosen piece again leaves it chosen.
void pingtuOP_g1_kaimen::Clicknewgzi_xiao(engine::Object* tr) {
    Drop(seleNewXiao, false);
    Drop(seleXiao, true);
    minigame::PlayClick();
    seleNewXiao = tr;
    minigame::SetOutline(tr, true);
}

void pingtuOP_g1_kaimen::Clicknewguanzi_da(engine::Object* tr) {
    minigame::PlayClick();
    Drop(seleNewDA, false);
    seleNewDA = tr;
    minigame::SetOutline(tr, true);
}

void pingtuOP_g1_kaimen::checkOver() {
    engine::Object* ok = okRoot.lock();
    if (!ok) return;
    int finished = 0;
    for (int n = 1; n <= 6; ++n) {
        engine::Object* done = ok->FindChild(std::to_string(n));
        // A shape missing under "ok" is not counted, so finished can't reach 6 without it.
        if (!done) continue;
        if (done->activeSelf()) {
            ++finished;
            continue;
        }
        const Shape& s = kShapes[n - 1];
        std::vector<engine::Object*> slots;
        for (int b : s.big) slots.push_back(Big(b));
        for (int k : s.small) slots.push_back(Small(k));
        bool all = true;
        for (auto* slot : slots) all = all && Filled(slot);
        if (!all) continue;
        // Filled was true for each slot, so Pic can't be null here. A selection may belong to the
        // other size: with small slot 10 selected, putting a big piece into slot 4 forms shape 2
        // and must clear seleXiao too.
        for (auto* slot : slots) {
            Pic(slot)->SetActive(false);
            // A chosen slot whose piece went into the shape has nothing left to move.
            if (seleXiao.lock() == slot) Drop(seleXiao, true);
            if (seleDA.lock() == slot) Drop(seleDA, true);
        }
        done->SetActive(true);
        ++finished;
    }
    if (finished == 6 && GetCanOp()) onOpen();
}

// Sends "open" to the grandparent and does nothing if there is none.
void pingtuOP_g1_kaimen::OpenBox() {
    engine::Object* gp = object()->parent() ? object()->parent()->parent() : nullptr;
    if (gp) gp->SendMessage("open");
}

// ------------------------------------------------------------------ bookPT

void bookPT::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("items", items);
    f.GetRefs("colliders", colliders);
    f.GetRefs("ans", ans);
}

void bookPT::Start() {
    if (engine::Object* c = engine::Object::Find("Canvas_ui")) canvas = c->GetComponent<ui::Canvas>();
    if (!canvas) engine::Log::Error("bookPT: no canvas on Canvas_ui; dragged pieces stay where they are");
    // Both lists are sized to items before any drag is bound, since onEndDrag indexes them by
    // piece. A missing item keeps its entry, so later indexes still line up.
    oldPos.assign(items.size(), {});
    isIn.assign(items.size(), false);
    for (size_t j = 0; j < items.size(); ++j) {
        engine::Object* it = items[j].lock();
        if (!it) continue;
        oldPos[j] = it->localPosition().xy();
        auto& l = GuiziLinks::get();
        l.bindTap(this, it, [this](engine::Object* tr) { onDrag(tr); }, "onDrag");
        const int idx = static_cast<int>(j);
        l.bindTap(this, it, [this, idx](engine::Object* tr) { onEndDrag(tr, idx); }, "onEndDrag");
    }
    colider = object()->FindChild("colider");
    // The timer callback holds its own reference to the places and does not touch this component,
    // which may be gone when it runs.
    engine::Ref<engine::Object> places = colider;
    if (auto* tm = timerManager::GetInstance())
        tm->addTimer(1.f, [places](int, const std::any&) {
            if (auto* c = places.lock()) c->SetActive(true);
        });
}

void bookPT::onDrag(engine::Object* tr) {
    ui::Canvas* c = canvas.lock();
    if (!tr || !c) return;
    engine::Vec2 local;
    if (!ui::RectUtility::ScreenPointToLocalPointInRectangle(c->object(), ui::EventSystem::pointer().position, local))
        return;
    tr->SetLocalPosition({local.x, local.y, 0});
}

void bookPT::onEndDrag(engine::Object* tr, int j) {
    if (!tr || j < 0 || j >= static_cast<int>(items.size())) return;
    // Piece j settles only on the place with the same index. Over any other place isIn[j] stays
    // false and the piece returns to oldPos[j].
    if (isIn[j]) {
        tr->SetActive(false);
        if (j < static_cast<int>(colliders.size()))
            if (auto* c = colliders[j].lock()) c->SetActive(false);
        if (j < static_cast<int>(ans.size()))
            if (auto* a = ans[j].lock()) a->SetActive(true);
        Check();
        return;
    }
    tr->SetLocalPosition({oldPos[j].x, oldPos[j].y, 0});
}

// Every entry of ans must exist and be shown. One lost reference keeps the book from opening.
void bookPT::Check() {
    for (auto& a : ans) {
        auto* o = a.lock();
        if (!o || !o->activeSelf()) return;
    }
    onOpen();
}

// ------------------------------------------------------------------ collider_book

void collider_book::Start() {
    // Names count from 1 and indexes from 0: the place named "3" writes isIn[2]. A name that is no
    // number leaves i at -1, which Set ignores.
    if (auto n = minigame::ParseDecimal(object()->name())) i = *n - 1;
    engine::Object* gp = object()->parent() ? object()->parent()->parent() : nullptr;
    bt = gp ? gp->GetComponent<bookPT>() : nullptr;
}

void collider_book::Set(bool in) {
    over_ = in;
    bookPT* b = bt.lock();
    // isIn is empty until bookPT::Start has run, so the range check also covers a pointer that
    // arrives earlier.
    if (!b || i < 0 || i >= static_cast<int>(b->isIn.size())) return;
    b->isIn[i] = in;
}

void collider_book::OnPointerEnter(ui::PointerEventData&) { Set(true); }
void collider_book::OnPointerExit(ui::PointerEventData&) { Set(false); }

// Compares the pointer with the rect every frame but reports changes only, which keeps isIn
// untouched while the pointer stays in or out.
void collider_book::Update() {
    const bool in = ui::RectUtility::RectangleContainsScreenPoint(object(), engine::Input::mousePosition());
    if (in == over_) return;
    ui::PointerEventData e;
    if (in)
        OnPointerEnter(e);
    else
        OnPointerExit(e);
}

void collider_book::OnDisable() {
    // A place that goes away while the pointer is on it is left.
    if (over_) Set(false);
}
