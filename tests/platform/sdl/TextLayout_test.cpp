// Layout with fixed advances: Latin 10 px, CJK 20 px, lines 30 px.
#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::sdl;

namespace {

// Stands in for a real font so that expected positions can be worked out by hand. Characters from
// 0x2E80 up, the full-width comma among them, are 20 px wide, and the rest are 10.
FontMetrics Fixed() {
    FontMetrics m;
    m.lineHeight = 30;
    m.advance = [](char32_t c) { return c >= 0x2E80 ? 20.f : 10.f; };
    return m;
}

// Joins the runs of each line, so the result shows where lines break whatever the colours are.
std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) {
        std::u32string t;
        for (auto& r : line.runs) t += r.text;
        out.push_back(EncodeUtf8(t));
    }
    return out;
}

// "hello world" is 11 x 10 = 110 px: it fits 200 but not 80, and the space at the break is
// dropped. At width 40 two Chinese characters fit, yet breaking after the second would put the
// comma first, so that character moves down with it. A trailing newline gives an empty last line,
// and empty text still gives one line.
TEST(TextLayout, WrapsLatinAtSpacesAndCjkAnywhere) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world", 200, {"hello world"}},
        {"hello world", 80, {"hello", "world"}},
        {"abcdefghij", 50, {"abcde", "fghij"}},  // a word longer than the line is cut
        {"你好世界再见", 60, {"你好世", "界再见"}},
        {"你好，世界", 40, {"你", "好，", "世界"}},  // a comma does not start a line
        {"日本語とEnglish", 100, {"日本語と", "English"}},
        {"one\ntwo\n", 500, {"one", "two", ""}},
        {"", 100, {""}},
    };
    for (auto& c : cases) {
        TextStyle s;
        s.text = c.text;
        s.width = c.width;
        EXPECT_EQ(Lines(LayoutText(s, Fixed())), c.lines) << c.text;
    }
    TextStyle noWrap;
    noWrap.text = "hello world";
    noWrap.width = 30;
    noWrap.wrap = false;
    EXPECT_EQ(Lines(LayoutText(noWrap, Fixed())), std::vector<std::string>{"hello world"});
}

// The lines are 20 and 40 px wide and 60 px high together. Right-aligned in 100 they start at 80
// and 60, and bottom-aligned the first sits at 100 - 60 = 40. The layout's left and width describe
// the widest line. Centred, the first line starts at (100 - 20) / 2 = 40 and the block at (100 -
// 60) / 2 = 20.
TEST(TextLayout, AlignsLinesInTheRect) {
    TextStyle s;
    s.text = "ab\nabcd";
    s.width = 100;
    s.height = 100;
    s.hAlign = HAlign::Right;
    s.vAlign = VAlign::Bottom;
    auto l = LayoutText(s, Fixed());
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_FLOAT_EQ(l.lines[0].x, 80);
    EXPECT_FLOAT_EQ(l.lines[1].x, 60);
    EXPECT_FLOAT_EQ(l.lines[0].y, 40);
    EXPECT_FLOAT_EQ(l.left, 60);
    EXPECT_FLOAT_EQ(l.width, 40);
    s.hAlign = HAlign::Center;
    s.vAlign = VAlign::Middle;
    l = LayoutText(s, Fixed());
    EXPECT_FLOAT_EQ(l.lines[0].x, 40);
    EXPECT_FLOAT_EQ(l.top, 20);
}

TEST(TextLayout, ColourTagsMakeRunsAndBadTagsStayText) {
    Color base = Color::White();
    // Colours nest: closing the inner tag returns to red, not to the base colour. Six digits mean
    // full alpha, and eight carry their own.
    auto spans = ParseRichText("a<color=#ff0000>红<color=#00ff00ff>g</color>r</color>b", base, true);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(EncodeUtf8(spans[1].text), "红");
    EXPECT_EQ(spans[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(spans[3].color, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[4].color, base);

    struct Case {
        const char* text;
        // Tags that cannot be understood, and a closing tag with nothing open, are shown as typed.
        // Bold and italic tags are swallowed, and a colour left open simply runs to the end.
        const char* shown;
    } plain[] = {
        {"<color=#zzz>x</color>", "<color=#zzz>x</color>"},
        {"a < b > c", "a < b > c"},
        {"</color>x", "</color>x"},
        {"<b>bold</b> <i>it</i>", "bold it"},
        {"<color=#ff0000>open", "open"},
        {"x<", "x<"},
    };
    for (auto& c : plain) {
        std::u32string all;
        for (auto& sp : ParseRichText(c.text, base, true)) all += sp.text;
        EXPECT_EQ(EncodeUtf8(all), c.shown) << c.text;
    }
    auto raw = ParseRichText("<color=#ff0000>x</color>", base, false);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(EncodeUtf8(raw[0].text), "<color=#ff0000>x</color>");

    TextStyle s;
    s.text = "ab<color=#0000ff>cd</color>";
    auto l = LayoutText(s, Fixed());
    ASSERT_EQ(l.lines[0].runs.size(), 2u);
    // The second run starts after two letters of 10 px.
    EXPECT_FLOAT_EQ(l.lines[0].runs[1].x, 20);
}

TEST(TextLayout, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("a\xff" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
    // A sequence cut short yields one replacement character for each of its bytes, not one for the
    // whole.
    EXPECT_EQ(DecodeUtf8("\xe4\xbd"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("日本語 ok 𝄞")), "日本語 ok 𝄞");
}

}  // namespace
