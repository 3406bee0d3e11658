/*
 * Gives the mini-games their common plumbing: click messages, number parsing, the completion step
 * and the shared animations. A sender wraps its argument in std::any, and the receiver set up by
 * OnClick1 picks a handler by the exact type stored there. The animations hold their objects
 * through engine::Ref and lock it on each use, so an object destroyed halfway is skipped instead
 * of touched.
 */
#include "minigames/miniGameFrame.h"

#include <charconv>
#include <cmath>

#include "core/TextList.h"
#include "platform/tween/ObjectTweens.h"
#include "scene/GuiziLinks.h"
#include "scene/baseGuizi.h"

namespace minigame {

bool SendClick1(engine::Object* target, engine::Object* go) {
    return target && target->SendMessage(kClick1, std::any(go));
}

bool SendClick1Transform(engine::Object* target, engine::Object* tr) {
    return target && target->SendMessage(kClick1, std::any(TransformArg{tr}));
}

void OnClick1(engine::Component* owner, std::function<void(engine::Object*)> onObject,
              std::function<void(engine::Object*)> onTransform) {
    if (!owner) return;
    owner->OnMessage(kClick1, [onObject = std::move(onObject), onTransform = std::move(onTransform)](const std::any& a) {
        // This tests the stored type, not the pointer's value, so a null object still reaches
        // onObject and the handler has to cope with it.
        if (auto* go = std::any_cast<engine::Object*>(&a)) {
            if (onObject) onObject(*go);
        } else if (auto* tr = std::any_cast<TransformArg>(&a)) {
            if (onTransform) onTransform(tr->tr);
        }
    });
}

void PlayClick() { GuiziLinks::get().playSound(kClickSound); }

std::vector<std::string> SplitComma(const std::string& s) { return textList::Split(s, ','); }

std::optional<int> ParseDecimal(const std::string& s) {
    // Blanks around the number are allowed, as in "1, 2, 3".
    const char* b = s.data();
    const char* e = b + s.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (b != e && blank(*b)) ++b;
    while (e != b && blank(e[-1])) --e;
    const char* start = b;
    if (b != e && *b == '+') ++b;  // from_chars takes "-" but not "+"
    // Refuses empty or blank text, a lone "+", and a second sign after the plus: " +7 " gives 7,
    // but "+-7" gives nothing, though from_chars would accept the "-7".
    if (b == e || (b != start && (*b == '+' || *b == '-'))) return std::nullopt;
    int v = 0;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return v;
}

bool TryComplete(baseGuizi& game) {
    if (!game.GetCanOp()) return false;
    game.onOpen();
    return true;
}

bool PutFly(engine::Object* target, std::function<void()> done) {
    auto& l = GuiziLinks::get();
    engine::Object* slot = l.seleOBJ ? l.seleOBJ() : nullptr;
    engine::Object* icon = slot ? slot->FindChild("daoju") : nullptr;
    if (!icon || !target) {
        if (done) done();
        return false;
    }
    engine::Object* hud = l.hudObject ? l.hudObject() : nullptr;
    engine::Object* copy = engine::Object::Clone(icon, icon->parent(), true);
    copy->SetPosition(icon->position());
    copy->SetRotation(icon->rotation());
    if (hud) copy->SetParent(hud, true);
    engine::Ref<engine::Object> ref(copy);
    // The target's position is read once, here, so the icon doesn't follow a target that moves
    // later. On completion done runs even if the copy is already gone.
    engine::tween::Move(ref, target->position(), 0.5f)->OnComplete([ref, done = std::move(done)] {
        if (auto* c = ref.lock()) engine::Object::Destroy(c);
        if (done) done();
    });
    return true;
}

engine::tween::TweenPtr FadePicture(engine::Object* go, float to, float seconds, std::function<void()> done) {
    engine::Ref<engine::Object> ref(go);
    auto t = engine::tween::To<engine::Object, float>(
        ref,
        [ref] {
            auto* o = ref.lock();
            return o ? GuiziLinks::get().pictureAlpha(o) : 0.f;
        },
        [ref](float a) {
            if (auto* o = ref.lock()) GuiziLinks::get().setPictureAlpha(o, a);
        },
        to, seconds);
    t->SetEase(engine::tween::Ease::Linear);
    if (done) t->OnComplete(std::move(done));
    return t;
}

engine::tween::TweenPtr BackdropClose(engine::Object* root) {
    if (!root) return nullptr;
    engine::Ref<engine::Object> ref(root);
    auto t = engine::tween::ScaleTo(ref, 0.f, 0.4f);
    t->SetEase(engine::tween::Ease::InBack);
    // OnKill also runs after completion.
    t->OnKill([ref] {
        if (auto* o = ref.lock()) o->SetActive(false);
    });
    // The fade is a tween of its own and ends 0.05 s before the scale does, so the image is clear
    // before root is deactivated.
    FadePicture(root, 0, 0.35f);
    return t;
}

void BackdropOpen(engine::Object* root) {
    if (!root) return;
    engine::Ref<engine::Object> ref(root);
    root->SetLocalScale({0, 0, 1});
    engine::tween::ScaleTo(ref, 1.f, 0.3f)->SetEase(engine::tween::Ease::OutBack);
    // Alpha is zeroed before the fade begins so that it rises from 0. root is not activated here;
    // the caller has to do that.
    GuiziLinks::get().setPictureAlpha(root, 0);
    FadePicture(root, 0.7f, 0.5f);
}

engine::tween::TweenPtr RotateLocalZ(engine::Object* go, float end, float seconds, bool shortest) {
    engine::Ref<engine::Object> ref(go);
    auto from = std::make_shared<float>(0.f);
    auto t = engine::tween::detail::Make(
        seconds, engine::tween::detail::TokenOf(ref), true,
        [ref, from, end, shortest] {
            auto* o = ref.lock();
            // For the shorter way the start is shifted by whole turns, not the end. From 350 to 10
            // the remainder of -340 is 20, so from becomes -10, the same angle as 350, and the
            // turn covers 20 degrees instead of 340.
            float f = o ? o->localRotation() : end;
            *from = shortest ? end - std::remainder(end - f, 360.f) : f;
        },
        [ref, from, end](float e, float) {
            if (auto* o = ref.lock()) o->SetLocalRotation(e >= 1.f ? end : *from + (end - *from) * e);
        });
    return t;
}

}  // namespace minigame
