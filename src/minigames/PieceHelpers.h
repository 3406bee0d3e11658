#pragma once
// Small pieces shared by the lamp, turn, balance and liquid games: the click
// sound, message arguments from button bindings, the inventory selection, and
// showing a root's first children.
#include <any>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace pieces {

void ClickSound();
// The name of the selected inventory item, "" when none.
std::string SelectedItem();
// A number or a decimal text bound as a button's argument; none otherwise.
std::optional<int> IntArg(const std::any& a);
std::optional<bool> BoolArg(const std::any& a);
// Hides every child of root, then shows its first count children.
void ShowFirst(engine::Object* root, int count);
void SetActive(engine::Object* o, bool active);
bool Shown(const engine::Object* o);
// Turns o to local z over seconds (the shorter way); at once when seconds is 0.
void TurnLocal(engine::Object* o, float deg, float seconds);

// The argument of a "Click1" relay, by kind; null for the other kind.
engine::Object* SceneObjectArg(const std::any& a);
engine::Object* TransformArg(const std::any& a);
// The panel root shrinks and fades out, then is hidden.
void BackdropClose(engine::Component* game);

}  // namespace pieces
