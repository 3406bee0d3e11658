/*
 * Runs two puzzles. In the first, each physics step moves the runners and compares their boxes
 * with the registered trigger areas; a newly entered area may turn or stop a runner, and reaching
 * its own target makes the board look whether all three markers are shown. Tapping two buttons
 * exchanges their visible tiles and restarts the runners, which also replaces the trails that time
 * the final pulse. In the second, taps rotate or exchange entries in two ball lists, tweens bring
 * the balls after them, and the lists alone decide success.
 */
#include "minigames/trackGames.h"

#include <algorithm>

#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tween.h"

ENGINE_COMPONENT(minigame::TrackTrigger, "TrackTrigger");
ENGINE_COMPONENT(minigame::TrackTrail, "TrackTrail");
ENGINE_COMPONENT(MieBa, "MieBa");
ENGINE_COMPONENT(MieBaJiGuan, "MieBaJiGuan");
ENGINE_COMPONENT(g5_game_qiu, "g5_game_qiu");

namespace minigame {

namespace {
// Being a function-local static, the list is built on first use, whatever the initialization order
// of other files.
std::vector<TrackTrigger*>& Triggers() {
    static std::vector<TrackTrigger*> all;
    return all;
}

// World-space box of an object: its rect, or a unit box round its position.
void Box(const engine::Object* o, engine::Vec2& lo, engine::Vec2& hi) {
    // The four corners are folded into a minimum and a maximum, so a turned rect yields its
    // enclosing axis-aligned box: a unit square turned by 45 degrees counts as about 1.41 wide.
    if (o->hasRect()) {
        engine::Vec2 c[4];
        o->WorldCorners(c);
        lo = hi = c[0];
        for (auto& p : c) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return;
    }
    engine::Vec2 p = o->position().xy();
    lo = {p.x - 0.5f, p.y - 0.5f};
    hi = {p.x + 0.5f, p.y + 0.5f};
}

// Strict comparisons: boxes that only share an edge do not overlap. For x ranges 0..1 and 1..2 the
// test 1 < 1 fails.
bool Overlap(const engine::Object* a, const engine::Object* b) {
    engine::Vec2 alo, ahi, blo, bhi;
    Box(a, alo, ahi);
    Box(b, blo, bhi);
    return alo.x < bhi.x && blo.x < ahi.x && alo.y < bhi.y && blo.y < ahi.y;
}
}  // namespace

void TrackTrigger::OnEnable() { Triggers().push_back(this); }
void TrackTrigger::OnDisable() {
    auto& all = Triggers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}
const std::vector<TrackTrigger*>& TrackTrigger::All() { return Triggers(); }

void TrackTrail::Read(engine::Fields& f) {
    f.Get("startWidth", startWidth);
    f.Get("endWidth", endWidth);
}

}  // namespace minigame

// ------------------------------------------------------------------ MieBa

void MieBa::Read(engine::Fields& f) {
    f.Get("sl", sl);
    f.Get("simulated", simulated);
}

void MieBa::OnEnable() { speed = {1, 0}; }

// The trigger's name picks the row, the direction of travel the column. Moving right into "3"
// reads column 0 and goes down; moving right into "5" reads S and stops.
engine::Vec2 MieBa::Turn(const std::string& t, engine::Vec2 c) {
    if (c.x == 0 && c.y == 0) return c;  // a stopped runner stays stopped
    const engine::Vec2 R{1, 0}, L{-1, 0}, U{0, 1}, D{0, -1}, S{0, 0};
    // Columns: coming right, left, up, down.
    struct Row {
        const char* name;
        engine::Vec2 out[4];
    };
    static const Row rows[] = {
        {"2", {S, S, S, S}}, {"3", {D, U, L, R}}, {"4", {D, S, L, S}},
        {"5", {S, D, R, S}}, {"6", {S, U, S, R}}, {"7", {U, S, S, L}},
    };
    int col = c.x > 0 ? 0 : c.x < 0 ? 1 : c.y > 0 ? 2 : 3;
    for (const auto& r : rows)
        if (t == r.name) return r.out[col];
    return c;
}

void MieBa::OnTrigger(engine::Object* other) {
    if (!other) return;
    const std::string& n = other->name();
    const std::string& me = object()->name();
    // Any target stops any runner, but only the matching one counts. Its child is shown before
    // Check runs, because Check reads active states. The board is looked for exactly two levels
    // above the runner.
    if (n == "11" || n == "22" || n == "33") {
        const bool mine = (n == "11" && me == "man1") || (n == "22" && me == "man2") || (n == "33" && me == "man3");
        if (mine) {
            if (other->childCount() > 0) other->GetChild(0)->SetActive(true);
            engine::Object* gp = object()->parent() ? object()->parent()->parent() : nullptr;
            if (auto* board = gp ? gp->GetComponent<MieBaJiGuan>() : nullptr) board->Check();
        }
        speed = {};
        return;
    }
    engine::Vec2 next = Turn(n, speed);
    // Equal means that the name has no row in the table or that the runner already stands; neither
    // case may move it.
    if (next == speed) return;
    const bool stop = next == engine::Vec2{};
    speed = next;
    // An area is entered at its edge, so a turning runner is put on the trigger's own x and y;
    // otherwise the new leg would run offset from it. A stopping runner stays where it is.
    if (!stop) {
        auto p = other->position();
        object()->SetPosition({p.x, p.y, object()->position().z});
    }
}

// An area fires once, in the step where it is in the new set but not yet in touching_. It can fire
// again only after a step without overlap or after ForgetTouches.
void MieBa::FixedUpdate() {
    if (!simulated) return;
    const float dt = engine::Time::fixedDeltaTime();
    auto p = object()->position();
    // With speed (1,0), sl 2 and a step of 0.02 s the runner advances 0.04 units.
    object()->SetPosition({p.x + speed.x * sl * dt, p.y + speed.y * sl * dt, p.z});
    // Entries are collected here and handled after the loop: OnTrigger activates objects, which
    // may enable triggers and so change the list being walked.
    std::vector<engine::Ref<engine::Object>> entered;
    std::set<engine::Object*> now;
    for (auto* t : minigame::TrackTrigger::All()) {
        engine::Object* o = t->object();
        if (!t->isActiveAndEnabled() || o == object() || !minigame::Overlap(object(), o)) continue;
        now.insert(o);
        if (!touching_.count(o)) entered.emplace_back(o);
    }
    touching_ = std::move(now);
    // touching_ is already replaced, so a handler that clears it is not overwritten. An object
    // destroyed by an earlier handler no longer locks and is skipped.
    for (auto& e : entered)
        if (auto* o = e.lock()) OnTrigger(o);
}

// ------------------------------------------------------------------ MieBaJiGuan

void MieBaJiGuan::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btns", btns);
    f.GetRef("man1", man1);
    f.GetRef("man2", man2);
    f.GetRef("man3", man3);
    f.Get("tr1", tr1);
    f.Get("tr2", tr2);
    f.Get("tr3", tr3);
    f.GetRef("d1", d1);
    f.GetRef("d2", d2);
    f.GetRef("d3", d3);
    f.GetRef("showItem", showItem);
    f.Get("Startindexs", Startindexs);
}

void MieBaJiGuan::Awake() {
    baseGuizi::Awake();
    OnMessage("BntClick", [this](const std::any& a) {
        if (auto i = pieces::IntArg(a)) BntClick(*i);
        else engine::Log::Warning("MieBaJiGuan: BntClick needs a button index");
    });
}

void MieBaJiGuan::OnEnable() {
    baseGuizi::OnEnable();
    engine::Ref<MieBaJiGuan> self(this);
    // The callback holds a Ref instead of a bare this, so a board destroyed within the 0.1 s is
    // not touched.
    minigame::DelayedCall(object(), 0.1f, [self] {
        if (auto* s = self.lock()) s->Init();
    });
    for (auto* d : {d1.lock(), d2.lock(), d3.lock()})
        if (d) d->SetActive(false);
}

void MieBaJiGuan::Init() {
    for (size_t i = 0; i < btns.size(); ++i) {
        engine::Object* b = btns[i].lock();
        if (!b) continue;
        // Startindexs counts from 1: an entry of 3 shows child 2. An entry of 0 or a missing one
        // gives -1, which matches no child and leaves the button blank.
        const int show = i < Startindexs.size() ? Startindexs[i] - 1 : -1;
        for (int k = 0; k < b->childCount(); ++k) b->GetChild(k)->SetActive(k == show);
    }
    GOGO();
}

void MieBaJiGuan::GOGO() {
    for (auto* d : {d1.lock(), d2.lock(), d3.lock()})
        if (d) d->SetActive(false);
    engine::Ref<engine::Object>* trails[3] = {&go1, &go2, &go3};
    engine::Object* men[3] = {man1.lock(), man2.lock(), man3.lock()};
    const std::string* templates[3] = {&tr1, &tr2, &tr3};
    for (int k = 0; k < 3; ++k) {
        engine::Object* man = men[k];
        if (!man) continue;
        auto* runner = man->GetComponent<MieBa>();
        if (runner) runner->simulated = true;
        // An old trail marks a restart, and only then does the runner go back to its parent's
        // origin; on the first run it starts where it was placed. The move comes before the new
        // trail is created.
        if (engine::Object* old = trails[k]->lock()) {
            engine::Object::Destroy(old);
            man->SetLocalPosition({});
        }
        engine::Object* trail = templates[k]->empty() ? nullptr : engine::Resources::Instantiate(*templates[k], man);
        if (!trail && !templates[k]->empty()) engine::Log::Error("MieBaJiGuan: no trail template " + *templates[k]);
        *trails[k] = trail;
        // A stopped runner needs a new direction, since Turn keeps zero at zero. Forgetting the
        // touches lets an area it still overlaps fire again on this run.
        if (runner) {
            runner->speed = {1, 0};
            runner->ForgetTouches();
        }
    }
}

// The first tap selects a button and puts the marker on it, the second exchanges the shown tiles
// and restarts the run. Tapping the same button twice ends the selection and restarts too. If the
// selected button has been destroyed, the next tap counts as a first one.
void MieBaJiGuan::BntClick(int index) {
    if (index < 0 || index >= static_cast<int>(btns.size())) return;
    engine::Object* b = btns[index].lock();
    if (!b) return;
    engine::Object* sel = selectBtn.lock();
    if (!sel) {
        selectBtn = b;
        if (auto* m = showItem.lock()) {
            m->SetLocalPosition(b->localPosition());
            m->SetActive(true);
        }
        return;
    }
    // Both indices are read before either button changes. If the selected one shows child 2 and
    // the other child 4, they end with 4 and 2. A button showing nothing counts as child 0.
    int a = std::max(0, minigame::FirstShownChild(sel));
    int c = std::max(0, minigame::FirstShownChild(b));
    for (int k = 0; k < sel->childCount(); ++k) sel->GetChild(k)->SetActive(k == c);
    for (int k = 0; k < b->childCount(); ++k) b->GetChild(k)->SetActive(k == a);
    if (auto* m = showItem.lock()) m->SetActive(false);
    selectBtn.reset();
    GOGO();
}

// Called on each arrival at a matching target, it passes only once d1, d2 and d3 are all active. A
// marker that is not set blocks completion as well.
void MieBaJiGuan::Check() {
    for (auto* d : {d1.lock(), d2.lock(), d3.lock()})
        if (!d || !d->activeSelf()) return;
    if (!GetCanOp()) return;
    engine::Object* trail = go1.lock();
    auto* line = trail ? trail->GetComponent<minigame::TrackTrail>() : nullptr;
    auto width = [](minigame::TrackTrail* l, float w) {
        if (l) l->startWidth = l->endWidth = w;
    };
    width(line, 0.05f);
    // Three 0.2 s steps between the width changes, then the completion. The steps
    // live on the trail: a restart that replaces it calls the pulse off.
    engine::Object* clock = trail ? trail : object();
    // The nested steps keep Refs, so a trail or board that is gone by then is skipped. The width
    // goes 0.05, 0.15, 0.05, 0.15, and onOpen follows about 0.6 s after the last arrival.
    engine::Ref<engine::Object> c(clock);
    engine::Ref<minigame::TrackTrail> lr(line);
    engine::Ref<MieBaJiGuan> self(this);
    minigame::DelayedCall(clock, 0.2f, [c, lr, width, self] {
        width(lr.lock(), 0.15f);
        minigame::DelayedCall(c.lock(), 0.2f, [c, lr, width, self] {
            width(lr.lock(), 0.05f);
            minigame::DelayedCall(c.lock(), 0.2f, [lr, width, self] {
                width(lr.lock(), 0.15f);
                if (auto* s = self.lock()) s->onOpen();
            });
        });
    });
}

// ------------------------------------------------------------------ g5_game_qiu

void g5_game_qiu::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("zuoTrRoot", zuoTrRoot);
    f.GetRefs("youTrRoot", youTrRoot);
}

engine::Object* g5_game_qiu::Anchor(int n) const {
    auto* p = posRoot.lock();
    return p ? p->FindChild(std::to_string(n)) : nullptr;
}

void g5_game_qiu::Start() {
    posRoot = object()->FindChild("pos");
    btn1 = object()->FindChild("btn/1");
    btn2 = object()->FindChild("btn/2");
    btn3 = object()->FindChild("btn/3");
    for (auto* b : {btn1.lock(), btn2.lock(), btn3.lock()})
        if (b) BindTap(b, [this](engine::Object* tr) { Click(tr); });
    Place();
    isInit = true;
}

void g5_game_qiu::OnEnable() {
    baseGuizi::OnEnable();
    // The anchors are looked up in Start, so an enable before it has nothing to place. Later
    // enables put the balls straight onto the anchors of their current list positions.
    if (isInit) Place();
}

// List position maps to anchor: index 3 of zuoTrRoot sits at anchor 4, index 0 of youTrRoot at
// anchor 7. Missing balls or anchors are skipped.
void g5_game_qiu::Place() {
    for (size_t i = 0; i < zuoTrRoot.size(); ++i)
        if (auto* b = zuoTrRoot[i].lock())
            if (auto* a = Anchor(static_cast<int>(i) + 1)) b->SetLocalPosition(a->localPosition());
    for (size_t i = 0; i < youTrRoot.size(); ++i)
        if (auto* b = youTrRoot[i].lock())
            if (auto* a = Anchor(static_cast<int>(i) + 7)) b->SetLocalPosition(a->localPosition());
}

void g5_game_qiu::Send(engine::Object* ball, int anchor) {
    engine::Object* a = Anchor(anchor);
    if (ball && a) engine::tween::MoveLocal(engine::Ref<engine::Object>(ball), a->localPosition(), 0.2f);
}

void g5_game_qiu::Click(engine::Object* tr) {
    if (isOver || !tr) return;
    if (tr == btn1.lock() && !zuoTrRoot.empty()) {
        // The first ball goes to the end and the others move down one anchor: A B C becomes B C A.
        // The list changes at once, while the tweens take 0.2 s.
        std::rotate(zuoTrRoot.begin(), zuoTrRoot.begin() + 1, zuoTrRoot.end());
        for (size_t i = 0; i < zuoTrRoot.size(); ++i) Send(zuoTrRoot[i].lock(), static_cast<int>(i) + 1);
    } else if (tr == btn3.lock() && !youTrRoot.empty()) {
        std::rotate(youTrRoot.begin(), youTrRoot.begin() + 1, youTrRoot.end());
        for (size_t i = 0; i < youTrRoot.size(); ++i) Send(youTrRoot[i].lock(), static_cast<int>(i) + 7);
    } else if (tr == btn2.lock() && zuoTrRoot.size() >= 4 && !youTrRoot.empty()) {
        // The two rings meet at anchors 4 and 7, so the left list needs at least four balls for
        // this exchange.
        std::swap(zuoTrRoot[3], youTrRoot[0]);
        Send(zuoTrRoot[3].lock(), 4);
        Send(youTrRoot[0].lock(), 7);
    }
    // This runs after each accepted tap, without waiting for the tweens. If GetCanOp refuses,
    // isOver stays false and a later tap can still finish the game.
    if (Home() && GetCanOp()) {
        onOpen();
        isOver = true;
    }
}

// Compares ball names with list positions, not places on screen: the left list must read "1", "2"
// and so on, the right one "7", "8" and so on. A missing ball counts as not home.
bool g5_game_qiu::Home() const {
    for (size_t i = 0; i < zuoTrRoot.size(); ++i) {
        auto* b = zuoTrRoot[i].lock();
        if (!b || b->name() != std::to_string(i + 1)) return false;
    }
    for (size_t i = 0; i < youTrRoot.size(); ++i) {
        auto* b = youTrRoot[i].lock();
        if (!b || b->name() != std::to_string(i + 7)) return false;
    }
    return true;
}
