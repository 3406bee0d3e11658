#include "services/TimeMgr.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

ENGINE_COMPONENT(TimeMgr, "TimeMgr");

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { TimeMgr::instance.reset(); });
    return true;
}();
}  // namespace

void TimeMgr::Awake() { instance = this; }

void TimeMgr::Start() {
    // Kept from the first frame: only root objects can be kept across scenes.
    if (!object()->parent()) engine::Object::KeepAcrossScenes(object());
}

bool TimeMgr::IsTimeOver() {
    if (!isTimeOver) return false;
    isTimeOver = false;
    After(kTimeOverSeconds, [this] { isTimeOver = true; });
    return true;
}

bool TimeMgr::GetAdState() {
    if (!isCanShow) return false;
    // Closed at once, so a second call in the same frame already finds it shut.
    isCanShow = false;
    After(kAdStateSeconds, [this] { isCanShow = true; });
    return true;
}
