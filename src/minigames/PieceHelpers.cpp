/*
 * Reads loosely typed button arguments and makes null-tolerant changes to objects, so the puzzles
 * needn't repeat such checks. IntArg and BoolArg give none for values they can't take, and the
 * caller decides what that means.
 */
#include "minigames/PieceHelpers.h"

#include <charconv>
#include <cmath>

#include "minigames/miniGameFrame.h"
#include "platform/tween/ObjectTweens.h"
#include "scene/GuiziLinks.h"

namespace pieces {

std::string SelectedItem() {
    auto& l = GuiziLinks::get();
    engine::Object* s = l.seleOBJ ? l.seleOBJ() : nullptr;
    return s ? s->name() : std::string();
}

std::optional<int> IntArg(const std::any& a) {
    auto whole = [](double v) -> std::optional<int> {
        // The 2e9 bound stays inside int's range, so the cast is defined; 1.5, NaN and infinity
        // give none.
        if (!std::isfinite(v) || std::floor(v) != v || std::fabs(v) > 2e9) return std::nullopt;
        return static_cast<int>(v);
    };
    if (auto* i = std::any_cast<int>(&a)) return *i;
    if (auto* f = std::any_cast<float>(&a)) return whole(*f);
    if (auto* d = std::any_cast<double>(&a)) return whole(*d);
    if (auto* s = std::any_cast<std::string>(&a)) {
        if (auto v = minigame::ParseDecimal(*s)) return v;
        // "1.0": a whole number written with a fraction
        double v = 0;
        // Reached when ParseDecimal refuses the text: "2.0" then passes through whole as 2, while
        // "2.5" and "2x" give none.
        auto r = std::from_chars(s->data(), s->data() + s->size(), v);
        if (!s->empty() && r.ec == std::errc() && r.ptr == s->data() + s->size()) return whole(v);
    }
    return std::nullopt;
}

std::optional<bool> BoolArg(const std::any& a) {
    if (auto* b = std::any_cast<bool>(&a)) return *b;
    // Numbers count only as int here: the text "1" gives none.
    if (auto* i = std::any_cast<int>(&a)) return *i != 0;
    if (auto* s = std::any_cast<std::string>(&a)) {
        if (*s == "true") return true;
        if (*s == "false") return false;
    }
    return std::nullopt;
}

void ShowFirst(engine::Object* root, int count) {
    if (!root) return;
    auto kids = root->Children();
    // A count of 0 or less hides all children, one past the end shows them all.
    for (int i = 0; i < static_cast<int>(kids.size()); ++i) kids[i]->SetActive(i < count);
}

void SetActive(engine::Object* o, bool active) {
    if (o && !o->destroying()) o->SetActive(active);
}

bool Shown(const engine::Object* o) { return o && o->activeSelf(); }

void TurnLocal(engine::Object* o, float deg, float seconds) {
    if (!o) return;
    if (seconds <= 0) {
        o->SetLocalRotation(deg);
        return;
    }
    engine::tween::RotateLocal(engine::Ref<engine::Object>(o), deg, seconds);
}

}  // namespace pieces
