/*
 * Wires the four buttons of the agreement panel to their actions and settles which two pages it
 * opens. Addresses come from the service settings first, then from the component's own fields, and
 * Start fills in whichever is still empty. Agreeing is the only choice that is stored.
 */
#include "services/Agreement.h"

#include "core/PrefKeys.h"
#include "platform/engine/App.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Selectable.h"
#include "services/ServiceSettings.h"

ENGINE_COMPONENT(Agreement, "Agreement");

void Agreement::Read(engine::Fields& f) {
    const auto& s = services::ServiceSettings::Get();
    url_xieyi = s.agreementUrl;
    url_yinsi = s.privacyUrl;
    f.Get("url_xieyi", url_xieyi);
    f.Get("url_yinsi", url_yinsi);
    f.GetRef("agree_btn", agree_btn);
    f.GetRef("agree_not_btn", agree_not_btn);
    f.GetRef("xieYi_btn", xieYi_btn);
    f.GetRef("yinSi_btn", yinSi_btn);
}

void Agreement::Start() {
    // Covers a field that was read as empty and a component that never went through Read.
    if (url_xieyi.empty()) url_xieyi = services::ServiceSettings::Get().agreementUrl;
    if (url_yinsi.empty()) url_yinsi = services::ServiceSettings::Get().privacyUrl;
    auto bind = [this](engine::Ref<engine::Object>& ref, void (Agreement::*fn)()) {
        engine::Object* o = ref.lock();
        // A missing object or one without a Button is skipped, so the remaining buttons still get
        // their handlers. Owned ties each listener to this component.
        ui::Button* b = o ? o->GetComponent<ui::Button>() : nullptr;
        if (!b) return;
        b->onClick().AddListener(engine::Owned(this, [this, fn] { (this->*fn)(); }));
    };
    bind(agree_btn, &Agreement::OnClickAgreeBtn);
    bind(agree_not_btn, &Agreement::OnClickAgreeNotBtn);
    bind(xieYi_btn, &Agreement::OnClickXieYiBtn);
    bind(yinSi_btn, &Agreement::OnClickYinSiBtn);
}

void Agreement::OnClickAgreeBtn() {
    object()->SetActive(false);
    engine::Prefs::SetInt(PrefKeys::isAgreement, 1);
}

void Agreement::OnClickAgreeNotBtn() { engine::App::Quit(); }

void Agreement::OnClickXieYiBtn() {
    if (url_xieyi.empty()) engine::Log::Error("用户协议的链接没有设置");
    else engine::App::OpenURL(url_xieyi);
}

void Agreement::OnClickYinSiBtn() {
    if (url_yinsi.empty()) engine::Log::Error("隐私政策的链接没有设置");
    else engine::App::OpenURL(url_yinsi);
}
