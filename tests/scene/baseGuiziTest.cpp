/*
 * Checks what an op does when it completes, along with its prerequisites, frame timers and ways of
 * closing. Completing an op runs a chain that writes saved state through SQLManager, changes the
 * scene view registered in panels and leaves lines in the fixture's journal. The tests then read
 * the saved side with Flag, OP and Held, the visible side from the objects, and the order from the
 * journal. Saved state and visible objects are checked apart, since the chain also saves when no
 * view is registered. Frame and Step drive whatever needs time, such as timers, shrinking and
 * delayed closing.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "scene/SceneOpsFixture.h"
#include "scene/baseGuizi.h"
#include "scene/guiziContl.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// One op with nearly every step of the chain filled in, each with its own value, so that a result
// can be traced to one field. "lid" starts open and is to be closed; "inside" starts hidden and is
// to be opened. Numbers left out of an entry come from the op: "5" is flag 5 of level 4, scene 1,
// while "3,2,7" names level 3, scene 2, flag 7.
const char* kChainPanel = R"({
  "name": "s1_guizi2",
  "components": [{"type": "guiziContl"}],
  "children": [
    {"name": "return"},
    {"name": "lid", "components": [{"type": "baseGuizi", "saveOpenInfoKey": "lid", "DefaultValue": true}]},
    {"name": "inside", "active": false,
     "components": [{"type": "baseGuizi", "saveOpenInfoKey": "inside", "playAudio": true, "openVoice": "door"}]},
    {"name": "op", "components": [{"type": "baseGuizi",
      "CallOverMethodString": "5",
      "overChangeValue_inOtherScene": "3,2,7",
      "完成后要关闭的物体列表": ["lid"],
      "完成后要打开的物体列表": ["inside"],
      "overDesotryItemNameList": ["key"],
      "overGetItemNameList": ["box"],
      "Overed_Dont_Open_guizi_stringList": ["4"],
      "Overed_Open_guizi_stringList": ["5"],
      "over_Aoto_close": true,
      "完成后是否隐藏自己": true,
      "saveOpenInfoKey": "op",
      "DefaultValue": true,
      "OverOpenOtherGUiziChildList": ["far,2"],
      "OverCloseOtherGUiziChildList": ["near"],
      "guiziPath": "openGuiziRoot/3",
      "OPOverAudio": true,
      "OverChangeHelpPage": 7}]}
  ]
})";

// A scene view "scene1" with hotspots 4 (shown) and 5 (hidden) and cabinet 3 (closed).
Object* MakeSceneView() {
    // The chain finds these children by name: "btn_" plus a hotspot number, and "openGuiziRoot/"
    // plus a cabinet number. Each starts in the state opposite to the one the chain has to bring
    // about, so a step that did nothing would show.
    Object* view = Object::Create("scene1");
    Object::Create("btn_4", view);
    Object::Create("btn_5", view)->SetActive(false);
    Object::Create("3", Object::Create("openGuiziRoot", view))->SetActive(false);
    return view;
}

// The level and scene set here fill the gaps in short entries: with them "5" means level 4, scene
// 1, index 5. The object is active from the start, so the tests set further fields on a live op
// and call it directly.
baseGuizi* MakeOp(const std::string& name = "op") {
    auto* op = Object::Create(name)->AddComponent<baseGuizi>();
    op->LevelInGame = 4;
    op->sceneInGame = 1;
    return op;
}

}  // namespace

TEST_F(SceneOps, CompletionChainRunsItsStepsInOrder) {
    Object* view = MakeSceneView();
    // Registered before the op completes, because the chain looks the view up by this name to
    // change its hotspots and cabinet.
    panels["scene1"] = view;
    // Gives the chain a held key to consume.
    SQLManager::GetInstance()->AddItem("key", 4, 1);
    Object* panel = Build("chain", kChainPanel);
    Frame();
    auto* op = panel->FindChild("op")->GetComponent<baseGuizi>();
    EXPECT_TRUE(Journaled("register op|4,1"));
    // Taken inside the callback, because by the time onOpen returns the op has hidden itself and
    // the order could no longer be seen.
    bool activeAtEvent = false;
    op->AddOverEvent([&] {
        journal.push_back("event");
        activeAtEvent = op->object()->activeSelf();
    });
    // Drops the lines from building the panel, so that the comparison below sees the chain alone.
    journal.clear();

    op->onOpen();
    // Objects report themselves with "register" lines when they come up. These are no steps of the
    // chain and would upset the exact comparison.
    std::erase_if(journal, [](const std::string& l) { return l.rfind("register ", 0) == 0; });

    // Items consumed, then given; event before hiding; end sound, then hint page.
    EXPECT_EQ(journal, (std::vector<std::string>{"sound music/door", "use key (sound)", "get box x1", "event",
                                                 "sound music/guizi", "page 7"}));
    EXPECT_TRUE(activeAtEvent);
    EXPECT_EQ(Flag(4, 1, 5), 1);
    EXPECT_EQ(Flag(3, 2, 7), 1);
    EXPECT_FALSE(panel->FindChild("lid")->activeSelf());
    // The third argument is the answer when nothing is saved. Asking with true and getting false
    // proves that a closed state was written.
    EXPECT_FALSE(OP("lid", 1, true));
    EXPECT_TRUE(panel->FindChild("inside")->activeSelf());
    EXPECT_TRUE(OP("inside", 1));
    EXPECT_EQ(Held("key"), 0);
    EXPECT_EQ(Held("box"), 1);
    auto* sql = SQLManager::GetInstance();
    EXPECT_EQ(sql->GetAllDontCanOpenName(4, 1), "4");
    EXPECT_EQ(sql->GetAllCanOpenName(4, 1), "5");
    EXPECT_FALSE(view->FindChild("btn_4")->activeSelf());
    EXPECT_TRUE(view->FindChild("btn_5")->activeSelf());
    // "far,2" names scene 2, while "near" has no number and falls back to the op's own scene 1.
    // Neither has an object here, so only their saved states change.
    EXPECT_TRUE(OP("far", 2));
    EXPECT_FALSE(OP("near", 1, true));
    EXPECT_EQ(sql->GetGuiZiState("3", 4, 1), 1);
    EXPECT_TRUE(view->FindChild("openGuiziRoot/3")->activeSelf());
    EXPECT_FALSE(op->object()->activeSelf());
    EXPECT_FALSE(OP("op", 1, true));

    // The enclosing close-up closes 0.3 s later through its return button.
    EXPECT_FLOAT_EQ(op->over_Aoto_time, 0.3f);
    // The checks at 0.2 s and 0.4 s enclose the 0.3 s delay. The op is hidden by now and its frame
    // timers stand still while hidden, so this close must not depend on them.
    Step(0.2f);
    EXPECT_FALSE(Journaled("lastPanel"));
    Step(0.2f);
    EXPECT_TRUE(Journaled("lastPanel"));

    // No done state of its own: a second completion gives again.
    op->onOpen();
    // The journal was not cleared in between, so the two lines are one for each completion.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "get box x1"), 2);
}

TEST_F(SceneOps, MalformedEntriesAreLoggedWithThePathAndSkippedWhileTheChainGoesOn) {
    // The object's name ends each log line, which tells a designer where the bad entry sits.
    auto* op = MakeOp("bad");
    op->CallOverMethodString = "x5";
    // Two numbers are too few for this field, although CallOverMethodString accepts such an entry
    // as scene and index.
    op->overChangeValue_inOtherScene = "3,2";
    // A bad entry costs only itself: "a" is skipped and "6" from the same list is still saved.
    op->Overed_Dont_Open_guizi_stringList = {"a", "6"};
    // The key "k" is readable but its scene is not, so the whole entry is dropped.
    op->OverOpenOtherGUiziChildList = {"k,z", "good"};
    op->guiziPath = "openGuiziRoot/x";
    op->overGetItemNameList = {"box"};
    op->OPOverAudio = true;

    op->OtherCheck();

    for (const char* bad : {"\"x5\" in CallOverMethodString of bad", "\"3,2\" in overChangeValue_inOtherScene of bad",
                            "\"a\" in Overed_Dont_Open_guizi_stringList of bad",
                            "\"k,z\" in OverOpenOtherGUiziChildList of bad", "\"openGuiziRoot/x\" in guiziPath of bad"})
        EXPECT_TRUE(engine::Log::Contains(std::string("malformed entry ") + bad)) << bad;
    // Flag gives -1 where nothing has been saved, which differs from a saved 0.
    EXPECT_EQ(Flag(4, 1, 5), -1);
    EXPECT_EQ(SQLManager::GetInstance()->GetAllDontCanOpenName(4, 1), "6");
    EXPECT_TRUE(OP("good", 1));
    // The item and the sound prove that later steps still ran after the bad entries.
    EXPECT_EQ(Held("box"), 1);
    EXPECT_TRUE(Journaled("sound music/guizi"));
}

TEST_F(SceneOps, EveryEntryFormatOfTheChainLists) {
    struct Case {
        std::string entry;
        int level, scene, index;  // index -1: nothing saved
    };
    // Own done flag: i, s,i, x,s,i (x unread); other counts save nothing.
    for (const Case& c : std::vector<Case>{
             {"5", 4, 1, 5}, {"2,5", 4, 2, 5}, {"9,2,5", 4, 2, 5}, {"x,2,6", 4, 2, 6}, {"1,2,3,8", 0, 0, -1}}) {
        // A new op for each entry, so that no field is carried over from the case before.
        auto* op = MakeOp();
        op->CallOverMethodString = c.entry;
        op->OtherCheck();
        if (c.index > 0) {
            EXPECT_EQ(Flag(c.level, c.scene, c.index), 1) << c.entry;
        }
    }
    // This is where the last two numbers of "1,2,3,8" would have led if they had been read as
    // scene and index.
    EXPECT_EQ(Flag(4, 3, 8), -1);
    EXPECT_TRUE(engine::Log::Contains("save: ---5"));

    // Hotspots n, n,s, n,s,l and other ops k, k,s, k,s,l.
    for (const Case& c : std::vector<Case>{{"4", 4, 1, 0}, {"4,2", 4, 2, 0}, {"4,2,3", 3, 2, 0}}) {
        auto* op = MakeOp();
        op->Overed_Dont_Open_guizi_stringList = {c.entry};
        // Swaps the leading 4 for a key: "4,2,3" becomes "k,2,3". In both lists the scene comes
        // before the level, so this is scene 2 of level 3, the reverse of the level-first order in
        // overChangeValue_inOtherScene.
        op->OverOpenOtherGUiziChildList = {"k" + c.entry.substr(1)};
        op->OtherCheck();
        EXPECT_EQ(SQLManager::GetInstance()->GetAllDontCanOpenName(c.level, c.scene), "4") << c.entry;
        EXPECT_TRUE(SQLManager::GetInstance()->GetOPState("k", c.level, c.scene, false)) << c.entry;
    }

    // Cabinet paths: the second "/" part; Over_close marks closed.
    auto* op = MakeOp();
    // The part after the slash is the key of the saved state: "3" is saved as 1 for open, "2" as 0
    // for closed.
    op->guiziPath = "openGuiziRoot/3";
    op->Over_close_guiziPath = "openGuiziRoot/2";
    op->OtherCheck();
    EXPECT_EQ(SQLManager::GetInstance()->GetGuiZiState("3", 4, 1), 1);
    EXPECT_EQ(SQLManager::GetInstance()->GetGuiZiState("2", 4, 1), 0);
    // This test registers no view, so the chain logs that scene1 does not exist. The saved states
    // above were written all the same.
    EXPECT_TRUE(engine::Log::Contains("scene1不存在"));
}

TEST_F(SceneOps, PrerequisitesReadDoneFlagsAboveZero) {
    auto* sql = SQLManager::GetInstance();
    // Three different situations: flag 7 set in the op's own scene 1, flag 7 set in scene 3, and
    // flag 8 of scene 3 saved but 0, which must not count as done.
    sql->SaveOverGuiZi(4, 1, 7, 1);
    sql->SaveOverGuiZi(4, 3, 7, 1);
    sql->SaveOverGuiZi(4, 3, 8, 0);
    auto* op = MakeOp();
    EXPECT_TRUE(op->GetCanOp());  // isCheck off: nothing read
    op->isCheck = true;
    EXPECT_TRUE(op->GetCanOp());  // empty list passes
    struct Case {
        std::string entry;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{{"7", true},
                                           {"3,7", true},
                                           {"9,3,7", true},
                                           {"3,8", false},        // saved as 0
                                           {"3,9", false},        // never saved
                                           {"1,2,3,4", false},    // other counts read (0, 0, 0)
                                           {"q", false}}) {       // unreadable: not met
        // "7" is met through the op's own scene, so the result hangs on the second entry alone.
        // One entry that is not met fails the whole list.
        op->checkStringList = {"7", c.entry};
        EXPECT_EQ(op->GetCanOp(), c.ok) << c.entry;
    }
    EXPECT_TRUE(engine::Log::Contains(" GetSaveData()---True"));
    EXPECT_TRUE(engine::Log::Contains(" GetSaveData()---False"));
    EXPECT_TRUE(engine::Log::Contains("malformed entry \"q\""));
}

namespace {
// Notes the user data and engine time of each firing, so that the test can tell timers apart and
// measure when they came.
class TimedOp : public baseGuizi {
public:
    std::vector<std::pair<int, float>> fired;  // (user data, time)
    void onTimer(int, int userData) override { fired.push_back({userData, engine::Time::time()}); }
};
}  // namespace

TEST_F(SceneOps, FrameTimersFireOnTimeAndPauseWhileHidden) {
    auto* op = Object::Create("timed")->AddComponent<TimedOp>();
    // The arguments are first delay, repeat interval and user data. An interval of 0 makes a
    // one-shot. Ids count up from 1.
    EXPECT_EQ(op->addTimer(1.f, 0.f, 1), 1);
    EXPECT_EQ(op->addTimer(0.5f, 2.f, 2), 2);
    int third = op->addTimer(9.f, 0.f, 3);
    EXPECT_EQ(third, 3);
    op->delTimer(third);
    op->delTimer(third);  // already gone: ignored
    float start = engine::Time::time();
    const float frame = 1 / 30.f;
    // Firing times of one timer, counted from start, so that the two timers can be checked
    // separately although they share one list.
    auto firedAt = [&](int user) {
        std::vector<float> t;
        for (auto& [u, at] : op->fired)
            if (u == user) t.push_back(at - start);
        return t;
    };
    while (firedAt(1).empty() && engine::Time::time() - start < 2.f) Frame(frame);
    ASSERT_EQ(firedAt(1).size(), 1u);
    EXPECT_NEAR(firedAt(1)[0], 1.f, frame);
    EXPECT_EQ(op->timer.count(1), 1u);  // removed one frame after it fired
    Frame(frame);
    EXPECT_EQ(op->timer.count(1), 0u);
    while (engine::Time::time() - start < 4.6f) Frame(frame);
    auto rep = firedAt(2);
    // First after 0.5 s, then every 2 s: 0.5, 2.5 and 4.5 s fit into the 4.6 s. A firing can come
    // up to a frame late and delay the ones after it, hence the growing tolerance.
    ASSERT_EQ(rep.size(), 3u);
    EXPECT_NEAR(rep[0], 0.5f, frame);
    EXPECT_NEAR(rep[1], 2.5f, 2 * frame);
    EXPECT_NEAR(rep[2], 4.5f, 3 * frame);

    // Hidden for 1 s: a new one-shot of 1 s fires 1 s late.
    op->fired.clear();
    // The repeating timer goes, so that only the new one-shot can add to the list.
    op->delTimer(2);
    // The ids of deleted timers are not used again: 4 follows although 2 and 3 are gone.
    EXPECT_EQ(op->addTimer(1.f, 0.f, 4), 4);
    float t0 = engine::Time::time();
    // 0.3 s count, the hidden second does not, and the remaining 0.7 s run after showing again:
    // 0.3 + 1 + 0.7 = 2 s after t0.
    Step(0.3f);
    op->object()->SetActive(false);
    Step(1.f);
    EXPECT_TRUE(op->fired.empty());
    op->object()->SetActive(true);
    Step(0.8f);
    ASSERT_EQ(op->fired.size(), 1u);
    EXPECT_NEAR(op->fired[0].second - t0, 2.f, 0.1f);
}

TEST_F(SceneOps, ClosingTheOwnPanelAndTheOnHideList) {
    Build("closable", R"({
      "name": "note",
      "components": [{"type": "baseGuizi", "isCanClose": true, "closeBtnClose": true, "saveOpenInfoKey": "note"}],
      "children": [{"name": "bg"}, {"name": "return"}]
    })");
    // An object made by Build carries "(Clone)" after its name.
    Object* note = Object::Find("note(Clone)");
    ASSERT_NE(note, nullptr);
    Object* hint = Object::Create("hint");
    hint->AddComponent<baseGuizi>()->saveOpenInfoKey = "hint";
    auto* op = note->GetComponent<baseGuizi>();
    // Hiding the op, by whatever route, is what closes the objects in this list.
    op->关闭后页会关闭的物体列表 = {engine::Ref<Object>(hint)};
    Frame();

    // "bg" only hides the return button.
    ASSERT_TRUE(Tap(note->FindChild("bg")));
    EXPECT_FALSE(note->FindChild("return")->activeSelf());
    // Longer than the closing shrink takes, so a close started by this tap would have finished by
    // now.
    Step(0.5f);
    EXPECT_TRUE(note->activeSelf());

    // The return button closes it with its shrink; saved closed when it ends.
    note->FindChild("return")->SetActive(true);  // shown again, as the op's next opening does
    ASSERT_TRUE(Tap(note->FindChild("return")));
    EXPECT_TRUE(Journaled("sound music/btnCommon"));
    // In the middle of the shrink the note is still active, and OP returns its default of true
    // because nothing has been saved yet.
    Step(0.1f);
    EXPECT_TRUE(note->activeSelf());
    EXPECT_TRUE(OP("note", 1, true));
    Step(0.3f);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_FALSE(OP("note", 1, true));
    // Hiding it closed its on-hide list.
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(OP("hint", 1, true));
}

TEST_F(SceneOps, HideSelfSavesAtOnceAndAClosableOpShrinksFirst) {
    auto* op = MakeOp("shelf");
    op->saveOpenInfoKey = "shelf";
    op->isCanClose = true;
    op->完成后是否隐藏自己 = true;
    Object* child = Object::Create("watch");
    auto* watcher = child->AddComponent<baseGuizi>();
    watcher->saveOpenInfoKey = "watch";
    op->关闭后页会关闭的物体列表 = {engine::Ref<Object>(child)};
    op->onOpen();
    // The closed state is saved before the shrink has run, unlike the return button, which saves
    // at the end. Leaving during the animation therefore does not bring the op back.
    EXPECT_FALSE(OP("shelf", 1, true));
    EXPECT_TRUE(op->object()->activeSelf());
    // Enough for the shrink to finish. Only then does the object hide, and with it the object in
    // its on-hide list.
    Step(0.4f);
    EXPECT_FALSE(op->object()->activeSelf());
    EXPECT_FALSE(child->activeSelf());

    // Destroyed while active (scene left): the on-hide list still closes.
    auto* other = MakeOp("other");
    Object* child2 = Object::Create("watch2");
    child2->AddComponent<baseGuizi>()->saveOpenInfoKey = "watch2";
    other->关闭后页会关闭的物体列表 = {engine::Ref<Object>(child2)};
    Object::Destroy(other->object());
    // Destroy takes effect with the frame. The op was never hidden before, so going away has to
    // close the list by itself.
    Frame();
    EXPECT_FALSE(OP("watch2", 1, true));
    EXPECT_FALSE(child2->activeSelf());
}
