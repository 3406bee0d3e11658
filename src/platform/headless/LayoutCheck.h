#pragma once
// Looks at what the current frame shows and lists what a player would trip over:
// - a tappable object (click or down handler, raycast target, interactable) whose
//   centre is taken by another object that takes taps or drags, unless a
//   full-screen blocker of a panel above lies between them;
// - a text that does not fit its rect at its size (cut or overflowing);
// - a visible object that lies partly outside the reference screen, or partly
//   outside a mask it shows through when no scroll view can bring the rest in
//   (wholly outside is hidden on purpose). An object at least as wide (tall) as
//   the screen or mask, or on a background wider (taller) than the screen, may
//   stick out along that axis; so may an object on its way (it or a parent is
//   tweened).
// Each problem is one line naming the objects by path.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> CheckLayout();

}  // namespace engine
