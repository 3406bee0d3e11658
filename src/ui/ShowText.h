#pragma once
// Caption with the display name of the selected item.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ShowText : public engine::Component {
public:
    static inline engine::Ref<ShowText> instance;
    engine::Ref<engine::Object> itemNameShow;  // "item": caption template
    engine::Ref<engine::Object> root;          // "root": where the caption shows
    float showTime = 0;

    void Start() override;
    void showText(const std::string& name);
};
