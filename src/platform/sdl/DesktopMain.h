#pragma once
// The desktop window: 1280x720 reference resolution scaled to the window with
// letterboxing, the mouse as the primary pointer, frames at the target rate.
namespace engine {
class Engine;
}

namespace engine::sdl {

// Opens the sound device (the game runs silent without one). Call before the
// Engine is made so that every source starts on the real device; RunDesktop
// calls it when it was not called.
void InitDesktopAudio();

// Runs the window until it is closed or the app quits; returns the exit code.
int RunDesktop(Engine& engine);

}  // namespace engine::sdl
