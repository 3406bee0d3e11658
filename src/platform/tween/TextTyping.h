#pragma once
// Counting and cutting rich texts for typing effects. Lengths are in UTF-16
// units of the visible text (a character beyond the basic plane counts two);
// the tags <color=#RRGGBB[AA]|name>, <size=n>, <b>, <i> and their closers are
// not visible and are never cut. Anything else, a lone "<" included, is text.
#include <string>
#include <string_view>

namespace engine::tween {

// Visible length of a rich text.
int RichTextLength(std::string_view text);

// Length of the whole text, tags included, in UTF-16 units.
int Utf16Length(std::string_view text);

// What a typing effect shows after `units` visible units: the text up to that
// point with its tags whole, and the tags still open at the cut closed. A
// character that would only partly fit is left out.
std::string RichTextPrefix(std::string_view text, int units);

}  // namespace engine::tween
