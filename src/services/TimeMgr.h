#pragma once
// Two cooldown gates placed in a scene: one opens at most once per 180 s, the
// other at most once per 600 s. Both start open.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class TimeMgr : public engine::Component {
public:
    static inline engine::Ref<TimeMgr> instance;
    static TimeMgr* Instance() { return instance.get(); }

    static constexpr float kTimeOverSeconds = 180.f;
    static constexpr float kAdStateSeconds = 600.f;

    bool isTimeOver = true;
    bool isCanShow = true;

    void Awake() override;
    void Start() override;

    // True at most once per 180 s.
    bool IsTimeOver();
    // True at most once per 600 s.
    bool GetAdState();
    // Whether the 600-s gate is open now; changes nothing.
    bool GetAdState_Test() const { return isCanShow; }
};
