/*
 * Runs seven tap-driven board puzzles. Most of them keep their state in the active flags of named
 * scene objects: a tap handler shows, hides or flips these, then reads them back to test for the
 * win. g1_btnClickGame instead keeps three numbers and redraws its lamps from them. Taps arrive
 * through BindTap, set up in Start, or as a relayed Click1 registered in Awake. Where isInit is
 * used, it keeps OnEnable from resetting a board whose objects Start has not found yet. A win goes
 * out through OtherCheck, TryComplete or onOpen, depending on the panel.
 */
#include "minigames/ToggleGrids.h"

#include <algorithm>
#include <utility>

#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

ENGINE_COMPONENT(change_color_9gge, "change_color_9gge");
ENGINE_COMPONENT(change_color_g5, "change_color_g5");
ENGINE_COMPONENT(SaoLei, "SaoLei");
ENGINE_COMPONENT(g1_, "g1_");
ENGINE_COMPONENT(g1_btnClickGame, "g1_btnClickGame");
ENGINE_COMPONENT(g1_jiedianxian, "g1_jiedianxian");
ENGINE_COMPONENT(g1_s11_clickGame, "g1_s11_clickGame");

using engine::Object;

namespace {

void Flip(Object* o) {
    if (o) o->SetActive(!o->activeSelf());
}

// A missing root counts as not shown, so a panel without its lamps cannot be solved, while a root
// with no children counts as fully shown. The child named except is ignored whatever its state.
bool AllChildrenShown(const Object* root, const std::string& except = {}) {
    if (!root) return false;
    for (Object* c : root->Children())
        if (c->name() != except && !c->activeSelf()) return false;
    return true;
}

// A bool list from content: true and false, or 1 and 0.
void ReadBools(engine::Fields& f, const char* key, std::vector<bool>& out) {
    const engine::Json* raw = f.Raw(key);
    // An absent key leaves out as it was and reports no error.
    if (!raw) return;
    if (!raw->is_array()) {
        f.Error(key, "expected a list of true and false");
        return;
    }
    // Values gather in v and move to out only once the whole list has been read, so one bad
    // element leaves the old list intact. Any non-zero integer counts as true; fractions and
    // strings are errors.
    std::vector<bool> v;
    for (const auto& e : *raw) {
        if (e.is_boolean()) v.push_back(e.get<bool>());
        else if (e.is_number_integer()) v.push_back(e.get<int>() != 0);
        else {
            f.Error(key, "expected a list of true and false");
            return;
        }
    }
    out = std::move(v);
}

}  // namespace

// ------------------------------------------------------------------ change_color_9gge

std::vector<int> change_color_9gge::Toggled(int n) {
    std::vector<int> out{n};
    // A tile outside the grid toggles nothing. The tests below keep the plus shape inside the
    // grid: tile 3 gives 3, 2 and 6, with no step right into tile 4, and tile 5 gives 5, 2, 4, 6
    // and 8.
    if (n < 1 || n > 9) return {};
    if (n >= 4) out.push_back(n - 3);
    if ((n - 1) % 3 != 0) out.push_back(n - 1);
    if (n % 3 != 0) out.push_back(n + 1);
    if (n <= 6) out.push_back(n + 3);
    return out;
}

void change_color_9gge::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, {}, [this](Object* tr) { Click1(tr); });
}

void change_color_9gge::Start() {
    LightRoot = object()->FindChild("dianLiangRoot");
    // The space at the end of the name is part of the lookup, so the scene object must carry it
    // too.
    extinctRoot = object()->FindChild("ximieRoot ");
    for (int i = 0; i < 9; ++i) {
        btn[i] = object()->FindChild("btnRoot/" + std::to_string(i + 1));
        if (btn[i]) BindTap(btn[i].get(), [this](Object* tr) { Click(tr); });
    }
    isInit = true;
}

void change_color_9gge::OnEnable() {
    baseGuizi::OnEnable();
    if (!isInit) return;
    if (LightRoot)
        for (Object* c : LightRoot->Children()) c->SetActive(false);
    if (extinctRoot)
        for (Object* c : extinctRoot->Children()) c->SetActive(true);
}

// The lit and the unlit picture of a lamp share its number and flip together. OnEnable puts them
// in opposite states, and flipping both keeps them opposite.
void change_color_9gge::Toggle(int lamp) {
    std::string n = std::to_string(lamp);
    if (LightRoot) Flip(LightRoot->FindChild(n));
    if (extinctRoot) Flip(extinctRoot->FindChild(n));
}

// Lamp 5, the centre, may be lit or dark; the other children of LightRoot decide the win.
bool change_color_9gge::IsSolved() const { return AllChildrenShown(LightRoot.lock(), "5"); }

void change_color_9gge::Click(Object* tr) {
    if (isPass || !tr) return;
    minigame::PlayClick();
    auto n = minigame::ParseDecimal(tr->name());
    if (!n) return;
    for (int lamp : Toggled(*n)) Toggle(lamp);
    if (IsSolved()) {
        OtherCheck();
        isPass = true;
    }
}

void change_color_9gge::Click1(Object*) { minigame::BackdropClose(object()); }

// ------------------------------------------------------------------ change_color_g5

void change_color_g5::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("Answerstr", Answerstr);
    f.Get("Answerstr1", Answerstr1);
}

void change_color_g5::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, [this](Object* go) { Click1(go); });
}

void change_color_g5::Start() {
    LightRoot = object()->FindChild("dianLiangRoot");
    // Each answer is a list of lamp names separated by commas; an empty string leaves its list
    // empty.
    if (!Answerstr.empty()) st = minigame::SplitComma(Answerstr);
    if (!Answerstr1.empty()) st1 = minigame::SplitComma(Answerstr1);
}

// Compares sets, so order does not matter: the first loop rejects a lit lamp outside the answer,
// the second an answer lamp that is dark or absent. With 1 and 3 as the answer, lamps 1, 3 and 4
// fail in the first loop and lamp 1 alone fails in the second.
bool change_color_g5::Matches(const std::vector<std::string>& answer) const {
    Object* root = LightRoot.lock();
    if (!root) return false;
    for (Object* c : root->Children())
        if (c->activeSelf() && std::find(answer.begin(), answer.end(), c->name()) == answer.end()) return false;
    for (const auto& n : answer) {
        Object* lamp = root->FindChild(n);
        if (n.empty() || !lamp || !lamp->activeSelf()) return false;
    }
    return true;
}

void change_color_g5::Click1(Object* lamp) {
    if (isPass || !lamp) return;
    minigame::PlayClick();
    if (LightRoot) Flip(LightRoot->FindChild(lamp->name()));
    // An unset second answer leaves st1 empty, and an empty list matches a board with every lamp
    // off, hence the test of Answerstr1 first.
    bool ok = Matches(st) || (!Answerstr1.empty() && Matches(st1));
    // When GetCanOp() refuses, isPass stays false, so a later tap that lands on an answer is
    // tested again.
    if (ok && GetCanOp()) {
        engine::Log::Info("11111");
        OtherCheck();
        isPass = true;
    }
}

// ------------------------------------------------------------------ SaoLei

void SaoLei::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btns", btns);
    ReadBools(f, "ans", ans);
    ReadBools(f, "ans2", ans2);
    ReadBools(f, "ans3", ans3);
    f.GetRefs("rightBtn", rightBtn);
    ReadBools(f, "start", start);
    // Needs btns to be read already, since the grid size comes from it. A pattern missing from the
    // content has 0 cells and is reported like one of the wrong length.
    for (auto [key, pattern] : {std::pair{"ans", &ans}, std::pair{"ans2", &ans2}, std::pair{"ans3", &ans3}})
        if (pattern->size() != btns.size())
            f.Error(key, "has " + std::to_string(pattern->size()) + " cells for " + std::to_string(btns.size()) +
                             " buttons: it can never match");
}

// The mark is the second child of a cell. The result is null for a cell past the end, a lost
// reference or a cell with fewer than two children; cell must not be negative.
Object* SaoLei::Mark(int cell) const {
    Object* c = cell < static_cast<int>(btns.size()) ? btns[cell].lock() : nullptr;
    return c && c->childCount() > 1 ? c->GetChild(1) : nullptr;
}

void SaoLei::OnEnable() {
    baseGuizi::OnEnable();
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) pieces::SetActive(Mark(i), false);
    // Indexes count from 0, so the fourth, ninth and tenth cells start marked. This has to follow
    // the clearing loop, which would wipe them.
    for (int i : {3, 8, 9}) pieces::SetActive(Mark(i), true);
}

void SaoLei::Start() {
    for (auto& r : btns)
        if (Object* c = r.lock()) BindTap(c, [this](Object* tr) { Click(tr); });
}

bool SaoLei::Matches(const std::vector<bool>& pattern) const {
    // A pattern of another length than the grid is a content slip: it matches nothing.
    if (pattern.size() != btns.size()) return false;
    for (size_t i = 0; i < btns.size(); ++i)
        if (pieces::Shown(Mark(static_cast<int>(i))) != pattern[i]) return false;
    return true;
}

void SaoLei::Click(Object* tr) {
    if (!tr) return;
    // Membership in rightBtn goes no further than the log line; the marks alone decide the win.
    bool right = std::any_of(rightBtn.begin(), rightBtn.end(), [tr](const auto& r) { return r.lock() == tr; });
    engine::Log::Info(tr->name() + (right ? " True" : " False"));
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i].lock() == tr) {
            Flip(Mark(i));
            break;
        }
    if (Matches(ans) || Matches(ans2) || Matches(ans3)) {
        minigame::TryComplete(*this);
        engine::Log::Info("success");
    }
}

// ------------------------------------------------------------------ g1_

void g1_::Start() {
    for (int i = 0; i < 5; ++i) {
        btn[i] = object()->FindChild("btn" + std::to_string(i + 1));
        if (btn[i]) BindTap(btn[i].get(), [this](Object* tr) { Click(tr); });
    }
    root = object()->FindChild("root");
    reStartBtn = object()->FindChild("reStartBtn");
    // The restart button shares Click with the switches and is told apart there by identity.
    if (reStartBtn) BindTap(reStartBtn.get(), [this](Object* tr) { Click(tr); });
}

void g1_::Lamp(int n, bool on) {
    if (root) pieces::SetActive(root->FindChild(std::to_string(n)), on);
}

void g1_::Click(Object* tr) {
    if (!tr) return;
    minigame::PlayClick();
    if (tr == reStartBtn.lock()) {
        for (int n = 1; n <= 5; ++n) Lamp(n, false);
        return;
    }
    struct Effect {
        std::vector<int> on, off;
    };
    // Entry i belongs to btn[i]. Lamps are set, not flipped, so pressing the same switch twice
    // running changes nothing more, and order matters. From dark, switches 3, 4, 2, 1 light lamps
    // 3 5, then 3 4 5, then 2 3 4 5, then all five.
    static const Effect effects[5] = {
        {{1}, {}}, {{2, 3}, {1}}, {{5, 3}, {4}}, {{4}, {2}}, {{2, 5}, {3}},
    };
    for (int i = 0; i < 5; ++i) {
        if (btn[i].lock() != tr) continue;
        for (int n : effects[i].on) Lamp(n, true);
        for (int n : effects[i].off) Lamp(n, false);
        break;
    }
    if (AllChildrenShown(root.lock())) minigame::TryComplete(*this);
}

// ------------------------------------------------------------------ g1_btnClickGame

void g1_btnClickGame::Start() {
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        btn[i] = object()->FindChild("btn" + n);
        root[i] = object()->FindChild("root" + n);
        if (btn[i]) BindTap(btn[i].get(), [this](Object* tr) { Click(tr); });
    }
    reStartBtn = object()->FindChild("reStart");
    if (reStartBtn) BindTap(reStartBtn.get(), [this](Object* tr) { Click(tr); });
    Restart();
    isInit = true;
}

void g1_btnClickGame::OnEnable() {
    baseGuizi::OnEnable();
    // On an enable before Start there are no roots to draw on; Start calls Restart itself.
    if (isInit) Restart();
}

void g1_btnClickGame::Restart() {
    start1 = 2;
    start2 = 5;
    start3 = 4;
    Show();
}

void g1_btnClickGame::Show() {
    pieces::ShowFirst(root[0].lock(), start1);
    pieces::ShowFirst(root[1].lock(), start2);
    pieces::ShowFirst(root[2].lock(), start3);
}

// From 2 5 4, buttons 1, 2, 1, 2, 3 lead through 5 3 4, 3 3 3, 6 1 3 and 4 1 2 to the target 4 2
// 4.
void g1_btnClickGame::Click(Object* tr) {
    if (!tr) return;
    minigame::PlayClick();
    // One step at a time, each only while the counter stays within 0 to 6.
    auto move = [](int& c, int by) {
        // A move that meets a limit loses its remainder: 5 moved by 3 ends at 6. The order of
        // presses can therefore change the result.
        for (; by > 0 && c < 6; --by) ++c;
        for (; by < 0 && c > 0; ++by) --c;
    };
    if (tr == btn[0].lock()) {
        move(start1, 3);
        move(start2, -2);
    } else if (tr == btn[1].lock()) {
        move(start1, -2);
        move(start3, -1);
    } else if (tr == btn[2].lock()) {
        move(start2, 1);
        move(start3, 2);
    } else if (tr == reStartBtn.lock()) {
        // Restart goes on to Show and the win test below, which it cannot pass, as 2 5 4 is not
        // the target.
        start1 = 2;
        start2 = 5;
        start3 = 4;
    }
    Show();
    if (start1 == 4 && start2 == 2 && start3 == 4) minigame::TryComplete(*this);
}

// ------------------------------------------------------------------ g1_jiedianxian

void g1_jiedianxian::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, [this](Object* go) { Click1(go); });
}

void g1_jiedianxian::Start() {
    btnRoot = object()->FindChild("btn");
    btn2Root = object()->FindChild("btn2");
    seleRoot = object()->FindChild("sele");
    linkRoot = object()->FindChild("link");
    linkBool = object()->FindChild("linkBool");
    reStart = object()->FindChild("reStart");
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        seleTr[i] = object()->FindChild("btn/" + n);
        btnTr[i] = object()->FindChild("btn2/" + n);
    }
    if (reStart) BindTap(reStart.get(), [this](Object*) { ReStart(); });
}

void g1_jiedianxian::ClearSelection() {
    // The highlight is found by the selected terminal's name, so it must be hidden before the
    // reference is dropped.
    if (cur_seleTr && seleRoot) pieces::SetActive(seleRoot->FindChild(cur_seleTr->name()), false);
    cur_seleTr.reset();
}

// Wiring takes two taps: one under "btn" selects a terminal, the next under "btn2" joins it. A
// "btn2" tap with nothing selected does nothing beyond the click sound.
void g1_jiedianxian::Click1(Object* terminal) {
    if (Over || !terminal || !terminal->parent()) return;
    minigame::PlayClick();
    const std::string& side = terminal->parent()->name();
    if (side == "btn") {
        if (cur_seleTr && cur_seleTr.get() != terminal) ClearSelection();
        if (seleRoot) pieces::SetActive(seleRoot->FindChild(terminal->name()), true);
        cur_seleTr = terminal;
        return;
    }
    if (side != "btn2" || !cur_seleTr) return;
    Object* marker = linkBool ? linkBool->FindChild(terminal->name()) : nullptr;
    // A shown marker means this terminal already has a wire, so the tap only drops the selection.
    // The "btn" side has no such test, so one terminal there can gain several wires.
    if (pieces::Shown(marker)) {
        ClearSelection();
        return;
    }
    // Selecting 1 and then tapping 2 shows link/1/2. The name comes from cur_seleTr, so the
    // selection is cleared only afterwards.
    if (linkRoot)
        if (Object* group = linkRoot->FindChild(cur_seleTr->name()))
            pieces::SetActive(group->FindChild(terminal->name()), true);
    pieces::SetActive(marker, true);
    ClearSelection();
    // Over is set only when TryComplete succeeds; otherwise the board goes on taking taps.
    if (IsSolved() && minigame::TryComplete(*this)) Over = true;
}

bool g1_jiedianxian::IsSolved() const {
    static const char* wanted[4] = {"2", "3", "1", "4"};
    Object* links = linkRoot.lock();
    if (!links || links->childCount() < 4) return false;
    // Groups are matched by their order under linkRoot, not by name, so that order matters in the
    // scene. A group passes with its wanted wire shown and no other: the first needs "2", and
    // showing "2" and "3" together fails.
    for (int g = 0; g < 4; ++g) {
        bool right = false;
        for (Object* w : links->GetChild(g)->Children()) {
            if (!w->activeSelf()) continue;
            if (w->name() != wanted[g]) return false;
            right = true;
        }
        if (!right) return false;
    }
    return true;
}

void g1_jiedianxian::ReStart() {
    ClearSelection();
    if (linkRoot)
        for (Object* group : linkRoot->Children())
            for (Object* w : group->Children()) w->SetActive(false);
    // Markers must go with the wires: one left shown would make Click1 refuse its terminal.
    if (linkBool)
        for (Object* m : linkBool->Children()) m->SetActive(false);
}

// ------------------------------------------------------------------ g1_s11_clickGame

std::array<int, 3> g1_s11_clickGame::Toggled(int n) {
    // One subtraction is enough for n up to 5, as n + 3 reaches at most 8. Button 4 gives 4, then
    // 6 wrapped to 1 and 7 wrapped to 2.
    auto wrap = [](int k) { return k > 5 ? k - 5 : k; };
    return {n, wrap(n + 2), wrap(n + 3)};
}

void g1_s11_clickGame::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("btnRoot", btnRoot);
    f.GetRef("lightRoot", lightRoot);
    f.GetRef("anRoot", anRoot);
}

void g1_s11_clickGame::Start() {
    if (!btnRoot) return;
    for (Object* b : btnRoot->Children()) BindTap(b, [this](Object* tr) { Click(tr); });
}

void g1_s11_clickGame::Click(Object* tr) {
    if (!tr) return;
    minigame::PlayClick();
    auto n = minigame::ParseDecimal(tr->name());
    if (!n || *n < 1 || *n > 5) return;
    for (int lamp : Toggled(*n)) {
        std::string name = std::to_string(lamp);
        if (lightRoot) Flip(lightRoot->FindChild(name));
        if (anRoot) Flip(anRoot->FindChild(name));
    }
    // Both groups flip with each tap, but the win is read from lightRoot alone.
    if (AllChildrenShown(lightRoot.lock())) onOpen();
}
