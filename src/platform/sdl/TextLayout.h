#pragma once
// Text layout without a renderer: rich-text colour tags, line wrapping (at spaces
// in Latin text, between any two CJK characters), horizontal and vertical
// alignment. Glyph widths come from a measure function, so the layout is the
// same for the window, the offscreen frame and tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine::sdl {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string text;
    int fontSize = 14;
    Color color = Color::Black();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;       // wrap at the rect's width
    bool richText = true;   // <color=#rrggbb>..</color>, <b>, <i>, <size=n> (the last three are shown plain)
    float lineSpacing = 1;
    float width = 100, height = 100;  // the rect, in reference pixels
    bool operator==(const TextStyle&) const = default;
};

// One stretch of text of one colour.
struct TextSpan {
    std::u32string text;
    Color color;
};

// Splits rich text into coloured spans. Tags that do not parse stay as text.
std::vector<TextSpan> ParseRichText(const std::string& utf8, Color base, bool richText);

std::u32string DecodeUtf8(const std::string& s);  // malformed bytes become U+FFFD
std::string EncodeUtf8(const std::u32string& s);

struct LaidOutRun {
    std::u32string text;
    Color color;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0;
    float x = 0;  // from the text block's left edge, after alignment
    float y = 0;  // top of the line, from the rect's top edge, after alignment
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    float lineHeight = 0;
    // Bounding box of the lines relative to the rect's top-left corner (y down).
    float left = 0, top = 0, width = 0, height = 0;
};

struct FontMetrics {
    // Advance of one character at the style's font size.
    std::function<float(char32_t)> advance;
    float lineHeight = 0;  // line skip at the font size
};

TextLayout LayoutText(const TextStyle& style, const FontMetrics& metrics);

}  // namespace engine::sdl
