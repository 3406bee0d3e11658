// The achievement galleries, the flag file, and the clue-card, endings and
// credits screens on the bundled templates.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Files.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "ui/achievementGalleries.h"
#include "ui/collectionScreens.h"

using engine::Object;
using engine::Prefs;

namespace {

// Fixture for the tests in this file. GoogleTest builds a new one for each test, so the engine in
// it starts from the bundled content every time and a test has to write its own preferences before
// it opens a screen.
class Galleries : public ::testing::Test {
protected:
    testing_support::TestEngine app{testing_support::BundledContent()};

    // The code under test and the helpers look these roots up by path, so both canvases need a
    // child named Root before the first panel is opened.
    void SetUp() override {
        for (const char* name : {"Canvas_talk", "Canvas_ui"}) Object::Create("Root", Object::Create(name));
    }
    // Steps the engine in frames of 0.02 s. The slack of 1e-4 absorbs float rounding in the
    // running sum, so Run(0.5f) gives 25 frames and not a 26th when the sum lands just below 0.5.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }
    // Runs one frame after creating the panel, so callers see it just after its first update. A
    // test that must look before any frame calls Instantiate itself, as the flag file tests do.
    Object* Open(const std::string& path) {
        Object* o = engine::Resources::Instantiate(path, Object::Find("Canvas_ui/Root"));
        app->Frame(0.02f);
        return o;
    }
    // Reads the object's own active flag and ignores its parents. A child that does not exist also
    // gives false, so a false result does not prove that the path is right.
    static bool Shown(Object* root, const std::string& path) {
        Object* o = root->FindChild(path);
        return o && o->activeSelf();
    }
    static std::string TextAt(Object* root, const std::string& path) {
        Object* o = root->FindChild(path);
        auto* t = o ? o->GetComponent<ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

// ------------------------------------------------------------------ registry gallery

TEST_F(Galleries, RegistryRowsShowWhatTheRegistryHoldsByWholeEntries) {
    // "视频达人X" is not "视频达人": a longer name does not earn the shorter one.
    Prefs::SetString("CJManagerText", "deadOnceTime,视频达人X,我全都要");
    // The registry is written before the panel opens. Its entries need not equal the row names:
    // neither 初遇死神 nor 我全要 occurs in the string, yet these are the two rows expected to be earned.
    Object* panel = Open("Prefabs/public/ChengJiuShowPanel");
    Object* rows = panel->FindChild("root/content");
    ASSERT_EQ(rows->childCount(), 15);
    for (Object* row : rows->Children()) {
        bool earned = row->name() == "初遇死神" || row->name() == "我全要";
        // The two marks in a row exclude each other, so both are checked for all 15 rows. A row
        // with both marks or neither fails here.
        EXPECT_EQ(Shown(row, "yes"), earned) << row->name();
        EXPECT_EQ(Shown(row, "no"), !earned) << row->name();
    }
    EXPECT_TRUE(Shown(panel, "root/AllCJ"));
}

// One of two rows is visible at a time. With neither id the template decides, with one id its row
// shows, and with both the builder row replaces the judge row. The table tries both ids in one
// order, judge first.
TEST_F(Galleries, TheTwoSharedRowsFollowTheLaterAward) {
    struct Case {
        const char* registry;
        bool judge, builder;
    } cases[] = {
        {"", true, false},  // the template's own choice
        {"精品游戏鉴赏家", true, false},
        {"精品游戏共建人", false, true},
        {"精品游戏鉴赏家,精品游戏共建人", false, true},
    };
    for (const Case& c : cases) {
        Prefs::SetString("CJManagerText", c.registry);
        Object* panel = Open("Prefabs/public/ChengJiuShowPanel");
        EXPECT_EQ(Shown(panel, "root/content/鉴赏家"), c.judge) << c.registry;
        EXPECT_EQ(Shown(panel, "root/content/共建人"), c.builder) << c.registry;
        // Removed at once, so the next case opens a new panel that reads the registry string just
        // written.
        Object::DestroyImmediate(panel);
    }
}

TEST_F(Galleries, HiddenRowsStayUnnamedAndSilentUntilEarned) {
    Prefs::SetString("CJManagerText", "无限循环");
    Object* panel = Open("Prefabs/public/ChengJiuShowPanel");
    // An unearned hidden row masks its title, while 视频达人, which is just as unearned here, still
    // shows its title because it is not a hidden row.
    EXPECT_EQ(TextAt(panel, "root/content/凶灵索命/text"), "？？？");
    EXPECT_EQ(TextAt(panel, "root/content/无限循环/text"), "Endless loop");
    EXPECT_EQ(TextAt(panel, "root/content/视频达人/text"), "Video fan");

    // A tap on a masked row must not give its description away. The wait of 1.1 s is as long as a
    // detail text needs to fade in, so a late text would be seen too.
    ui::EventSystem::ExecutePointerClick(panel->FindChild("root/content/凶灵索命/click"));
    Run(1.1f);
    EXPECT_EQ(TextAt(panel, "root/showText"), "");

    ui::EventSystem::ExecutePointerClick(panel->FindChild("root/content/无限循环/click"));
    // No frame runs between the tap and this check: the text is set by the click itself and just
    // its alpha changes over time.
    EXPECT_EQ(TextAt(panel, "root/showText"), "Caught in a loop of time");
}

TEST_F(Galleries, DetailFadesInHoldsThreeSecondsAndFadesOutAndRestartsOnANewTap) {
    Object* panel = Open("Prefabs/public/ChengJiuShowPanel");
    auto* text = panel->FindChild("root/showText")->GetComponent<ui::Text>();
    auto* home = panel->GetComponent<showCJPanel_home>();
    // Timeline: about 1 s fading in, 3 s held, about 1 s fading out. The first text is due to hide
    // at about 4 s, and the second call comes at 3.6 s, so a leftover timer would strike some 0.4
    // s after the restart.
    home->showDetail(1315);
    Run(1.1f);
    EXPECT_FLOAT_EQ(text->alpha(), 1.f);
    Run(2.5f);
    home->showDetail(1316);  // restarts: the pending hide is dropped
    EXPECT_EQ(text->text(), "Watched three videos");
    Run(1.0f);
    // timeID is non-zero while a hide is pending and returns to 0 once the fade-out has ended, 5.2
    // s after the restart in this run.
    EXPECT_EQ(home->timeID != 0, true);
    Run(2.6f);
    EXPECT_FLOAT_EQ(text->alpha(), 1.f);  // 3.6 s after the restart: still held
    Run(1.6f);
    EXPECT_FLOAT_EQ(text->alpha(), 0.f);
    EXPECT_EQ(home->timeID, 0);
}

// ------------------------------------------------------------------ slot wall

TEST_F(Galleries, SlotWallRevealsNewSlotsOnceAndTellsLockedOnes) {
    // A slot's value has three states: 1 is won but not yet revealed, 2 is already revealed, and
    // no value at all means locked, which is the state of slot 2 below.
    Prefs::SetInt("cj0", 1);
    Prefs::SetInt("cj1", 2);
    Object* panel = Open("Prefabs/public/ChengJiuShowPanel");
    Object* wall = panel->FindChild("root/wall/root");
    // Slots are reached by child position: child 0 is active in an open slot, child 1 is the part
    // that fades in, child 2 is the note of a locked slot. Reordering them in the template breaks
    // these lookups.
    auto shine = [&](int n) { return wall->GetChild(n)->GetChild(1); };
    // Opening the panel has already moved the slot from 1 to 2, before its fade is over, so the
    // reveal cannot play again.
    EXPECT_EQ(Prefs::GetInt("cj0"), 2);
    EXPECT_TRUE(wall->GetChild(0)->GetChild(0)->activeSelf());
    // Open has run one frame, so the new slot has just left alpha 0, whereas slot 1 must be at
    // full alpha with no fade.
    EXPECT_LT(shine(0)->GetComponent<ui::CanvasGroup>()->alpha, 0.2f);
    EXPECT_FLOAT_EQ(shine(1)->GetComponent<ui::CanvasGroup>()->alpha, 1.f);
    EXPECT_FALSE(wall->GetChild(2)->GetChild(0)->activeSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(shine(0)->GetComponent<ui::CanvasGroup>()->alpha, 1.f);

    // A second showing: no fade any more.
    Object* wallObj = panel->FindChild("root/wall");
    // Switching the wall off and on repeats its showing without a frame between, so an alpha reset
    // to 0 for a second fade would still be visible in the next check.
    wallObj->SetActive(false);
    wallObj->SetActive(true);
    EXPECT_FLOAT_EQ(shine(0)->GetComponent<ui::CanvasGroup>()->alpha, 1.f);

    // A locked slot shows its note, which goes after a second.
    ui::EventSystem::ExecutePointerClick(wall->GetChild(2));
    Object* note = wall->GetChild(2)->GetChild(2);
    EXPECT_TRUE(note->activeSelf());
    Run(1.1f);
    EXPECT_FALSE(note->activeSelf());
    ui::EventSystem::ExecutePointerClick(wall->GetChild(0));
    EXPECT_FALSE(wall->GetChild(0)->GetChild(2)->activeSelf());
}

// ------------------------------------------------------------------ flag file

TEST_F(Galleries, FlagFileIsCreatedWithSevenZerosAndItsListShowsTheSecondLook) {
    // The test is about creating the file, so it stops here if one already exists.
    const std::string file = WRText::FilePath();
    ASSERT_FALSE(std::filesystem::exists(file));
    // Created without a frame, because the list must be right as soon as Instantiate returns. The
    // file is checked after the frame further down.
    Object* panel = engine::Resources::Instantiate("Prefabs/public/CJPanel", Object::Find("Canvas_talk/Root"));
    Object* list = panel->FindChild("root/Scroll View/Viewport/Content");
    ASSERT_EQ(list->childCount(), 7);
    for (Object* slot : list->Children()) {
        EXPECT_FALSE(Shown(slot, "icon/1"));
        EXPECT_TRUE(Shown(slot, "icon/2"));
    }
    EXPECT_EQ(TextAt(list, "item1/miaoshu"), "You have to get through the last level");
    EXPECT_EQ(TextAt(list, "item7/miaoshu"), "Saw an ending");
    app->Frame(0.02f);
    // value_or turns an unreadable file into an empty string, which fails the comparison instead
    // of reading an empty optional.
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "0\n0\n0\n0\n0\n0\n0\n");
    // The newline after the seventh zero ends that line and does not start an empty eighth one.
    EXPECT_EQ(WRText::ReadLines().size(), 7u);
}

TEST_F(Galleries, FlagFileLinesAreReadWholeAndAMissingFileReadsAsNoLines) {
    EXPECT_TRUE(WRText::ReadLines().empty());
    EXPECT_FALSE(WRText::LineSet(0));
    ASSERT_TRUE(engine::WriteFileAtomic(WRText::FilePath(), "0\r\n1\r\n10\n1"));
    EXPECT_FALSE(WRText::LineSet(0));
    EXPECT_TRUE(WRText::LineSet(1));
    EXPECT_FALSE(WRText::LineSet(2));  // "10" is not "1"
    EXPECT_TRUE(WRText::LineSet(3));   // last line without a newline
    // Indexes run from 0, so 4 is just past the four lines and -1 just before them. Both read as
    // not set.
    EXPECT_FALSE(WRText::LineSet(4));
    EXPECT_FALSE(WRText::LineSet(-1));
    // An existing file is kept as it is.
    EXPECT_TRUE(WRText::EnsureFile());
    EXPECT_TRUE(WRText::LineSet(1));

    Object* panel = engine::Resources::Instantiate("Prefabs/public/CJPanel", Object::Find("Canvas_talk/Root"));
    Object* list = panel->FindChild("root/Scroll View/Viewport/Content");
    EXPECT_TRUE(Shown(list, "item2/icon/1"));
    EXPECT_FALSE(Shown(list, "item2/icon/2"));
    EXPECT_TRUE(Shown(list, "item5/icon/2"));  // past the file's lines
}

// ------------------------------------------------------------------ clue cards

TEST_F(Galleries, ClueCardLauncherOpensThePopupOnlyForANewCardAndShowsThatCard) {
    GameManager::showCLP("铁箱的秘密");
    auto open = Object::Find("Canvas_talk/Root")->Children();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(Shown(open[0], "root/itemRoot/铁箱的秘密"));
    EXPECT_FALSE(Shown(open[0], "root/itemRoot/墙上的纸条"));
    // The card is now in the registry, so the second call opens nothing and adds no second entry
    // to the string.
    GameManager::showCLP("铁箱的秘密");
    EXPECT_EQ(Object::Find("Canvas_talk/Root")->childCount(), 1);
    EXPECT_EQ(Prefs::GetString("allclpItems"), "铁箱的秘密");

    ui::EventSystem::ExecutePointerClick(open[0]->FindChild("root/close"));
    // The popup may take a moment to go after the tap, so half a second of frames passes before
    // the root is checked for being empty.
    Run(0.5f);
    EXPECT_EQ(Object::Find("Canvas_talk/Root")->childCount(), 0);
}

TEST_F(Galleries, ClueGalleryPagesRunFromOneToOnePlusTheCards) {
    Prefs::SetString("allclpItems", "铁箱的秘密,,墙上的纸条,抽屉里的钥匙");
    Object* panel = Open("Prefabs/public/chenLiePingPanel");
    auto* g = panel->GetComponent<showCLPPanel_home>();
    Object* strip = panel->FindChild("root/view/content");
    // The empty entry between the two commas is skipped: three cards plus the first page make 4.
    // The strip is then 4 × 635 = 2540 wide, and card n stands at n × 635, so the third is at
    // 1905.
    EXPECT_EQ(g->index, 4);
    EXPECT_FLOAT_EQ(strip->sizeDelta().x, 4 * 635.f);
    EXPECT_TRUE(Shown(strip, "墙上的纸条"));
    EXPECT_FLOAT_EQ(strip->FindChild("铁箱的秘密")->localPosition().x, 635.f);
    EXPECT_FLOAT_EQ(strip->FindChild("抽屉里的钥匙")->localPosition().x, 3 * 635.f);
    EXPECT_FALSE(Shown(panel, "root/lastBtn"));
    EXPECT_TRUE(Shown(panel, "root/nextBtn"));
    // Each step moves the strip left by one page width, so page p rests at -635 × (p - 1): page 2
    // at -635, page 4 at -1905. The wait of 0.55 s lets the move end before the button is needed
    // again.
    for (int page = 2; page <= 4; ++page) {
        ui::EventSystem::ExecutePointerClick(panel->FindChild("root/nextBtn"));
        EXPECT_FALSE(Shown(panel, "root/nextBtn"));  // hidden while moving
        Run(0.55f);
        EXPECT_EQ(g->cur_maxShow, page);
        EXPECT_NEAR(strip->localPosition().x, -635.f * (page - 1), 0.01f);
    }
    EXPECT_FALSE(Shown(panel, "root/nextBtn"));
    EXPECT_TRUE(Shown(panel, "root/lastBtn"));
    ui::EventSystem::ExecutePointerClick(panel->FindChild("root/lastBtn"));
    Run(0.55f);
    EXPECT_EQ(g->cur_maxShow, 3);
    EXPECT_TRUE(Shown(panel, "root/nextBtn"));
}

TEST_F(Galleries, EmptyClueRegistryHidesBothPagingButtons) {
    Object* panel = Open("Prefabs/public/chenLiePingPanel");
    // With no cards the first page is the sole page, so there is nowhere to turn to in either
    // direction.
    EXPECT_EQ(panel->GetComponent<showCLPPanel_home>()->index, 1);
    EXPECT_FALSE(Shown(panel, "root/lastBtn"));
    EXPECT_FALSE(Shown(panel, "root/nextBtn"));
}

// ------------------------------------------------------------------ endings and credits

TEST_F(Galleries, EndingsGalleryShowsTheRegisteredEndingsAndMarksThemSeen) {
    GameManager::regestEndEventKey("心动");
    GameManager::regestEndEventKey("铁箱真相");
    Object* panel = Open("Prefabs/public/ChengJiuShowPanel");
    // Opening the gallery is what copies the registered endings, in their order, to the list of
    // seen ones.
    EXPECT_EQ(Prefs::GetString("Look_EndEventKey"), "心动,铁箱真相");
    EXPECT_TRUE(Shown(panel, "root/ends/items/心动"));
    EXPECT_TRUE(Shown(panel, "root/ends/items/铁箱真相"));
    EXPECT_FALSE(Shown(panel, "root/ends/items/轮回"));
}

// Adds a small hand-built credits roll to the fixture, with round numbers for height and speed so
// that times can be worked out by hand.
class Credits : public Galleries {
protected:
    Object* roll = nullptr;
    showAD* ad = nullptr;
    // The registry and all fields of the roll are set before the frame at the end, so its first
    // update finds the content, both buttons and their ids in place.
    void Make(const std::string& registry) {
        Prefs::SetString("CJManagerText", registry);
        roll = Object::Create("credits", Object::Find("Canvas_ui/Root"));
        Object* content = Object::Create("content", roll);
        content->SetLocalPosition({0, -100, 0});
        Object* a = Object::Create("zhichi", roll);
        Object* b = Object::Create("guanwan", roll);
        a->AddComponent<ui::Image>();
        b->AddComponent<ui::Image>();
        ad = roll->AddComponent<showAD>();
        ad->content = content;
        ad->zhichiBtn = a;
        ad->guanwanBtn = b;
        ad->zhichi_string = "精品游戏共建人";
        ad->guanwanBtn_string = "精品游戏鉴赏家";
        ad->height = 100;
        ad->speed = 20;
        app->Frame(0.02f);
    }
    float Y() { return ad->content.lock()->localPosition().y; }
};

TEST_F(Credits, HeldRollResumesAtTheSameSpeedAndEndsAtTheSamePlace) {
    // The chapter's own credits: they start at y 0, so the first roll and a
    // resumed one run at the same speed.
    Object* screen = Open("game4/scene/s2_guizi3");
    Object* credits = screen->FindChild("root/credits");
    ASSERT_NE(credits, nullptr);
    EXPECT_FLOAT_EQ(credits->FindChild("view/content")->localPosition().y, 0.f);
    credits->SetActive(true);  // as the case file opens it
    app->Frame(0.02f);
    ad = credits->GetComponent<showAD>();
    ASSERT_TRUE(ad && ad->isStart);
    // Speed and height are taken from the template, so the checks below hold whatever values it
    // carries.
    const float speed = ad->speed, height = ad->height;
    Run(2.0f);
    float before = Y();
    // The tolerance is the distance rolled in 0.05 s, or two and a half frames, which covers the
    // frame in which the roll starts.
    EXPECT_NEAR(before, speed * 2.0f, speed * 0.05f);
    engine::Input::Push({engine::PointerEventType::Down, {10, 10}});
    app->Frame(0.02f);
    // Read after the frame that handles the press, since the roll may still move until then.
    float held = Y();
    Run(2.0f);
    EXPECT_FLOAT_EQ(Y(), held);
    engine::Input::Push({engine::PointerEventType::Up, {10, 10}});
    app->Frame(0.02f);
    Run(1.0f);
    EXPECT_NEAR(Y() - held, speed, speed * 0.05f);
    // Together with the 3 s already rolled this exceeds the full time of height / speed, so the
    // roll has ended and must stand exactly at height.
    Run(height / speed);
    EXPECT_FLOAT_EQ(Y(), height);
}

TEST_F(Credits, FirstRollLastsHeightOverSpeedWhereverItStarts) {
    Make("");  // content at y -100, height 100, speed 20
    // From -100 to 100 is 200 units, which at speed 20 would take 10 s. The first roll takes 100 /
    // 20 = 5 s instead, so it is still short at 4.9 s and done at 5.1 s.
    Run(4.9f);
    EXPECT_LT(Y(), 100.f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Y(), 100.f);
}

TEST_F(Credits, OneThankYouIsAwardedAndEitherIdHidesBothButtons) {
    Make("");
    EXPECT_TRUE(ad->zhichiBtn.lock()->activeSelf());
    // Each button awards the id held in its own string field, and one award is enough to hide the
    // two of them.
    ui::EventSystem::ExecutePointerClick(ad->guanwanBtn.lock());
    EXPECT_EQ(Prefs::GetString("CJManagerText"), "精品游戏鉴赏家");
    EXPECT_FALSE(ad->zhichiBtn.lock()->activeSelf());
    EXPECT_FALSE(ad->guanwanBtn.lock()->activeSelf());
    EXPECT_EQ(Object::Find("Canvas_talk/Root")->childCount(), 1);  // the achievement panel

    // The old roll goes first because Make creates another one under the same root. The registry
    // then holds just the other id, to show that either one hides both buttons.
    Object::DestroyImmediate(roll);
    Make("精品游戏共建人");
    EXPECT_FALSE(ad->zhichiBtn.lock()->activeSelf());
    EXPECT_FALSE(ad->guanwanBtn.lock()->activeSelf());
}

TEST_F(Galleries, EndOfGameMarksTheGameFinishedAndTheSummaryShowsCompletePagesOnly) {
    Object* screen = Object::Create("end", Object::Find("Canvas_ui/Root"));
    Object* player = Object::Create("player", screen);
    for (int k = 1; k <= 7; ++k) {
        Object* s = Object::Create(std::to_string(k), player);
        s->AddComponent<ui::Image>();
        s->SetActive(false);
    }
    screen->AddComponent<gameOver>();
    screen->AddComponent<gameOverShow>();
    // The hook replaces the real page tests and has to be in place before the frame in which the
    // summary picks its pictures.
    gameOverShow::pageComplete = [](int k) { return k == 2 || k == 5; };
    app->Frame(0.02f);
    EXPECT_EQ(Prefs::GetInt("IsPassOver"), 1);
    // k is the page number and the children count from 0, so page k is child k - 1.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(player->GetChild(k - 1)->activeSelf(), k == 2 || k == 5) << k;
    auto* img = player->GetChild(1)->GetComponent<ui::Image>();
    EXPECT_LT(img->alpha(), 0.05f);
    Run(6.1f);
    EXPECT_FLOAT_EQ(img->alpha(), 1.f);

    // The hook is static and outlives this test, so it must be cleared.
    gameOverShow::pageComplete = nullptr;  // the real page tests: no story event is set, nobody is shown
    Object* again = Object::Create("end2", Object::Find("Canvas_ui/Root"));
    Object* p2 = Object::Create("player", again);
    // Just one picture exists here, so the summary also has to cope with fewer than seven
    // children.
    Object::Create("1", p2)->SetActive(false);
    again->AddComponent<gameOverShow>();
    app->Frame(0.02f);
    EXPECT_FALSE(p2->GetChild(0)->activeSelf());
}

}  // namespace
