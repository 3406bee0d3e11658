/*
 * Checks the gold balance, the hint points and the paid or solved hint pages that GameManager
 * keeps in Prefs. Each test makes its engine first, then seeds keys directly or calls GameManager
 * and compares the stored values with what listeners heard. The page lists are recounted on
 * request from the keys of GameManager::cur_level, so a test sets the chapter before it asks for a
 * recount.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "support/MainRoadEngine.h"

using engine::Prefs;

namespace {

TEST(Economy, NewPlayerHasNoGoldAndTwoHintPoints) {
    testing_support::MainRoadEngine eng;
    EXPECT_EQ(GameManager::getGoldCount(), 0);
    // These are two separate values despite the similar names.
    EXPECT_EQ(GameManager::getTipsCount(), 2);
    EXPECT_EQ(GameManager::getTipCount(), 1);
}

TEST(Economy, GoldChangesStoreThenCallListenersInOrder) {
    testing_support::MainRoadEngine eng;
    Prefs::SetInt("goldCount", 100);
    std::vector<int> calls;
    // The first listener reads the balance itself, so hearing 70 proves the store came first; the
    // -1 from the second marks the call order.
    const int a = GameManager::AddEvent_gold([&] { calls.push_back(GameManager::getGoldCount()); });
    GameManager::AddEvent_gold([&] { calls.push_back(-1); });
    GameManager::setGoldCount(-30);
    EXPECT_EQ(Prefs::GetInt("goldCount", 0), 70);
    EXPECT_EQ(calls, (std::vector<int>{70, -1})) << "the value is stored before anyone hears of it";
    // No lower bound here: callers check the balance.
    GameManager::DeleEvent_gold(a);
    // 70 - 100 gives -30. The removed listener stays silent, so one more -1 is added and no
    // balance.
    GameManager::setGoldCount(-100);
    EXPECT_EQ(GameManager::getGoldCount(), -30);
    EXPECT_EQ(calls, (std::vector<int>{70, -1, -1}));
}

TEST(Economy, GoldChangeClosesTheGameManagersWaitingOverlay) {
    testing_support::MainRoadEngine eng("home");
    eng->Step(0.1f);
    GameManager::showWaiting(0);
    ASSERT_TRUE(GameManager::waitingPanel);
    GameManager::setGoldCount(5);
    EXPECT_FALSE(GameManager::waitingPanel);
}

TEST(Economy, HintPointsNotifyAndAThrowingListenerDoesNotStopTheOthers) {
    testing_support::MainRoadEngine eng;
    int heard = 0;
    // The throwing listener is added first, so the counter behind it hears the change just when
    // the exception is contained per listener.
    GameManager::AddEvent_tip([] { throw std::runtime_error("gone"); });
    const int t = GameManager::AddEvent_tip([&] { ++heard; });
    GameManager::ChangeTipsCount(6);
    EXPECT_EQ(GameManager::getTipsCount(), 8);
    EXPECT_EQ(heard, 1);
    GameManager::DeleEvent_tip(t);
    // 8 - 1 gives 7. The counter was removed and stays at 1, while the throwing listener is still
    // registered and must not undo the change.
    GameManager::ChangeTipsCount(-1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Prefs::GetInt("TipsCount", 0), 7);
}

// One recount scenario: chapters counted beforehand, the chapter counted last and the number of
// pages expected then.
struct PageCase {
    std::vector<int> chaptersBefore;  // counted earlier in the run
    int chapter;
    size_t pages;
};

class HintPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(HintPages, CountComesFromChaptersOneAndTwoOnly) {
    testing_support::MainRoadEngine eng;
    GameManager* gm = GameManager::GetInstance();
    for (int c : GetParam().chaptersBefore) {
        GameManager::cur_level = c;
        gm->setHaveOverPage();
    }
    GameManager::cur_level = GetParam().chapter;
    gm->setHaveOverPage();
    EXPECT_EQ(gm->hasOverPage.size(), GetParam().pages);
    EXPECT_EQ(gm->HelpMaxPage, static_cast<int>(GetParam().pages));
}

// Chapters 3 and 4 keep the length they find: after {1} chapter 4 still has 90, after {2, 1}
// chapter 1 has cut 108 down to 90, and with nothing counted before chapter 4 has 0.
INSTANTIATE_TEST_SUITE_P(All, HintPages,
                         ::testing::Values(PageCase{{}, 1, 90}, PageCase{{}, 2, 108}, PageCase{{}, 4, 0},
                                           PageCase{{1}, 4, 90}, PageCase{{2, 1}, 3, 90}));

TEST(Economy, SolvedStepsAreReadWithTheCurrentChaptersKeys) {
    testing_support::MainRoadEngine eng;
    GameManager* gm = GameManager::GetInstance();
    GameManager::cur_level = 1;
    Prefs::SetInt("PageOpOver1_5", 1);
    Prefs::SetInt("PageOpOver4_2", 1);
    gm->setHaveOverPage();
    // Keys number the steps from 1 and the vector from 0, so "PageOpOver1_5" shows up at index 4.
    EXPECT_TRUE(gm->hasOverPage[4]);
    EXPECT_FALSE(gm->hasOverPage[1]);
    GameManager::cur_level = 4;
    // The length of 90 is left over from chapter 1 but the flags are read again: "PageOpOver4_2"
    // sets index 1, and index 4 is cleared.
    gm->setHaveOverPage();
    ASSERT_EQ(gm->hasOverPage.size(), 90u);
    EXPECT_TRUE(gm->hasOverPage[1]);
    EXPECT_FALSE(gm->hasOverPage[4]);
}

TEST(Economy, PaidPagesAreListedAscendingLoggedAndAnnounced) {
    testing_support::MainRoadEngine eng;
    GameManager* gm = GameManager::GetInstance();
    GameManager::cur_level = 1;
    // The page comes first in the key and the chapter second. Page 7 is stored before page 3 to
    // test the sorting, and "Tips4_2" belongs to chapter 2, so it must not be listed.
    Prefs::SetInt("Tips7_1", 1);
    Prefs::SetInt("Tips3_1", 1);
    Prefs::SetInt("Tips4_2", 1);
    int heard = 0;
    GameManager::AddEvent_buyPage([&] { ++heard; });
    gm->SetbuyPageCount();
    EXPECT_EQ(gm->buyPageCount, (std::vector<int>{3, 7}));
    EXPECT_TRUE(engine::Log::Contains("已经买的页数为---2"));
    EXPECT_EQ(heard, 1);
    // The getter takes the chapter first, the reverse of the key.
    EXPECT_TRUE(GameManager::GetLevelTips(1, 3));
    EXPECT_FALSE(GameManager::GetLevelTips(1, 4));
}

TEST(Economy, FirstHintPageGateOfTheOlderViewer) {
    testing_support::MainRoadEngine eng;
    EXPECT_TRUE(GameManager::GetFristTips(1));
    EXPECT_FALSE(GameManager::GetFristTips(4));
    GameManager* gm = GameManager::GetInstance();
    GameManager::cur_level = 4;
    Prefs::SetInt("goldCount", 7);
    // Opening the page costs 5 gold: 7 - 5 leaves 2.
    gm->reqHelp11();
    EXPECT_EQ(GameManager::getGoldCount(), 2);
    EXPECT_TRUE(GameManager::GetFristTips(4));
    gm->reqHelp11();  // already open: free
    EXPECT_EQ(GameManager::getGoldCount(), 2);
}

}  // namespace
