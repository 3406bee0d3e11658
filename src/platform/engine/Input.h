#pragma once
// Pointer and axes. Screen points are in reference pixels (1280x720), origin at
// the lower left, as the UI works in. Backends push events; the UI's event system
// routes each frame's events; components may poll the primary pointer.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class PointerEventType { Down, Move, Up };

struct PointerEvent {
    PointerEventType type;
    Vec2 position;
};

class Input {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    static void Push(const PointerEvent& e);
    // Events of the frame being run, in order.
    static const std::vector<PointerEvent>& FrameEvents();

    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static float GetAxis(const std::string& axis);
    static void SetAxis(const std::string& axis, float v);

    static void BeginFrame();  // engine use: moves queued events into the frame
    static void Reset();

    // Screen point <-> world point (world is reference pixels centred on the screen).
    static Vec2 ScreenToWorld(Vec2 screen) { return {screen.x - kReferenceWidth / 2, screen.y - kReferenceHeight / 2}; }
    static Vec2 WorldToScreen(Vec2 world) { return {world.x + kReferenceWidth / 2, world.y + kReferenceHeight / 2}; }
};

}  // namespace engine
