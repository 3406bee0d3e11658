/*
 * Shows a banner once per saved slot and finishes the scene operation through onOpen. OnEnable
 * either finishes at once or slides the banner in and starts a delay; a tap, a "HidePanel" message
 * or that delay leads to HidePanel, which slides it out and then calls onOpen.
 */
#include "scene/ChengjiuGet.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(ChengjiuGet, "ChengjiuGet");

namespace tw = engine::tween;
using engine::Object;

void ChengjiuGet::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("click", click);
    f.GetRef("top", top);
    f.GetRef("down", down);
    f.GetComponentRef("info", info);
    f.Get("time", time);
    f.Get("chengjiuId", chengjiuId);
}

void ChengjiuGet::Awake() {
    baseGuizi::Awake();
    OnMessage("HidePanel", [this] { HidePanel(); });
    if (Object* c = click.lock()) BindTap(c, [this](Object* go) { Click(go); });
}

void ChengjiuGet::OnEnable() {
    baseGuizi::OnEnable();
    const std::string key = "cj" + std::to_string(chengjiuId);
    int flag = engine::Prefs::GetInt(key, 0);
    // A slot already marked 1 or 2 skips the banner but still calls onOpen, so the operation
    // completes.
    if (flag == 1 || flag == 2) {
        onOpen();
        return;
    }
    // Saved before the banner appears, so an interrupted banner is not shown again.
    engine::Prefs::SetInt(key, 1);
    ui::Text* t = info.lock();
    dialogCommon::EnsureTables();
    // Entry 599 is the same for all slots; slot 3 adds entry 603.
    if (t) t->SetText(otherInfo::getInfo(599) + "  " + otherInfo::getInfo(600 + chengjiuId));
    if (top) tw::MoveLocalY(top, 275.f, 0.5f);
    if (down) tw::MoveLocalY(down, -260.f, 0.5f);
    if (t && t->object()->parent()) tw::ScaleTo(engine::Ref<Object>(t->object()->parent()), 1.2f, 0.5f);
    shown_ = true;
    hideRoutine_ = After(time, [this] { HidePanel(); });
}

void ChengjiuGet::Click(Object*) { HidePanel(); }

void ChengjiuGet::HidePanel() {
    // One hiding and one completion per banner, whether the tap or the delay comes first.
    if (!shown_) return;
    shown_ = false;
    // A tap can come before the delay ends, so the pending call is cancelled.
    if (hideRoutine_) StopRoutine(hideRoutine_);
    hideRoutine_ = 0;
    if (top) tw::MoveLocalY(top, 400.f, 0.5f);
    if (down) tw::MoveLocalY(down, -400.f, 0.5f);
    ui::Text* t = info.lock();
    // The closing runs half a second later, when the object may be gone; self is tested before
    // this is used.
    engine::Ref<Object> self(object());
    auto done = [this, self] {
        if (self) onOpen();
    };
    // Without a parent to scale, a plain wait of the same length still leads to onOpen.
    if (t && t->object()->parent())
        tw::ScaleTo(engine::Ref<Object>(t->object()->parent()), 0.f, 0.5f)->OnComplete(done);
    else
        After(0.5f, done);
}
