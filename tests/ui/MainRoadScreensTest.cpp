// The home screen, the office hub and the in-level HUD on the bundled content.
#include <functional>

#include <gtest/gtest.h>

#include "core/GameInfoDataManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/audioManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "support/MainRoadEngine.h"
#include "ui/OfficePanel.h"
#include "ui/dialogPanels.h"
#include "ui/homePanel.h"
#include "ui/uiManager.h"

using engine::Object;
using testing_support::MainRoadEngine;

namespace {

// The two markers keep a wrong path apart from an object without a text, so a failed comparison
// says which of the two happened.
std::string TextAt(const std::string& path) {
    Object* o = Object::Find(path);
    if (!o) return "<missing " + path + ">";
    auto* t = o->GetComponent<ui::Text>();
    return t ? t->text() : "<no text>";
}

// A text anywhere under root that contains the fragment.
bool ShowsText(Object* root, const std::string& fragment) {
    // Inactive branches are skipped with everything below them, so a text counts only if it could
    // be on screen. A null root simply gives false.
    if (!root || !root->activeInHierarchy()) return false;
    if (auto* t = root->GetComponent<ui::Text>(); t && t->text().find(fragment) != std::string::npos) return true;
    for (Object* c : root->Children())
        if (ShowsText(c, fragment)) return true;
    return false;
}

// ------------------------------------------------------------------ home

TEST(HomeScreen, FirstFrameMakesTheStoreAndThenMusicAndTheStartButtonFollow) {
    MainRoadEngine eng("home");
    eng->Step(0.1f);
    EXPECT_NE(Object::Find("SQL"), nullptr);
    EXPECT_TRUE(PanelManager::instance);
    EXPECT_TRUE(homePanel::instance);
    EXPECT_EQ(TextAt("Canvas_ui/Root/home/root/Gold/Text"), "0");

    Object* start = Object::Find("Canvas_ui/Root/home/root/start_btn");
    ASSERT_NE(start, nullptr);
    // Taken before the button changes parent. The move must keep the world position, or the button
    // would jump on screen.
    const engine::Vec3 onScreen = start->position();
    eng->Step(0.5f);
    // About 0.6 seconds in there is still no music; it has started by the check at 1.2 seconds.
    EXPECT_EQ(audioManager::GetInstance()->PlayingMainAudioName, "");
    eng->Step(0.6f);
    EXPECT_EQ(audioManager::GetInstance()->PlayingMainAudioName, "music/mainMusic");
    // At 1.2 seconds the button is still under the home root. It moves to the canvas only after
    // about three seconds, so the check after the next step, at 3.2 seconds, finds it there.
    EXPECT_EQ(start->parent(), Object::Find("Canvas_ui/Root/home/root"));
    eng->Step(2);
    EXPECT_EQ(start->parent(), Object::Find("Canvas_ui"));
    EXPECT_NEAR(start->position().x, onScreen.x, 0.01);
    EXPECT_NEAR(start->position().y, onScreen.y, 0.01);
}

TEST(HomeScreen, GoldChangesRefreshTheCountWhileItIsUp) {
    MainRoadEngine eng("home");
    eng->Step(0.1f);
    // The label must follow without a frame in between, which shows that the change itself
    // refreshes it rather than an update loop.
    GameManager::setGoldCount(25);
    EXPECT_EQ(TextAt("Canvas_ui/Root/home/root/Gold/Text"), "25");
    // Outside a chapter's play scene the HUD path is left alone (there is none).
    EXPECT_EQ(Object::Find("Canvas_ui/Root/uiPanel"), nullptr);
}

TEST(HomeScreen, LeavingBeforeThreeSecondsDropsTheStartButtonMove) {
    MainRoadEngine eng("home");
    eng->Step(1);
    GameManager::GetInstance()->goHome("office");
    ASSERT_TRUE(eng.RunUntilScene("office"));
    // Together with the second spent at home this passes the three-second mark, when the delayed
    // move would have run. It must be dropped with the home screen, or the office canvas would
    // receive a stray button.
    eng->Step(3);
    EXPECT_FALSE(homePanel::instance);
    EXPECT_EQ(Object::Find("Canvas_ui/start_btn"), nullptr);
}

TEST(HomeScreen, ClosingAboutShowsTheHomeRootAgain) {
    MainRoadEngine eng("home");
    eng->Step(0.1f);
    homePanel* home = homePanel::instance.lock();
    ASSERT_TRUE(home && home->about_btn);
    ui::EventSystem::ExecutePointerClick(home->about_btn.lock());
    home->hied();  // as a screen opened over the home screen leaves it
    eng->Step(0.5f);
    auto* about = home->object()->GetComponentInChildren<aboutPanel>();
    ASSERT_NE(about, nullptr);
    ui::EventSystem::ExecutePointerClick(about->object()->FindChild("root/close"));
    // The home root comes back as soon as close is clicked, while the dialog itself is only
    // expected to be gone half a second later.
    EXPECT_TRUE(home->root->activeSelf());
    eng->Step(0.5f);
    EXPECT_EQ(home->object()->GetComponentInChildren<aboutPanel>(), nullptr);
}

// ------------------------------------------------------------------ office

struct Office {
    // Plain pointers into the loaded office scene, null where something was not found. Tests
    // assert the ones they use and must not follow them after the scene has changed.
    OfficePanel* panel = nullptr;
    Object* door = nullptr;
    Object* start = nullptr;
};

Office FindOffice() {
    Office o;
    if (Object* obj = Object::Find("Canvas_ui/Root/office")) o.panel = obj->GetComponent<OfficePanel>();
    o.door = Object::Find("Canvas_scene/picture/doorFrame/door");
    o.start = Object::Find("Canvas_ui/Root/office/start_btn");
    return o;
}

TEST(OfficeHub, StartOpensTheDoorAndEntersTheStoredChapterTwoSecondsLater) {
    MainRoadEngine eng("office");
    eng->Step(0.1f);
    Office o = FindOffice();
    ASSERT_TRUE(o.panel && o.door && o.start);
    o.panel->Click(o.start);
    // The button hides at once, so a second tap cannot start the door and the delayed entry again.
    EXPECT_FALSE(o.start->activeSelf());
    eng->Step(0.6f);
    EXPECT_NEAR(o.door->localPosition().x, -228, 1);
    eng->Step(1.2f);
    // 0.6 + 1.2 = 1.8 seconds after the click the door is open but the office is still active; the
    // scene changes only around the two-second mark.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "office");
    ASSERT_TRUE(eng.RunUntilScene("gameScene", 3));
    EXPECT_EQ(GameManager::cur_level, 4);
}

TEST(OfficeHub, AFinishedGameShowsThePanelAndTheDoorStays) {
    MainRoadEngine eng("office");
    // Stored before the first step, so the office already sees a finished game when it starts.
    engine::Prefs::SetInt("IsPassOver", 1);
    eng->Step(0.1f);
    Office o = FindOffice();
    ASSERT_TRUE(o.panel && o.door);
    const float closedX = o.door->localPosition().x;
    o.panel->Click(o.start);
    // Longer than the two-second delay of a normal start, so an entry that was wrongly scheduled
    // would show up in the scene check below.
    eng->Step(3);
    EXPECT_TRUE(o.start->activeSelf());
    EXPECT_EQ(o.door->localPosition().x, closedX);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "office");
    EXPECT_TRUE(ShowsText(Object::Find("Canvas_ui/Root"), "Every case is closed"));
}

TEST(OfficeHub, ThePictureFollowsTheFingerUpToX700) {
    MainRoadEngine eng("office");
    eng->Step(0.1f);
    Object* pic = Object::Find("Canvas_scene/picture");
    ASSERT_NE(pic, nullptr);
    auto* drag = pic->GetComponent<Office_BGMove>();
    ASSERT_NE(drag, nullptr);
    ui::PointerEventData e;
    // The picture's x is the pointer's x less 640: 940 gives 300, while 1840 would give 1200 and
    // is held at 700. To the left, -260 gives -900 unchanged, so the limit applies on the right
    // side only. The pointer's height of 500 must not move the picture vertically.
    for (auto [screenX, want] : {std::pair{640.f + 300, 300.f}, {640.f + 1200, 700.f}, {640.f - 900, -900.f}}) {
        e.position = {screenX, 500};
        drag->OnDrag(e);
        EXPECT_NEAR(pic->anchoredPosition().x, want, 0.5) << screenX;
        EXPECT_EQ(pic->anchoredPosition().y, 0);
    }
}

// ------------------------------------------------------------------ HUD

TEST(Hud, CountersFollowTheGameAndTheListenersLeaveWithTheHud) {
    MainRoadEngine eng("gameScene");
    eng->Step(0.2f);
    ASSERT_TRUE(uiManager::instance);
    const std::string gold = "Canvas_ui/Root/uiPanel/mask/root/Button_Gold/Text";
    const std::string tips = "Canvas_ui/Root/uiPanel/Button_help/count/Text";
    EXPECT_EQ(TextAt(gold), "X0");
    EXPECT_EQ(TextAt(tips), "2");
    EXPECT_EQ(TextAt("Canvas_ui/Root/uiPanel/Button_buyhelp/count/Text"), "0");
    GameManager::setGoldCount(70);
    // ChangeTipsCount adds to the count, so the 2 hints at the start become 5. The HUD labels are
    // read with no step in between, so they have to be updated by the listeners.
    GameManager::ChangeTipsCount(3);
    EXPECT_EQ(TextAt(gold), "X70");
    EXPECT_EQ(TextAt(tips), "5");

    GameManager* gm = GameManager::GetInstance();
    // The HUD registers one listener on each list. GameManager outlives the scene, so a listener
    // that stayed behind would be called for a HUD that no longer exists.
    EXPECT_EQ(gm->tipsCountChange.size(), 1u);
    EXPECT_EQ(gm->buyPageCountChange.size(), 1u);
    gm->goHome("office");
    ASSERT_TRUE(eng.RunUntilScene("office"));
    EXPECT_EQ(gm->tipsCountChange.size(), 0u);
    EXPECT_EQ(gm->buyPageCountChange.size(), 0u);
    GameManager::ChangeTipsCount(1);  // nobody left to hear it
    // The count still changes without a HUD, from 5 to 6.
    EXPECT_EQ(GameManager::getTipsCount(), 6);
}

TEST(Hud, TopStripsSlideAwayAfterOneAndAHalfSeconds) {
    MainRoadEngine eng("gameScene");
    // Still before the 1.5 seconds are over, so the strips must be in place and the settings
    // button hidden.
    eng->Step(1.2f);
    Object* root = Object::Find("Canvas_ui/Root/uiPanel/mask/root");
    Object* root2 = Object::Find("Canvas_ui/Root/uiPanel/mask/root2");
    Object* settings = Object::Find("Canvas_ui/Root/uiPanel/Button_setting");
    ASSERT_TRUE(root && root2 && settings);
    EXPECT_TRUE(uiManager::instance->isShowSetting);
    EXPECT_FALSE(settings->activeSelf());
    // Brings the total to 2.2 seconds, enough for the delay and for the slide to reach its end
    // positions.
    eng->Step(1.0f);
    EXPECT_FALSE(uiManager::instance->isShowSetting);
    EXPECT_NEAR(root->localPosition().x, -550, 0.5);
    EXPECT_NEAR(root2->localPosition().y, 388, 0.5);
    EXPECT_TRUE(settings->activeSelf());
}

// The badge and the changed look of the task button have separate lifetimes: time removes the
// badge, but only a tap on the button restores the look.
TEST(Hud, TaskBadgeGivesTheTaskButtonItsUpdatedLookUntilTapped) {
    MainRoadEngine eng("gameScene");
    eng->Step(0.2f);
    uiManager* hud = uiManager::instance.lock();
    ASSERT_TRUE(hud && hud->btn_task);
    Object* plain = hud->btn_task->FindChild("1");
    Object* updated = hud->btn_task->FindChild("2");
    ASSERT_TRUE(plain && updated);
    GameManager::GetInstance()->showUpdataSJ();
    eng->Step(0.1f);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(updated->activeSelf());
    eng->Step(3.1f);  // the badge goes, the look stays
    EXPECT_FALSE(plain->activeSelf());
    hud->Click(hud->btn_task.get());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(updated->activeSelf());
}

TEST(Hud, HomeScreensInventoryRefillTakesTheKeptItemsOfEveryChapter) {
    MainRoadEngine eng("gameScene");
    eng->Step(0.2f);
    uiManager* hud = uiManager::instance.lock();
    ASSERT_TRUE(hud);
    auto* db = GameInfoDataManager::GetInstance();
    // Kept items are stored for chapters 2 and 3 although neither is being played, because the
    // refill has to collect them from the other chapters too.
    db->saveDontDestoryInventory(2, "badge");
    db->saveDontDestoryInventory(3, "map");
    // The HUD may already hold items, so the new ones are looked up from this position on, in
    // chapter order.
    const size_t before = hud->itemListName.size();
    Object* holder = Object::Create("home");
    // The refill is called straight after the component is added, with no step in between, and the
    // holder is destroyed at once. The call therefore has to work without the rest of the home
    // screen.
    holder->AddComponent<homePanel>()->initInventory();
    Object::DestroyImmediate(holder);
    ASSERT_EQ(hud->itemListName.size(), before + 2);
    EXPECT_EQ(hud->itemListName[before], "badge");
    EXPECT_EQ(hud->itemListName[before + 1], "map");
}

TEST(Hud, VolumeOpenedFromSettingsKeepsSceneControlsOff) {
    MainRoadEngine eng("gameScene");
    eng->Step(2.2f);  // the settings button shows once the strips are away
    uiManager* hud = uiManager::instance.lock();
    ASSERT_TRUE(hud && hud->setting_btn);
    EXPECT_FALSE(PanelManager::isUiShow);
    hud->Click(hud->setting_btn.get());
    eng->Step(0.1f);
    auto* settings = Object::Find("Canvas_ui/Root")->GetComponentInChildren<setingPanel>();
    ASSERT_NE(settings, nullptr);
    // The flag that keeps scene controls off is followed through the whole chain. It must stay set
    // while the menu is replaced by the volume dialog, or taps would reach the scene behind it,
    // and it clears only when the last dialog has closed.
    EXPECT_TRUE(PanelManager::isUiShow);
    ui::EventSystem::ExecutePointerClick(settings->object()->FindChild("root/voiceBtn"));
    eng->Step(0.1f);  // the menu is gone, the volume dialog is up
    EXPECT_EQ(Object::Find("Canvas_ui/Root")->GetComponentInChildren<setingPanel>(), nullptr);
    auto* volume = Object::Find("Canvas_ui/Root")->GetComponentInChildren<voicePanel>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(PanelManager::isUiShow);
    volume->close();
    // The dialog needs time to close, so its removal and the cleared flag are checked after half a
    // second.
    eng->Step(0.5f);
    EXPECT_EQ(Object::Find("Canvas_ui/Root")->GetComponentInChildren<voicePanel>(), nullptr);
    EXPECT_FALSE(PanelManager::isUiShow);
}

TEST(Hud, OwnedHintsWithoutAPageShowTheNotice) {
    MainRoadEngine eng("gameScene");
    eng->Step(0.2f);
    uiManager* hud = uiManager::instance.lock();
    ASSERT_TRUE(hud && hud->lookBuyPage);
    // No hint pages were bought in this test, so the button has to answer with a notice instead of
    // an empty page.
    hud->Click(hud->lookBuyPage.get());
    eng->Step(0.6f);
    EXPECT_TRUE(ShowsText(Object::Find("Canvas_ui/Root"), "You own no hint pages yet"));
}

TEST(Hud, ItemCloseUps) {
    MainRoadEngine eng("gameScene");
    eng->Step(0.2f);
    uiManager* hud = uiManager::instance.lock();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->showObjNameList.size(), 22u);
    EXPECT_EQ(hud->showObjNameList["g2_suikey"].front(), "Event_g2_suikey");
    EXPECT_EQ(hud->allShowObj.size(), 23u);
    // An item without a close-up gives false, which lets the caller tell that nothing was opened.
    EXPECT_FALSE(hud->showItemPanel("g4_s2_Battery"));
    hud->showLookNorItem();
    eng->Step(0.1f);
    Object* zhi = hud->allShowObj["Event_zhi"].lock();
    ASSERT_NE(zhi, nullptr);
    EXPECT_TRUE(zhi->activeInHierarchy());
    // Looking again reuses the shown close-up.
    hud->showLookNorItem();
    eng->Step(0.1f);
    // The same object must come back; a new one for each look would leave the earlier close-up
    // behind in the scene.
    EXPECT_EQ(hud->allShowObj["Event_zhi"].lock(), zhi);
}

}  // namespace
