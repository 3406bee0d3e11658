/*
 * Provides the shared behaviour of item strips: filling slots, selecting one, flying an item into
 * place and sliding the strips. A slot's object name doubles as its item name, and SelectSlot
 * relies on that when it sets the scene manager's seleOBJ and the caption. A flight takes three
 * steps in order: FlyingCopy makes a copy under the hud, LocalOf converts the destination into the
 * hud's space, and Fly animates the copy and destroys it.
 */
#include "ui/hudShared.h"

#include <algorithm>

#include "core/NewEventInterface.h"
#include "core/Util.h"
#include "core/audioManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "ui/ShowText.h"

using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Vec3;

namespace hudShared {
namespace {
// Fast at first, slow at the end: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// Objects with a Button component are bound under a different event name. The spelling is the key
// handed to NewEventInterface, so it must stay as it is.
const char* ClickEventOf(Object* o) { return o->GetComponent<ui::Button>() ? "ButtononClick" : "onClick"; }
}  // namespace

std::shared_ptr<engine::Sprite> IconOrDefault(std::shared_ptr<engine::Sprite> icon, const std::string& name) {
    // The name serves only the warning; a found icon is returned untouched.
    if (icon) return icon;
    Log::Warning("没有找到资源,已经加载默认图标，请检查！！！" + name);
    return engine::Resources::LoadSprite("default");
}

void FillSlot(Object* slot, const std::string& name, std::shared_ptr<engine::Sprite> icon,
              std::function<void(Object*)> onSelect) {
    // SelectSlot later reads this name as the caption, and the name "item" there means an empty
    // slot.
    slot->SetName(name);
    Object* daoju = slot->FindChild("daoju");
    if (daoju) {
        if (auto* img = daoju->GetComponent<ui::Image>()) img->SetSprite(std::move(icon));
    }
    // The click handler may outlive the slot, so it holds a Ref and does nothing once the slot is
    // gone.
    Ref<Object> s(slot);
    NewEventInterface::AddOnEvent(
        slot, [s, onSelect = std::move(onSelect)](Object*) { if (s && onSelect) onSelect(s.get()); },
        ClickEventOf(slot));
    Util::SetActive(daoju, true);
}

void BindClicks(std::initializer_list<Object*> objects, std::function<void(Object*)> handler) {
    for (Object* o : objects) {
        if (o) NewEventInterface::AddOnEvent(o, handler, ClickEventOf(o));
    }
}

void ClearHighlights(Object* strip) {
    if (!strip) return;
    for (Object* s : strip->Children()) Util::SetActive(s->FindChild("Image_jihuo"), false);
}

bool SelectSlot(Object* strip, Object* slot) {
    audioManager::GetInstance()->PlaySoundEffect("music/lookItem");
    // Clearing the whole strip first leaves at most one slot lit, and none when the press hits an
    // empty slot.
    ClearHighlights(strip);
    gameSceneManager* root = gameSceneManager::instance.lock();
    // No slot, or one still named "item", counts as deselecting: seleOBJ is reset and false is
    // returned.
    if (!slot || slot->name() == "item") {
        if (root) root->seleOBJ.reset();
        return false;
    }
    Util::SetActive(slot->FindChild("Image_jihuo"), true);
    if (root) root->seleOBJ = slot;
    if (ShowText* caption = ShowText::instance.lock()) caption->showText(slot->name());
    return true;
}

Object* FlyingCopy(Object* item, Object* hud, const std::string& name, bool clearMaterial) {
    // Built as a new object, not a clone, so it carries the look of the item without its children
    // or click handlers. It starts under the item's own parent, where the copied local values mean
    // the same, and moves to the hud only afterwards.
    Object* copy = Object::Create(name + "_fly", item->parent());
    copy->SetLocalPosition(item->localPosition());
    copy->SetLocalRotation(item->localRotation());
    copy->SetLocalScale(item->localScale());
    if (item->hasRect()) copy->rect() = *item->rectData();
    if (auto* src = item->GetComponent<ui::Image>()) {
        auto* img = copy->AddComponent<ui::Image>();
        img->SetSprite(src->sprite());
        img->SetColor(src->color());
        // The copy passes over the hud and must not catch the pointer on its way.
        img->SetRaycastTarget(false);
        if (clearMaterial) img->ResetMaterial();
        else img->SetMaterial(src->material());
    }
    copy->SetParent(hud, true);
    copy->SetActive(true);
    return copy;
}

Vec3 LocalOf(Object* hud, Object* target) {
    // Without a hud or target the result is the origin, which is also the midpoint of Fly, so the
    // copy then shrinks away there.
    if (!hud || !target) return {0, 0, 0};
    engine::Vec2 local = hud->WorldToLocal({target->position().x, target->position().y});
    return {local.x, local.y, 0};
}

// Two legs of kFlyTime each: to the origin while growing to scale 2, then to the target while
// shrinking to 0. Positions are local, so the copy must already be under the hud that target was
// computed for. Halfway through the first leg k is 0.75, so a copy from x 400 at scale 1 is at x
// 100 with scale 1.75.
void Fly(engine::Component& owner, Object* copy, Vec3 target, std::function<void()> landed) {
    Ref<Object> c(copy);
    const Vec3 startPos = copy->localPosition();
    const Vec3 startScale = copy->localScale();
    const float begin = engine::Time::time();
    owner.EveryFrame([c, startPos, startScale, target, begin, landed = std::move(landed)]() {
        // If the copy is destroyed in flight the animation ends and landed is not called.
        if (!c) return false;
        const float t = engine::Time::time() - begin;
        if (t < kFlyTime) {
            const float k = OutQuad(t / kFlyTime);
            c->SetLocalPosition(Vec3::Lerp(startPos, {0, 0, 0}, k));
            c->SetLocalScale(Vec3::Lerp(startScale, {2, 2, 2}, k));
            return true;
        }
        if (t < 2 * kFlyTime) {
            const float k = OutQuad((t - kFlyTime) / kFlyTime);
            c->SetLocalPosition(Vec3::Lerp({0, 0, 0}, target, k));
            c->SetLocalScale(Vec3::Lerp({2, 2, 2}, {0, 0, 0}, k));
            return true;
        }
        // Sets the exact end point, since a frame rarely falls on the end time. The copy is hidden
        // before landed runs and destroyed after it.
        c->SetLocalPosition(target);
        c->SetActive(false);
        if (landed) landed();
        Object::Destroy(c.get());
        return false;
    });
}

void SlideStrips(const Ref<Object>& root, float x, const Ref<Object>& root2, float y, std::function<void()> done) {
    if (root) {
        // done is tied to the horizontal slide of root; root2 slides over the same time and
        // reports nothing.
        engine::tween::MoveLocalX(root, x, kSlideTime)->OnComplete([done = std::move(done)] {
            if (done) done();
        });
    }
    if (root2) engine::tween::MoveLocalY(root2, y, kSlideTime);
}

}  // namespace hudShared
