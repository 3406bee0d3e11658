#pragma once
// The older chapter panel: seven chapter buttons, clear-data buttons and the
// gold count. Clear-data 1 to 3 open the full progress reset; 4 to 6 cost 20
// gold and clear that chapter in the older state store.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LevelPanel : public engine::Component {
public:
    static inline engine::Ref<LevelPanel> instance;
    static constexpr int kClearCost = 20;

    engine::Ref<engine::Object> root, return_btn, tishi, goldText;
    engine::Ref<engine::Object> levelBtn[7];
    engine::Ref<engine::Object> clearBtn[6];
    int reDataLevel = 0;

    void Click(engine::Object* go);
    void Click1(engine::Object* tr);
    void updataGold();
    void destory();
    void showReturn();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool closing_ = false;
};
