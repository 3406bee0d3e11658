#pragma once
// First-launch agreement panel: agree hides it (and notes the agreement), disagree
// quits, two buttons open the user agreement and the privacy policy.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Agreement : public engine::Component {
public:
    engine::Ref<engine::Object> agree_btn, agree_not_btn, xieYi_btn, yinSi_btn;
    // Default: the pages named in the service settings.
    std::string url_xieyi;
    std::string url_yinsi;

    void Read(engine::Fields& f) override;
    void Start() override;

    void OnClickAgreeBtn();
    void OnClickAgreeNotBtn();
    void OnClickXieYiBtn();
    void OnClickYinSiBtn();
};
