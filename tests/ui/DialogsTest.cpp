/*
 * Opens the shared pop-ups, mostly through GameManager, and checks how long they stay, when their
 * callbacks run and what a second request does while one is open. Time moves only through Run, so
 * the spans between checks bracket the animations. The paged dialog is instantiated directly, and
 * the rating prompt's wording is a plain lookup that needs no engine.
 */
#include <string>
#include <vector>

#include "DialogueFixture.h"
#include "core/GameManager.h"
#include "core/timerManager.h"
#include "platform/engine/Resources.h"
#include "ui/dialogPanels.h"
#include "ui/otherInfo.h"
#include "ui/showTipPanel.h"

using dialoguetest::Dialogue;
using engine::Object;

TEST_F(Dialogue, MessageBoxGrowsRunsItsCallbackAtTheTapAndIgnoresASecondBox) {
    int first = 0, second = 0;
    GameManager::showMessage("提示", "给个评价吧！", [&] { ++first; });
    // Dropped together with its callback, because a box is already open; second stays 0 to the
    // end.
    GameManager::showMessage("提示", "金币不足！", [&] { ++second; });
    ASSERT_EQ(Open("Canvas_ui/Root").size(), 1u);
    Object* box = Open("Canvas_ui/Root")[0];
    EXPECT_EQ(TextOf(box, "root/message"), "给个评价吧！");
    Object* root = box->FindChild("root");
    EXPECT_EQ(root->localScale().x, 0);
    Run(0.42f);
    EXPECT_NEAR(root->localScale().x, 1, 1e-4);

    auto* msg = box->GetComponent<messageShow>();
    msg->onOk();
    // The box still exists while it shrinks, so a second tap can reach it and must not run the
    // callback again.
    msg->onOk();
    EXPECT_EQ(first, 1);  // at the tap, while the box shrinks
    Run(0.2f);
    EXPECT_FALSE(Open("Canvas_ui/Root").empty());
    // Still there 0.2 s after the tap, gone by 0.35 s.
    Run(0.15f);
    EXPECT_TRUE(Open("Canvas_ui/Root").empty());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Once the box is gone a new one opens.
    GameManager::showMessage("提示", "金币不足！", [&] { ++second; });
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);
}

TEST_F(Dialogue, ToastOfTheSameIdShowsOnce) {
    GameManager::showTip(401);
    Run(1.f);
    GameManager::showTip(401);
    ASSERT_EQ(Open("Canvas_ui/Root").size(), 1u);
    Object* toast = Open("Canvas_ui/Root")[0];
    EXPECT_EQ(TextOf(toast, "info/Text"), "The door is locked. Look for the key");
    // 2.4 s after the first request; by 2.6 s the toast is gone and GameManager's reference to it
    // is empty.
    Run(1.4f);
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);  // fading out
    Run(0.2f);
    EXPECT_TRUE(Open("Canvas_ui/Root").empty());
    EXPECT_FALSE(GameManager::tipPanelOBJ);
}

TEST_F(Dialogue, TimedToastCutShortReportsItsEndBeforeTheNextText) {
    std::vector<std::string> order;
    GameManager::showTip(401, 3.f, [&] { order.push_back("first ended"); });
    Run(0.5f);
    Object* toast = Open("Canvas_ui/Root").at(0);
    auto* tip = toast->GetComponent<showTipPanel_new>();
    ASSERT_NE(tip, nullptr);
    engine::Ref<ui::Text> label(tip->talkText);
    // Another id takes over the open panel. The first callback runs inside this call, before the
    // text changes, and label, taken from the first toast, later reads the second text.
    GameManager::showTip(402, 1.f, [&] { order.push_back("second ended, text was " + label->text()); });
    EXPECT_EQ(order, std::vector<std::string>{"first ended"});
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);
    Run(2.1f);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[1], "second ended, text was It is too dark to see anything");
    Run(0.05f);
    EXPECT_TRUE(Open("Canvas_ui/Root").empty());
}

TEST_F(Dialogue, PagedTextDialogWalksItsFivePages) {
    Object* panel = engine::Resources::Instantiate("Prefabs/public/JSPanel", engine::Object::Find("Canvas_ui/Root"));
    ASSERT_NE(panel, nullptr);
    auto* js = panel->GetComponent<JSPanel>();
    Object* last = panel->FindChild("root/last");
    Object* next = panel->FindChild("root/next");
    // Page n shows entry n + 5: page 1 is entry 6 and page 5 is entry 10.
    EXPECT_EQ(TextOf(panel, "root/neirong"), otherInfo::getInfo(6));
    EXPECT_FALSE(last->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    // Four clicks lead from page 1 to page 5, where the next button disappears; the back button is
    // hidden on page 1 alone.
    for (int i = 0; i < 4; ++i) js->Click(next);
    EXPECT_EQ(js->nowPage, 5);
    EXPECT_EQ(TextOf(panel, "root/neirong"), otherInfo::getInfo(10));
    EXPECT_TRUE(last->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    js->Click(last);
    EXPECT_TRUE(next->activeSelf());
}

TEST(RatingPrompt, WordsFollowTheSystemLanguage) {
    using L = engine::SystemLanguage;
    EXPECT_EQ(PJPanel::TextsFor(static_cast<int>(L::ChineseSimplified)).btn2, "评价");
    EXPECT_EQ(PJPanel::TextsFor(static_cast<int>(L::ChineseTraditional)).btn1, "拒絕");
    EXPECT_EQ(PJPanel::TextsFor(static_cast<int>(L::English)).first, "Thank you for downloading our game");
    // Spanish gets an English sentence.
    EXPECT_EQ(PJPanel::TextsFor(static_cast<int>(L::Spanish)).tex2, "Has been rated please ignore");
}

TEST_F(Dialogue, WaitingOverlayReplacesTheLastAndClosesAfterItsSeconds) {
    // The fixture makes the talk and UI canvases but not this one, where the overlay opens.
    Object* sceneCanvas = Object::Create("Canvas_scene");
    GameManager::showWaiting(0);
    GameManager::showWaiting(1);
    // A frame passes before counting, so that the replaced overlay has left the child list.
    Run(0.02f);
    ASSERT_EQ(sceneCanvas->childCount(), 1);
    EXPECT_EQ(GameManager::waitingPanel.lock(), sceneCanvas->GetChild(0));
    Run(1.02f);
    EXPECT_EQ(sceneCanvas->childCount(), 0);
    EXPECT_FALSE(GameManager::waitingPanel);
}

TEST_F(Dialogue, TaskBadgeOpensOnceWhileItLasts) {
    GameManager* gm = GameManager::GetInstance();
    gm->showUpdataSJ();
    gm->showUpdataSJ();
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);
    // The badge is gone by 3.1 s, after which a new request opens one again.
    Run(3.1f);
    EXPECT_TRUE(Open("Canvas_ui/Root").empty());
    gm->showUpdataSJ();
    EXPECT_EQ(Open("Canvas_ui/Root").size(), 1u);
}
