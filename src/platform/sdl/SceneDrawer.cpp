#include "platform/sdl/SceneDrawer.h"

#include "platform/engine/Engine.h"

namespace engine::sdl {

DrawList BuildDrawList() {
    DrawList out;
    return out;
}

void InstallTextMeasurer() {}

}  // namespace engine::sdl
