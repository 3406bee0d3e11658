/*
 * Runs trigger and record operations and checks what they store, show and ask of the rest of the
 * game. The fixture replaces outside calls in GuiziLinks with lambdas, most of which just add a
 * journal line, so a death or a level load can be read back without happening. An op acts when its
 * object is enabled or on a following frame, so tests switch the object on or call Frame before
 * checking. Prefs and the state store outlive RestartApp, and the record tests rely on that.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/reData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "scene/SceneOpsFixture.h"
#include "scene/progressRecords.h"
#include "scene/triggers.h"

using engine::Object;
using engine::Prefs;

namespace {

// The scene-op fixture plus recording stand-ins for the calls triggers and
// records make beyond the base: deaths, talks, panels, scene loads, messages.
class Triggers : public scenetest::SceneOps {
protected:
    // Keys join the op's name, chapter and scene, as in "lamp|4,2". A key that is not listed makes
    // the lookup return null.
    std::map<std::string, Object*> ops;  // FindGlobalOP

    void SetUp() override {
        SceneOps::SetUp();
        // Runs after the base has set itself up, so that these lambdas are the ones left in place.
        Stub();
    }
    void RestartApp() {
        Restart();
        // The pointers belong to objects made before the restart, so they are dropped and the
        // links set anew.
        ops.clear();
        Stub();
    }
    void Stub() {
        auto& l = GuiziLinks::get();
        l.FindGlobalOP = [this](const std::string& k) -> Object* {
            auto it = ops.find(k);
            return it == ops.end() ? nullptr : it->second;
        };
        l.showDead = [this](int s, int t, const std::string& k, float v) {
            // The position is cut to a whole number. An empty name still leaves its separators,
            // which is why a death with default fields reads "dead 0 0  0" with two spaces.
            journal.push_back("dead " + std::to_string(s) + " " + std::to_string(t) + " " + k + " " +
                              std::to_string(static_cast<int>(v)));
        };
        l.showMessage = [this](const std::string& t, const std::string& m) { journal.push_back("message " + t + " " + m); };
        l.loadLevel = [this](int level) { journal.push_back("loadLevel " + std::to_string(level)); };
        l.showPanel = [this](const std::string& n, bool hide, bool autoDestroy) -> Object* {
            journal.push_back("showPanel " + n + (hide ? " hide" : " keep") + (autoDestroy ? " auto" : ""));
            return nullptr;
        };
        // The id is also registered for real, so tests can read it back from the CJManagerText
        // preference.
        l.showCJ = [this](const std::string& id) {
            journal.push_back("cj " + id);
            GameManager::regestKey(id);
        };
        l.goHome = [this](const std::string& n) { journal.push_back("home [" + n + "]"); };
        l.clearAllData = [this] { journal.push_back("clear all"); };
    }

    template <class T>
    T* Op(const std::string& name, bool active = true) {
        // The object is switched off before the component is added, so an inactive op cannot act
        // until its fields are filled. Chapter 4 and scene 1 are why the tests read its flags as
        // Flag(4, 1, n).
        Object* o = Object::Create(name);
        if (!active) o->SetActive(false);
        auto* op = o->AddComponent<T>();
        op->LevelInGame = 4;
        op->sceneInGame = 1;
        return op;
    }

    // Counts completions of an op.
    int* Count(baseGuizi* op) {
        // The callback shares ownership of the counter and the fixture's list holds it too. The
        // returned pointer therefore stays valid for the whole test, even after the op is
        // destroyed.
        auto n = std::make_shared<int>(0);
        counters.push_back(n);
        op->AddOverEvent([n] { ++*n; });
        return n.get();
    }
    std::vector<std::shared_ptr<int>> counters;

    int CJCount(const std::string& id) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "cj " + id));
    }
};

// Everything starts hidden, so after a rebuild only what the latest touch opened is visible.
const char* kFuseBox = R"({"name": "box", "children": [
  {"name": "shock", "active": false,
   "components": [{"type": "s12_7_chudian", "objs": ["a", "b", "c"], "完成后是否隐藏自己": true}]},
  {"name": "a", "active": false}, {"name": "b", "active": false}, {"name": "c", "active": false}]})";

}  // namespace

// The stored step goes from 0 to 1 to 2 and stops there, the index of the last of three objects.
// The third touch and those after it all open "c".
TEST_F(Triggers, ShockOpensItsStepsInTurnThenTheLastForeverAndRemembersAcrossRestarts) {
    Object* box = Build("fuse", kFuseBox);
    auto touch = [&] {
        box->FindChild("shock")->SetActive(true);
        // the trigger hides itself, ready for the next touch
        EXPECT_FALSE(box->FindChild("shock")->activeSelf());
    };
    auto shown = [&] {
        std::string s;
        for (const char* n : {"a", "b", "c"}) s += box->FindChild(n)->activeSelf() ? n : "-";
        return s;
    };
    touch();
    EXPECT_EQ(shown(), "a--");
    touch();
    EXPECT_EQ(shown(), "ab-");
    EXPECT_EQ(SQLManager::GetInstance()->GetOtherInfo("chudian", "0", 4, 1), "2");

    RestartApp();
    box = Build("fuse", kFuseBox);
    touch();
    EXPECT_EQ(shown(), "--c");
    // Hidden by hand so that its return proves the last step ran again.
    box->FindChild("c")->SetActive(false);
    touch();
    EXPECT_EQ(shown(), "--c");
    EXPECT_EQ(SQLManager::GetInstance()->GetOtherInfo("chudian", "0", 4, 1), "2");
}

TEST_F(Triggers, PictureSwitcherCyclesAllButTheLastAndCompletesOnEveryTap) {
    auto* sw = Op<DianjiHuanTu>("switch");
    for (int i = 0; i < 5; ++i) sw->gos.emplace_back(Object::Create("pic" + std::to_string(i)));
    int* done = Count(sw);
    // Gives -1 when no picture is shown.
    auto shownIndex = [&] {
        int at = -1;
        for (int i = 0; i < 5; ++i)
            if (sw->gos[i]->activeSelf()) {
                EXPECT_EQ(at, -1) << "two pictures shown";
                at = i;
            }
        return at;
    };
    std::vector<int> seq;
    for (int i = 0; i < 5; ++i) {
        sw->Click();
        seq.push_back(shownIndex());
    }
    // The tap count modulo 4 gives the picture: taps 1 to 5 show 1, 2, 3, 0, 1. The fifth picture,
    // index 4, stays out of this cycle.
    EXPECT_EQ(seq, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(*done, 5);
    while (sw->clickAmout < 98) sw->Click();
    // The loop above stops at 98, so these are taps 99, 100 and 101. All three show the last
    // picture, and tap 102 returns to the others.
    for (int i = 0; i < 3; ++i) {
        sw->Click();
        EXPECT_EQ(shownIndex(), 4) << "tap " << sw->clickAmout;
    }
    sw->Click();
    EXPECT_NE(shownIndex(), 4);
}

TEST_F(Triggers, PaymentTakesTheGoldOnlyWhenThereIsEnough) {
    struct Case {
        int gold;
        bool pays;
    } cases[] = {{30, true}, {29, false}};
    // The two cases sit on either side of the limit: 30 gold pays a price of 30 and leaves 0,
    // while 29 is left untouched.
    for (const auto& c : cases) {
        Prefs::SetInt("goldCount", c.gold);
        journal.clear();
        auto* pay = Op<payMoney>("pay", false);
        pay->payCount = 30;
        Object* ok = Object::Create("ok");
        Object* fail = Object::Create("fail");
        ok->SetActive(false);
        fail->SetActive(false);
        pay->SuccessTr = ok;
        pay->failTr = fail;
        int* done = Count(pay);
        pay->object()->SetActive(true);
        EXPECT_EQ(Prefs::GetInt("goldCount", 0), c.pays ? 0 : c.gold) << c.gold;
        EXPECT_EQ(*done, c.pays ? 1 : 0) << c.gold;
        EXPECT_EQ(ok->activeSelf(), c.pays) << c.gold;
        EXPECT_EQ(fail->activeSelf(), !c.pays) << c.gold;
        // The op stays on after a payment but switches itself off after a refusal, so it can be
        // enabled again for another try.
        EXPECT_EQ(pay->object()->activeSelf(), c.pays) << c.gold;
        EXPECT_EQ(Journaled("message 提示 金币不足！"), !c.pays) << c.gold;
        EXPECT_EQ(Journaled("sound music/qelt/支付金币的声音"), c.pays) << c.gold;
    }
}

TEST_F(Triggers, ChangeOtherOpOpensARegisteredOpThroughTheChain) {
    Object* lamp = Build("lamp", R"({"name": "lamp", "active": false, "components": [{"type": "baseGuizi",
        "saveOpenInfoKey": "lamp", "playAudio": true, "isCanClose": true}]})");
    // The op below is given scene 2 while its chapter stays 4, so this is the key it looks up.
    ops["lamp|4,2"] = lamp;
    auto* ch = Op<changeOtherOP>("change");
    ch->opKey = "lamp";
    ch->scene = 2;
    ch->isOpen = true;
    ch->CallOverMethodString = "9";
    // The fields were filled on an active object; the op uses them on this frame.
    Frame();
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(OP("lamp", 1));
    EXPECT_TRUE(Journaled("sound music/guizi"));
    EXPECT_EQ(Flag(4, 1, 9), 1);

    // An unknown key is logged and the op does not complete, so its flag stays unset.
    auto* none = Op<changeOtherOP>("none");
    none->opKey = "missing";
    none->CallOverMethodString = "8";
    Frame();
    EXPECT_TRUE(engine::Log::Contains("没有该操作"));
    EXPECT_EQ(Flag(4, 1, 8), -1);
}

TEST_F(Triggers, OpeningTalkMarkShowsItsObjectOnlyUntilSet) {
    Object* prompt = Object::Create("prompt");
    prompt->SetActive(false);
    Object* holder = Object::Create("holder");
    holder->SetActive(false);
    // Added while the holder is off, so showGo is in place before the component is first enabled.
    holder->AddComponent<StartTalk>()->showGo = prompt;
    holder->SetActive(true);
    EXPECT_TRUE(prompt->activeSelf());

    prompt->SetActive(false);
    holder->SetActive(false);
    // Creating this op is enough to set startTalkOne; no frame passes before the holder is enabled
    // again.
    Op<Qgxq1>("talked");
    holder->SetActive(true);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(Prefs::GetInt("startTalkOne", 0), 1);
}

TEST_F(Triggers, DeathStoresTheTalkAfterTheReloadAndStartsTheDeathScreen) {
    auto* d = Op<deadOP>("dead", false);
    d->toscreen = 3;
    d->talkId = 0;
    d->deadToLiveTalkId = 4010;
    d->pos_name = "s3_pos";
    d->pos = 12;
    d->CallOverMethodString = "6";
    d->object()->SetActive(true);
    EXPECT_EQ(Prefs::GetInt("deadToLiveTalkId", 0), 4010);
    EXPECT_TRUE(Journaled("dead 3 0 s3_pos 12"));
    EXPECT_EQ(Flag(4, 1, 6), 1);

    // Unmet prerequisites: the death still happens, the op does not complete.
    Prefs::DeleteKey("deadToLiveTalkId");
    // The key was deleted just above, so finding it again would mean that this op had written it.
    // The prerequisites hold back the stored talk and the completion, but not the death.
    auto* gated = Op<deadOP>("gated", false);
    gated->isCheck = true;
    gated->checkStringList = {"1,5"};
    gated->CallOverMethodString = "7";
    journal.clear();
    gated->object()->SetActive(true);
    EXPECT_TRUE(Journaled("dead 0 0  0"));
    EXPECT_FALSE(Prefs::HasKey("deadToLiveTalkId"));
    EXPECT_EQ(Flag(4, 1, 7), -1);
}

TEST_F(Triggers, SceneAndPanelChanges) {
    auto* go = Op<GoScene>("go", false);
    go->object()->SetActive(true);
    EXPECT_TRUE(Journaled("loadLevel 1"));

    // The name is that of a close-up rather than a scene view, so the op logs a message and does
    // not complete. The step outlasts the 0.1 s wait, which rules out a completion that is merely
    // late.
    auto* bad = Op<loadScene>("bad", false);
    bad->sceneName = "s3_guizi4";
    bad->CallOverMethodString = "2";
    bad->object()->SetActive(true);
    Step(0.3f);
    EXPECT_TRUE(engine::Log::Contains("请不要在这里加载非场景panel"));
    EXPECT_EQ(Flag(4, 1, 2), -1);

    auto* good = Op<loadScene>("good", false);
    good->sceneName = "scene2";
    good->CallOverMethodString = "3";
    good->object()->SetActive(true);
    EXPECT_EQ(Flag(4, 1, 3), -1) << "waits 0.1 s";
    Step(0.3f);
    EXPECT_EQ(Flag(4, 1, 3), 1);
    EXPECT_TRUE(Journaled("showPanel scene2 hide auto"));
}

// Each picture runs its own fade and each fade reports its end, so listeners on such an op are
// called twice.
TEST_F(Triggers, ColourFadeWithBothPicturesCompletesTwice) {
    Object* img = Build("img", R"({"name": "img", "active": false, "components": [{"type": "Image"}]})");
    Object* spr = Build("spr", R"({"name": "spr", "active": false, "components": [{"type": "SpriteRenderer"}]})");
    auto* c = Op<colorChange>("fade", false);
    c->changeImage = img;
    c->spr = spr;
    c->time = 0.5f;
    c->startValue = 0.2f;
    c->EndValue = 1;
    int* done = Count(c);
    c->object()->SetActive(true);
    EXPECT_TRUE(img->activeSelf());
    // The start value is applied on enabling, before any time has passed.
    EXPECT_FLOAT_EQ(GuiziLinks::get().pictureAlpha(img), 0.2f);
    Step(0.7f);
    EXPECT_EQ(*done, 2);
    EXPECT_FLOAT_EQ(GuiziLinks::get().pictureAlpha(spr), 1.f);
}

TEST_F(Triggers, EventPhoneSpeaksThePlayersLanguage) {
    // Six bytes are two characters here, as each of these takes three bytes in UTF-8. Any code
    // without a text of its own, such as "other", gets the English one.
    EXPECT_EQ(Event_phone::TextFor("ja").substr(0, 6), "私は");
    EXPECT_EQ(Event_phone::TextFor("zh").substr(0, 6), "我需");
    EXPECT_EQ(Event_phone::TextFor("other"),
              "I need a file on the computer and send it to me via email. In return, I'll tell you the password");
}

// ------------------------------------------------------------------ progress records

TEST_F(Triggers, DeathCounterAwardsTheFirstAndTheThirdDeathAndOutlivesRestarts) {
    std::vector<std::string> awarded;
    for (int death = 1; death <= 5; ++death) {
        journal.clear();
        // Each op stands for one death and adds to a count kept in Prefs.
        Op<deadTimeAdd>("count");
        Frame();
        std::string a;
        for (const auto& line : journal)
            if (line.rfind("cj ", 0) == 0) a += line.substr(3);
        awarded.push_back(a);
        // The restart falls between the second and third death, so the award at three depends on
        // the stored count.
        if (death == 2) RestartApp();
    }
    // The count that earns dead_5_Time is 3; the number in the id is not the threshold.
    EXPECT_EQ(awarded, (std::vector<std::string>{"deadOnceTime", "", "dead_5_Time", "", ""}));
    EXPECT_EQ(Prefs::GetInt("trox_deadTime", 0), 5);
}

TEST_F(Triggers, TutorialCompletesOnlyTheFirstTimeItIsEverShown) {
    auto* t = Op<hasShowNewPlayerTeach>("teach");
    t->CallOverMethodString = "4";
    Frame();
    EXPECT_EQ(Flag(4, 1, 4), 1);
    RestartApp();
    // The flag is set back to 0 so that a second completion would show as 1. The stored preference
    // is what prevents it.
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 4, 0);
    auto* again = Op<hasShowNewPlayerTeach>("teach");
    again->CallOverMethodString = "4";
    Frame();
    EXPECT_EQ(Flag(4, 1, 4), 0);
    EXPECT_EQ(Prefs::GetInt("hasShowNewPlayerTeach", 0), 1);
}

TEST_F(Triggers, BothGoodEndingsTogetherAwardOnce) {
    // The chapter decides which ending is recorded: 1 sets end_a and 4 sets end_B. The award comes
    // with whichever completes the pair.
    GameManager::GetInstance()->SetCurLevel(1);
    Op<showAllGoodEnd>("a");
    Frame();
    EXPECT_EQ(Prefs::GetInt("end_a", 0), 1);
    EXPECT_EQ(Prefs::GetInt("end_B", 0), 0);
    EXPECT_EQ(CJCount("我全都要"), 0);
    GameManager::GetInstance()->SetCurLevel(4);
    Op<showAllGoodEnd>("b");
    Frame();
    EXPECT_EQ(Prefs::GetInt("end_B", 0), 1);
    EXPECT_EQ(CJCount("我全都要"), 1);
    EXPECT_EQ(Prefs::GetString("CJManagerText", ""), "我全都要");
}

TEST_F(Triggers, AchievementPanelRegistersTheEndingsOfItsChapter) {
    struct Case {
        int chapter;
        const char* cj;
        const char* endings;  // the ending registry afterwards, from empty
    } cases[] = {
        {1, "高空坠物", "白天坠落"},
        {1, "打电话猝死", "白天打电话,心动"},
        {1, "无限循环", "轮回"},
        {2, "高空坠物", "晚上坠落"},
        {2, "打电话猝死", "晚上打电话,心动"},
        {4, "打电话猝死", ""},
        {1, "别的", ""},
    };
    for (const auto& c : cases) {
        Prefs::DeleteKey("EndEventKey");
        // Chapter and name together choose the endings. The same name gives a day ending in
        // chapter 1 and a night ending in chapter 2, while chapter 4 or an unlisted name registers
        // none.
        GameManager::cur_level = c.chapter;
        auto* p = Op<showCJPanel>("cj");
        p->CJName = c.cj;
        p->CallOverMethodString = "3";
        journal.clear();
        // Cleared in each round, so the 1 checked below comes from this op and not from the one
        // before. The journal and the ending registry are emptied for the same reason.
        SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 3, 0);
        Frame();
        EXPECT_EQ(Prefs::GetString("EndEventKey", ""), c.endings) << c.chapter << " " << c.cj;
        EXPECT_TRUE(Journaled(std::string("cj ") + c.cj));
        EXPECT_EQ(Flag(4, 1, 3), 1);
        Object::Destroy(p->object());
    }
    // "心动" from chapter 1's phone death is not registered twice.
    Prefs::DeleteKey("EndEventKey");
    for (int chapter : {1, 2}) {
        GameManager::cur_level = chapter;
        Op<showCJPanel>("cj")->CJName = "打电话猝死";
        Frame();
    }
    // Chapter 1 adds two endings and chapter 2 brings two more, but the shared one is already
    // listed, so three remain in order of arrival.
    EXPECT_EQ(Prefs::GetString("EndEventKey", ""), "白天打电话,心动,晚上打电话");
    // cur_level is static and would otherwise keep the value of the last round.
    GameManager::cur_level = 4;
}

TEST_F(Triggers, NewInformationMarkShowsFromANewEndingUntilTheGalleryIsSeen) {
    // Each call builds a fresh mark, returns how often it completed and destroys it, so the three
    // results do not affect one another.
    auto mark = [&] {
        auto* m = Op<checkHasNewInfo>("mark");
        int* done = Count(m);
        Frame();
        Object::Destroy(m->object());
        return *done;
    };
    EXPECT_EQ(mark(), 0);
    GameManager::regestEndEventKey("呼救");
    EXPECT_EQ(mark(), 1);
    // Copying the registry is what seeing the gallery amounts to here: the mark completes only
    // while the two strings differ.
    Prefs::SetString("Look_EndEventKey", Prefs::GetString("EndEventKey", ""));
    EXPECT_EQ(mark(), 0);
}

TEST_F(Triggers, EndingImageAndResetOp) {
    auto* e = Op<AddEndEventImage>("end");
    e->eventName = "呼救";
    int* done = Count(e);
    Frame();
    EXPECT_EQ(Prefs::GetString("EndEventKey", ""), "呼救");
    EXPECT_EQ(*done, 1);

    Prefs::SetInt("trox_deadTime", 2);
    Op<reDataOP>("reset");
    Frame();
    EXPECT_LT(At("clear all"), At("home []"));
    // The order check alone would not prove that the line was written, so its index must also not
    // be negative.
    EXPECT_GE(At("clear all"), 0);

    // The real reset keeps every record of these ops.
    GuiziLinks::get().clearAllData = [] { reData::clearAllData(); };
    Prefs::SetInt("hasShowNewPlayerTeach", 1);
    Prefs::SetInt("end_a", 1);
    GameManager::regestKey("deadOnceTime");
    // The one key here that the reset must remove. Its loss shows that the reset ran, which gives
    // the surviving records below their meaning.
    Prefs::SetInt("startTalkOne", 1);
    Op<reDataOP>("reset");
    Frame();
    EXPECT_FALSE(Prefs::HasKey("startTalkOne")) << "progress is gone";
    EXPECT_EQ(Prefs::GetInt("trox_deadTime", 0), 2);
    EXPECT_EQ(Prefs::GetInt("hasShowNewPlayerTeach", 0), 1);
    EXPECT_EQ(Prefs::GetInt("end_a", 0), 1);
    EXPECT_EQ(Prefs::GetString("EndEventKey", ""), "呼救");
    EXPECT_EQ(Prefs::GetString("CJManagerText", ""), "deadOnceTime");
}
