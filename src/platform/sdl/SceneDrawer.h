#pragma once
// Walks the active scene and the kept-across-scenes roots and lists what the
// frame draws: sprite renderers by sorting layer and order, then canvases by
// sort order, each canvas in tree order (a later sibling on top).
#include "platform/sdl/DrawList.h"

namespace engine::sdl {

DrawList BuildDrawList();

// Lets the UI measure texts with the real font (content sizing, preferred heights).
void InstallTextMeasurer();

}  // namespace engine::sdl
