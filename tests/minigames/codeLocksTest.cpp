/*
 * Plays five kinds of code lock in small scenes built from JSON and checks when they give their
 * prize. A test builds the scene, runs a frame before the first input, enters codes by taps or
 * edits, and reads the outcome from the displayed texts, the lock's own fields and the journal.
 * Prize and click counts are totals over the whole journal, so an expected number includes
 * everything earlier in the same test. Several tests also switch the lock off and on, because what
 * a new show resets differs from lock to lock.
 */
#include <gtest/gtest.h>

#include "minigames/btnClick.h"
#include "minigames/codeLocks.h"
#include "minigames/miniGameFrame.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

class CodeLocks : public SceneOps {
protected:
    // Matches the whole journal entry, so a prize given with another quantity would not be
    // counted.
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Clicks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon")); }
    std::string TextOf(Object* o) { return o->GetComponent<ui::Text>()->text(); }
};

// Builds the JSON of a wheel lock whose children are named "1" up to count, each with a Text child
// showing "0". The number of wheels is independent of btnCount, which lets a test add wheels the
// lock must ignore.
std::string Wheels(const std::string& fields, int count) {
    std::string kids;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) kids += ",";
        kids += R"({"name": ")" + std::to_string(i) +
                R"(", "children": [{"name": "Text", "components": [{"type": "Text", "text": "0"}]}]})";
    }
    // fields is pasted between a comma and the closing brace, so it must hold at least one JSON
    // member and must not end with a comma.
    return R"({"name": "wheels", "components": [{"type": "inputNumbPassWord", "overGetItemNameList": ["prize"], )" +
           fields + R"(}], "children": [)" + kids + "]}";
}

}  // namespace

TEST_F(CodeLocks, WheelsStepThroughTenDigitsAndCompareOnlyTheCountedOnesAsText) {
    // Only the first three of the five wheels count. The answer "9" for wheel 4 is bait: that
    // wheel stays at "0", and the lock must open all the same.
    Object* p = Build("w", Wheels(R"("btnCount": 3, "a1": "1", "a2": "0", "a3": "2", "a4": "9")", 5));
    Frame();
    auto* g = p->GetComponent<inputNumbPassWord>();
    Object* w1 = p->FindChild("1");
    // Ten taps go from "0" through "9" and back to "0", with one click sound per tap.
    for (int i = 0; i < 10; ++i) Tap(w1);
    EXPECT_EQ(TextOf(p->FindChild("1/Text")), "0");
    EXPECT_EQ(Clicks(), 10);
    Tap(p->FindChild("5"));  // wheels past btnCount do not count
    // The counted wheels now read 1, 0, 0 against the answer 1, 0, 2, so there is no prize yet.
    Tap(w1);
    EXPECT_EQ(Prizes(), 0);
    Tap(p->FindChild("3"));
    Tap(p->FindChild("3"));  // 1,0,2 with wheels 4 and 5 anything
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOver);
    Tap(w1);
    EXPECT_EQ(TextOf(p->FindChild("1/Text")), "1");  // ignored once open

    // Re-shown: every wheel back to "0", even when solved.
    p->SetActive(false);
    // The new show also has to reset wheel 5, which lies beyond btnCount and was moved by the
    // earlier tap.
    p->SetActive(true);
    EXPECT_EQ(TextOf(p->FindChild("1/Text")), "0");
    EXPECT_EQ(TextOf(p->FindChild("5/Text")), "0");
}

TEST_F(CodeLocks, WheelAnswersWithPaddingNeverMatchAndABadWheelTextStopsTheTap) {
    // A wheel shows a single digit and is compared as text, so none of these equals "5". If the
    // answers were parsed as numbers first, all three would match.
    for (const char* ans : {"05", " 5", "5 "}) {
        Object* p = Build(std::string("w") + ans, Wheels(std::string(R"("btnCount": 1, "a1": ")") + ans + "\"", 1));
        Frame();
        // Starting at "0", fifteen taps show "5" twice, at taps 5 and 15, so a match that
        // tolerates padding could not slip past.
        for (int i = 0; i < 15; ++i) Tap(p->FindChild("1"));
        EXPECT_EQ(Prizes(), 0) << ans;
        Object::DestroyImmediate(p);
    }
    Object* p = Build("wx", Wheels(R"("btnCount": 1, "a1": "x")", 1));
    Frame();
    // The answer is "x" as well, so the wheel already equals it. If the tap went on to the solve
    // check after failing to read the digit, a prize would appear.
    p->FindChild("1/Text")->GetComponent<ui::Text>()->SetText("x");
    Tap(p->FindChild("1"));
    EXPECT_EQ(TextOf(p->FindChild("1/Text")), "x");
    EXPECT_EQ(Prizes(), 0);  // no solve check after a bad wheel text
}

TEST_F(CodeLocks, FirstEnableBeforeTheFirstFrameDoesNotResetTheWheels) {
    // A wheel that starts at "3" keeps it on the first show.
    Object* p = Build("w", Wheels(R"("btnCount": 1, "a1": "4")", 1));
    // Set after Build but before the first frame. If that frame reset the wheel to "0", the single
    // tap would show "1" instead of the answer "4" and give no prize.
    p->FindChild("1/Text")->GetComponent<ui::Text>()->SetText("3");
    Frame();
    Tap(p->FindChild("1"));
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(CodeLocks, WheelsSolvedBeforeThePrerequisiteCompleteOnTheNextSolvedMove) {
    // The prerequisite is flag 9, which is not saved yet, so the right digit alone must neither
    // give the prize nor set isOver.
    Object* p = Build("w", Wheels(R"("btnCount": 1, "a1": "1", "isCheck": true, "checkStringList": ["9"])", 1));
    Frame();
    auto* g = p->GetComponent<inputNumbPassWord>();
    Tap(p->FindChild("1"));
    EXPECT_EQ(Prizes(), 0);
    EXPECT_FALSE(g->isOver);
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 9, 1);
    // The wheel already shows the answer, so it has to leave "1" and come back: nine taps land on
    // other digits and the tenth is the solved move that completes the lock.
    for (int i = 0; i < 10; ++i) Tap(p->FindChild("1"));  // around to "1" again
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOver);
}

TEST_F(CodeLocks, TypedFieldsMatchExactlyAndAreDisabledOnceOpen) {
    // There are three fields but btnCount is 2, so the third is left empty and must not keep the
    // lock from opening.
    Object* p = Build("f", R"({"name": "f", "components": [{"type": "inputPasword", "btnCount": 2,
        "a1": "Moon", "a2": "7 a", "overGetItemNameList": ["prize"]}],
      "children": [{"name": "1", "components": [{"type": "InputField"}]},
                   {"name": "2", "components": [{"type": "InputField"}]},
                   {"name": "3", "components": [{"type": "InputField"}]}]})");
    Frame();
    auto field = [&](int i) { return p->FindChild(std::to_string(i))->GetComponent<ui::InputField>(); };
    struct Case {
        const char *a, *b;
        int prizes;
    } cases[] = {{"moon", "7 a", 0}, {"Moon", "7a", 0}, {"Moon ", "7 a", 0}, {"Moon", "7 a", 1}};
    // The right pair has to come last, because opening disables the fields. The prizes column is
    // the running total after that case, not the gain from it.
    for (const auto& c : cases) {
        field(1)->SetText(c.a);
        field(2)->SetText(c.b);
        // Only field 2 goes through an edit, field 1 merely has its text set. The end of one edit
        // is therefore enough for both fields to be compared.
        field(2)->ActivateInputField();
        field(2)->DeactivateInputField();  // end of editing
        EXPECT_EQ(Prizes(), c.prizes) << c.a << "|" << c.b;
    }
    EXPECT_TRUE(Clicks() == 0);
    // The loop runs to 3 on purpose: the field beyond btnCount is disabled too.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(field(i)->interactable()) << i;
}

TEST_F(CodeLocks, KeypadClearsAtTheAnswerLengthAndOnEveryEnable) {
    // A key adds its object's name to the entry, so the key "12" adds two characters at once. The
    // entry is judged when it reaches the three characters of "123".
    Object* p = Build("k", R"({"name": "k", "components": [{"type": "jisuanqiPassWord", "Answerstr": "123",
        "isCheck": true, "checkStringList": ["9"], "overGetItemNameList": ["prize"]}],
      "children": [{"name": "InputText", "components": [{"type": "Text"}]}, {"name": "ReSetBtn"},
        {"name": "keys", "children": [
          {"name": "1", "components": [{"type": "btnClick"}]}, {"name": "2", "components": [{"type": "btnClick"}]},
          {"name": "3", "components": [{"type": "btnClick"}]}, {"name": "4", "components": [{"type": "btnClick"}]},
          {"name": "12", "components": [{"type": "btnClick"}]}]}]})");
    Frame();
    auto* g = p->GetComponent<jisuanqiPassWord>();
    Object* shown = p->FindChild("InputText");
    auto keys = [&](std::initializer_list<const char*> ks) {
        for (const char* k : ks) Tap(p->FindChild(std::string("keys/") + k));
    };
    keys({"1", "2"});
    EXPECT_EQ(TextOf(shown), "12");
    // The entry becomes "124", which has the full length but is wrong, so the display empties
    // without the clear key.
    keys({"4"});
    EXPECT_EQ(TextOf(shown), "");
    keys({"12", "4"});  // a two-character key reaches the length sooner
    EXPECT_EQ(g->cur_numb, "");
    // A right entry is cleared like a wrong one while flag 9 is missing, so the player has to type
    // it again later.
    keys({"1", "2", "3"});  // right, but the prerequisite is missing
    EXPECT_EQ(g->cur_numb, "");
    EXPECT_EQ(Prizes(), 0);

    // Leaves a partial entry, so that the clear key has something to remove.
    keys({"1"});
    Tap(p->FindChild("ReSetBtn"));
    EXPECT_EQ(g->cur_numb, "");
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 9, 1);
    keys({"12", "3"});
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOver);
    EXPECT_EQ(TextOf(shown), "123");
    // Taken after opening, so the comparison below shows that neither a key nor the clear key
    // plays a sound any more.
    int clicks = Clicks();
    keys({"4"});
    Tap(p->FindChild("ReSetBtn"));  // the clear key does nothing once open
    EXPECT_EQ(TextOf(shown), "123");
    EXPECT_EQ(Clicks(), clicks);
    p->SetActive(false);
    p->SetActive(true);  // the enable clears always
    EXPECT_EQ(TextOf(shown), "");
}

TEST_F(CodeLocks, DigitDialChecksEachDigitAndTurnsToIt) {
    Object* p = Build("d", R"({"name": "d", "components": [{"type": "pic_ro1", "answer": "358",
        "每次旋转的角度": 36, "circle": "circle",
        "btn": ["b/3", "b/5", "b/6", "b/8"], "overGetItemNameList": ["prize"]}],
      "children": [{"name": "circle"}, {"name": "b", "children": [{"name": "3"}, {"name": "5"}, {"name": "6"}, {"name": "8"}]}]})");
    Frame();
    auto* g = p->GetComponent<pic_ro1>();
    auto press = [&](const char* d) { Tap(p->FindChild(std::string("b/") + d)); };
    // The answer is "358". The 3 fits, but 6 is wrong in second place, and the entry empties at
    // once instead of waiting for a third digit.
    press("3");
    press("6");
    EXPECT_EQ(g->nowNum, "");
    Step(1.f);
    // The wrong digit still turns the circle. For 6 the angle is 36 * (6 - 4) - 360 = -288.
    EXPECT_FLOAT_EQ(p->FindChild("circle")->localRotation(), 36.f * (6 - 4) - 360.f);
    // Had the 3 survived the wrong 6, these two presses would complete "358" and give a prize.
    press("5");
    press("8");  // the entry started again with 5
    EXPECT_EQ(Prizes(), 0);
    EXPECT_EQ(g->nowNum, "");
    press("3");
    press("5");
    press("8");
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOver);
    EXPECT_TRUE(engine::Log::Contains("success"));

    // The scale is changed by hand, so that reading 1 afterwards proves the new show restores it.
    p->SetLocalScale({0.5f, 0.5f, 1});
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(p->localScale().x, 1);
    EXPECT_EQ(p->FindChild("circle")->rotation(), 0);
    EXPECT_EQ(g->nowNum, "");
}

TEST_F(CodeLocks, SafeDialCountsTurnsEachWayAndVanishesWhenOpen) {
    Object* p = Build("s", R"({"name": "s", "components": [{"type": "pic_ro2", "每次旋转的角度": 30,
        "rotateOBJ": "dial", "btn": ["plus", "minus"], "ans": [1, 2, 3], "overGetItemNameList": ["prize"]}],
      "children": [{"name": "dial"}, {"name": "plus"}, {"name": "minus"}]})");
    Frame();
    auto* g = p->GetComponent<pic_ro2>();
    Object* plus = p->FindChild("plus");
    Object* minus = p->FindChild("minus");
    Object* dial = p->FindChild("dial");
    EXPECT_FLOAT_EQ(dial->rotation(), -84.33f);
    // Twelve steps of 30 degrees make a full turn, and the count comes back to 0 instead of
    // reaching 12.
    for (int i = 0; i < 12; ++i) Tap(plus);
    EXPECT_EQ(g->star, (std::vector<int>{0, 0, 0}));
    Tap(plus);
    Step(0.3f);
    EXPECT_NEAR(dial->rotation(), -84.33f + 30.f, 1e-3);
    Tap(minus);
    Tap(plus);
    Tap(minus);
    Tap(plus);
    // The numbers fit thirteen opening plus taps less a full turn of twelve, then two minus taps,
    // then two plus taps made after a minus. One more plus raises the last count to 3 and opens
    // the lock.
    EXPECT_EQ(g->star, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Prizes(), 0);
    Tap(plus);
    EXPECT_EQ(Prizes(), 1);
    EXPECT_EQ(p->localScale().x, 0);
    Tap(plus);
    EXPECT_EQ(g->star, (std::vector<int>{1, 2, 3}));  // ignored once open
    p->SetActive(false);
    p->SetActive(true);
    // A new show clears the counts but leaves the scale at 0, unlike the digit dial above, which
    // returns to 1.
    EXPECT_EQ(p->localScale().x, 0);  // the scale is not restored
    EXPECT_EQ(g->star, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(g->flag);
}

TEST_F(CodeLocks, SafeDialWithAShortAnswerNeverOpens) {
    Object* p = Build("s", R"({"name": "s", "components": [{"type": "pic_ro2", "每次旋转的角度": 30,
        "rotateOBJ": "dial", "btn": ["plus", "minus"], "ans": [1], "overGetItemNameList": ["prize"]}],
      "children": [{"name": "dial"}, {"name": "plus"}, {"name": "minus"}]})");
    Frame();
    // One plus tap meets the only entry given, so a check limited to the entries present would
    // open the lock here.
    Tap(p->FindChild("plus"));
    EXPECT_EQ(Prizes(), 0);
}
