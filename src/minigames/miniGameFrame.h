#pragma once
// What every lock and mini-game shares.
//
// Taps reach a game either by a direct binding (baseGuizi::BindTap) or through a
// click relay (btnClick.h) that sends the named message "Click1" with one
// argument to the game root. The argument has one of two kinds and a receiver
// only hears the kind it declares:
//   - scene object: the std::any holds engine::Object* (also what
//     EventInterface::AddOnEvent sends), for keys, lights and sliders;
//   - transform: the std::any holds minigame::TransformArg, for picture buttons,
//     reset buttons and the backdrop.
//
// A move runs: done flag set -> ignore; click sound and state change; show it;
// solve check; on success TryComplete (GetCanOp, then the base's completion
// chain) and set the done flag. The done flag lives in memory only: whether a
// game was solved persists through the chain's saved states alone.
//
// Lifecycle: Awake (base first) -> OnEnable -> Start on the first frame. A game
// shown for the first time is enabled before its first frame, so a reset on
// enable gated by an isInit flag set in Start skips the very first enable.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

class baseGuizi;

namespace minigame {

inline constexpr const char* kClick1 = "Click1";
inline constexpr const char* kClickSound = "music/btnCommon";

// "Click1" argument of the transform kind.
struct TransformArg {
    engine::Object* tr = nullptr;
};

// Sends "Click1" to target with a scene-object argument; true when a component
// of target declares "Click1" at all (not whether it took this kind).
bool SendClick1(engine::Object* target, engine::Object* go);
// The same with a transform argument.
bool SendClick1Transform(engine::Object* target, engine::Object* tr);

// Declares owner's "Click1" receiver. Either handler may be empty: that
// argument kind then reaches nothing. Declaring again replaces both.
void OnClick1(engine::Component* owner, std::function<void(engine::Object*)> onObject,
              std::function<void(engine::Object*)> onTransform = {});

// "music/btnCommon".
void PlayClick();

// Splits on "," with no trimming; empty entries are kept ("" gives one empty entry).
std::vector<std::string> SplitComma(const std::string& s);
// A decimal integer: an optional "-" or "+", then digits only, with blanks
// allowed around it.
std::optional<int> ParseDecimal(const std::string& s);

// Success of a move: when the prerequisite holds, runs the completion chain and
// returns true (the caller sets its done flag); else changes nothing.
bool TryComplete(baseGuizi& game);

// Put fly: a copy of the selected item's icon (child "daoju" of the selected bar
// slot) flies from where the icon is, above everything (under the bar's root),
// to target's world position over 0.5 s and is destroyed; done runs then.
// False (and nothing flies) when nothing is selected or it has no icon; done
// still runs at once then, so the move goes on.
bool PutFly(engine::Object* target, std::function<void()> done);

// Backdrop close: root scales to 0 over 0.4 s (in-back) and is deactivated
// when that tween completes or is killed; its own image fades to 0 over 0.35 s.
// Returns the scale tween.
engine::tween::TweenPtr BackdropClose(engine::Object* root);
// Backdrop open: scale 0 then 1 over 0.3 s (out-back); image alpha 0 then 0.7 over 0.5 s.
void BackdropOpen(engine::Object* root);

// Image alpha of go to `to` over seconds (linear); done runs at the end. The
// tween lives no longer than go.
engine::tween::TweenPtr FadePicture(engine::Object* go, float to, float seconds, std::function<void()> done = {});

// Local z rotation of go to exactly `end` degrees over seconds (default ease). With
// shortest it turns the shorter way round (at most 180 degrees) and still ends
// on `end`; without, it turns through every degree between.
engine::tween::TweenPtr RotateLocalZ(engine::Object* go, float end, float seconds, bool shortest = false);

}  // namespace minigame
