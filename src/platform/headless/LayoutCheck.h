#pragma once
// Looks at what the current frame shows and lists what a player would trip over:
// - a tappable object (click or down handler, raycast target, interactable) whose
//   centre is taken by another tappable object, unless that one covers the whole
//   screen (the blocker of a panel above);
// - a text that does not fit its rect at its size (cut or overflowing);
// - a visible object that lies partly outside the reference screen, or outside a
//   mask it is meant to show through (one without a scroll view that could bring
//   it in). An object at least as wide (tall) as the screen or mask may stick out
//   along that axis: it is a background.
// Each problem is one line naming the objects by path.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> CheckLayout();

}  // namespace engine
