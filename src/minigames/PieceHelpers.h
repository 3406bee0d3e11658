#pragma once
// Small pieces shared by the lamp, turn, balance and liquid games: message
// arguments from button bindings, the inventory selection, and
// showing a root's first children.
#include <any>
#include <optional>
#include <string>

#include "platform/engine/Object.h"

namespace pieces {

// The name of the selected inventory item, "" when none.
std::string SelectedItem();
// A whole number (1, 1.0, "1", " 1", "1.0") bound as a button's argument; none
// otherwise.
std::optional<int> IntArg(const std::any& a);
std::optional<bool> BoolArg(const std::any& a);
// Hides every child of root, then shows its first count children.
void ShowFirst(engine::Object* root, int count);
void SetActive(engine::Object* o, bool active);
bool Shown(const engine::Object* o);
// Turns o to local z over seconds (the shorter way); at once when seconds is 0.
void TurnLocal(engine::Object* o, float deg, float seconds);

}  // namespace pieces
