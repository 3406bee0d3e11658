/*
 * Checks locks worked by an ordered entry, such as digit keys with lights, dials or knobs and a
 * row of paints, and a grid of cells flipped by sliding over them. The key tests build a lock with
 * Lock, send digits with Press, and watch index, which counts the right presses so far, until the
 * prize is journaled. The variants differ in what a wrong press, an enable or a restart button
 * undoes, and the tests pin down those differences. The paint lock is driven by the selected item
 * instead of keys, and the grid by pointer enter events.
 */
#include <gtest/gtest.h>

#include "minigames/btnClick.h"
#include "minigames/sequenceLocks.h"
#include "platform/ui/EventSystem.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

class SequenceLocks : public SceneOps {
protected:
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }

    // A lock of type with keys "keys/<name>" carrying relays, plus extra children.
    Object* Lock(const std::string& type, const std::string& fields, std::initializer_list<const char*> keys,
                 const std::string& extra = "") {
        // fields and extra are raw JSON: fields joins the lock component's own settings, extra
        // adds siblings after keys. Their commas are written only when there is something to
        // follow, so both can be left empty.
        std::string ks;
        for (const char* k : keys) {
            if (!ks.empty()) ks += ",";
            ks += std::string(R"({"name": ")") + k + R"(", "components": [{"type": "btnClick"}], "children": [{"name": "light", "active": false}]})";
        }
        std::string json = R"({"name": "lock", "components": [{"type": ")" + type +
                           R"(", "overGetItemNameList": ["prize"])" + (fields.empty() ? "" : ", " + fields) +
                           R"(}], "children": [{"name": "keys", "children": [)" + ks + "]}" +
                           (extra.empty() ? "" : ", " + extra) + "]}";
        Object* p = Build("lock" + std::to_string(++n_), json);
        Frame();
        return p;
    }
    // Sends one tap per character, so a key's name has to be a single character and must exist
    // under keys. No time passes between taps.
    void Press(Object* lock, const std::string& keys) {
        for (char k : keys) Tap(lock->FindChild(std::string("keys/") + k));
    }
    int n_ = 0;
};

}  // namespace

TEST_F(SequenceLocks, AWrongPressRestartsAndIsNotTheFirstPressOfTheNextAttempt) {
    // In 2,5 with 225, the second 2 is wrong and clears the entry without counting as a new first
    // press, so the 5 fails too. 2225 opens because its third 2 starts the new attempt. 1,2,3 with
    // 1243123 fails at 4, drops the 3, and then takes 1, 2, 3.
    struct Case {
        const char* order;
        const char* presses;
        int prizes;
    } cases[] = {{"2,5", "25", 1}, {"2,5", "225", 0}, {"2,5", "2225", 1}, {"1,2,3", "1123", 0},
                 {"1,2,3", "11123", 1}, {"1,2,3", "1243123", 1}, {"", "1", 0}};
    for (const auto& c : cases) {
        journal.clear();
        Object* p = Lock("click_by_one_by", std::string(R"("Answerstr": ")") + c.order + "\"", {"1", "2", "3", "4", "5"});
        Press(p, c.presses);
        EXPECT_EQ(Prizes(), c.prizes) << c.order << " / " << c.presses;
        if (c.prizes == 1) {
            Press(p, c.presses);
            EXPECT_EQ(Prizes(), 1) << "ignored once open";
        }
        Object::DestroyImmediate(p);
    }
}

TEST_F(SequenceLocks, LastPressWithoutThePrerequisiteStartsOverAndAnEnableRestarts) {
    Object* p = Lock("click_by_one_by", R"("Answerstr": "1,2", "isCheck": true, "checkStringList": ["9"])", {"1", "2", "x"});
    auto* g = p->GetComponent<click_by_one_by>();
    // The order is right but the required 9 is not saved yet, so the last press puts index back to
    // 0 instead of opening, and the whole order has to be entered again.
    Press(p, "12");
    EXPECT_EQ(Prizes(), 0);
    EXPECT_EQ(g->index, 0);
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 9, 1);
    Press(p, "1");
    Press(p, "x");  // not a number: the press stops at the check
    EXPECT_EQ(g->index, 1);
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(g->index, 0);
    Press(p, "12");
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOver);
}

TEST_F(SequenceLocks, KeyLightsShowRightPressesAndAllGoOutAtTheEnd) {
    Object* p = Lock("click_by_one_by1", R"("Answerstr": "1,2,3", "btns": ["keys/1", "keys/2", "keys/3"])", {"1", "2", "3"});
    auto lit = [&](char k) { return p->FindChild(std::string("keys/") + k + "/light")->activeSelf(); };
    Press(p, "12");
    EXPECT_TRUE(lit('1'));
    EXPECT_TRUE(lit('2'));
    // 3 was due here. The wrong 1 is not kept as a first press, so the next attempt below has to
    // send all of 1, 2, 3.
    Press(p, "1");  // wrong: all out
    EXPECT_FALSE(lit('1'));
    EXPECT_FALSE(lit('2'));
    Press(p, "123");
    EXPECT_EQ(Prizes(), 1);
    for (char k : std::string("123")) EXPECT_FALSE(lit(k)) << k;
}

TEST_F(SequenceLocks, BouncingKeysOnlyCheckDigits) {
    Object* p = Lock("click_by_one_by_move", R"("Answerstr": "1,2")", {"1", "2", "a"});
    Object* key = p->FindChild("keys/1");
    Press(p, "1");
    // The two samples follow the bounce: the key is at 98 after 0.2 s and at -21 after 0.5 s in
    // all.
    Step(0.2f);
    EXPECT_NEAR(key->localPosition().y, 98, 1e-3);
    Step(0.3f);
    EXPECT_NEAR(key->localPosition().y, -21, 1e-3);
    Press(p, "a");  // moves and sounds only: the order goes on
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound music/btnCommon"), 2);
    Press(p, "2");
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(SequenceLocks, DialLockTurnsPerDigitAndRestartsOnlyByItsButton) {
    Object* p = Lock("click_by_one_by_g1_czs", R"("Answerstr": "3,1")", {"1", "3"},
                     R"({"name": "item"}, {"name": "reStart"})");
    auto* g = p->GetComponent<click_by_one_by_g1_czs>();
    Press(p, "3");
    Step(0.2f);
    // For digit 3 this is -90 degrees; the restart below returns the dial to 0.
    EXPECT_FLOAT_EQ(p->FindChild("item")->localRotation(), 45.f - 45.f * 3);
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(g->index, 1);  // enabling again keeps the entry
    int sounds = static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon"));
    Tap(p->FindChild("reStart"));
    Step(0.2f);
    EXPECT_EQ(g->index, 0);
    EXPECT_FLOAT_EQ(p->FindChild("item")->localRotation(), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound music/btnCommon"), sounds);
    Press(p, "31");
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(SequenceLocks, KnobsTurnAndCountAsDigitsAndAWrongKeyTurnsThemBack) {
    Object* p = Lock("click_by_one_by_r_g1", R"("Answerstr": "1,1,4")", {"1", "4", "5"},
                     R"({"name": "btn", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]}, {"name": "rstartBtn"})");
    auto* g = p->GetComponent<click_by_one_by_r_g1>();
    Object* knob = p->FindChild("btn/1");
    // Each press of key 1 turns the knob 30 degrees and adds 1 to star1, so two presses give 60
    // and 2.
    Press(p, "11");
    Step(0.3f);
    EXPECT_EQ(g->star1, 2);
    EXPECT_FLOAT_EQ(knob->localRotation(), 60);
    Press(p, "5");
    Step(0.3f);
    EXPECT_EQ(g->star1, 0);
    EXPECT_FLOAT_EQ(knob->localRotation(), 0);
    Press(p, "11");
    Tap(p->FindChild("rstartBtn"));
    Step(0.3f);
    EXPECT_EQ(g->index, 0);
    EXPECT_EQ(g->star1, 0);
    Step(0.3f);
    EXPECT_FLOAT_EQ(p->FindChild("rstartBtn")->localRotation(), 0);
    Press(p, "114");
    EXPECT_EQ(Prizes(), 1);

    // Twelve turns bring a knob round to 0.
    Object* q = Lock("click_by_one_by_r_g1", R"("Answerstr": "1,1,1,1,1,1,1,1,1,1,1,1,1")", {"1"},
                     R"({"name": "btn", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]})");
    auto* h = q->GetComponent<click_by_one_by_r_g1>();
    // The order holds thirteen 1s so that twelve right presses neither open the lock nor restart
    // it; star1 wraps from 11 to 0 while index goes on to 12.
    for (int i = 0; i < 11; ++i) Press(q, "1");
    EXPECT_EQ(h->star1, 11);
    Press(q, "1");
    EXPECT_EQ(h->star1, 0);
    EXPECT_EQ(h->index, 12);
}

TEST_F(SequenceLocks, StepDialWrapsAtAFullTurn) {
    // The answer 9 has no key here, so no press can open the lock and the test sees the dial
    // alone.
    Object* p = Lock("click_by_one_by_s11_9", R"("Answerstr": "9")", {"1", "2"}, R"({"name": "item"})");
    auto* g = p->GetComponent<click_by_one_by_s11_9>();
    Object* dial = p->FindChild("item");
    for (int i = 0; i < 12; ++i) Press(p, "1");
    // 12 presses of 30 degrees reach 360, where startR becomes 0 while the dial object still reads
    // 360. Key 2 then counts from 0 and gives -30; counting on from 360 would give 330.
    EXPECT_FLOAT_EQ(dial->localRotation(), 360);
    EXPECT_EQ(g->startR, 0);
    Press(p, "2");
    EXPECT_FLOAT_EQ(dial->localRotation(), -30);
}

TEST_F(SequenceLocks, PaintOrderConsumesItemsPaintsLayersAndOpensASecondLater) {
    std::string paints = R"({"name": "g1_s11_knp_baise", "components": [{"type": "Image"}]},
                            {"name": "g1_s11_knp_hongse", "components": [{"type": "Image"}]},
                            {"name": "g1_s11_knp_lvse", "components": [{"type": "Image"}]})";
    Object* p = Lock("click_by_one_by_youhua",
                     R"("Answerstr": "3,1", "useItems": ["g1_s11_knp_baise", "g1_s11_knp_hongse", "g1_s11_knp_lvse", "rag"])",
                     {}, R"({"name": "click"}, {"name": "itemC"}, {"name": "itemRoot", "active": false, "children": [)" + paints +
                             R"(]}, {"name": "itemShowRoot", "active": false, "children": [)" + paints + "]}");
    auto* g = p->GetComponent<click_by_one_by_youhua>();
    Object* click = p->FindChild("click");
    Object* itemC = p->FindChild("itemC");

    Select("g1_s11_knp_lvse");  // wrong first
    Tap(click);
    Select("g1_s11_knp_hongse");
    Tap(click);  // within 2 s: ignored
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "get g1_s11_knnp x1"), 1);
    Step(0.6f);
    EXPECT_TRUE(Journaled("use g1_s11_knp_lvse (sound)"));
    EXPECT_EQ(itemC->childCount(), 2);  // layer and fading effect
    // With this, 2.1 s have passed since the first tap, which is past both the 2 s lockout and the
    // life of the effect.
    Step(1.5f);
    Frame();
    ASSERT_EQ(itemC->childCount(), 1);  // the effect is gone, the layer stays
    EXPECT_TRUE(itemC->GetChild(0)->activeSelf());

    Select("rag");  // accepted, not a paint: the order is unchanged
    Tap(click);
    Step(2.1f);
    // hongse stands for 3 and baise for 1 in the answer 3,1, although hongse is second in
    // useItems: the numbers do not follow the list order.
    Select("g1_s11_knp_hongse");
    Tap(click);
    EXPECT_EQ(g->index, 1);
    Step(2.1f);
    Select("g1_s11_knp_baise");
    Tap(click);
    EXPECT_TRUE(g->isOver);
    EXPECT_EQ(Prizes(), 0);
    // isOver is set in the tap, but the prize only comes with this wait, so the two are checked
    // apart.
    Step(1.1f);
    EXPECT_EQ(Prizes(), 1);
    Step(3.f);
    Frame();
    EXPECT_EQ(itemC->childCount(), 3);  // lvse, hongse, baise layers
    Select("g1_s11_knp_baise");
    Tap(click);
    EXPECT_EQ(Prizes(), 1);

    // Nothing selected: the tap still sounds and locks out.
    journal.clear();
    g->isOver = false;
    selected.reset();
    Tap(click);
    EXPECT_FALSE(g->canUse);
    EXPECT_TRUE(Journaled("sound music/btnCommon"));
}

TEST_F(SequenceLocks, SwipeGridFlipsCellsAndOpensEveryTimeAllShowTheirSecondPicture) {
    // Both pictures start hidden, so whatever shows after the first frame was set by the panel
    // from its lists: black cells get the second picture, white cells the first.
    std::string cells;
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) cells += ",";
        cells += R"({"name": "c)" + std::to_string(i) +
                 R"(", "components": [{"type": "PW_box", "tag": "PW"}], "children": [{"name": "a", "active": false}, {"name": "b", "active": false}]})";
    }
    Object* p = Build("grid", R"({"name": "grid", "components": [{"type": "HuaDongPW", "btn": "btn",
        "black": ["btn/c1"], "white": ["btn/c2", "btn/c3"], "overGetItemNameList": ["prize"]}],
      "children": [{"name": "btn", "children": [)" + cells + R"(]}, {"name": "odd", "components": [{"type": "PW_box"}],
        "children": [{"name": "a"}, {"name": "b", "active": false}]}]})");
    Frame();
    auto cell = [&](int i) { return p->FindChild("btn/c" + std::to_string(i)); };
    EXPECT_TRUE(cell(1)->GetChild(1)->activeSelf());
    EXPECT_TRUE(cell(2)->GetChild(0)->activeSelf());
    auto slide = [&](int i) { ui::EventSystem::ExecutePointerEnter(cell(i)); };
    slide(2);
    slide(2);
    EXPECT_TRUE(cell(2)->GetChild(0)->activeSelf());  // twice: back to the first picture
    EXPECT_FALSE(cell(2)->GetChild(1)->activeSelf());
    slide(2);
    slide(3);
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(engine::Log::Contains("PWsuccess"));
    // Two more flips of c3 leave the solved state and come back to it, which gives the second
    // prize.
    slide(3);
    slide(3);
    EXPECT_EQ(Prizes(), 2);  // no done flag: solved again, opens again
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "sound music/btnCommon") == journal.end());

    ui::EventSystem::ExecutePointerEnter(p->FindChild("odd"));  // untagged: nothing
    EXPECT_TRUE(p->FindChild("odd/a")->activeSelf());
}
