/*
 * Checks how rich text is measured and cut, then runs the widget tweens on small fake components.
 * The fakes expose colour, alpha or text in different ways, so the tests also show which members a
 * tween needs from its target. Typing builds on the cutting rules: as time passes, the text shown
 * is a longer prefix of the line.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/UiTweens.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::tween;
using testing_support::TestEngine;

namespace {
// Stand-ins with the members the widget tweens need.
struct FakeImage : Component {
    Color c = Color::White();
    const Color& color() const { return c; }
    void SetColor(Color v) { c = v; }
};
struct FakeGroup : Component {
    float alpha = 1;
};
// Has colour as a plain field where FakeImage has a getter and a setter; ColorTo must accept both.
struct FakeSprite : Component {
    Color color = Color::White();
};
struct FakeText : Component {
    std::string t;
    // Keeps each text passed to SetText in order, so a test can count the writes and not just see
    // the last one.
    std::vector<std::string> shown;
    const std::string& text() const { return t; }
    void SetText(std::string v) {
        t = std::move(v);
        shown.push_back(t);
    }
};
}  // namespace

TEST(TextTyping, CountsVisibleUtf16UnitsAndCutsBetweenTags) {
    const std::string red = "<color=#ff0000>红色线索</color>";
    EXPECT_EQ(RichTextLength("abc"), 3);
    EXPECT_EQ(RichTextLength("你好，世界。"), 6);
    EXPECT_EQ(RichTextLength(red), 4);
    EXPECT_EQ(RichTextLength("a😀b"), 4);            // outside the basic plane: two units
    // 3 for "1<2", 10 for the misspelt tag, 5 for the bold tag with a value and 2 spaces make 20.
    EXPECT_EQ(RichTextLength("1<2 <colour=x> <b=1>"), 20);  // not tags: typed as text

    // The number is how many visible units to keep. A cut inside tags closes the open ones,
    // innermost first; a cut before a tag leaves that tag out, and a count past the end gives the
    // whole text.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"找到" + red + "了", 0, ""},
        {"找到" + red + "了", 2, "找到"},
        {"找到" + red + "了", 3, "找到<color=#ff0000>红</color>"},
        {"找到" + red + "了", 6, "找到" + red},
        {"找到" + red + "了", 7, "找到" + red + "了"},
        {"找到" + red + "了", 99, "找到" + red + "了"},
        {"<b>a<i>b</i>c</b>", 2, "<b>a<i>b</i></b>"},
        {"<size=30><color=red>xy</color></size>", 1, "<size=30><color=red>x</color></size>"},
        {"a😀b", 2, "a"},  // half a character is not shown
        {"a😀b", 3, "a😀"},
    };
    for (const auto& [text, k, expect] : cases) {
        SCOPED_TRACE(text + " @" + std::to_string(k));
        EXPECT_EQ(RichTextPrefix(text, k), expect);
    }
}

TEST(UiTweens, FadeAndColourLiveNoLongerThanTheWidget) {
    TestEngine eng;
    Object* o = Object::Create("o");
    auto* img = o->AddComponent<FakeImage>();
    auto* group = o->AddComponent<FakeGroup>();
    auto* sprite = o->AddComponent<FakeSprite>();
    img->c = {1, 0, 0, 0};
    Fade(img, 1, 1)->SetEase(Ease::Linear);
    Fade(group, 0, 1)->SetEase(Ease::Linear);
    // Halfway from opaque white to (0, 0, 1, 0) each channel that changes is at 0.5, and blue
    // stays at 1.
    ColorTo(sprite, Color(0, 0, 1, 0), 1)->SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) eng->Frame(0.125f);
    EXPECT_EQ(img->c, Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(sprite->color, Color(0.5f, 0.5f, 1, 0.5f));

    Object* p = Object::Create("p");
    auto* dying = p->AddComponent<FakeImage>();
    int calls = 0;
    ColorTo(Ref<FakeImage>(dying), Color::Black(), 1)->OnComplete([&] { ++calls; });
    eng->Frame(0.125f);
    // The widget goes after one frame of a one-second tween; the ten frames that follow pass its
    // end, yet completion must not run.
    Object::DestroyImmediate(p);
    for (int i = 0; i < 10; ++i) eng->Frame(0.125f);
    EXPECT_EQ(calls, 0);
}

TEST(UiTweens, TypingShowsWholeTagsAndCompletesWithTheFullText) {
    TestEngine eng;
    Object* o = Object::Create("o");
    auto* txt = o->AddComponent<FakeText>();
    const std::string line = "他<color=#ff0000>说谎</color>了";  // four characters
    int done = 0;
    auto t = TypeText(txt, line, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++done; });
    // Four visible characters over one linear second are one per 0.25 s, so two frames show
    // exactly one.
    for (int i = 0; i < 2; ++i) eng->Frame(0.125f);
    EXPECT_EQ(txt->t, "他");
    for (int i = 0; i < 2; ++i) eng->Frame(0.125f);
    EXPECT_EQ(txt->t, "他<color=#ff0000>说</color>");
    t->Kill(true);  // a tap finishes the line at once
    EXPECT_EQ(txt->t, line);
    // Completing early still counts as a normal completion.
    EXPECT_EQ(done, 1);
    // The text is set when it changes, not every frame.
    EXPECT_EQ(txt->shown, (std::vector<std::string>{"", "他", "他<color=#ff0000>说</color>", line}));
}
