/*
 * Drives the hint viewer, the browser for owned hint pages and the store through the same calls
 * the game uses, then checks counters, buttons and stored keys. Two sets of keys decide what the
 * viewer does: PageOpOver<chapter>_<page> marks a finished step and picks the page to open on,
 * while Tips<page>_<chapter> marks a page as paid for. Showing an unpaid page costs one hint
 * point, and without a point the store opens instead. The store turns gold into points, and open
 * panels follow both counters. Derived fixtures change the content before the engine is used.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Selectable.h"
#include "services/VideoReward.h"
#include "ui/dialogPanels.h"
#include "ui/helpPanel.h"
#include "ui/storePanel.h"

using engine::Object;
using engine::Prefs;

namespace {

class HintViewer : public ::testing::Test {
protected:
    // The default argument gives TEST_F the default constructor it needs, and lets derived
    // fixtures pass a content folder of their own.
    explicit HintViewer(const std::string& content = testing_support::BundledContent()) : app(content) {}
    testing_support::TestEngine app;

    void SetUp() override { Object::Create("Root", Object::Create("Canvas_ui")); }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }
    // reqHelp takes no chapter, so cur_level must be set first. The 0.05 s make three frames,
    // enough for a viewer that cannot be paid for to close itself, in which case the result is
    // null. The pointer is good until the viewer is closed.
    helpPanel* Open(int chapter) {
        GameManager::cur_level = chapter;
        GameManager::reqHelp();
        Run(0.05f);
        return helpPanel::instance.lock();
    }
    // Marks the steps from one page to another as finished, both ends included. The key has the
    // chapter first, the reverse of the Tips keys.
    void Done(int chapter, int from, int to) {
        for (int p = from; p <= to; ++p)
            Prefs::SetInt("PageOpOver" + std::to_string(chapter) + "_" + std::to_string(p), 1);
    }
    template <class T>
    int Count() {
        // Counts the panels of one type directly under the root. Objects already marked for
        // destruction can still hang there and are left out.
        int n = 0;
        for (Object* c : Object::Find("Canvas_ui/Root")->Children())
            if (!c->destroying() && c->GetComponent<T>()) ++n;
        return n;
    }
    static std::string Counter(helpPanel* v) {
        return v->jdRoot->GetChild(0)->GetComponent<ui::Text>()->text();
    }
    // An empty reference counts as not shown.
    static bool Shown(const engine::Ref<Object>& o) { return o && o->activeSelf(); }
    // Returns void because ASSERT macros need that. A failed one leaves this helper, not the test
    // that called it.
    void Close(helpPanel* v) {
        ASSERT_NE(v, nullptr);
        v->Click(v->return_btn.lock());
        Run(0.05f);
    }
};

TEST_F(HintViewer, OpensAtTheFirstOpenStepAndSpendsAPointPerNewPage) {
    // A new profile starts with 2 hint points. Steps 1 to 3 are done, so the viewer opens on page
    // 4 and takes one point for it, which leaves 1.
    Done(1, 1, 3);
    helpPanel* v = Open(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(helpPanel::cur_page, 4);
    EXPECT_EQ(Counter(v), "4/90");
    EXPECT_EQ(GameManager::getTipsCount(), 1);
    EXPECT_EQ(v->myGold->text(), "1") << "the viewer shows the hint points";
    EXPECT_TRUE(Shown(v->lastBtn));
    EXPECT_TRUE(Shown(v->next_btn));
    EXPECT_FALSE(Shown(v->FreeGoldBtn));

    v->Click(v->next_btn.lock());
    EXPECT_EQ(helpPanel::cur_page, 5);
    EXPECT_EQ(GameManager::getTipsCount(), 0);
    EXPECT_EQ(v->myGold->text(), "0");
    // Owned pages are listed in rising order, and the page paid for at opening is among them.
    EXPECT_EQ(GameManager::GetInstance()->buyPageCount, (std::vector<int>{4, 5}));

    // No point left: the store opens and the viewer stays on page 5.
    v->Click(v->next_btn.lock());
    Run(0.05f);
    EXPECT_EQ(helpPanel::cur_page, 5);
    EXPECT_EQ(Counter(v), "5/90");
    EXPECT_EQ(Count<storePanel>(), 1);
    // The refused page must not be stored as owned, or it would be free next time.
    EXPECT_EQ(Prefs::GetInt("Tips6_1", 0), 0);

    // Back to an owned page is free.
    v->Click(v->lastBtn.lock());
    EXPECT_EQ(helpPanel::cur_page, 4);
    EXPECT_EQ(GameManager::getTipsCount(), 0);
}

TEST_F(HintViewer, ReopeningOnAnOwnedPageCostsNothing) {
    Done(1, 1, 3);
    helpPanel* v = Open(1);
    v->Click(v->return_btn.lock());
    Run(0.05f);
    // Both references must be empty after the viewer is gone. The frames above are needed because
    // the destruction need not happen within the click.
    EXPECT_FALSE(helpPanel::instance);
    EXPECT_FALSE(GameManager::helpPanelOBJ);
    EXPECT_EQ(GameManager::GetInstance()->tipsCountChange.size(), 0u) << "the viewer's listener left with it";
    v = Open(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(helpPanel::cur_page, 4);
    // Still the 1 point left by the first opening: page 4 was stored as owned then, so this
    // opening takes nothing.
    EXPECT_EQ(GameManager::getTipsCount(), 1);
}

TEST_F(HintViewer, WithoutAPointTheViewerClosesAndTheStoreOpens) {
    // Replaces the starting 2 points, so not even the first page can be paid for.
    Prefs::SetInt("TipsCount", 0);
    EXPECT_EQ(Open(1), nullptr);
    Run(0.05f);
    EXPECT_EQ(Count<helpPanel>(), 0);
    EXPECT_EQ(Count<storePanel>(), 1);
}

TEST_F(HintViewer, EveryStepDoneOpensOnThePageShownLastInThisRun) {
    Prefs::SetInt("TipsCount", 10);
    // Chapter 2 has 108 pages, so the first unfinished step is 107 and one page remains after it.
    Done(2, 1, 106);
    helpPanel* v = Open(2);
    EXPECT_EQ(helpPanel::cur_page, 107);
    v->Click(v->next_btn.lock());
    EXPECT_EQ(helpPanel::cur_page, 108);
    EXPECT_FALSE(Shown(v->next_btn)) << "the last page";
    v->Click(v->return_btn.lock());
    Run(0.05f);
    // Now no step is open, and the viewer falls back on the page it showed last, 108. Of the 10
    // points, pages 107 and 108 took one each.
    Done(2, 107, 108);
    v = Open(2);
    EXPECT_EQ(helpPanel::cur_page, 108);
    EXPECT_EQ(Counter(v), "108/108");
    EXPECT_EQ(GameManager::getTipsCount(), 8) << "owned pages are free";
}

// Chapters other than 1 and 2 have no pages, even after a chapter with pages in
// the same run: nothing is charged, shown or stored.
TEST_F(HintViewer, AChapterWithoutPagesShowsZeroOfZeroAndChargesNothing) {
    // Both rounds share one engine. The second opens chapter 1 first, so that its page count of 90
    // is in memory when chapter 4 asks for its own.
    for (bool afterChapter1 : {false, true}) {
        SCOPED_TRACE(afterChapter1);
        if (afterChapter1) {
            Prefs::SetInt("TipsCount", 3);
            Close(Open(1));
            ASSERT_EQ(GameManager::GetInstance()->HelpMaxPage, 90);
        }
        const int points = GameManager::getTipsCount();
        helpPanel* v = Open(4);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(Counter(v), "0/0");
        EXPECT_FALSE(Shown(v->lastBtn));
        EXPECT_FALSE(Shown(v->next_btn));
        // Click is called directly and so reaches the handler even though the buttons are hidden.
        // The limits have to be kept there too, not just by hiding.
        v->Click(v->next_btn.lock());
        v->Click(v->lastBtn.lock());
        EXPECT_EQ(Counter(v), "0/0");
        EXPECT_EQ(GameManager::getTipsCount(), points);
        // HasKey is used because a stored 0 would look the same as no key when read with GetInt.
        // The range covers one page on either side of 0 and one more.
        for (int page = -1; page <= 2; ++page) EXPECT_FALSE(Prefs::HasKey("Tips" + std::to_string(page) + "_4")) << page;
        Close(v);
    }
}

TEST_F(HintViewer, PageNumbersStayWithinTheChapter) {
    Prefs::SetInt("TipsCount", 5);
    // Previous on page 1 charges for no page 0 or -1.
    helpPanel* v = Open(1);
    EXPECT_EQ(Counter(v), "1/90");
    // Two clicks, since one unchecked step would lead to page 0 and the next to -1. The count
    // stays at 4, which is 5 less the point for page 1.
    v->Click(v->lastBtn.lock());
    v->Click(v->lastBtn.lock());
    EXPECT_EQ(helpPanel::cur_page, 1);
    EXPECT_EQ(Counter(v), "1/90");
    EXPECT_EQ(GameManager::getTipsCount(), 4);
    EXPECT_FALSE(Prefs::HasKey("Tips0_1"));
    EXPECT_FALSE(Shown(v->lastBtn));
    Close(v);

    // The last page: Next charges for nothing past it and the counter stops there.
    Done(1, 1, 89);
    // Page 90 is the sole unfinished step, and showing it takes the count from 4 to 3. The click
    // on Next must leave it there.
    v = Open(1);
    EXPECT_EQ(Counter(v), "90/90");
    v->Click(v->next_btn.lock());
    EXPECT_EQ(Counter(v), "90/90");
    EXPECT_EQ(helpPanel::cur_page, 90);
    EXPECT_EQ(GameManager::getTipsCount(), 3);
    EXPECT_FALSE(Prefs::HasKey("Tips91_1"));
    EXPECT_FALSE(Shown(v->next_btn));
    // Paid pages are the owned ones.
    EXPECT_EQ(GameManager::GetInstance()->buyPageCount, (std::vector<int>{1, 90}));
    Close(v);
}

// The count is taken for the shown chapter at every opening, so chapter 2 after
// chapter 1 reaches its pages 91 to 108.
TEST_F(HintViewer, ChapterTwoAfterChapterOneCountsItsOwnPages) {
    Prefs::SetInt("TipsCount", 5);
    // Leaves chapter 1's page count and current page behind, which the opening of chapter 2 must
    // replace.
    Close(Open(1));
    Done(2, 1, 106);
    helpPanel* v = Open(2);
    EXPECT_EQ(Counter(v), "107/108");
    v->Click(v->next_btn.lock());
    EXPECT_EQ(Counter(v), "108/108");
    EXPECT_EQ(Prefs::GetInt("Tips108_2", 0), 1);
    Close(v);
    // No step of chapter 1 is finished, so it opens on page 1 again, with a total of 90 and not
    // chapter 2's 108.
    v = Open(1);
    EXPECT_EQ(Counter(v), "1/90");
}

// Every step done and no page shown yet in this run: page 1, not page 0.
TEST_F(HintViewer, EveryStepDoneOnAFreshRunOpensPageOne) {
    Done(1, 1, 90);
    helpPanel* v = Open(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Counter(v), "1/90");
    // Page 1 is charged and stored like any other new page, so one of the 2 starting points goes.
    EXPECT_EQ(Prefs::GetInt("Tips1_1", 0), 1);
    EXPECT_FALSE(Prefs::HasKey("Tips0_1"));
    EXPECT_EQ(GameManager::getTipsCount(), 1);
}

// Chapter 1 without its page pictures.
class HintViewerWithoutPictures : public HintViewer {
protected:
    HintViewerWithoutPictures() : HintViewer(testing_support::ContentWithout({"help/1"})) {}
};

// Chapter 1 with one page of its own, whose text breaks its line with "\\n".
class HintViewerOnePage : public HintViewer {
protected:
    // Takes out the pictures and the page texts, then puts back one picture and one entry. The
    // base is built first, so the content folder of app exists when the body writes to it.
    HintViewerOnePage() : HintViewer(testing_support::ContentWithout({"help/1", "Data/config.json"})) {
        std::filesystem::create_directories(app.content() + "/help/1");
        std::filesystem::copy_file(testing_support::BundledContent() + "/default.png", app.content() + "/help/1/1.png");
        // In the raw string both backslashes reach the JSON parser, which yields a backslash and
        // an n, not a line break. Turning that pair into a real break is left to the viewer.
        app.AddContent("Data/config.json",
                       R"([{"国家": "美国", "GameID": "1", "Page": "1", "info": "First line.\\nSecond line."}])");
    }
};

TEST_F(HintViewerOnePage, PageTextBreaksItsLines) {
    helpPanel* v = Open(1);
    ASSERT_NE(v, nullptr);
    // The total stays 90 with a single entry in the config, so it does not come from the number of
    // texts.
    EXPECT_EQ(Counter(v), "1/90");
    EXPECT_EQ(v->pageInfoText->text(), "First line.\nSecond line.");
}

TEST_F(HintViewerWithoutPictures, AMissingPictureKeepsThePageButMovesTheCounter) {
    Prefs::SetInt("TipsCount", 5);
    helpPanel* v = Open(1);
    ASSERT_NE(v, nullptr);
    const std::string text = v->pageInfoText->text();
    // Cleared after opening, because page 1 has no picture either and may have logged the same
    // message.
    engine::Log::ClearHistory();
    v->Click(v->next_btn.lock());
    EXPECT_EQ(Counter(v), "2/90");
    EXPECT_EQ(v->pageInfoText->text(), text);
    bool logged = false;
    for (const auto& l : engine::Log::History()) logged = logged || l.find("没有找到资源") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(HintViewer, StepMarkerStoresTheStepAndUpdatesTheList) {
    GameManager::cur_level = 1;
    // Works with no viewer open: the step is stored for the chapter in cur_level, and the list of
    // finished steps is brought up to date.
    helpPanel::changeCurPage(5);
    EXPECT_EQ(Prefs::GetInt("PageOpOver1_5", 0), 1);
    auto& list = GameManager::GetInstance()->hasOverPage;
    ASSERT_EQ(list.size(), 90u);
    // The list counts from 0, so step 5 is entry 4.
    EXPECT_TRUE(list[4]);
    EXPECT_FALSE(list[3]);
    EXPECT_EQ(helpPanel::maxPag, 90);
    // Outside the chapter's pages: stored, no list entry, no crash.
    helpPanel::changeCurPage(91);
    helpPanel::changeCurPage(0);
    EXPECT_EQ(Prefs::GetInt("PageOpOver1_91", 0), 1);
    EXPECT_EQ(list.size(), 90u);
}

TEST_F(HintViewer, OwnedPagesBrowserWalksTheOwnedPagesForFree) {
    GameManager::cur_level = 1;
    // The pages have gaps between them, so a browser that stepped by page number would land on
    // pages that are not owned.
    for (int p : {3, 7, 9}) Prefs::SetInt("Tips" + std::to_string(p) + "_1", 1);
    // Rebuilds the owned list from the stored keys, so it has to follow the writes above and
    // precede the browser, which walks that list.
    GameManager::GetInstance()->SetbuyPageCount();
    engine::Resources::Instantiate("help/helpPanel_buy", Object::Find("Canvas_ui/Root"));
    Run(0.05f);
    helpPanel_buy* b = helpPanel_buy::instance.lock();
    ASSERT_NE(b, nullptr);
    auto counter = [&] { return b->jdRoot->GetChild(0)->GetComponent<ui::Text>()->text(); };
    // The counter gives the position among the owned pages, not the page number: page 3 is 1/3 and
    // page 9 is 3/3.
    EXPECT_EQ(counter(), "1/3");
    EXPECT_FALSE(Shown(b->lastBtn));
    b->Click(b->next_btn.lock());
    b->Click(b->next_btn.lock());
    EXPECT_EQ(counter(), "3/3");
    EXPECT_FALSE(Shown(b->next_btn));
    // The position 3 is stored as well, not page number 9.
    EXPECT_EQ(Prefs::GetInt("new_showPage_buy1", 0), 3);
    EXPECT_EQ(GameManager::getTipsCount(), 2);
    b->Click(b->return_btn.lock());
    Run(0.05f);
    EXPECT_EQ(Count<helpPanel_buy>(), 0);
}

// ------------------------------------------------------------------ store

struct Exchange {
    int gold;
    // Number of hints asked for. It also selects the price.
    int tips;
    int goldAfter;
    int tipsAfter;
    const char* message;
};

// TEST_P needs the fixture joined with the parameter interface. Each row runs with its own engine,
// so every exchange starts from 2 hints.
class StoreExchange : public HintViewer, public ::testing::WithParamInterface<Exchange> {};

TEST_P(StoreExchange, ChangesGoldForHintsOrRefuses) {
    const Exchange& c = GetParam();
    Prefs::SetInt("goldCount", c.gold);
    GameManager::showStore();
    Run(0.05f);
    storePanel* s = storePanel::instances.lock();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->myGold->text(), "X " + std::to_string(c.gold));
    s->changeGoldToTip(c.tips);
    EXPECT_EQ(GameManager::getGoldCount(), c.goldAfter);
    EXPECT_EQ(GameManager::getTipsCount(), c.tipsAfter);
    EXPECT_EQ(s->myGold->text(), "X " + std::to_string(c.goldAfter));
    EXPECT_EQ(s->myTips->text(), "X " + std::to_string(c.tipsAfter));
    // Both outcomes open a message box, so its text is what tells a purchase from a refusal.
    Object* box = GameManager::messageShowObj.lock();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FindChild("root/message")->GetComponent<ui::Text>()->text(), c.message);
}

// The prices are 30 gold for 6 hints, 60 for 13 and 120 for 30. Having exactly the price is
// enough, one less is refused and changes neither counter. For example, 200 gold less 120 leaves
// 80, and 2 + 30 gives 32 hints.
INSTANTIATE_TEST_SUITE_P(Rates, StoreExchange,
                         ::testing::Values(Exchange{30, 6, 0, 8, "购买成功！"},
                                           Exchange{59, 13, 59, 2, "金币不足！"},
                                           Exchange{60, 13, 0, 15, "购买成功！"},
                                           Exchange{200, 30, 80, 32, "购买成功！"},
                                           Exchange{119, 30, 119, 2, "金币不足！"},
                                           // No rate: it costs nothing.
                                           Exchange{0, 7, 0, 9, "购买成功！"}));

TEST_F(HintViewer, TwoStoresShowAndFollowTheSameCounters) {
    Prefs::SetInt("goldCount", 100);
    GameManager::showStore();
    GameManager::showStore();
    Run(0.05f);
    std::vector<storePanel*> stores;
    for (Object* c : Object::Find("Canvas_ui/Root")->Children())
        if (auto* s = c->GetComponent<storePanel>()) stores.push_back(s);
    ASSERT_EQ(stores.size(), 2u);
    stores[0]->changeGoldToTip(6);
    stores[0]->changeGoldToTip(6);  // the second message is refused, the exchange is not
    // Two exchanges leave 100 - 2 × 30 = 40 gold and 2 + 2 × 6 = 14 hints. The second store took
    // no part in them, so its labels are right only if it follows the counters.
    for (storePanel* s : stores) {
        EXPECT_EQ(s->myGold->text(), "X 40");
        EXPECT_EQ(s->myTips->text(), "X 14");
    }
}

TEST_F(HintViewer, StoreButtonsLeadToTheVideoOfferOrClose) {
    GameManager::showStore();
    Run(0.05f);
    storePanel* s = storePanel::instances.lock();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object()->FindChild("Text (3)")->GetComponent<ui::Text>()->text(), "Hint points left");
    // The free hint button closes the store and brings up the video offer, so exactly one of the
    // two is left on the root.
    s->onClick(s->freeTip.lock());
    Run(0.05f);
    EXPECT_EQ(Count<storePanel>(), 0);
    EXPECT_EQ(Count<adShowPanel>(), 1);
}

TEST_F(HintViewer, TheTemplatesExchangeButtonsCarryTheirRates) {
    Prefs::SetInt("goldCount", 250);
    GameManager::showStore();
    Run(0.05f);
    storePanel* s = storePanel::instances.lock();
    ASSERT_NE(s, nullptr);
    // Pressing the template's buttons sends the amounts stored in the template, whereas the other
    // store tests pass the amount themselves. The 250 gold cover all three prices, 210 in total,
    // so none is refused.
    for (const char* b : {"buy6", "buy13", "buy30"}) s->object()->FindChild(b)->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(GameManager::getGoldCount(), 250 - 30 - 60 - 120);
    EXPECT_EQ(GameManager::getTipsCount(), 2 + 6 + 13 + 30);
}

}  // namespace
