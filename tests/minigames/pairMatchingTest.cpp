/*
 * Drives two pair-finding panels, LianLianKan and lookSome, built from JSON in the fixture, and
 * checks their state after taps and elapsed time. Each test builds a panel, runs one frame, then
 * mixes taps with steps of simulated time, and reads the result back from the scene objects and
 * from the inherited journal. LianLianKan compares tiles as their faces go down, while lookSome
 * compares during the tap, so the two need different waits between taps.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/pairMatching.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;

namespace {


// The JSON builders and the accessors depend on each other: Tile, FaceScale and Marked reach
// children by index, so a child added in front of an existing one in the JSON would make them read
// the wrong object.
class PairMatching : public scenetest::SceneOps {
protected:
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }

    // LianLianKan: tiles directly in the list (name = pair).
    Object* Lian(const std::vector<std::string>& names) {
        // Two tiles of a pair share a name, so each sits in its own parent to keep the paths
        // distinct: names {cup, key, cup} give c0/cup, c1/key and c2/cup.
        std::string kids, refs;
        for (size_t i = 0; i < names.size(); ++i) {
            if (i) kids += ",", refs += ",";
            std::string path = "c" + std::to_string(i) + "/" + names[i];
            refs += "\"" + path + "\"";
            kids += R"({"name": "c)" + std::to_string(i) + R"(", "children": [{"name": ")" + names[i] +
                    R"(", "components": [{"type": "Image"}], "children": [{"name": "face", "scale": [0, 0, 1]}, {"name": "mark", "active": false}]}]})";
        }
        return Build("lian", R"({"name": "lian", "components": [{"type": "LianLianKan", "overGetItemNameList": ["prize"], "btns": [)" +
                                 refs + R"(]}], "children": [)" + kids + "]}");
    }
    Object* Tile(Object* p, int i) { return p->FindChild("c" + std::to_string(i))->GetChild(0); }
    float FaceScale(Object* tile) { return tile->GetChild(0)->localScale().x; }
    bool Live(Object* tile) { return tile->GetComponent<ui::Image>()->raycastTarget(); }
    bool Marked(Object* tile) { return tile->GetChild(1)->activeSelf(); }

    // lookSome: backs "b<i>" named by pair, holders "h<i>" with face and "sele".
    Object* Look(const std::vector<std::string>& names) {
        // Entry i of btns and entry i of shows belong to the same card, so both lists are filled
        // in one loop and must stay the same length.
        std::string backs, holders, br, hr;
        for (size_t i = 0; i < names.size(); ++i) {
            std::string n = std::to_string(i);
            if (i) backs += ",", holders += ",", br += ",", hr += ",";
            backs += R"({"name": "b)" + n + R"(", "children": [{"name": ")" + names[i] + R"("}]})";
            br += "\"backs/b" + n + "/" + names[i] + "\"";
            holders += R"({"name": "h)" + n + R"(", "children": [{"name": "face", "scale": [0, 0, 1]}, {"name": "sele", "active": false}]})";
            hr += "\"holders/h" + n + "\"";
        }
        return Build("look", R"({"name": "look", "components": [{"type": "lookSome", "overGetItemNameList": ["prize"], "btns": [)" + br +
                                 R"(], "shows": [)" + hr + R"(]}], "children": [{"name": "backs", "children": [)" + backs +
                                 R"(]}, {"name": "holders", "children": [)" + holders + "]}]}");
    }
    Object* Back(Object* p, int i) { return p->FindChild("backs/b" + std::to_string(i))->GetChild(0); }
    Object* Holder(Object* p, int i) { return p->FindChild("holders/h" + std::to_string(i)); }
};

}  // namespace

TEST_F(PairMatching, TurnedFacesAreComparedWhenTheyGoDownByName) {
    Object* p = Lian({"cup", "key", "cup", "key"});
    Frame();
    Object *a = Tile(p, 0), *b = Tile(p, 1), *c = Tile(p, 2), *d = Tile(p, 3);
    Tap(a);
    Step(0.3f);
    EXPECT_FLOAT_EQ(FaceScale(a), 1);
    Tap(c);  // the same name, while a is still up
    // This brings a to 1.3 s and c to 1.0 s after their taps, both short of the 2.2 s at which a
    // face goes down.
    Step(1.0f);
    EXPECT_TRUE(Live(a));  // nothing compared before a face goes down
    Step(1.0f);            // a down (2.2 s): it becomes the reference
    EXPECT_FLOAT_EQ(FaceScale(a), 0);
    EXPECT_TRUE(Live(a));
    Step(0.5f);  // c down: a pair
    EXPECT_FALSE(Live(a));
    EXPECT_FALSE(Live(c));
    EXPECT_TRUE(Marked(a) && Marked(c));
    EXPECT_EQ(Prizes(), 0);

    // The same tile twice never pairs with itself; another name becomes the reference.
    Tap(b);
    Step(2.5f);
    Tap(b);
    Step(2.5f);
    EXPECT_TRUE(Live(b));
    Tap(d);
    Step(2.5f);
    EXPECT_FALSE(Live(b));
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(PairMatching, EnableRevivesFoundPairsButKeepsTheReference) {
    Object* p = Lian({"cup", "cup", "key", "key"});
    Frame();
    Tap(Tile(p, 0));
    Step(2.5f);
    Tap(Tile(p, 1));
    Step(2.5f);
    EXPECT_FALSE(Live(Tile(p, 0)));
    Tap(Tile(p, 2));  // its face is up while the panel is hidden
    Step(0.5f);
    // Hiding and showing undoes the found state, as tile 0 shows, but the stored reference and a
    // face that is up pass through unchanged.
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_TRUE(Live(Tile(p, 0)));
    EXPECT_FALSE(Marked(Tile(p, 0)));
    EXPECT_EQ(p->GetComponent<LianLianKan>()->curBtn.lock(), Tile(p, 0));  // a pair leaves the reference as it was
    EXPECT_FLOAT_EQ(FaceScale(Tile(p, 2)), 1);
}

TEST_F(PairMatching, LianLianKanWaitsForThePrerequisite) {
    Object* p = Lian({"cup", "cup"});
    auto* g = p->GetComponent<LianLianKan>();
    // The requirement is set before the first frame. Nothing in this test meets it, so the last
    // pair is found without a prize.
    g->isCheck = true;
    g->checkStringList = {"7"};
    Frame();
    Tap(Tile(p, 0));
    Step(2.5f);
    Tap(Tile(p, 1));
    Step(2.5f);
    EXPECT_EQ(Prizes(), 0);
}

TEST_F(PairMatching, LookSomeKeepsOneCardUpAndHidesFoundPairs) {
    Object* p = Look({"cup", "key", "cup", "key"});
    Frame();
    auto* g = p->GetComponent<lookSome>();
    auto face = [&](int i) { return Holder(p, i)->GetChild(0)->localScale().x; };
    auto sele = [&](int i) { return Holder(p, i)->FindChild("sele")->activeSelf(); };

    Tap(Back(p, 0));
    Step(0.3f);
    EXPECT_FLOAT_EQ(face(0), 1);
    EXPECT_TRUE(sele(0));
    Tap(Back(p, 0));  // again: down and up, still the turned one
    // Read with no time step in between: the tap itself puts the face down, and turning it up
    // again takes time.
    EXPECT_FLOAT_EQ(face(0), 0);
    Step(0.3f);
    EXPECT_FLOAT_EQ(face(0), 1);
    EXPECT_EQ(g->curBtn.lock(), Back(p, 0));

    Tap(Back(p, 1));  // another name: the first goes down
    Step(0.3f);
    EXPECT_FLOAT_EQ(face(0), 0);
    EXPECT_FALSE(sele(0));
    EXPECT_TRUE(sele(1));

    Tap(Back(p, 3));  // the pair of 1: both hidden, faces stay up
    EXPECT_FALSE(Back(p, 1)->activeSelf());
    EXPECT_FALSE(Back(p, 3)->activeSelf());
    EXPECT_FLOAT_EQ(face(1), 1);
    EXPECT_FLOAT_EQ(face(3), 1);
    EXPECT_FALSE(sele(1));
    EXPECT_EQ(g->curBtn.lock(), nullptr);
    Step(0.3f);
    EXPECT_FLOAT_EQ(face(1), 1);

    Tap(Back(p, 0));
    // No step between these taps: the names are compared in the tap, whether or not the first face
    // has finished turning. With the pairs key and cup both found, one prize is counted, not one
    // per pair.
    Tap(Back(p, 2));
    EXPECT_EQ(Prizes(), 1);

    p->SetActive(false);
    p->SetActive(true);  // a full reset
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Back(p, i)->activeSelf());
        EXPECT_FLOAT_EQ(face(i), 0);
    }
}
