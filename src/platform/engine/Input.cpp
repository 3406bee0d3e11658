/*
 * Keeps one process-wide input state that turns queued pointer events into per-frame button flags
 * and a position. Push only queues; nothing polled changes until BeginFrame takes the queue over,
 * so events pushed during a frame wait for the next one. Axes bypass the queue and change at once.
 */
#include "platform/engine/Input.h"

namespace engine {

namespace {
struct InputState {
    std::vector<PointerEvent> pending, frame;
    bool held = false, down = false, up = false;
    Vec2 position;
    std::map<std::string, float> axes;
};
InputState& st() {
    static InputState s;
    return s;
}
}  // namespace

void Input::Push(const PointerEvent& e) { st().pending.push_back(e); }
const std::vector<PointerEvent>& Input::FrameEvents() { return st().frame; }

void Input::BeginFrame() {
    auto& s = st();
    s.frame = std::move(s.pending);
    s.pending.clear();
    // The edge flags last one frame, while held and position carry over. A press and release in
    // one frame leaves down and up true, held false.
    s.down = s.up = false;
    for (auto& e : s.frame) {
        s.position = e.position;
        if (e.type == PointerEventType::Down) {
            s.down = true;
            s.held = true;
        } else if (e.type == PointerEventType::Up) {
            s.up = true;
            s.held = false;
        }
    }
}

void Input::Reset() { st() = InputState{}; }

bool Input::GetMouseButton(int button) { return button == 0 && st().held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && st().down; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && st().up; }
Vec2 Input::mousePosition() { return st().position; }
float Input::GetAxis(const std::string& axis) {
    auto it = st().axes.find(axis);
    return it == st().axes.end() ? 0.f : it->second;
}
void Input::SetAxis(const std::string& axis, float v) { st().axes[axis] = v; }

}  // namespace engine
