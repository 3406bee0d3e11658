#pragma once
// The title screen of the scene "home": the first screen of every run and the
// one that makes the state store. Start runs the platform login, then the office.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

class homePanel : public engine::Component {
public:
    static inline engine::Ref<homePanel> instance;

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> start_btn, MoreGame_btn, dianZan_btn, removeAd_btn;
    engine::Ref<engine::Object> voice_btn, about_btn, reData_btn, feaceBook_btn, wb_btn, shareBtn;
    engine::Ref<ui::Text> goldText;

    void show();
    void hied();
    void upDataGold();
    void Click(engine::Object* go);
    // The more-games list is ready.
    void callbc(bool isOk);
    // Refills the inventory bar with the older store's kept items of every chapter.
    void initInventory();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
