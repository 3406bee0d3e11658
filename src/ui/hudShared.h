#pragma once
// Pieces both in-level HUDs share: the item slots, the fly-in of a picked-up
// item, selection, and the top strips' slides.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace hudShared {

constexpr float kFlyTime = 0.5f;
constexpr float kSlideTime = 0.5f;

// The sprite, or the "default" one with the log line naming the missing icon.
std::shared_ptr<engine::Sprite> IconOrDefault(std::shared_ptr<engine::Sprite> icon, const std::string& name);

// Names the slot after its item, shows the icon and binds the slot's click
// (replacing any earlier handler) to onSelect with the slot.
void FillSlot(engine::Object* slot, const std::string& name, std::shared_ptr<engine::Sprite> icon,
              std::function<void(engine::Object*)> onSelect);

// Binds each existing object's click to handler.
void BindClicks(std::initializer_list<engine::Object*> objects, std::function<void(engine::Object*)> handler);

// Plays the look sound and moves the highlight to the slot. A slot named "item"
// (emptied) only clears the play scene's selection; reports whether it selected.
bool SelectSlot(engine::Object* strip, engine::Object* slot);
void ClearHighlights(engine::Object* strip);

// A picture of the picked-up object under the HUD at the same world place: its
// image but none of its scripts, so nothing of the scene runs twice while it flies.
engine::Object* FlyingCopy(engine::Object* item, engine::Object* hud, const std::string& name, bool clearMaterial);

// Where the bag button sits in the HUD's local space (origin without one).
engine::Vec3 LocalOf(engine::Object* hud, engine::Object* target);

// The pick-up flight run by owner: to the HUD's centre growing to 2, then to the
// target shrinking to 0, half a second each; landed runs before the copy goes.
void Fly(engine::Component& owner, engine::Object* copy, engine::Vec3 target, std::function<void()> landed);

// Slides the first strip along x and the second along y; done follows the first.
void SlideStrips(const engine::Ref<engine::Object>& root, float x, const engine::Ref<engine::Object>& root2, float y,
                 std::function<void()> done);

}  // namespace hudShared
