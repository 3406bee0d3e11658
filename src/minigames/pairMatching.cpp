/*
 * Runs two memory games in which tiles with equal object names match. Both bind their buttons in
 * Start, remember the last unmatched tile in curBtn and look for the end of the game after a
 * comparison. In LianLianKan a tap starts a chain of two tweens and the comparison waits for the
 * end of that chain, so several tiles can be up at once. In lookSome the comparison happens in the
 * tap itself, and btns and shows run in parallel: entry i of shows holds the face for button i.
 */
#include "minigames/pairMatching.h"

#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Graphic.h"

ENGINE_COMPONENT(LianLianKan, "LianLianKan");
ENGINE_COMPONENT(lookSome, "lookSome");

namespace {
engine::Object* Face(engine::Object* holder) { return holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr; }

// The raycast flag doubles as the "not yet found" state of LianLianKan: Check reads it back
// through TakesTaps.
void SetTakesTaps(engine::Object* tile, bool on) {
    if (auto* g = tile ? tile->GetComponent<ui::Graphic>() : nullptr) g->SetRaycastTarget(on);
}

engine::tween::TweenPtr ScaleFace(engine::Object* face, float to, float seconds) {
    return engine::tween::ScaleTo(engine::Ref<engine::Object>(face), to, seconds);
}
}  // namespace

// ------------------------------------------------------------------ LianLianKan

void LianLianKan::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btns", btns);
}

bool LianLianKan::TakesTaps(engine::Object* tile) {
    auto* g = tile ? tile->GetComponent<ui::Graphic>() : nullptr;
    return g && g->raycastTarget();
}

void LianLianKan::Start() {
    for (auto& b : btns)
        if (auto* t = b.lock()) BindTap(t, [this](engine::Object* go) { Click(go); });
}

void LianLianKan::OnEnable() {
    baseGuizi::OnEnable();
    for (auto& b : btns) {
        auto* t = b.lock();
        if (!t) continue;
        // Undoes what FaceDown did to found pairs.
        SetTakesTaps(t, true);
        if (t->childCount() > 1) t->GetChild(1)->SetActive(false);
    }
}

void LianLianKan::Click(engine::Object* go) {
    engine::Object* face = Face(go);
    if (!face) return;
    // The callbacks hold refs, not pointers: over two seconds pass before the last one runs, and
    // the tile or the game may be gone by then.
    engine::Ref<engine::Object> tile(go), faceRef(face);
    engine::Ref<LianLianKan> self(this);
    ScaleFace(face, 1, 0.2f)->OnComplete([self, tile, faceRef] {
        auto* f = faceRef.lock();
        if (!f) return;
        // The same scale again, as a two-second hold.
        ScaleFace(f, 1, 2.f)->OnComplete([self, tile] {
            auto* s = self.lock();
            auto* t = tile.lock();
            if (s && t) s->FaceDown(t);
        });
    });
}

// With tiles A, B, B going down in turn, A becomes curBtn, the first B replaces it and the second
// B matches. The test cur != t keeps a tile that is tapped twice from pairing with itself.
void LianLianKan::FaceDown(engine::Object* t) {
    if (auto* face = Face(t)) face->SetLocalScale({0, 0, 0});
    engine::Object* cur = curBtn.lock();
    if (cur && cur != t && cur->name() == t->name()) {
        for (auto* tile : {cur, t}) {
            SetTakesTaps(tile, false);
            if (tile->childCount() > 1) tile->GetChild(1)->SetActive(true);
        }
    } else {
        curBtn = t;
    }
    Check();
}

void LianLianKan::Check() {
    // A tile whose ref has expired counts as found, because TakesTaps is false for null.
    for (auto& b : btns)
        if (TakesTaps(b.lock())) return;
    minigame::TryComplete(*this);
}

// ------------------------------------------------------------------ lookSome

void lookSome::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btns", btns);
    f.GetRefs("shows", shows);
}

void lookSome::Start() {
    for (auto& b : btns)
        if (auto* t = b.lock()) BindTap(t, [this](engine::Object* go) { Click(go); });
}

void lookSome::OnEnable() {
    baseGuizi::OnEnable();
    for (size_t i = 0; i < btns.size(); ++i) {
        engine::Object* h = i < shows.size() ? shows[i].lock() : nullptr;
        if (auto* face = Face(h)) face->SetLocalScale({0, 0, 0});
        if (h && h->childCount() > 1) h->GetChild(1)->SetActive(false);
        if (auto* b = btns[i].lock()) b->SetActive(true);
    }
    curBtn.reset();
}

// Null for a button without an entry in shows; Click then ignores the tap.
engine::Object* lookSome::HolderOf(engine::Object* target) const {
    for (size_t i = 0; i < btns.size() && i < shows.size(); ++i)
        if (btns[i].lock() == target) return shows[i].lock();
    return nullptr;
}

void lookSome::Click(engine::Object* b) {
    engine::Object* h = HolderOf(b);
    if (!b || !h) return;
    engine::Object* face = Face(h);
    // The opening tween below must grow the face from nothing, so it is collapsed first.
    if (face) face->SetLocalScale({0, 0, 0});
    engine::Object* cur = curBtn.lock();
    engine::Object* curHolder = HolderOf(cur);
    if (cur && cur != b && cur->name() == b->name()) {
        if (face) face->SetLocalScale({1, 1, 1});
        if (auto* cf = Face(curHolder)) cf->SetLocalScale({1, 1, 1});
        // Hiding both buttons is what records the pair, since Check looks at activeSelf; the faces
        // stay up in their holders.
        b->SetActive(false);
        cur->SetActive(false);
        if (auto* sele = curHolder ? curHolder->FindChild("sele") : nullptr) sele->SetActive(false);
        // Without the reset the next tap would be compared with a tile already found.
        curBtn.reset();
        Check();
        return;
    }
    // No match: the earlier card closes and the new one becomes the card to compare. Tapping A, B,
    // B closes A on the second tap and pairs on the third if the two B are different buttons.
    if (cur) {
        if (auto* sele = curHolder ? curHolder->FindChild("sele") : nullptr) sele->SetActive(false);
        if (auto* cf = Face(curHolder)) ScaleFace(cf, 0, 0.2f);
    }
    curBtn = b;
    if (auto* sele = h->FindChild("sele")) sele->SetActive(true);
    if (face) ScaleFace(face, 1, 0.2f);
    Check();
}

void lookSome::Check() {
    for (auto& b : btns)
        if (auto* t = b.lock(); t && t->activeSelf()) return;
    minigame::TryComplete(*this);
}
