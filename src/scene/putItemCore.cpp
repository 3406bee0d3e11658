#include "scene/putItemCore.h"

#include <algorithm>
#include <any>

#include "core/timerManager.h"
#include "scene/GuiziLinks.h"
#include "scene/guiziAnim.h"

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

// Timer callbacks outlive panels: run fn only while the op still exists.
Timer::TimerCallback Guarded(baseGuizi* op, std::function<void(baseGuizi*)> fn) {
    engine::Ref<baseGuizi> ref(op);
    return [ref, fn = std::move(fn)](int, const std::any&) {
        if (baseGuizi* o = ref.lock(); o && o->object() && !o->object()->destroying()) fn(o);
    };
}
}  // namespace

engine::Object* putItemCore::Selected() { return L().seleOBJ(); }

std::string putItemCore::SelectedName() {
    engine::Object* s = Selected();
    return s ? s->name() : std::string();
}

bool putItemCore::FitsExact(const std::string& name, const std::vector<std::string>& list) {
    return !name.empty() && std::find(list.begin(), list.end(), name) != list.end();
}

bool putItemCore::FitsSubstring(const std::string& name, const std::string& joined) {
    return !name.empty() && joined.find(name) != std::string::npos;
}

void putItemCore::Fly(engine::Object* slot, engine::Object* flyTo, engine::Object* place,
                      std::function<void(engine::Object*)> landed) {
    engine::Object* icon = slot ? slot->FindChild("daoju") : nullptr;
    if (icon) {
        Cancel();
        engine::Object* copy = engine::Object::Clone(icon, icon->parent(), true);
        if (engine::Object* hud = L().hudObject()) copy->SetParent(hud, true);
        flyCopy_ = copy;
        engine::Ref<engine::Object> copyRef(copy);
        guiziAnim::MoveTo(op_, copy, flyTo ? flyTo->position() : copy->position(), 0.5f, guiziAnim::Ease::OutQuad,
                          [copyRef] {
                              if (auto* c = copyRef.lock()) engine::Object::Destroy(c);
                          });
    }
    engine::Ref<engine::Object> placeRef(place);
    timerManager::GetInstance()->addTimer(
        0.5f, 0.f, Guarded(op_, [placeRef, landed](baseGuizi*) { landed(placeRef.lock()); }), placeRef);
}

void putItemCore::PopIn(engine::Object* shown) {
    if (!shown || !L().hasPicture(shown)) return;
    // A hidden target runs no animations: it shows the item as it ends.
    if (!op_->isActiveAndEnabled()) {
        shown->SetLocalScale({1, 1, 1});
        L().setPictureAlpha(shown, 1);
        return;
    }
    L().setPictureAlpha(shown, 0);
    shown->SetLocalScale({0, 0, 1});
    guiziAnim::ScaleTo(op_, shown, 1, 0.3f, guiziAnim::Ease::OutBack);
    guiziAnim::FadeTo(op_, shown, 1, 0.3f);
}

void putItemCore::Consume(const std::string& name, bool keepItem, bool clearWhenKept) {
    if (!keepItem)
        L().useItem(name, true);
    else if (clearWhenKept)
        L().ClearselectItem();
}

std::string putItemCore::PendingKey() const {
    std::string id = op_->saveOpenInfoKey.empty() ? op_->object()->Path() : op_->saveOpenInfoKey;
    return "putOverPending_" + id;
}

void putItemCore::MarkPending() { op_->SetOtherInfo(PendingKey(), "1"); }

void putItemCore::ClearPending() {
    if (Pending()) op_->SetOtherInfo(PendingKey(), "0");
}

bool putItemCore::Pending() const { return op_->GetOtherInfo(PendingKey(), "0") == "1"; }

void putItemCore::CompleteLater(float delay, std::function<void()> complete) {
    MarkPending();
    timerManager::GetInstance()->addTimer(delay, 0.f, Guarded(op_, [complete](baseGuizi*) { complete(); }));
}

void putItemCore::Cancel() {
    if (auto* c = flyCopy_.lock()) engine::Object::Destroy(c);
    flyCopy_.reset();
}
