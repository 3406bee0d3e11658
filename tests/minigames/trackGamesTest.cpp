#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/trackGames.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using engine::Vec2;

namespace {

class TrackGames : public scenetest::SceneOps {
protected:
    int built = 0;
    Object* Make(const std::string& json) { return Build("g" + std::to_string(++built), json); }
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
};

const Vec2 R{1, 0}, L{-1, 0}, U{0, 1}, D{0, -1}, S{0, 0};

}  // namespace

TEST(MieBa, TriggerTable) {
    struct Row {
        const char* name;
        Vec2 out[4];  // coming right, left, up, down
    } rows[] = {
        {"2", {S, S, S, S}}, {"3", {D, U, L, R}}, {"4", {D, S, L, S}},
        {"5", {S, D, R, S}}, {"6", {S, U, S, R}}, {"7", {U, S, S, L}},
        {"9", {R, L, U, D}},  // not a track piece
    };
    const Vec2 in[4] = {R, L, U, D};
    for (auto& r : rows)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(MieBa::Turn(r.name, in[c]), r.out[c]) << r.name << " " << c;
    EXPECT_EQ(MieBa::Turn("3", S), S);  // a stopped runner stays stopped
}

TEST_F(TrackGames, RunnersTurnOnTilesAndCompleteWhenAllThreeAreHome) {
    // Three runners in a row, each with a turn tile ahead of it and its target
    // below that tile; man2's lane also crosses man3's target first.
    Object* p = Make(R"({"name": "mb", "components": [{"type": "MieBaJiGuan", "overGetItemNameList": ["prize"],
        "man1": "men/man1", "man2": "men/man2", "man3": "men/man3", "d1": "tracks/11/mark", "d2": "tracks/22/mark",
        "d3": "tracks/33/mark", "tr1": "t/trail", "btns": [], "showItem": "marker"}],
      "children": [
        {"name": "men", "children": [
          {"name": "man1", "position": [0, 0], "components": [{"type": "MieBa", "sl": 10}]},
          {"name": "man2", "position": [0, 10], "components": [{"type": "MieBa", "sl": 10}]},
          {"name": "man3", "position": [0, 20], "components": [{"type": "MieBa", "sl": 10}]}]},
        {"name": "tracks", "children": [
          {"name": "3", "position": [5, 0], "components": [{"type": "TrackTrigger"}]},
          {"name": "11", "position": [5, -5], "components": [{"type": "TrackTrigger"}], "children": [{"name": "mark", "active": false}]},
          {"name": "33", "position": [3, 10], "components": [{"type": "TrackTrigger"}], "children": [{"name": "mark", "active": false}]},
          {"name": "22", "position": [3, 20], "components": [{"type": "TrackTrigger"}], "children": [{"name": "mark", "active": false}]}]},
        {"name": "marker", "active": false}]})");
    app.AddContent("t/trail.json", R"({"name": "trail", "components": [{"type": "TrackTrail"}]})");
    Frame();
    Step(0.15f);  // Init 0.1 s after the show
    Object* m1 = p->FindChild("men/man1");
    Object* m2 = p->FindChild("men/man2");
    Object* m3 = p->FindChild("men/man3");
    ASSERT_NE(m1->FindChild("trail(Clone)") ? m1->FindChild("trail(Clone)") : m1->FindChild("trail"), nullptr);
    Step(1.0f);
    // man1 met the turn tile: snapped onto it and now goes down into its target.
    EXPECT_EQ(m1->GetComponent<MieBa>()->speed, S);
    EXPECT_FLOAT_EQ(m1->position().x, 5);
    EXPECT_TRUE(p->FindChild("tracks/11/mark")->activeSelf());
    // man2 stopped on man3's target without marking it; man3 stopped on man2's.
    EXPECT_EQ(m2->GetComponent<MieBa>()->speed, S);
    EXPECT_FALSE(p->FindChild("tracks/33/mark")->activeSelf());
    EXPECT_FALSE(p->FindChild("tracks/22/mark")->activeSelf());
    EXPECT_EQ(m3->GetComponent<MieBa>()->speed, S);

    // Mark the other two by hand: the third mark completes 0.6 s later.
    auto* board = p->GetComponent<MieBaJiGuan>();
    p->FindChild("tracks/22/mark")->SetActive(true);
    board->Check();
    p->FindChild("tracks/33/mark")->SetActive(true);
    board->Check();
    Step(0.5f);
    EXPECT_EQ(Prizes(), 0);
    Step(0.2f);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(TrackGames, ButtonsExchangeTheirTilesAndRestartTheRun) {
    Object* p = Make(R"({"name": "mb", "components": [{"type": "MieBaJiGuan", "btns": ["b/0", "b/1"], "Startindexs": [1, 3],
        "man1": "men/man1", "d1": "d1", "d2": "d2", "d3": "d3", "tr1": "t/trail2", "showItem": "marker"}],
      "children": [
        {"name": "b", "children": [
          {"name": "0", "position": [1, 0], "children": [{"name": "v1"}, {"name": "v2"}, {"name": "v3"}]},
          {"name": "1", "position": [2, 0], "children": [{"name": "v1"}, {"name": "v2"}, {"name": "v3"}]}]},
        {"name": "men", "children": [{"name": "man1", "components": [{"type": "MieBa", "sl": 1}]}]},
        {"name": "d1", "active": false}, {"name": "d2"}, {"name": "d3"}, {"name": "marker", "active": false}]})");
    app.AddContent("t/trail2.json", R"({"name": "trail"})");
    Frame();
    EXPECT_FALSE(p->FindChild("d2")->activeSelf());  // marks hidden at once on show
    Step(0.15f);
    auto shown = [&](const char* b) {
        Object* o = p->FindChild(std::string("b/") + b);
        for (int k = 0; k < o->childCount(); ++k)
            if (o->GetChild(k)->activeSelf()) return k;
        return -1;
    };
    EXPECT_EQ(shown("0"), 0);
    EXPECT_EQ(shown("1"), 2);
    Object* m1 = p->FindChild("men/man1");
    Step(1.f);
    EXPECT_GT(m1->localPosition().x, 0.5f);

    p->SendMessage("BntClick", std::any(std::string("left")));  // not an index: logged, nothing chosen
    EXPECT_TRUE(engine::Log::Contains("BntClick needs a button index"));
    EXPECT_FALSE(p->FindChild("marker")->activeSelf());
    p->SendMessage("BntClick", std::any(std::string("0")));  // as a content binding passes it
    EXPECT_TRUE(p->FindChild("marker")->activeSelf());
    EXPECT_EQ(p->FindChild("marker")->localPosition(), p->FindChild("b/0")->localPosition());
    p->SendMessage("BntClick", std::any(1.0f));
    EXPECT_EQ(shown("0"), 2);
    EXPECT_EQ(shown("1"), 0);
    EXPECT_FALSE(p->FindChild("marker")->activeSelf());
    EXPECT_FLOAT_EQ(m1->localPosition().x, 0);  // back at the start with a new trail
    Frame();
    EXPECT_EQ(m1->childCount(), 1);

    Step(0.5f);
    p->SendMessage("BntClick", std::any(1));
    p->SendMessage("BntClick", std::any(1));  // the same button again: only a restart
    EXPECT_EQ(shown("1"), 0);
    EXPECT_FLOAT_EQ(m1->localPosition().x, 0);
}

TEST_F(TrackGames, BallRingsTurnExchangeAndLockWhenHome) {
    std::string anchors, left, right, lrefs, rrefs;
    for (int i = 1; i <= 12; ++i) anchors += std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + ", 0]}";
    // Left ring starts turned once; right ring starts at home.
    const int lstart[6] = {2, 3, 4, 5, 6, 1};
    for (int i = 0; i < 6; ++i) {
        left += std::string(i ? "," : "") + R"({"name": ")" + std::to_string(lstart[i]) + R"("})";
        lrefs += std::string(i ? "," : "") + "\"L/" + std::to_string(lstart[i]) + "\"";
        right += std::string(i ? "," : "") + R"({"name": ")" + std::to_string(i + 7) + R"("})";
        rrefs += std::string(i ? "," : "") + "\"R/" + std::to_string(i + 7) + "\"";
    }
    Object* p = Make(R"({"name": "q", "components": [{"type": "g5_game_qiu", "overGetItemNameList": ["prize"], "zuoTrRoot": [)" + lrefs +
                     R"(], "youTrRoot": [)" + rrefs + R"(]}], "children": [{"name": "pos", "children": [)" + anchors +
                     R"(]}, {"name": "btn", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]}, {"name": "L", "children": [)" + left +
                     R"(]}, {"name": "R", "children": [)" + right + "]}]}");
    Frame();
    auto* g = p->GetComponent<g5_game_qiu>();
    EXPECT_EQ(p->FindChild("L/2")->localPosition().x, 1);  // place 1 is anchor 1
    EXPECT_EQ(p->FindChild("R/7")->localPosition().x, 7);
    Object *b1 = p->FindChild("btn/1"), *b2 = p->FindChild("btn/2"), *b3 = p->FindChild("btn/3");

    Tap(b2), Tap(b2);  // exchanging twice changes nothing
    for (int i = 0; i < 6; ++i) Tap(b3);  // six turns are a full turn
    EXPECT_EQ(Prizes(), 0);
    Tap(b1), Tap(b1), Tap(b1), Tap(b1);  // four more turns of the left ring: 2 3 4 5 6 1 -> 6 1 2 3 4 5
    EXPECT_EQ(g->zuoTrRoot[0].lock()->name(), "6");
    Tap(b1);
    EXPECT_EQ(Prizes(), 1);
    Step(0.3f);
    EXPECT_EQ(p->FindChild("L/1")->localPosition().x, 1);
    EXPECT_EQ(p->FindChild("L/6")->localPosition().x, 6);
    Tap(b1);  // locked
    EXPECT_EQ(g->zuoTrRoot[0].lock()->name(), "1");

    // A new show puts the balls on their places without changing the order.
    p->FindChild("L/1")->SetLocalPosition({50, 50, 0});
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(p->FindChild("L/1")->localPosition().x, 1);
}
