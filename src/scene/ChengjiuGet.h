#pragma once
// Scene operation that awards achievement slot n ("cj" + n) with a banner and
// completes when the banner hides.
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "scene/baseGuizi.h"

class ChengjiuGet : public baseGuizi {
public:
    engine::Ref<engine::Object> click, top, down;
    engine::Ref<ui::Text> info;
    float time = 5;
    int chengjiuId = 0;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Click(engine::Object* go);
    void HidePanel();

private:
    bool shown_ = false;
    int hideRoutine_ = 0;
};
