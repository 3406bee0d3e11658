/*
 * Drives GameManager through app starts, chapter changes and the loading scenes, checking the
 * scenes passed, the stored keys and the static state. A test usually fetches the manager, steps a
 * frame, asks for a change and then lets RunTo record the road to the target scene. Scene changes
 * take effect during later frames, so results are read after stepping. The chapter exists twice,
 * as GameManager::cur_level in memory and as "curLevel" in Prefs, and the two may differ on
 * purpose. Tests that alter statics such as isChinaAPP reset them at the end.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestEngine.h"
#include "core/SceneLoadManager.h"
#include "core/resoursesPool.h"
#include "core/timerManager.h"
#include "platform/ui/Graphic.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace {

using coretest::CoreEngine;
using engine::Prefs;
using engine::SceneManager;

// Runs frames until `target` is active and records the scenes seen on the way
// and the game time at which "loading" and the target became active.
struct SceneRoad {
    std::vector<std::string> scenes;
    // Both stay at -1 when the scene was not reached in time.
    float loadingAt = -1, targetAt = -1;
};

// Waits for the change count to move before looking at names. Otherwise a road from home through
// loading back to home would end on its first frame, because the target is already active. On a
// timeout it returns what it has seen so far.
SceneRoad RunTo(CoreEngine& app, const std::string& target, float maxSeconds = 10.f) {
    SceneRoad road;
    const int changesBefore = SceneManager::changeCount();
    for (float t = 0; t < maxSeconds; t += 0.05f) {
        app->Step(0.05f);
        if (SceneManager::changeCount() == changesBefore) continue;  // the change is still pending
        const std::string name = SceneManager::ActiveSceneName();
        // A scene stays active for many frames and is listed once per visit.
        if (road.scenes.empty() || road.scenes.back() != name) {
            road.scenes.push_back(name);
            if (name == "loading") road.loadingAt = engine::Time::time();
        }
        if (name == target && road.targetAt < 0) {
            road.targetAt = engine::Time::time();
            break;
        }
    }
    return road;
}

// The home screen's gold display makes GameManager: nothing else on the screen
// does, so a player who stays home is counted only through it.
TEST(GameManagerStarts, OnlyTheThirdStartAsksForARating) {
    CoreEngine app;
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE(start);
        // The constructor already made the first start. Restart keeps the data folder, so
        // "startTimes" carries on counting.
        if (start > 1) app.Restart();
        engine::Log::ClearHistory();
        app->Step(0.2f);
        // Looks at the instance without GetInstance, which would create the manager and hide a
        // home screen that failed to do so.
        GameManager* gm = GameManager::instance.lock();
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(Prefs::GetInt("startTimes", 0), start);
        app->Step(1.f);  // the prompt stays until answered
        engine::Object* box = GameManager::messageShowObj.lock();
        // The box must be there on start 3 and absent on 1, 2 and 4.
        EXPECT_EQ(box != nullptr, start == 3);
        if (box) {
            auto* text = box->FindChild("root/message")->GetComponent<ui::Text>();
            EXPECT_EQ(text->text(), "给个评价吧！");
        }
        EXPECT_EQ(engine::Time::targetFrameRate(), 30);
        EXPECT_TRUE(gm->object()->keptAcrossScenes());
    }
}

TEST(GameManagerPointers, FreshInstallDefaultsAndStoredChapterKeys) {
    CoreEngine app;
    GameManager* gm = GameManager::GetInstance();
    EXPECT_EQ(gm->GetCurLevel(), 4);
    EXPECT_EQ(gm->GetCurScene(), 1);
    EXPECT_EQ(gm->GetCurSceneTX(), "");
    EXPECT_EQ(gm->GetIsPassOver(), 0);
    EXPECT_FALSE(Prefs::HasKey("startTimes"));  // nothing written before the first frame

    gm->SetCurLevel(3);
    // With no scene stored, chapter 3 begins at scene 11, while chapter 4 above begins at 1.
    EXPECT_EQ(gm->GetCurScene(), 11);
    // The scene keys follow the stored chapter, not cur_level.
    GameManager::cur_level = GameManager::Home_level;
    gm->SetCurScene(5);
    gm->SetCurSceneTX("s3_guizi1");
    EXPECT_EQ(Prefs::GetInt("curScene_3", 0), 5);
    EXPECT_EQ(Prefs::GetString("curSceneTX_3", ""), "s3_guizi1");
    // 122 is Home_level, the value cur_level holds at this point; a key ending in it would mean
    // the wrong chapter was used.
    EXPECT_FALSE(Prefs::HasKey("curScene_122"));
}

TEST(GameManagerPointers, ProgressFlagKeys) {
    CoreEngine app;
    GameManager* gm = GameManager::GetInstance();
    GameManager::UnlockLevel(2);
    GameManager::SetPassLevel(6);
    // The step comes first and the chapter second. A chapter without a stored step reads as 1.
    GameManager::SetStep(9, 2);
    EXPECT_EQ(Prefs::GetInt("levelUnlock2", 0), 1);
    EXPECT_EQ(GameManager::GetLevelState(3), 0);
    EXPECT_TRUE(GameManager::GetPassLevel(6));
    EXPECT_EQ(GameManager::GetStep(2), 9);
    EXPECT_EQ(GameManager::GetStep(1), 1);

    // Tested with neither condition met and then with both; either one alone is not covered.
    EXPECT_FALSE(GameManager::CanShowFirstTip());
    GameManager::SetPJState();
    Prefs::SetInt("lookVedio", 1);
    EXPECT_TRUE(GameManager::CanShowFirstTip());

    // clear() only moves the in-order count by one chapter.
    GameManager::cur_level = 2;
    // The count is 0, so clearing chapter 2 would skip chapter 1 and changes nothing. Clearing
    // chapter 1 is next in order and raises it to 1.
    gm->clear();
    EXPECT_EQ(Prefs::GetInt("curPassLevel", 0), 0);
    GameManager::cur_level = 1;
    gm->clear();
    EXPECT_EQ(Prefs::GetInt("curPassLevel", 0), 1);
}

// Chapters 1 to 4 lead to "gameScene" and any other number here to "home", unless a scene name was
// asked for.
TEST(LoadingTarget, Rule) {
    struct Case {
        int level;
        std::string want;
        std::string target;
    };
    const Case cases[] = {
        {4, "", "gameScene"}, {1, "", "gameScene"}, {5, "", "home"},      {0, "", "home"},
        {-1, "", "home"},     {122, "", "home"},    {122, "office", "office"}, {4, "office", "office"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameManager::cur_level = c.level;
        GameManager::wantGoToSceneName = c.want;
        // BaseTarget looks at the chapter alone: for 122 with "office" wanted it still says
        // "home". TakeTarget then returns "office" and empties the request, so it works for one
        // change.
        EXPECT_EQ(SceneLoadManager::BaseTarget(), c.level >= 1 && c.level <= 4 ? "gameScene" : "home");
        EXPECT_EQ(SceneLoadManager::TakeTarget(), c.target);
        EXPECT_EQ(GameManager::wantGoToSceneName, "");
    }
    // No engine runs in this test, so it has to put the statics back itself.
    GameManager::ResetStatics();
}

// One way of leaving a scene and the state expected once the target is active.
struct ChangeCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int storedLevel;  // "curLevel" before the change
    std::function<void(GameManager*)> change;
    std::string target;
    // Differs from storedAfter when going home: cur_level turns to 122 while the stored chapter
    // stays at 2.
    int curLevel;     // GameManager::cur_level afterwards
    int storedAfter;  // "curLevel" afterwards
    int passOver;
};

// GoogleTest finds this through the type's namespace and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class SceneChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(SceneChange, GoesThroughLoading) {
    const ChangeCase& c = GetParam();
    CoreEngine app;
    GameManager* gm = GameManager::GetInstance();
    gm->SetCurLevel(c.storedLevel);
    app->Step(0.1f);
    c.change(gm);
    const SceneRoad road = RunTo(app, c.target);

    // Has to be fatal: if a scene was missed, its time is still -1 and the difference below means
    // nothing.
    ASSERT_EQ(road.scenes, (std::vector<std::string>{"loading", c.target}));
    // The switch waits for the loading scene's 1 s timer even though the target loads at once.
    EXPECT_GE(road.targetAt - road.loadingAt, 1.f);
    EXPECT_EQ(GameManager::cur_level, c.curLevel);
    EXPECT_EQ(gm->GetCurLevel(), c.storedAfter);
    EXPECT_EQ(gm->GetIsPassOver(), c.passOver);
    EXPECT_EQ(GameManager::wantGoToSceneName, "");
    EXPECT_EQ(GameManager::GetInstance(), gm);  // survived both changes
    // The loading screen makes the template pool, which outlives the change.
    EXPECT_TRUE(resoursesPool::instance);
}

// An empty name given to goHome ends exactly like returnToHome. Chapter 5 has no game scene to
// load, so that case lands on "home" and is the one with the pass-over flag set.
INSTANTIATE_TEST_SUITE_P(
    Core, SceneChange,
    ::testing::Values(
        ChangeCase{"loadLevel4", 4, [](GameManager* g) { g->loadLevel(4); }, "gameScene", 4, 4, 0},
        ChangeCase{"loadLevel5", 4, [](GameManager* g) { g->loadLevel(5); }, "home", 5, 5, 1},
        ChangeCase{"goHomeOffice", 2, [](GameManager* g) { g->goHome("office"); }, "office", 122, 2, 0},
        ChangeCase{"goHomeEmpty", 2, [](GameManager* g) { g->goHome(""); }, "home", 122, 2, 0},
        ChangeCase{"returnToHome", 2, [](GameManager* g) { g->returnToHome(); }, "home", 122, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameManagerScenes, PassLevelUnlocksTheChapterAfterTheCurrentOne) {
    CoreEngine app;
    GameManager::GetInstance();
    app->Step(0.1f);
    GameManager::cur_level = 4;
    // The argument is the chapter to go to; the one unlocked comes from cur_level, so 4 + 1 opens
    // 5 and leaves 7 locked. As 7 lies outside 1 to 4, the road ends at home.
    GameManager::passLevel(7);
    EXPECT_EQ(GameManager::GetLevelState(5), 1);
    EXPECT_EQ(GameManager::GetLevelState(7), 0);
    const SceneRoad road = RunTo(app, "home");
    EXPECT_EQ(road.scenes, (std::vector<std::string>{"loading", "home"}));
    EXPECT_EQ(GameManager::cur_level, 7);
    EXPECT_EQ(Prefs::GetInt("curLevel", 0), 7);
    EXPECT_EQ(Prefs::GetInt("IsPassOver", 0), 1);
}

TEST(GameManagerScenes, PlainLoaderIgnoresAPendingOverride) {
    CoreEngine app;
    GameManager::GetInstance();
    app->Step(0.1f);
    GameManager::cur_level = 4;
    GameManager::wantGoToSceneName = "office";
    // This road runs through "Passloading", which neither follows nor clears the wanted name, so
    // "office" is still pending afterwards.
    GameManager::passLevel_sly3(4);
    const SceneRoad road = RunTo(app, "gameScene");
    EXPECT_EQ(road.scenes, (std::vector<std::string>{"Passloading", "gameScene"}));
    EXPECT_EQ(GameManager::GetLevelState(5), 1);
    EXPECT_EQ(GameManager::wantGoToSceneName, "office");

    // The next visit to the loading scene with the bar honours it.
    GameManager::GetInstance()->loadLevel(4);
    EXPECT_EQ(RunTo(app, "office").scenes, (std::vector<std::string>{"loading", "office"}));
}

TEST(GameManagerScenes, LoadingBarFollowsTheProgress) {
    CoreEngine app;
    GameManager* gm = GameManager::GetInstance();
    app->Step(0.1f);
    gm->goHome("office");
    // Cleared after the request, so the lines searched at the end come from the loading itself.
    engine::Log::ClearHistory();
    ASSERT_TRUE(app.RunUntilScene("loading"));
    engine::Object* bar = engine::Object::Find("Canvas_ui/loadBg/bar");
    engine::Object* icon = engine::Object::Find("Canvas_ui/loadBg/icon");
    ASSERT_TRUE(bar && icon);
    // The refs turn empty when the scene change destroys the objects. The loop tests them after
    // each step, since the raw pointers would dangle by then.
    engine::Ref<engine::Object> barRef(bar), iconRef(icon);

    float lastWidth = bar->sizeDelta().x;
    bool sawLoad = false;
    // The time limit ends the loop if the loading scene never finishes.
    while (SceneManager::ActiveSceneName() == "loading" && engine::Time::time() < 20.f) {
        app->Step(1.f / 30);
        if (!barRef || !iconRef) break;
        const float w = barRef->sizeDelta().x;
        // The bar may pause but not shrink; the small tolerance absorbs float rounding.
        EXPECT_GE(w + 1e-3f, lastWidth);
        EXPECT_LE(w, SceneLoadManager::kBarWidth + 90.f + 1e-3f);
        EXPECT_FLOAT_EQ(barRef->sizeDelta().y, SceneLoadManager::kBarHeight);
        // Past kBarWidth the icon moves along with the bar: 45 units of extra width put it at
        // kIconX + 45. The whole extra range is 90.
        if (w > SceneLoadManager::kBarWidth + 1e-3f) {
            sawLoad = true;
            EXPECT_NEAR(iconRef->localPosition().x - SceneLoadManager::kIconX, w - SceneLoadManager::kBarWidth,
                        1e-3f);
        }
        lastWidth = w;
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "office");
    // Fails if the bar never went past its base width, in which case the icon check would not have
    // run at all.
    EXPECT_TRUE(sawLoad);
    // The target is logged, then "ok" once activation is allowed.
    const auto& lines = engine::Log::History();
    auto target = std::find(lines.begin(), lines.end(), "office");
    ASSERT_NE(target, lines.end());
    // The search starts at the target's line, so an "ok" logged before it does not count.
    EXPECT_NE(std::find(target, lines.end(), "ok"), lines.end());
}

TEST(GameManagerLifecycle, ANewEngineIsAFreshStart) {
    CoreEngine app;
    GameManager* gm = GameManager::GetInstance();
    // Leaves a 5 s timer pending. levelGameScene must cancel it as well as zero the id, which the
    // live task count shows.
    gm->TimerID = timerManager::GetInstance()->addTimer(5.f, [](int, const std::any&) {});
    gm->levelGameScene();
    EXPECT_EQ(gm->TimerID, 0);
    EXPECT_EQ(mTask::liveCount(), 0u);

    GameManager::cur_level = 2;
    GameManager::Max_level = 7;
    GameManager::wantGoToSceneName = "office";
    // Statics outlive the engine object, so the new start has to return them to their defaults:
    // chapter 4, maximum 4 and no wanted scene.
    app.Restart();
    EXPECT_EQ(GameManager::cur_level, 4);
    EXPECT_EQ(GameManager::Max_level, 4);
    EXPECT_EQ(GameManager::wantGoToSceneName, "");
    // Nothing has created the manager yet, as no frame has run since the restart.
    EXPECT_FALSE(GameManager::instance);
    GameManager::GetInstance();
    EXPECT_TRUE(GameManager::instance);
}

TEST(GameManagerLifecycle, RegionCheckTimerInABuildOutsideChina) {
    CoreEngine app;
    // The build flag, the language and the stored answer are set before the manager exists, so its
    // first frame already sees them.
    GameManager::isChinaAPP = false;
    engine::App::SetSystemLanguage(engine::SystemLanguage::English);
    Prefs::SetInt("isInChina", 1);  // a Chinese system at the last check: 10 s
    GameManager::GetInstance();
    // 9 s is short of the 10 s wait, so the old answer stands. Another 1.5 s makes 10.5 s, and the
    // English system turns it to 0. Each read passes the opposite value as default, so a missing
    // key fails too.
    app->Step(9.f);
    EXPECT_EQ(Prefs::GetInt("isInChina", 0), 1);
    app->Step(1.5f);
    EXPECT_EQ(Prefs::GetInt("isInChina", 1), 0);
    GameManager::ResetStatics();
}

TEST(GameManagerMisc, RatingLinkFollowsTheBuild) {
    CoreEngine app;
    GameManager::goToPJ();
    EXPECT_FALSE(engine::App::lastOpenedURL().empty());
    // rfind with position 0 matches at the very start or not at all, which makes this a prefix
    // test.
    EXPECT_EQ(engine::App::lastOpenedURL().rfind("market://", 0), std::string::npos);
    GameManager::isChinaAPP = false;
    GameManager::goToPJ();
    EXPECT_EQ(engine::App::lastOpenedURL(), "market://details?id=" + engine::App::packageId());
    GameManager::ResetStatics();
}

TEST(GameManagerMisc, ConfigRecordFromJson) {
    const cofigInfo ok = cofigInfo::CreateFromJSON(R"({"state": 2, "comment": 1})");
    EXPECT_EQ(ok.state, 2);
    EXPECT_EQ(ok.comment, 1);
    // Broken JSON gives a record with both fields 0 and lets no exception out.
    const cofigInfo bad = cofigInfo::CreateFromJSON("{state");
    EXPECT_EQ(bad.state, 0);
    EXPECT_EQ(bad.comment, 0);
}

}  // namespace
