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

// Window pixel (top-left origin) to a reference screen point (lower-left
// origin), given the window size; letterbox bars map outside 0..1280 x 0..720.
struct Letterbox {
    float scale = 1, offsetX = 0, offsetY = 0;
};
Letterbox FitReference(int windowW, int windowH);
void WindowToReference(const Letterbox& box, float wx, float wy, float& rx, float& ry);

}  // namespace engine::sdl
