/*
 * Turns a styled string into positioned lines of coloured runs, with no drawing. Text is decoded
 * from UTF-8 to code points, split into colour spans, flattened into glyphs with measured widths,
 * cut into line ranges, and then measured and aligned. Breaking works on glyph indices, so a
 * colour change inside a word does not affect where a line wraps. Nothing is kept between calls:
 * the result follows from the style and the metrics passed in.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>

#include "platform/ui/Graphic.h"

namespace engine::sdl {

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte's high bits give the number of continuation bytes; -1 marks a stray
        // continuation byte or an impossible lead. Example: C3 A9 has one extra byte, the lead
        // gives 3, and (3 << 6) | 0x29 is U+00E9.
        int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The last continuation byte must lie inside the string, so a sequence cut off at the end
        // is malformed and nothing is read past it.
        bool ok = extra > 0 && i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            // Skips a single byte, so decoding picks up again at the next possible lead byte. A
            // three-byte character cut to E4 B8 gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Writes the shortest form for the size of the code point: one byte below 0x80, two below 0x800,
// three below 0x10000, otherwise four. U+20AC becomes E2 82 AC.
std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The widget's own tag reading, so text draws exactly as ui::Text reads it;
// sizes, bold and italic draw plain.
std::vector<TextSpan> ParseRichText(const std::string& utf8, Color base, bool richText) {
    std::vector<TextSpan> spans;
    if (!richText) {
        if (!utf8.empty()) spans.push_back({DecodeUtf8(utf8), base});
        return spans;
    }
    for (auto& run : ui::RichText::Parse(utf8, base, 0)) {
        if (run.text.empty()) continue;
        auto t = DecodeUtf8(run.text);
        // A span keeps nothing but text and colour, so neighbouring runs of equal colour are
        // joined into one.
        if (!spans.empty() && spans.back().color == run.color)
            spans.back().text += t;
        else
            spans.push_back({std::move(t), run.color});
    }
    return spans;
}

namespace {

// Block ranges, not exact scripts: they take in kana, Hangul syllables, CJK punctuation and the
// full-width forms, so a full-width comma counts as CJK too.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation that should not start a line.
bool NoLineStart(char32_t c) {
    static const std::u32string kClosers = U"，。、；：？！）》」』】…,.;:?!)";
    return kClosers.find(c) != std::u32string::npos;
}

// One character with the index of its span, which leads back to its colour, and its advance.
struct Glyph {
    char32_t c;
    int span;
    float w;
};

}  // namespace

TextLayout LayoutText(const TextStyle& style, const FontMetrics& metrics) {
    TextLayout out;
    out.lineHeight = metrics.lineHeight * (style.lineSpacing > 0 ? style.lineSpacing : 1);
    auto spans = ParseRichText(style.text, style.color, style.richText);

    std::vector<Glyph> glyphs;
    for (int s = 0; s < int(spans.size()); ++s)
        for (char32_t c : spans[size_t(s)].text) {
            // Dropping the carriage return makes "\r\n" a single line break. The newline itself
            // stays as a zero-width glyph and is never measured.
            if (c == '\r') continue;
            glyphs.push_back({c, s, c == '\n' ? 0.f : metrics.advance(c)});
        }

    // Greedy line breaking; each line is a range of glyphs.
    std::vector<std::pair<size_t, size_t>> ranges;
    const float maxW = style.width;
    size_t start = 0;
    // The bound is inclusive so that empty text, or text ending in a newline, still yields a last
    // empty line. Setting next to size + 1 means that no line follows.
    while (start <= glyphs.size()) {
        float w = 0;
        size_t i = start;
        size_t lastBreak = std::string::npos;  // break before this glyph
        size_t end = glyphs.size();
        size_t next = glyphs.size() + 1;
        for (; i < glyphs.size(); ++i) {
            const auto& g = glyphs[i];
            if (g.c == '\n') {
                end = i;
                next = i + 1;
                break;
            }
            if (i > start) {
                // The break point is updated before the width test, so the glyph that overflows
                // can itself start the new line. Closing punctuation blocks the CJK break but not
                // a break after a space.
                char32_t prev = glyphs[i - 1].c;
                if (prev == ' ' || ((IsCjk(g.c) || IsCjk(prev)) && !NoLineStart(g.c))) lastBreak = i;
            }
            // Spaces may run past the edge without wrapping. The test i > start gives each line at
            // least one glyph, so a glyph wider than the rect cannot stall the loop. Example:
            // width 50, advance 10, "aaa bbb": the second b would reach 60, so the cut goes back
            // to index 4 and the lines are "aaa" and "bbb".
            if (style.wrap && w + g.w > maxW && i > start && g.c != ' ') {
                size_t cut = lastBreak != std::string::npos && lastBreak > start ? lastBreak : i;
                end = cut;
                next = cut;
                break;
            }
            w += g.w;
        }
        if (i == glyphs.size() && next == glyphs.size() + 1) end = glyphs.size();
        ranges.push_back({start, end});
        if (next > glyphs.size()) break;
        start = next;
        // A wrapped line does not start with the spaces it broke at.
        if (start > 0 && glyphs[start - 1].c != '\n')
            while (start < glyphs.size() && glyphs[start].c == ' ') ++start;
    }

    float maxLineW = 0;
    for (auto [b, e] : ranges) {
        // Trailing spaces do not count for alignment.
        size_t te = e;
        while (te > b && glyphs[te - 1].c == ' ') --te;
        LaidOutLine line;
        float x = 0;
        for (size_t i = b; i < te; ++i) {
            const auto& g = glyphs[i];
            const Color& col = spans[size_t(g.span)].color;
            // A new run starts where the colour changes, at the x reached so far; the widths of
            // the runs add up to the line's width.
            if (line.runs.empty() || !(line.runs.back().color == col)) line.runs.push_back({{}, col, x, 0});
            line.runs.back().text.push_back(g.c);
            line.runs.back().width += g.w;
            x += g.w;
        }
        line.width = x;
        maxLineW = std::max(maxLineW, x);
        out.lines.push_back(std::move(line));
    }

    float blockH = out.lineHeight * float(out.lines.size());
    // Two lines of 20 in a rect of height 100 start at 30 for Middle and at 60 for Bottom. A block
    // taller than the rect gets a negative top with either of these.
    float top = style.vAlign == VAlign::Top ? 0 : style.vAlign == VAlign::Middle ? (style.height - blockH) / 2 : style.height - blockH;
    float left = 1e30f;
    for (size_t n = 0; n < out.lines.size(); ++n) {
        auto& l = out.lines[n];
        l.x = style.hAlign == HAlign::Left ? 0 : style.hAlign == HAlign::Center ? (style.width - l.width) / 2 : style.width - l.width;
        l.y = top + out.lineHeight * float(n);
        // The smallest x belongs to a widest line under each alignment, so left and width together
        // bound all lines.
        left = std::min(left, l.x);
    }
    out.left = out.lines.empty() ? 0 : left;
    out.top = top;
    out.width = maxLineW;
    out.height = blockH;
    return out;
}

}  // namespace engine::sdl
