#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "minigames/PuzzleTree.h"
#include "minigames/RotationLocks.h"
#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using puzzletest::Json;
using puzzletest::Node;
using puzzletest::Numbered;
using puzzletest::Root;

namespace {

// An angle in [0, 360).
float Norm(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    return std::fabs(r - 360.f) < 1e-3f ? 0.f : r;
}

}  // namespace

class TurnLocks : public scenetest::SceneOps {
protected:
    Object* root = nullptr;

    Object* Make(const std::string& type, Json children, Json extra = Json::object()) {
        Json c = {{"type", type}, {"overGetItemNameList", {"prize"}}};
        c.update(extra);
        root = Build(type, Root(type, c, std::move(children)).dump());
        Frame();
        return root;
    }
    int Completions() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Sounds() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon"));
    }
    float Angle(const std::string& path) const { return Norm(root->FindChild(path)->localRotation()); }
    void TapN(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Tap(root->FindChild(path)));
    }
};

TEST_F(TurnLocks, TilesTurnOneStepPerTapWrapAtAFullTurnAndStopWhenSolved) {
    Make("pic_ro", Json::array({Node("a"), Node("b")}),
         {{"btn", {"a", "b"}}, {"star", {3, 1}}, {"ans", {0, 2}}, {"每次旋转的角度", 90}});
    EXPECT_FLOAT_EQ(Angle("a"), 270);  // the start steps are shown at once
    TapN("a", 1);
    Step(0.3f);
    EXPECT_EQ(root->GetComponent<pic_ro>()->star[0], 0);  // 4 x 90 = 360
    EXPECT_NEAR(Angle("a"), 0, 1e-3);
    EXPECT_EQ(Completions(), 0);
    TapN("b", 1);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Angle("b"), 180);
    EXPECT_EQ(Completions(), 1);
    TapN("b", 1);  // solved: ignored without a sound
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(root->GetComponent<pic_ro>()->star[1], 2);
}

TEST_F(TurnLocks, TwinTilesAndAShortAnswerThatNeverSolves) {
    // The twin behaves alike; an answer shorter than the steps can never be met.
    Make("pic_ro_s11_9", Json::array({Node("a"), Node("b")}),
         {{"btn", {"a", "b"}}, {"star", {0, 0}}, {"ans", {1}}, {"每次旋转的角度", -120}});
    TapN("a", 1);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Angle("a"), 240);  // -120
    EXPECT_EQ(Completions(), 0);
    TapN("a", 2);  // -360 wraps to 0
    EXPECT_EQ(root->GetComponent<pic_ro>()->star[0], 0);
}

TEST_F(TurnLocks, SixPieceLockResetsAllPiecesEvenAfterSuccess) {
    Make("pic_ro_g1", Json::array({Node("1"), Node("2"), Node("3"), Node("4"), Node("rstartBtn")}),
         {{"btnCount", 4}, {"jiaodu", 90}, {"star1", 1}, {"star2", 2}, {"star3", 3}, {"a4", 1}});
    auto* g = root->GetComponent<pic_ro_g1>();
    EXPECT_FLOAT_EQ(Angle("3"), 270);

    minigame::SendClick1(root, root->FindChild("rstartBtn"));  // scene-object kind: not the reset
    EXPECT_EQ(g->star[0], 1);
    minigame::SendClick1Transform(root, root->FindChild("rstartBtn"));
    Step(0.1f);
    EXPECT_GT(Angle("rstartBtn"), 1);  // the button swings out ...
    Step(0.4f);
    EXPECT_NEAR(Angle("rstartBtn"), 0, 1e-3);  // ... and back
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->star[i], 0);
    EXPECT_NEAR(Angle("3"), 0, 1e-3);

    TapN("4", 1);
    EXPECT_EQ(Completions(), 1);
    TapN("1", 1);
    EXPECT_EQ(g->star[0], 0);  // solved: pieces ignored
    ASSERT_TRUE(Tap(root->FindChild("rstartBtn")));  // the bound reset still works
    EXPECT_EQ(g->star[3], 0);
    EXPECT_TRUE(g->isOver);
}

TEST_F(TurnLocks, SixPieceLockWithACountOutsideOneToSixNeverSolves) {
    Make("pic_ro_g1", Json::array({Node("1")}), {{"btnCount", 7}, {"jiaodu", 90}, {"a1", 1}});
    TapN("1", 1);
    EXPECT_EQ(Completions(), 0);
}

TEST(TurnedTiles, UprightMeansWithinAboutSixDegreesOfRest) {
    struct Row {
        float deg;
        bool upright;
    } rows[] = {{0, true}, {6, true}, {-6.3f, true}, {7, false}, {360, true}, {-354, true}, {-90, false}, {180, false}};
    for (auto r : rows) EXPECT_EQ(ShuPinTu::IsUpright(r.deg), r.upright) << r.deg;
}

TEST_F(TurnLocks, TurnedTilesAreSwappedForTheirPiecesOnceUprightAndCompleteEveryTime) {
    Json tile = Json::array({Node("shadow", {}, false)});
    Make("ShuPinTu",
         Json::array({Node("t0", tile), Node("t1", tile), Node("p0", {}, false), Node("p1", {}, false)}),
         {{"btns", {"t0", "t1"}}, {"anss", {"p0", "p1"}}});
    for (const char* t : {"t0", "t1"}) EXPECT_NE(Angle(t), 0) << t;  // 1 to 3 quarter turns

    Object* t0 = root->FindChild("t0");
    Object* t1 = root->FindChild("t1");
    t0->SetLocalRotation(-90);
    t1->SetLocalRotation(0);
    root->SendMessage("AnsClick");  // nothing selected yet: tile 0 is tested, and it is not upright
    EXPECT_TRUE(t0->activeSelf());
    EXPECT_TRUE(t1->activeSelf());

    for (int i = 0; i < 4; ++i) root->SendMessage("BtnClick", std::any(1));
    EXPECT_TRUE(root->FindChild("t1/shadow")->activeSelf());
    root->SendMessage("AnsClick");
    EXPECT_FALSE(t1->activeSelf());
    EXPECT_TRUE(root->FindChild("p1")->activeSelf());
    EXPECT_EQ(Completions(), 0);

    for (int i = 0; i < 3; ++i) root->SendMessage("BtnClick", std::any(0));
    EXPECT_FALSE(root->FindChild("t1/shadow")->activeSelf());
    EXPECT_TRUE(root->FindChild("t0/shadow")->activeSelf());
    root->SendMessage("AnsClick");
    EXPECT_EQ(Completions(), 1);
    root->SendMessage("AnsClick");
    EXPECT_EQ(Completions(), 2);  // no done flag
    root->SendMessage("BtnClick", std::any(std::string("9")));  // out of range: ignored
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(TurnLocks, TurnedTilesDrawTheirTurnsFromTheGamesSeededSource) {
    Json tile = Json::array({Node("shadow", {}, false)});
    minigame::SeedRng(5);
    Make("ShuPinTu", Json::array({Node("t0", tile), Node("t1", tile), Node("t2", tile)}),
         {{"btns", {"t0", "t1", "t2"}}});
    std::vector<float> first;
    for (const char* t : {"t0", "t1", "t2"}) first.push_back(Angle(t));
    for (const char* t : {"t0", "t1", "t2"}) root->FindChild(t)->SetLocalRotation(0);
    minigame::SeedRng(5);
    root->SetActive(false);
    root->SetActive(true);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Angle("t" + std::to_string(i)), first[i]) << i;
}

TEST_F(TurnLocks, DialHandsWrapAndSetTheAnswer) {
    Make("MaoJiGuan", Json::array({Node("1"), Node("2"), Node("3"), Node("5"), Node("fz"), Node("sz")}),
         {{"tras", {"1", "2", "3", "5"}}, {"fz", "fz"}, {"sz", "sz"}, {"fzans", 2}, {"szans", 11}});
    TapN("1", 1);
    EXPECT_FLOAT_EQ(Angle("sz"), 330);
    EXPECT_FLOAT_EQ(Angle("1"), 90);  // the button itself turns
    TapN("2", 1);
    EXPECT_EQ(Completions(), 0);
    TapN("2", 1);
    EXPECT_FLOAT_EQ(Angle("fz"), 60);
    EXPECT_EQ(Completions(), 1);
    TapN("5", 1);
    TapN("2", 1);
    EXPECT_EQ(Completions(), 2);  // buttons keep working
    EXPECT_EQ(Sounds(), 0);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(Angle("sz"), 0);
    EXPECT_FLOAT_EQ(Angle("1"), 0);
    EXPECT_EQ(root->GetComponent<MaoJiGuan>()->szindex, 0);
}

TEST_F(TurnLocks, RotarySwitchLightsLampsByPositionAndOpensAtNine) {
    Make("g1_s1_zhuananniu", Json::array({Node("1"), Node("lightRoot", Numbered(7, false))}),
         {{"isCheck", true}, {"checkStringList", {"5"}}});
    auto lit = [&] {
        int n = 0;
        for (Object* c : root->FindChild("lightRoot")->Children()) n += c->activeSelf();
        return n;
    };
    TapN("1", 1);
    EXPECT_EQ(lit(), 7);
    TapN("1", 7);
    EXPECT_EQ(Completions(), 0);
    TapN("1", 1);  // the ninth
    Step(0.3f);
    EXPECT_EQ(lit(), 2);
    EXPECT_FLOAT_EQ(Angle("1"), 270);
    EXPECT_EQ(Completions(), 1);  // no prerequisite asked
    TapN("1", 3);  // the twelfth: back to 0
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(root->GetComponent<g1_s1_zhuananniu>()->star1, 0);
    TapN("1", 9);
    EXPECT_EQ(Completions(), 2);
    EXPECT_EQ(Sounds(), 21);
}

TEST_F(TurnLocks, RotarySwitchPastItsLampTableSaysSo) {
    Make("g1_s1_zhuananniu", Json::array({Node("1"), Node("lightRoot", Numbered(7, false))}), {{"jiaodu", 15}});
    TapN("1", 11);
    EXPECT_FALSE(engine::Log::Contains("past the 12-entry lamp table"));
    TapN("1", 1);  // position 12 of 0 to 23
    EXPECT_TRUE(engine::Log::Contains("past the 12-entry lamp table"));
}
