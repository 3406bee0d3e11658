/*
 * Runs story steps one at a time on the Dialogue fixture and checks when each completes and what
 * it leaves behind. A step is built on a hidden object, given its fields, then started by showing
 * that object, so the fields must be set before SetActive(true). Run moves the time on in small
 * amounts placed just before and just after the moment of completion. Completion is read from the
 * object the step has to open, and other effects from the open panels, Prefs and the text or image
 * on the step.
 */
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Prefs.h"
#include "scene/stepScripts.h"
#include "ui/DialogCommon.h"
#include "ui/DialogueFixture.h"
#include "ui/otherInfo.h"

using dialoguetest::Dialogue;
using engine::Object;

namespace {

// An op of type T on a new hidden object; shown() starts it.
template <class T>
T* MakeStep(const std::string& name, Object* parent = nullptr) {
    // Hidden before the component is added, so that no enable happens until the test has filled in
    // the fields.
    Object* o = Object::Create(name, parent);
    o->SetActive(false);
    auto* op = o->AddComponent<T>();
    op->LevelInGame = 4;
    op->sceneInGame = 1;
    return op;
}

// Starts hidden, so that finding it active later proves that a step completed and opened it.
Object* Hidden(const std::string& name) {
    Object* o = Object::Create(name);
    o->SetActive(false);
    return o;
}

}  // namespace

TEST_F(Dialogue, DelayedTalkStepHidesItsTargetAndRestartsItsWaitWhenEnabledAgain) {
    auto* step = MakeStep<talkAction>("talkStep");
    // The step hides this child as it is enabled, so the child has to exist before the step is
    // shown.
    Object::Create("click", step->object());
    Object* next = Hidden("nextStep");
    step->talkID = 4002;
    step->startTalk = true;
    step->aotoTalkTime = 2;
    step->完成后要打开的物体列表 = {next};

    step->object()->SetActive(true);
    EXPECT_FALSE(step->object()->FindChild("click")->activeSelf());
    // Leaves 0.5 s of the 2 s wait. A wait that went on through the hide below would end inside
    // the 1.9 s run and open the talk too early.
    Run(1.5f);
    step->object()->SetActive(false);
    step->object()->SetActive(true);
    Run(1.9f);
    EXPECT_EQ(Talk(), nullptr);  // 3.4 s after the first enable, 1.9 s after the second
    // 1.9 s and 0.3 s make 2.2 s since the second enable, just past the 2 s wait.
    Run(0.3f);
    ASSERT_NE(Talk(), nullptr);
    EXPECT_EQ(Talk()->object()->parent(), Object::Find("Canvas_talk/Root"));

    Run(0.6f);
    // An open talk does not complete the step. The next object waits until the talk has been
    // passed.
    EXPECT_FALSE(next->activeSelf());
    TapTalk("pass");
    Run(0.1f);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(Dialogue, ChoiceStepMarksTheAnswerAndOpensItsObject) {
    struct Case {
        int mark;
        const char* key;
    } cases[] = {{7, "valueKey7"}, {0, "valueKey0"}};
    // A nonzero mark is stored as 1 under "valueKey" plus the mark. With mark 0 the read must give
    // 0, so choosing that answer leaves no set flag.
    for (const auto& c : cases) {
        auto* step = MakeStep<seleAction>("seleStep");
        Object* a = Hidden("a");
        Object* b = Hidden("b");
        step->SeleID = 4001;
        step->seleNumb = 3;
        step->seleA = a;
        step->seleB = b;
        step->seleB_int = c.mark;
        step->object()->SetActive(true);
        readSeleInfoPanel* panel = Sele();
        ASSERT_NE(panel, nullptr);
        // Answer 2 belongs to seleB and seleB_int, so b opens while a stays hidden.
        panel->SeleClick(panel->object()->FindChild("info/2"));
        EXPECT_TRUE(b->activeSelf()) << c.mark;
        EXPECT_FALSE(a->activeSelf()) << c.mark;
        EXPECT_EQ(engine::Prefs::GetInt(c.key, 0), c.mark != 0 ? 1 : 0) << c.mark;
        Run(0.8f);  // the follow-up talk opens; pass it
        TapTalk("pass");
        Run(0.1f);
        // The short run after Destroy lets the step go before the next round creates another one
        // with the same name.
        Object::Destroy(step->object());
        Run(0.02f);
    }
}

TEST_F(Dialogue, TypedTextStepCompletesAfterItsCountedTime) {
    // The tables have to be set up before the test puts its own entry into them.
    dialogCommon::EnsureTables();
    // 40 units: one colour tag pair (23) and three pauses, 14 typed letters.
    const std::string text = "<color=#ff0000>abcde</color>fg,h，ijk。lmn";
    // The outer key is the number in TextID_ByOther written as text, the inner one the language.
    otherInfo::langhuageDire["990001"]["USA"] = text;
    auto* step = MakeStep<readText>("readStep");
    step->object()->AddComponent<ui::Text>();
    Object* next = Hidden("nextStep");
    step->TextID_ByOther = 990001;
    step->speed = 0.05f;
    step->完成后要打开的物体列表 = {next};
    step->object()->SetActive(true);
    // 14 letters at 0.05 s take 0.7 s, which lies between the checks at 0.66 s and 0.74 s.
    // Counting all 40 units would take 2 s, so tags and pauses add no typing time.
    Run(0.66f);
    EXPECT_FALSE(next->activeSelf());
    Run(0.08f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(step->object()->GetComponent<ui::Text>()->text(), text);
}

TEST_F(Dialogue, TaskStepRaisesTheCountOnlyUpwards) {
    struct Case {
        int state;
        const char* stored;
        bool notice;
    } cases[] = {{2, "2", false}, {3, "3", true}};
    // The stored count is 2. State 2 does not exceed it, so nothing is raised, no notice opens and
    // the next object stays hidden; state 3 does, and is stored as the text "3".
    for (const auto& c : cases) {
        // Both values are written anew in each round, because a round leaves "task12,task1" and
        // perhaps a higher count behind.
        engine::Prefs::SetString("taskManagerText", "task12");
        engine::Prefs::SetString("task1", "2");
        auto* step = MakeStep<updataSJ>("taskStep");
        Object* next = Hidden("nextStep");
        step->taskName = "task1";
        step->taskState = c.state;
        step->完成后要打开的物体列表 = {next};
        step->object()->SetActive(true);
        Run(0.04f);
        EXPECT_EQ(engine::Prefs::GetString("task1", ""), c.stored) << c.state;
        EXPECT_EQ(next->activeSelf(), c.notice) << c.state;
        EXPECT_EQ(!Open("Canvas_ui/Root").empty(), c.notice) << c.state;
        // "task1" is not an entry of "task12", so it is listed once.
        EXPECT_EQ(engine::Prefs::GetString("taskManagerText", ""), "task12,task1") << c.state;
        // The notice is gone by about 3.14 s, so the next round starts with an empty root.
        Run(3.1f);
        EXPECT_TRUE(Open("Canvas_ui/Root").empty()) << c.state;
        Object::Destroy(step->object());
    }
}

TEST_F(Dialogue, PictureStepShowsEachPictureInTurnAndKeepsTheLast) {
    auto* step = MakeStep<playImageAni>("pictures");
    auto* image = step->object()->AddComponent<ui::Image>();
    Object* next = Hidden("nextStep");
    // The first three names are equal and the last differs, so the sprite name at the end shows
    // that the last picture stayed.
    step->images = {"default", "default", "default", "item4/g4_s2_Battery"};
    step->showTime = 2;
    step->完成后要打开的物体列表 = {next};
    step->object()->SetActive(true);
    // 2 s shared by 4 pictures gives 0.5 s each. At 1.6 s three have had their time, so index is
    // 3, and at 2.1 s the step is over.
    EXPECT_NEAR(step->oneShow, 0.5f, 1e-6);
    Run(1.6f);
    EXPECT_EQ(step->index, 3);
    EXPECT_FALSE(next->activeSelf());
    Run(0.5f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(image->spriteName(), "item4/g4_s2_Battery");
}

TEST_F(Dialogue, ToastStepCompletesAtOnceOrAfterItsTime) {
    auto* now = MakeStep<showTip>("tipNow");
    Object* afterNow = Hidden("afterNow");
    now->tipID = 401;
    now->完成后要打开的物体列表 = {afterNow};
    // No Run follows: without a showTime the step completes inside this call.
    now->object()->SetActive(true);
    EXPECT_TRUE(afterNow->activeSelf());
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);

    auto* later = MakeStep<showTip>("tipLater");
    Object* afterLater = Hidden("afterLater");
    later->tipID = 402;
    later->showTime = 1;
    later->完成后要打开的物体列表 = {afterLater};
    later->object()->SetActive(true);
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);  // the open toast takes the new text
    // Checks at 0.9 s and 1.1 s enclose the showTime of 1 s.
    Run(0.9f);
    EXPECT_FALSE(afterLater->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(afterLater->activeSelf());
}
