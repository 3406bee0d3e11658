#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "minigames/PuzzleTree.h"
#include "minigames/ToggleGrids.h"
#include "minigames/miniGameFrame.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using puzzletest::Json;
using puzzletest::Node;
using puzzletest::Numbered;
using puzzletest::Root;

namespace {

Json Game(const std::string& type, Json extra = Json::object()) {
    Json c = {{"type", type}, {"overGetItemNameList", {"prize"}}};
    c.update(extra);
    return c;
}

}  // namespace

class LampGames : public scenetest::SceneOps {
protected:
    Object* root = nullptr;

    Object* Make(const std::string& type, Json children, Json extra = Json::object()) {
        root = Build(type, Root(type, Game(type, std::move(extra)), std::move(children)).dump());
        Frame();
        return root;
    }
    int Completions() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Sounds() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon"));
    }
    bool On(const std::string& path) const { return root->FindChild(path)->activeSelf(); }
    void Prerequisite(bool done) { GuiziLinks::get().SaveOverGuiZi(4, 1, 5, done ? 1 : 0); }
    std::set<std::string> Lit(const std::string& rootPath) const {
        std::set<std::string> out;
        for (Object* c : root->FindChild(rootPath)->Children())
            if (c->activeSelf()) out.insert(c->name());
        return out;
    }
};

// ------------------------------------------------------------------ lights-out

class LightsOut : public LampGames {
protected:
    void SetUp() override {
        LampGames::SetUp();
        // A prerequisite that is not met: the grid completes without asking.
        Make("change_color_9gge",
             Json::array({Node("btnRoot", Numbered(9)), Node("dianLiangRoot", Numbered(9, false)),
                          Node("ximieRoot ", Numbered(9, true))}),
             {{"isCheck", true}, {"checkStringList", {"5"}}});
    }
    void TapTiles(std::initializer_list<int> tiles) {
        for (int t : tiles) ASSERT_TRUE(Tap(root->FindChild("btnRoot/" + std::to_string(t))));
    }
};

TEST(LightsOutTiles, EachTileTogglesItselfAndItsRowAndColumnNeighbours) {
    const std::vector<std::set<int>> want = {{1, 2, 4},    {2, 1, 3, 5}, {3, 2, 6},    {4, 1, 5, 7}, {5, 2, 4, 6, 8},
                                             {6, 3, 5, 9}, {7, 4, 8},    {8, 5, 7, 9}, {9, 6, 8}};
    for (int n = 1; n <= 9; ++n) {
        auto got = change_color_9gge::Toggled(n);
        EXPECT_EQ(std::set<int>(got.begin(), got.end()), want[n - 1]) << "tile " << n;
        EXPECT_EQ(got.size(), want[n - 1].size()) << "tile " << n;
    }
}

TEST_F(LightsOut, EveryLampButTheCentreCompletesWithoutAskingThePrerequisite) {
    TapTiles({1, 2, 3, 4, 6, 7, 8});
    EXPECT_EQ(Completions(), 0);
    TapTiles({9});
    EXPECT_EQ(Lit("dianLiangRoot"), (std::set<std::string>{"1", "2", "3", "4", "6", "7", "8", "9"}));
    EXPECT_FALSE(On("ximieRoot /1"));
    EXPECT_TRUE(On("ximieRoot /5"));  // lit and unlit pictures always opposite
    EXPECT_EQ(Completions(), 1);
    EXPECT_TRUE(root->GetComponent<change_color_9gge>()->isPass);

    // Solved: taps do nothing, not even the sound.
    int sounds = Sounds();
    TapTiles({1});
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_TRUE(On("dianLiangRoot/1"));

    // Shown again: all lamps off, and it stays solved.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(Lit("dianLiangRoot").empty());
    EXPECT_TRUE(On("ximieRoot /9"));
    TapTiles({5});
    EXPECT_TRUE(Lit("dianLiangRoot").empty());
    EXPECT_EQ(Completions(), 1);
}

TEST_F(LightsOut, CornersAndCentreLightAllNine) {
    TapTiles({1, 3, 5, 7});
    EXPECT_EQ(Completions(), 0);
    TapTiles({9});
    EXPECT_EQ(Lit("dianLiangRoot").size(), 9u);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(LightsOut, TheFirstShowingKeepsTheTemplateLampsAndTheBackdropClosesOnlyForATransform) {
    // A lamp lit in the template stays lit on the very first show (the reset waits for the first frame).
    auto* g = Build("g2", Root("g2", Game("change_color_9gge"),
                               Json::array({Node("btnRoot", Numbered(9)),
                                            Node("dianLiangRoot", Json::array({Node("1")})),
                                            Node("ximieRoot ", Json::array({Node("1", {}, false)}))}))
                              .dump());
    Frame();
    EXPECT_TRUE(g->FindChild("dianLiangRoot/1")->activeSelf());

    minigame::SendClick1(root, root);
    Step(0.6f);
    EXPECT_TRUE(root->activeSelf());
    minigame::SendClick1Transform(root, root->FindChild("btnRoot/1"));
    Step(0.6f);
    EXPECT_FALSE(root->activeSelf());
}

// ------------------------------------------------------------------ lamp set

class LampSet : public LampGames {
protected:
    void Make5(const std::string& a, const std::string& a1, bool check = false) {
        Json extra = {{"Answerstr", a}, {"Answerstr1", a1}};
        if (check) extra.update({{"isCheck", true}, {"checkStringList", {"5"}}});
        Make("change_color_g5",
             Json::array({Node("dianLiangRoot", Numbered(5, false)), Node("lamps", Numbered(5))}), extra);
    }
    void TapLamp(int n) { minigame::SendClick1(root, root->FindChild("lamps/" + std::to_string(n))); }
};

TEST_F(LampSet, ShownLampsMustBeExactlyTheAnswerSet) {
    Make5("1,3", "");
    TapLamp(1);
    TapLamp(5);
    TapLamp(3);
    EXPECT_EQ(Completions(), 0);  // one lamp too many
    TapLamp(5);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(Sounds(), 4);
    TapLamp(2);  // solved: ignored
    EXPECT_FALSE(On("dianLiangRoot/2"));
    EXPECT_EQ(Sounds(), 4);
}

TEST_F(LampSet, SecondAnswerCountsAndAnEmptyOneNeverMatches) {
    Make5("1", "");
    TapLamp(2);
    TapLamp(2);  // nothing lit: the empty second answer must not match
    EXPECT_EQ(Completions(), 0);
    // A transform-kind relay reaches nothing here.
    minigame::SendClick1Transform(root, root->FindChild("lamps/1"));
    EXPECT_FALSE(On("dianLiangRoot/1"));
}

TEST_F(LampSet, SolvedWhileThePrerequisiteFailsCompletesOnTheNextSolvedMove) {
    Make5("1,3", "1,3,5", true);
    TapLamp(1);
    TapLamp(3);
    EXPECT_EQ(Completions(), 0);
    EXPECT_FALSE(root->GetComponent<change_color_g5>()->isPass);
    Prerequisite(true);
    TapLamp(5);  // now the second answer
    EXPECT_EQ(Completions(), 1);
}

// ------------------------------------------------------------------ cell pattern

TEST_F(LampGames, CellPatternStartsWithThreeMarksIsSilentAndCompletesOnEveryMatch) {
    Json cells = Json::array();
    Json paths = Json::array();
    for (int i = 0; i < 10; ++i) {
        cells.push_back(Node("c" + std::to_string(i), Json::array({Node("pic"), Node("mark", {}, false)})));
        paths.push_back("cells/c" + std::to_string(i));
    }
    std::vector<bool> ans(10, false);
    for (int i : {0, 3, 8, 9}) ans[i] = true;
    std::vector<bool> shortPattern(9, false);  // wrong length: never matches
    Make("SaoLei", Json::array({Node("cells", cells)}),
         {{"btns", paths}, {"ans", ans}, {"ans2", Json::array({1, 0, 0, 1, 0, 0, 0, 0, 1, 1})},
          {"ans3", shortPattern}, {"rightBtn", {"cells/c0"}}});
    auto mark = [&](int i) { return On("cells/c" + std::to_string(i) + "/mark"); };
    EXPECT_TRUE(mark(3) && mark(8) && mark(9));
    EXPECT_FALSE(mark(0));

    Object* c0 = root->FindChild("cells/c0");
    Tap(c0);
    EXPECT_EQ(Completions(), 1);
    Tap(c0);
    Tap(c0);
    EXPECT_EQ(Completions(), 2);  // no done flag
    EXPECT_EQ(Sounds(), 0);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(mark(0));
    EXPECT_TRUE(mark(3));
}

// ------------------------------------------------------------------ five switches

TEST_F(LampGames, FiveSwitchesSetLampsAndTheResetTurnsThemOff) {
    Json kids = Json::array({Node("root", Numbered(5, false)), Node("reStartBtn")});
    for (int i = 1; i <= 5; ++i) kids.push_back(Node("btn" + std::to_string(i)));
    Make("g1_", kids);
    auto sw = [&](const std::string& n) { ASSERT_TRUE(Tap(root->FindChild(n))); };
    sw("btn2");
    EXPECT_EQ(Lit("root"), (std::set<std::string>{"2", "3"}));
    sw("btn5");  // sets 2 and 5 on, 3 off: it does not toggle
    EXPECT_EQ(Lit("root"), (std::set<std::string>{"2", "5"}));
    sw("reStartBtn");
    EXPECT_TRUE(Lit("root").empty());

    for (const char* n : {"btn3", "btn4", "btn2"}) sw(n);
    EXPECT_EQ(Completions(), 0);
    sw("btn1");
    EXPECT_EQ(Lit("root").size(), 5u);
    EXPECT_EQ(Completions(), 1);
    sw("btn1");
    EXPECT_EQ(Completions(), 2);
    EXPECT_EQ(Sounds(), 8);
}

// ------------------------------------------------------------------ three counters

TEST_F(LampGames, CountersStayWithinZeroToSixAndStartOverWhenShownAgain) {
    Json kids = Json::array({Node("reStart")});
    for (int i = 1; i <= 3; ++i) {
        kids.push_back(Node("btn" + std::to_string(i)));
        kids.push_back(Node("root" + std::to_string(i), Numbered(6, false)));
    }
    Make("g1_btnClickGame", kids);
    auto* g = root->GetComponent<g1_btnClickGame>();
    auto counters = [&] { return std::vector<int>{g->start1, g->start2, g->start3}; };
    auto press = [&](const std::string& n) { ASSERT_TRUE(Tap(root->FindChild(n))); };
    EXPECT_EQ(Lit("root2").size(), 5u);

    press("btn1");
    EXPECT_EQ(counters(), (std::vector<int>{5, 3, 4}));
    press("btn1");
    EXPECT_EQ(counters(), (std::vector<int>{6, 1, 4}));
    EXPECT_EQ(Lit("root1").size(), 6u);
    EXPECT_EQ(Lit("root2"), (std::set<std::string>{"1"}));
    press("btn1");
    EXPECT_EQ(counters(), (std::vector<int>{6, 0, 4}));
    press("reStart");
    EXPECT_EQ(counters(), (std::vector<int>{2, 5, 4}));

    for (const char* n : {"btn1", "btn2", "btn1", "btn2"}) press(n);
    EXPECT_EQ(Completions(), 0);
    press("btn3");
    EXPECT_EQ(counters(), (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(Completions(), 1);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(counters(), (std::vector<int>{2, 5, 4}));
    EXPECT_EQ(Lit("root3").size(), 4u);
}

// ------------------------------------------------------------------ wires

class Wires : public LampGames {
protected:
    void SetUp() override {
        LampGames::SetUp();
        Json groups = Json::array();
        for (int i = 1; i <= 4; ++i) groups.push_back(Node(std::to_string(i), Numbered(4, false)));
        // Terminals relay their taps to the board two levels up.
        Json left = Json::array(), right = Json::array();
        for (int i = 1; i <= 4; ++i) {
            Json relay = Json::array({Json{{"type", "btnClick"}}});
            left.push_back(Node(std::to_string(i), {}, true, relay));
            right.push_back(Node(std::to_string(i), {}, true, relay));
        }
        Make("g1_jiedianxian", Json::array({Node("btn", left), Node("btn2", right),
                                            Node("sele", Numbered(4, false)), Node("link", groups),
                                            Node("linkBool", Numbered(4, false)), Node("reStart")}));
    }
    void Terminal(const std::string& path) { ASSERT_TRUE(Tap(root->FindChild(path))); }
    void Wire(int left, int right) {
        Terminal("btn/" + std::to_string(left));
        Terminal("btn2/" + std::to_string(right));
    }
};

TEST_F(Wires, TheRightFourWiresComplete) {
    Terminal("btn/1");
    EXPECT_TRUE(On("sele/1"));
    Terminal("btn/2");
    EXPECT_FALSE(On("sele/1"));
    EXPECT_TRUE(On("sele/2"));
    Terminal("btn2/3");
    EXPECT_TRUE(On("link/2/3"));
    EXPECT_TRUE(On("linkBool/3"));
    EXPECT_FALSE(On("sele/2"));

    Wire(1, 2);
    Wire(3, 1);
    EXPECT_EQ(Completions(), 0);
    Wire(4, 4);
    EXPECT_EQ(Completions(), 1);
    int sounds = Sounds();
    Wire(1, 1);  // solved: ignored
    EXPECT_EQ(Sounds(), sounds);
}

TEST_F(Wires, ATakenTerminalOrAnExtraWireNeedsTheReset) {
    Wire(1, 3);
    Wire(2, 3);  // right 3 is taken: only the selection goes
    EXPECT_FALSE(On("link/2/3"));
    EXPECT_FALSE(On("sele/2"));
    Wire(1, 2);
    Wire(3, 1);
    Wire(4, 4);
    EXPECT_EQ(Completions(), 0);  // left 1 has two wires, left 2 none

    int sounds = Sounds();
    ASSERT_TRUE(Tap(root->FindChild("reStart")));
    EXPECT_EQ(Sounds(), sounds);  // silent
    EXPECT_TRUE(Lit("linkBool").empty());
    EXPECT_TRUE(Lit("link/1").empty());
    Wire(1, 2);
    Wire(2, 3);
    Wire(3, 1);
    Wire(4, 4);
    EXPECT_EQ(Completions(), 1);
}

// ------------------------------------------------------------------ ring of five

TEST_F(LampGames, RingOfFiveTogglesThreeLampsAndCompletesEachTimeAllAreLit) {
    Make("g1_s11_clickGame",
         Json::array({Node("btns", Numbered(5)), Node("lit", Numbered(5, false)), Node("dark", Numbered(5))}),
         {{"btnRoot", "btns"}, {"lightRoot", "lit"}, {"anRoot", "dark"},
          {"isCheck", true}, {"checkStringList", {"5"}}});
    auto press = [&](int n) { ASSERT_TRUE(Tap(root->FindChild("btns/" + std::to_string(n)))); };
    press(1);
    EXPECT_EQ(Lit("lit"), (std::set<std::string>{"1", "3", "4"}));
    EXPECT_EQ(Lit("dark"), (std::set<std::string>{"2", "5"}));
    for (int n : {2, 3, 4}) press(n);
    EXPECT_EQ(Completions(), 0);
    press(5);
    EXPECT_EQ(Lit("lit").size(), 5u);
    EXPECT_EQ(Completions(), 1);  // the prerequisite is not asked
    press(5);
    press(5);
    EXPECT_EQ(Completions(), 2);
}
