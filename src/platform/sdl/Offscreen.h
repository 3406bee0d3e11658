#pragma once
// Frames drawn without a window (SDL's software renderer on a 1280x720 surface),
// with the same drawing code as the desktop window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

// Draws the current scene and writes it as a PNG file. False (logged) on failure.
bool SaveFrame(const std::string& pngPath);

class Offscreen {
public:
    Offscreen();
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    bool ok() const;
    void Draw(const DrawList& items);
    // Redraws only where items differ from `before`, the list drawn last.
    bool DrawChanges(const DrawList& items, const DrawList& before);
    bool SavePng(const std::string& pngPath) const;
    // RGBA of one pixel (x right, y down from the top-left), for tests.
    uint32_t PixelAt(int x, int y) const;
    size_t cachedTexts() const;
    // Draw through SDL's renderer only, never straight into the pixels (tests
    // compare both ways).
    void SetDirectDrawing(bool on);

    struct Impl;

private:
    Impl* impl_;
};

}  // namespace engine::sdl
