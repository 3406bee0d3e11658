// The death road on the bundled chapter: fade to black, reload the chapter,
// play the talk that follows a death.
#include <gtest/gtest.h>

#include "core/PlaySceneFixture.h"
#include "scene/GuiziLinks.h"
#include "scene/screenEffects.h"
#include "scene/triggers.h"
#include "ui/readMessagePanel.h"

using engine::Object;
using engine::Prefs;

namespace {

// Adds to the play scene a lookup for the death screen and a stopwatch for the start of the
// reload.
class DeathRoad : public playtest::PlayScene {
protected:
    // Null while no death screen is up, which the tests also use to see that a reload removed it.
    static Object* Screen() { return Find("Canvas_scene/PanelRoot/PanelManager"); }

    // Seconds of frames until the scene "loading" is entered, or -1 within max.
    float SecondsUntilLoading(float max) {
        // Counts from this call and not from the death, to within a frame. It stops when the
        // reload begins, so callers still have to wait for "gameScene" before looking at the new
        // chapter.
        float t = 0;
        while (t < max) {
            Run(1.f / 30);
            t += 1.f / 30;
            if (engine::SceneManager::ActiveSceneName() == "loading") return t;
        }
        return -1;
    }
};

}  // namespace

TEST_F(DeathRoad, WithoutATalkTheScreenFadesToBlackAndTheChapterReloadsAfterThreeMoreSeconds) {
    EnterChapter();
    GameManager::showDead(0, 0, "", 0);
    Object* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetComponent<BlackScreen>(), nullptr);
    Object* black = screen->FindChild("11");
    ASSERT_NE(black, nullptr);
    EXPECT_FLOAT_EQ(GuiziLinks::get().pictureAlpha(black), 0);
    // Half way through the 1 s fade. The bounds are wide, so they require a fade in progress but
    // no particular curve.
    Run(0.5f);
    float half = GuiziLinks::get().pictureAlpha(black);
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.99f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(GuiziLinks::get().pictureAlpha(black), 1);
    // 1.1 s have already run, so about 2.9 s remain of the 4 s.
    float t = SecondsUntilLoading(5);
    EXPECT_GT(t, 2.7f) << "1 s fade + 3 s from the death";
    EXPECT_LT(t, 3.2f);
    ASSERT_TRUE(RunUntil("gameScene"));
    EXPECT_EQ(GameManager::cur_level, 4);
    EXPECT_NE(Find("Canvas_scene/sceneRoot/scene1"), nullptr);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Prefs::GetInt("trox_deadTime", 0), 1) << "the death screen counts the death";
}

TEST_F(DeathRoad, DeathAtAnotherSceneViewResumesThereAndStoresTheGivenPosition) {
    EnterChapter();
    // The arguments are the scene view to resume in, the talk with 0 for none, the Prefs key for
    // the position and its value.
    GameManager::showDead(3, 0, "s3_pos", 12.5f);
    // Stored at once, without waiting for the fade, so it is there when the chapter loads.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("s3_pos", 0), 12.5f);
    EXPECT_EQ(GameManager::GetInstance()->GetCurScene(), 1) << "the view changes when the fade ends";
    ASSERT_GT(SecondsUntilLoading(5), 0);
    ASSERT_TRUE(RunUntil("gameScene"));
    EXPECT_EQ(GameManager::GetInstance()->GetCurScene(), 3);
    EXPECT_NE(Find("Canvas_scene/sceneRoot/scene3"), nullptr);

    // Scene view 0 keeps the view stored before.
    Run(0.5f);
    GameManager::showDead(0, 0, "", 0);
    ASSERT_GT(SecondsUntilLoading(5), 0);
    ASSERT_TRUE(RunUntil("gameScene"));
    EXPECT_EQ(GameManager::GetInstance()->GetCurScene(), 3);
}

TEST_F(DeathRoad, WithATalkTheReloadWaitsForTheTalksEnd) {
    EnterChapter();
    GameManager::showDead(0, 4001, "", 0);
    // Without a talk the reload would have begun after 4 s, so still being in the chapter at 6 s
    // means that it is waiting.
    Run(6);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "gameScene");
    Object* talk = GameManager::talkPanelOBJ.lock();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->parent(), Find("Canvas_talk/Root"));
    talk->GetComponent<readMessagePanel>()->close();
    EXPECT_GT(SecondsUntilLoading(1), 0);
}

TEST_F(DeathRoad, ADeathOpStartsTheRoadAndItsTalkPlaysOnceAfterTheReload) {
    EnterChapter();
    Object* holder = Object::Create("dying", Find("Canvas_scene/txRoot"));
    // Hidden while the talk id is set, because enabling the op is what starts the death.
    holder->SetActive(false);
    auto* d = holder->AddComponent<deadOP>();
    d->deadToLiveTalkId = 4010;
    holder->SetActive(true);
    // Kept in Prefs because the op itself does not outlive the reload.
    EXPECT_EQ(Prefs::GetInt("deadToLiveTalkId", 0), 4010);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_GT(SecondsUntilLoading(5), 0);
    ASSERT_TRUE(RunUntil("gameScene"));
    // The key is removed as the talk is taken up. A key left behind would play the talk again at
    // each entry.
    EXPECT_FALSE(Prefs::HasKey("deadToLiveTalkId"));
    Run(0.8f);
    ASSERT_NE(GameManager::talkPanelOBJ.lock(), nullptr) << "the talk after the death";

    // Leaving and coming back does not play it again.
    LeaveToOffice();
    EnterChapter();
    Run(0.8f);
    EXPECT_EQ(GameManager::talkPanelOBJ.lock(), nullptr);
}

TEST_F(DeathRoad, ASecondDeathDuringTheFadeReloadsOnce) {
    EnterChapter();
    GameManager::showDead(0, 0, "", 0);
    Object* first = Screen();
    ASSERT_NE(first, nullptr);
    // Asks for scene view 5 while the first fade is running. Ending up in view 1 below shows that
    // the second request changed nothing.
    first->GetComponent<BlackScreen>()->show(5, 0, "", 0);
    ASSERT_GT(SecondsUntilLoading(5), 0);
    ASSERT_TRUE(RunUntil("gameScene"));
    EXPECT_EQ(GameManager::GetInstance()->GetCurScene(), 1);
}
