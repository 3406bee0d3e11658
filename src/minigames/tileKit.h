#pragma once
// Small pieces the tile, card and board games share: their random source, a
// delayed call that dies with its object, the selection outline and "show just
// the child named so".
#include <functional>
#include <random>
#include <string>

#include "platform/engine/Object.h"

namespace minigame {

// The games' random source. Seeded from the system at first use; tests reseed it.
std::mt19937& Rng();
void SeedRng(unsigned seed);
// Uniform in [lo, hi].
int RandomInt(int lo, int hi);

// Runs fn after seconds of game time, unless owner is gone by then.
void DelayedCall(engine::Object* owner, float seconds, std::function<void()> fn);

// The sprite outline of one picture: on enables its Outline effect (added when
// the picture has none), off disables it and puts the image's material back.
void SetOutline(engine::Object* pic, bool on);

// Hides every child of parent, then shows the one named name (if any).
void ShowOnlyChild(engine::Object* parent, const std::string& name);

// Index of the first active child, or -1.
int FirstShownChild(engine::Object* parent);

// Local position of o, or zero when o is gone.
engine::Vec3 LocalPos(engine::Object* o);

}  // namespace minigame
