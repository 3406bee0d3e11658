/*
 * Checks components that show something for a while and then finish: ending text, notices, slides,
 * bubbles, overlays and small marks, and also the building of bitmap font entries. Most are set up
 * on a hidden or newly built object, started by showing it or by its first frame, and stepped to
 * moments just before and just after the expected end. Objects that remove themselves are watched
 * through engine::Ref, which turns false once the object is gone. The ending text runs in the full
 * play scene because its way out leads to another scene.
 */
#include <gtest/gtest.h>

#include "core/PanelManager.h"
#include "core/PlaySceneFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"
#include "scene/presenters.h"
#include "scene/screenEffects.h"
#include "scene/triggers.h"

using engine::Object;
using engine::Prefs;
using scenetest::SceneOps;

namespace {

// Gives the ending text the full play scene under a suite name of its own.
class EndingText : public playtest::PlayScene {};

// Press and release share one fixed point, so a pair of them is a hold without a drag.
void Pointer(engine::PointerEventType t) { engine::Input::Push({t, {640, 360}}); }

}  // namespace

TEST_F(EndingText, ScrollsTheWholeTextAtItsSpeedPausesUnderAFingerAndOffersTheWayOut) {
    EnterChapter();
    Object* panel = PanelManager::LoadOther("Prefabs/Anim/结局调文字", Find("Canvas_ui/Root"));
    ASSERT_NE(panel, nullptr);
    auto* s = panel->GetComponent<showOverText1>();
    ASSERT_NE(s, nullptr);
    s->showOverText(820);
    auto* text = s->text->GetComponent<ui::Text>();
    EXPECT_EQ(text->text().find("\\n"), std::string::npos) << "escaped line breaks become real ones";
    EXPECT_NE(text->text().find('\n'), std::string::npos);
    // Measured after the text is set. Everything below depends on it, so the test works with
    // whatever length the text has.
    const float pref = text->preferredHeight();
    ASSERT_GT(pref, 100);
    // With a preferred height of 1000 this gives 435 + 1000 + 300 = 1735, which at 20 units a
    // second scrolls for 86.75 s.
    EXPECT_FLOAT_EQ(s->height, 435 + pref + 300);
    EXPECT_FLOAT_EQ(s->content->sizeDelta().y, s->height);
    EXPECT_NEAR(s->tweener->duration(), s->height / 20, 1e-3);
    Object* pass = s->passBtn.lock();
    EXPECT_TRUE(pass->activeSelf());
    // The button moves down with the length of the text: for a height of 1000 it sits at -1500.
    EXPECT_FLOAT_EQ(pass->localPosition().y, -500 - pref);
    // The pass is recorded when the text starts, so a player who leaves before the end keeps it.
    EXPECT_EQ(GameManager::GetInstance()->GetIsPassOver(), 1);

    Run(10);
    Pointer(engine::PointerEventType::Down);
    // The press needs a frame to take effect before the resting position is read.
    Run(0.1f);
    const float held = s->content->localPosition().y;
    Run(5);
    EXPECT_FLOAT_EQ(s->content->localPosition().y, held) << "paused while held";
    Pointer(engine::PointerEventType::Up);
    Run(0.1f);
    // Resuming makes a tween for the remaining way only: 1735 - 200 = 1535 units would take 76.75
    // s. Keeping the full duration would make the text slower after each pause.
    EXPECT_NEAR(s->tweener->duration(), (s->height - held) / 20, 0.2f) << "resumes at the same speed";
    Run(s->tweener->duration() + 0.2f);
    EXPECT_FLOAT_EQ(s->content->localPosition().y, s->height);

    s->Click(pass);
    EXPECT_TRUE(RunUntil("office"));
}

TEST_F(SceneOps, EndingTextOpCompletesOnlyByItsLastTimer) {
    auto* op = Object::Create("end")->AddComponent<showAnimOverText>();
    int done = 0;
    op->AddOverEvent([&] { ++done; });
    op->object()->SetActive(false);
    // Hiding and showing starts the wait afresh, now that the callback is attached.
    op->object()->SetActive(true);
    EXPECT_FLOAT_EQ(op->showTime, 4) << "0 means 4 s";
    // Half of the 4 s pass before the op is shown again. The old timer would end 2 s after that,
    // so a count of 0 at 2.5 s rules it out.
    Step(2);
    op->object()->SetActive(false);
    op->object()->SetActive(true);
    Step(2.5f);
    EXPECT_EQ(done, 0) << "the first timer was replaced";
    // 4.5 s since the second showing, past the new timer's 4 s.
    Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(op->timerID, 0);
    // Longer than a whole wait, so a repeating timer would be noticed.
    Step(5);
    EXPECT_EQ(done, 1);
}

TEST_F(SceneOps, NotebookPagesNeedEveryFlagAndShareTheirCommonOnes) {
    const auto& p1 = showXiongShou::PageFlags(1);
    // Sets all flags but the last, so that a single missing one has to keep the page incomplete.
    for (size_t i = 0; i + 1 < p1.size(); ++i) Prefs::SetInt(p1[i], 1);
    Object* page = Object::Create("page1");
    Object* mark = Object::Create("mark", page);
    // Hidden before the component comes, so that pageIndex is set when the page first checks its
    // flags.
    page->SetActive(false);
    page->AddComponent<showXiongShou>()->pageIndex = 1;
    page->SetActive(true);
    EXPECT_FALSE(mark->activeSelf()) << "one flag missing";
    EXPECT_FALSE(showXiongShou::page1IsOK());
    Prefs::SetInt(p1.back(), 1);
    // The flags are read on enabling, so a page already on screen has to be hidden and shown to
    // notice the new one.
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_TRUE(showXiongShou::page1IsOK());

    // "p1_5_指纹" is set for page 1 and counts for page 2 as well.
    for (const auto& f : showXiongShou::PageFlags(2))
        if (f != "p1_5_指纹") Prefs::SetInt(f, 1);
    EXPECT_TRUE(showXiongShou::page2IsOK());
    // A page without a list gives an empty one instead of failing.
    EXPECT_TRUE(showXiongShou::PageFlags(8).empty());
}

TEST_F(SceneOps, GameOverNoticeShowsTheCountAndTheWayHomeAfterFourSeconds) {
    std::vector<std::string> loads;
    // Records the request instead of loading, which keeps the test in its own scene.
    GuiziLinks::get().loadScene = [&](const std::string& n) { loads.push_back(n); };
    Object* notice = Build("over", R"({"name": "over", "active": false, "components": [{"type": "showTip_over"}],
      "children": [{"name": "Text", "components": [{"type": "Text"}]}, {"name": "gotohome", "active": false}]})");
    notice->SetActive(true);
    EXPECT_EQ(GuiziLinks::get().getText(notice->FindChild("Text")), "1000");
    // The checks at 3.8 s and 4.2 s enclose the 4 s after which the way home appears.
    Step(3.8f);
    EXPECT_FALSE(notice->FindChild("gotohome")->activeSelf());
    Step(0.4f);
    EXPECT_TRUE(notice->FindChild("gotohome")->activeSelf());
    ASSERT_TRUE(Tap(notice->FindChild("gotohome")));
    // Leaving sets the home level as well as asking for "loading".
    EXPECT_EQ(GameManager::cur_level, GameManager::Home_level);
    EXPECT_EQ(loads, (std::vector<std::string>{"loading"}));
    // cur_level is static and outlives the test, so the level is put back for the tests that
    // follow.
    GameManager::cur_level = 4;
}

TEST_F(SceneOps, SlideShowShowsEachImageOnceAndEndsWithoutAFadeOut) {
    Object* show = Build("slides", R"({"name": "slides", "components": [{"type": "Image"},
      {"type": "showOverImage", "images": ["a", "b", "c"], "fadeSpeed": 0.5, "showSpeed": 2}]})");
    auto* s = show->GetComponent<showOverImage>();
    // The plain pointers dangle once the show has removed itself; the Ref can still be asked.
    engine::Ref<Object> ref(show);
    Frame();
    EXPECT_EQ(s->index, 0);
    // Each change takes 2 s of showing and 0.5 s of fading, so the images start at 0, 2.5 and 5 s.
    // The last one has no fade after it, which puts the end at 7 s and not at 7.5 s.
    Step(2.6f);
    EXPECT_EQ(s->index, 1);
    Step(2.5f);
    EXPECT_EQ(s->index, 2);
    Step(1.8f);  // 6.9 s from the start: the third is still up
    ASSERT_TRUE(ref);
    Step(0.3f);
    EXPECT_FALSE(ref) << "removed when its time is over";
}

TEST_F(SceneOps, FadingTextAndDoneMark) {
    Object* t = Build("fade", R"({"name": "fade", "components": [{"type": "Text", "text": "hi"}, {"type": "deleItem"}]})");
    engine::Ref<Object> ref(t);
    Frame();
    // Close to the end of the 4 s the text is nearly transparent but still exists; it is removed
    // only when the fade is over.
    Step(3.8f);
    ASSERT_TRUE(ref);
    EXPECT_LT(t->GetComponent<ui::Text>()->alpha(), 0.2f);
    Step(0.4f);
    EXPECT_FALSE(ref);

    Object* icon = Object::Create("icon");
    Object* tick = Object::Create("tick", icon);
    icon->SetActive(false);
    auto* s = icon->AddComponent<showIcon>();
    icon->SetActive(true);
    // The three numbers are level, scene and flag, all of them used. In an op's check list the
    // first of three is not read.
    EXPECT_EQ(s->checkinfo, "1,13,13");
    EXPECT_FALSE(tick->activeSelf());
    SQLManager::GetInstance()->SaveOverGuiZi(1, 13, 13, 1);
    // The mark is checked on enabling, so the saved flag shows only after the icon is hidden and
    // shown again.
    icon->SetActive(false);
    icon->SetActive(true);
    EXPECT_TRUE(tick->activeSelf());
}

// ------------------------------------------------------------------ screen effects

TEST_F(SceneOps, FollowerTakesTheInverseOfItsScaleTargetsWidth) {
    // The scale is 1 divided by the width: 1 / 0.5 = 2. For 0.005 that would be 200, but the
    // result stops at 100, which keeps a target of almost no width from blowing the follower up.
    struct Case {
        float x, want;
    } cases[] = {{0.5f, 2}, {0.005f, 100}, {1, 1}};
    for (const auto& c : cases) {
        Object* target = Object::Create("t");
        target->SetPosition({30, 40, 0});
        target->SetRotation(15);
        Object* scaleFrom = Object::Create("s");
        // Only the width differs from 1, so a follower that used the height would fail.
        scaleFrom->SetLocalScale({c.x, 1, 1});
        auto* f = Object::Create("f")->AddComponent<PosTarget>();
        f->target = target;
        f->scaleTarget = scaleFrom;
        Frame();
        EXPECT_FLOAT_EQ(f->object()->localScale().x, c.want) << c.x;
        EXPECT_FLOAT_EQ(f->object()->position().x, 30);
        EXPECT_FLOAT_EQ(f->object()->rotation(), 15);
    }
}

TEST_F(SceneOps, BubbleGrowsHoldsShrinksAndRestartsFromWhereItIsWhenShownAgain) {
    Object* b = Object::Create("bubble");
    // Starts at nothing, so that the first showing has the whole growth to do.
    b->SetLocalScale({0, 0, 1});
    b->SetActive(false);
    b->AddComponent<RobotBubble>();
    b->SetActive(true);
    Step(0.35f);
    EXPECT_NEAR(b->localScale().x, 1, 1e-3);
    // 0.97 s after showing, the holding time is over and the bubble is on its way down.
    Step(0.62f);
    float shrinking = b->localScale().x;
    EXPECT_LT(shrinking, 1);
    b->SetActive(false);
    b->SetActive(true);
    Step(0.05f);
    // A restart that first set the scale back to 0 would be smaller than this after 0.05 s and
    // would be seen as a jump.
    EXPECT_GE(b->localScale().x, shrinking) << "grows again from its present scale";
    Step(1.2f);
    // After a whole cycle the bubble hides itself and is not destroyed, so it can be shown again.
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(SceneOps, OverlayRelayRunsItsCallbackBeforeTheOverlayGoes) {
    Object* overlay = Object::Create("overlay");
    int calls = 0;
    overlay->AddComponent<animCB>()->cb = [&] { ++calls; };
    Object* ender = Object::Create("ender");
    ender->AddComponent<destoryOtherOBJ>()->obj = overlay;
    engine::Ref<Object> ref(overlay);
    // Two frames cover both the relay and the removal. A count of exactly 1 shows that the second
    // frame did not call back again.
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
}

TEST_F(SceneOps, BitmapFontGlyphsBecomeCharacterEntries) {
    const char* text =
        "info face=\"digits\" size=32\n"
        "common lineHeight=32 base=26 scaleW=256 scaleH=128 pages=1\n"
        "char id=48 x=10 y=20 width=16 height=24 xoffset=2 yoffset=5 xadvance=18 page=0\n"
        "char id=49 x=30 y=0 width=8 height=32 xoffset=1 yoffset=0 xadvance=10 page=0\n";
    BMFont bm;
    ASSERT_TRUE(BMFont::Parse(text, bm, nullptr));
    CustomFont font;
    MyFont::Build(bm, font);
    ASSERT_EQ(font.characterInfo.size(), 2u);
    const auto& c = font.characterInfo[0];
    EXPECT_EQ(c.index, 48);
    EXPECT_FLOAT_EQ(c.uvX, 10.f / 256);
    // Font files measure y from the top of the texture, these entries from the bottom: 1 - 20/128
    // = 0.84375.
    EXPECT_FLOAT_EQ(c.uvY, 1 - 20.f / 128);
    EXPECT_FLOAT_EQ(c.uvW, 16.f / 256);
    // Negative because the glyph reaches down from its upper edge: 0.84375 - 0.1875 = 0.65625 is
    // the lower one.
    EXPECT_FLOAT_EQ(c.uvH, -24.f / 128);
    EXPECT_FLOAT_EQ(c.vertX, 2);
    EXPECT_FLOAT_EQ(c.vertY, 0) << "the y offset is not used";
    // Unlike the texture values, the quad stays in pixels and is not divided by the texture size.
    EXPECT_FLOAT_EQ(c.vertW, 16);
    EXPECT_FLOAT_EQ(c.vertH, 24);
    EXPECT_EQ(c.advance, 18);
    std::string err;
    // A lone char line without the common line is refused with a message. Parse also accepts null
    // for the message, as in the call above.
    EXPECT_FALSE(BMFont::Parse("char id=1 x=0\n", bm, &err));
    EXPECT_FALSE(err.empty());
}
