#pragma once
// The store: the player's gold and hint points, the exchange of gold for hint
// points at three fixed rates, and the way to the watch-video offer.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

class storePanel : public engine::Component {
public:
    // The open store (the last one created).
    static inline engine::Ref<storePanel> instances;

    engine::Ref<ui::Text> myGold, myTips;
    engine::Ref<engine::Object> freeTip, close_btn1;

    // Gold for n hint points: 30 for 6, 60 for 13, 120 for 30, else 0.
    static int GoldCost(int tips);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    // Bound in the template to the three exchange buttons (6, 13 and 30).
    void changeGoldToTip(int tips);
    void onClick(engine::Object* btn);
    void changeGold();
    void changeTips();

private:
    int goldToken_ = 0, tipToken_ = 0;
    bool closing_ = false;
};
