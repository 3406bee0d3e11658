/*
 * Checks locks that open when the pictures or sliders that count stand at their answers, and the
 * StepStop helper on its own. The fixture tests build a lock from JSON, run a frame so that it
 * takes up its start state, tap its buttons, and read the outcome from the shown pictures, the
 * slider positions and the journal. The journal carries both prizes and click sounds, so it has to
 * be cleared before a second lock is counted in the same test.
 */
#include <gtest/gtest.h>

#include "minigames/btnClick.h"
#include "minigames/miniGameFrame.h"
#include "minigames/pictureLocks.h"
#include "platform/ui/EventSystem.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

class PictureLocks : public SceneOps {
protected:
    int Prizes() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "get prize x1")); }
    int Clicks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "sound music/btnCommon")); }

    // Buttons "b0".."b<n-1>", each with pictures "1".."3" and a btnClick_one relay.
    Object* Pictures(const std::string& type, int n, const std::string& fields) {
        std::string kids, refs;
        for (int i = 0; i < n; ++i) {
            std::string b = "b" + std::to_string(i);
            kids += std::string(i ? "," : "") + R"({"name": ")" + b +
                    R"(", "components": [{"type": "btnClick_one"}], "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]})";
            refs += std::string(i ? "," : "") + "\"" + b + "\"";
        }
        Object* p = Build(type + std::to_string(++n_), R"({"name": "pics", "components": [{"type": ")" + type +
                                    R"(", "overGetItemNameList": ["prize"], "item_btn": [)" + refs + "], " + fields +
                                    R"(}], "children": [)" + kids + "]}");
        Frame();
        return p;
    }
    // Gives the number of the one active picture, 0 if there is none, and -1 if there are several.
    // A third active child keeps -1, since -1 is itself non-zero. The names of active children
    // must be numbers, or std::stoi throws.
    static int Shown(Object* b) {
        int shown = 0;
        for (Object* c : b->Children())
            if (c->activeSelf()) shown = shown ? -1 : std::stoi(c->name());
        return shown;
    }
    int n_ = 0;
};

}  // namespace

TEST_F(PictureLocks, PicturesCycleAndOpenWhenAllShowTheirAnswer) {
    Object* p = Pictures("Change_picture_op", 2, R"("start": [1, 3], "ans": [2, 1])");
    auto* g = p->GetComponent<Change_picture_op>();
    Object* b0 = p->FindChild("b0");
    Object* b1 = p->FindChild("b1");
    EXPECT_EQ(g->MAXImage, 3);
    EXPECT_EQ(Shown(b0), 1);
    EXPECT_EQ(Shown(b1), 3);
    std::vector<int> seen;
    // Four taps from 1 go round past 3 and end on 2, which is b0's answer; b1 still shows 3 where
    // 1 is wanted, so the lock stays shut.
    for (int i = 0; i < 4; ++i) {
        Tap(b0);
        seen.push_back(Shown(b0));
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(Prizes(), 0);
    ui::EventSystem::ExecutePointerClick(b1);  // the relay reaches the same handler
    EXPECT_EQ(Shown(b1), 1);
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(g->isOpen);
    EXPECT_EQ(Clicks(), 5);
    Tap(b0);
    EXPECT_EQ(Shown(b0), 2);  // nothing shown once open
    EXPECT_EQ(Clicks(), 5);
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(Shown(b1), 1);  // a solved lock is not reset
}

TEST_F(PictureLocks, PicturesResetOnLaterEnablesOnlyAndWaitForThePrerequisite) {
    Object* p = Pictures("Change_picture_op", 1, R"("start": [1], "ans": [2], "isCheck": true, "checkStringList": ["9"])");
    Object* b0 = p->FindChild("b0");
    Tap(b0);
    EXPECT_EQ(Prizes(), 0);
    EXPECT_EQ(Shown(b0), 2);  // solved on screen, not done
    // The 9 here is the one named in checkStringList. Saving it does not open the lock by itself:
    // the two taps go from 2 to 3 and then 1, neither of which is the answer.
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 9, 1);
    Tap(b0);
    Tap(b0);
    EXPECT_EQ(Prizes(), 0);
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(Shown(b0), 1);  // back to the start
    Tap(b0);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(PictureLocks, LinkedPicturesAdvanceThePartnerUnlessTheFirstStepOpens) {
    Object* p = Pictures("Change_picture_s11_guizi3", 3, R"("start": [1, 1, 1], "ans": [1, 2, 2])");
    // [1, 1, 1] becomes [1, 1, 2] and then [1, 2, 2], which is the answer, so the partner's step
    // opens the lock and both steps sound.
    Tap(p->FindChild("b2"));  // advances 2, then its partner 1
    EXPECT_EQ(Shown(p->FindChild("b2")), 2);
    EXPECT_EQ(Shown(p->FindChild("b1")), 2);
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(Prizes(), 1);

    journal.clear();
    Object* q = Pictures("Change_picture_s11_guizi3", 3, R"("start": [1, 1, 2], "ans": [2, 1, 2])");
    // The answer is checked between the two steps: [2, 1, 2] already matches after b0, and a
    // partner step would have turned b2 from 2 to 3.
    Tap(q->FindChild("b0"));  // solves at once: b2 keeps its picture
    EXPECT_EQ(Prizes(), 1);
    EXPECT_EQ(Shown(q->FindChild("b2")), 2);
    EXPECT_EQ(Clicks(), 1);
}

TEST(SliderStops, StepBackAndForthVisitingEachEndOnce) {
    int s = 0;
    bool up = false;
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        // s and up are both changed in place and passed back in, so the direction carries over
        // from call to call. With 4 stops the range is 0 to 3, and neither end is repeated on
        // turning.
        minigame::StepStop(s, up, 4);
        seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
}

TEST_F(PictureLocks, FiveSlidersMoveToTheirStopsCountOnlyBtnCountAndCloseByTheBackdrop) {
    // btnCount 2 leaves the third slider out of the answer: it stays at 0 while ans3 is 4, and the
    // lock must open all the same. levelCount 6 gives stops 0 to 5, more than the four target
    // positions.
    Object* p = Build("s", R"({"name": "s", "components": [{"type": "Image"}, {"type": "pic_R_L_move",
        "btnCount": 2, "levelCount": 6, "targetPos1": -100, "targetPos2": -50, "targetPos3": 50, "targetPos4": 100,
        "lock1": 0, "lock2": 0, "lock3": 0, "ans1": 5, "ans2": 1, "ans3": 4, "overGetItemNameList": ["prize"]}],
      "children": [{"name": "op", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]}, {"name": "Image"}]})");
    Frame();
    EXPECT_EQ(Clicks(), 3);  // each slider placed at its start with the sound
    Step(0.6f);
    EXPECT_NEAR(p->localScale().x, 1, 1e-4);
    Object* s1 = p->FindChild("op/1");
    Object* s2 = p->FindChild("op/2");
    EXPECT_NEAR(s1->localPosition().x, -100, 1e-3);
    auto tap = [](Object* o) { ui::EventSystem::ExecutePointerClick(o); };
    // Stops 0 to 3 map to targetPos1 to targetPos4; at stop 4 no target is left and the slider
    // goes to x 0.
    for (int i = 0; i < 4; ++i) tap(s1);  // stop 4: past the fourth position
    Step(0.4f);
    EXPECT_NEAR(s1->localPosition().x, 0, 1e-3);
    tap(s2);
    tap(s1);  // 5 and 1: the third slider does not count
    EXPECT_EQ(Prizes(), 1);
    auto* g = p->GetComponent<pic_R_L_move>();
    EXPECT_TRUE(g->isOpen);
    tap(s1);
    EXPECT_EQ(g->lock[0], 4);  // the stop still steps, nothing moves
    // Taken after the ignored tap, so the equal count at the end shows that neither tap below
    // makes the click sound.
    int clicks = Clicks();
    Step(0.4f);

    EXPECT_TRUE(Tap(p->FindChild("Image")));
    Step(0.5f);
    EXPECT_TRUE(p->activeSelf());  // only the panel root's own tap closes
    EXPECT_TRUE(Tap(p));
    Step(0.5f);
    EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(PictureLocks, SlidersAlreadyAtTheirAnswerOpenOnTheFirstFrame) {
    Build("s", R"({"name": "s", "components": [{"type": "pic_R_L_move", "btnCount": 1, "levelCount": 3,
        "lock1": 2, "ans1": 2, "overGetItemNameList": ["prize"]}], "children": [{"name": "op", "children": [{"name": "1"}]}]})");
    Frame();
    EXPECT_EQ(Prizes(), 1);

    journal.clear();
    Build("u", R"({"name": "u", "components": [{"type": "pic_UP_Down_move", "item_btn": ["a"],
        "targetPos": [0, 10], "lockList": [1], "ansList": [1], "overGetItemNameList": ["prize"]}], "children": [{"name": "a"}]})");
    Frame();
    EXPECT_EQ(Prizes(), 1);
    // Unlike pic_R_L_move, this one places its sliders without the click sound.
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(PictureLocks, AnySlidersStepOnTheirAxisAndStopOnceOpen) {
    Object* p = Build("u", R"({"name": "u", "components": [{"type": "pic_UP_Down_move", "item_btn": ["a", "b"],
        "targetPos": [0, 10, 20], "lockList": [0, 2], "ansList": [2, 1], "overGetItemNameList": ["prize"]}],
      "children": [{"name": "a"}, {"name": "b"}]})");
    Frame();
    Step(0.4f);
    Object* a = p->FindChild("a");
    Object* b = p->FindChild("b");
    EXPECT_NEAR(b->localPosition().y, 20, 1e-3);
    EXPECT_EQ(b->localPosition().x, 0);
    Tap(a);
    Tap(a);
    Step(0.4f);
    EXPECT_NEAR(a->localPosition().y, 20, 1e-3);
    EXPECT_EQ(Prizes(), 0);
    Tap(b);  // 2 steps forward: past the end it turns back to 1
    EXPECT_EQ(Prizes(), 1);
    Tap(a);
    EXPECT_EQ(p->GetComponent<pic_UP_Down_move>()->lockList[0], 2);  // ignored
    EXPECT_EQ(Clicks(), 3);
}
