#pragma once
// What the small dialogs share: the button sound, the grow-in of their "root"
// when they open and the shrink-out before they destroy themselves.
#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace dialogCommon {
// "music/btnCommon", played before every button's action.
void PlayBtnSound();
// Scales root from its template scale to 1 over 0.4 s (out-back).
void GrowIn(engine::Object* root);
// Scales root to 0 over seconds (in-back), then destroys panel. A missing root
// destroys the panel at once.
void ShrinkAndDestroy(engine::Object* root, engine::Object* panel, float seconds);
// Binds a click on child path of panel; a missing child is logged.
engine::Object* BindClick(engine::Object* panel, const std::string& path, std::function<void(engine::Object*)> fn);
// Loads the text tables the panels read, unless already loaded.
void EnsureTables();
// Occurrences of ",", "，", "。", "！" and "？": pauses that are not typed.
int PauseMarks(const std::string& text);
// Seconds to type a rich text: speed times its UTF-16 length less 23 per
// "<color=#" and less its pause marks; never below 0.
float TypingSeconds(const std::string& text, float speed);
}  // namespace dialogCommon
