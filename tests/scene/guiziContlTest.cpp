/*
 * Drives cabinet doors and close-up panels built from JSON the way a player would, by tapping
 * their children. A tap makes the door op check its prerequisites, switch objects inside the
 * panel, save the result through SQLManager and update the matching picture in the scene view. The
 * view has to be in panels before the tap, and a Frame after Build lets the components take up
 * their starting states. Calling Restart and building the same JSON again shows what really came
 * from the save.
 */
#include <gtest/gtest.h>

#include "core/PanelManager.h"
#include "scene/SceneOpsFixture.h"
#include "scene/guiziContl.h"
#include "scene/open_guizi.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// The door needs flag 3 and shows "need" until it is set. "inside" has no DefaultValue, so without
// a saved state it stays hidden, while the door starts shown.
const char* kCabinet = R"({"name": "s1_guizi2", "components": [{"type": "guiziContl", "DontAotoDestory": true}],
  "children": [
    {"name": "return"},
    {"name": "need", "active": false},
    {"name": "inside", "components": [{"type": "baseGuizi", "saveOpenInfoKey": "inside", "isCanClose": true}]},
    {"name": "door", "components": [{"type": "open_guizi", "isCheck": true, "checkStringList": ["3"],
        "完成后要打开的物体列表": ["inside"], "guiziPath": "openGuiziRoot/2", "CallOverMethodString": "4",
        "noNothingToPutOBJ": "need", "heidByClickBtn": true, "saveOpenInfoKey": "door", "DefaultValue": true}],
     "children": [{"name": "click"}]}
  ]})";

// The door uses two keys: "wardrobe" for itself and "wardrobeInside" for the root that it opens
// and closes. ContrlGuiziName 3 ties it to the picture "openGuiziRoot/3" in the view.
const char* kToggle = R"({"name": "s1_guizi3", "components": [{"type": "guiziContl"}], "children": [
    {"name": "return"},
    {"name": "wardrobe", "components": [{"type": "canOpen_closeGuiziRoot", "saveOpenInfoKey": "wardrobe",
        "DefaultValue": true, "saveRootInfo": "wardrobeInside", "ContrlGuiziName": 3, "openOrCloseVoice": true}],
     "children": [{"name": "close_btn"}, {"name": "open_btn"}, {"name": "root"}]}
  ]})";

}  // namespace

TEST_F(SceneOps, CabinetDoorChecksPrerequisitesOpensTheInsideAndTheCloseUpRestoresIt) {
    Object* view = Object::Create("scene1");
    Object::Create("2", Object::Create("openGuiziRoot", view))->SetActive(false);
    panels["scene1"] = view;
    Object* panel = Build("cabinet", kCabinet);
    Frame();
    auto* contl = panel->GetComponent<guiziContl>();
    EXPECT_TRUE(contl->DontAotoDestory);
    Object* inside = panel->FindChild("inside");
    EXPECT_FALSE(inside->activeSelf());  // no saved state: its default
    // A closable op waits at scale 0 while closed, so that opening can grow it from there.
    EXPECT_EQ(inside->localScale().x, 0.f);

    Object* click = panel->FindChild("door/click");
    // Flag 3 is not set yet, so the tap only shows the hint and leaves the button in place for
    // another try.
    ASSERT_TRUE(Tap(click));
    EXPECT_TRUE(panel->FindChild("need")->activeSelf());
    EXPECT_FALSE(inside->activeSelf());

    // "3" in the check list means flag 3 of level 4, scene 1. It is read again at each tap, so the
    // panel need not be rebuilt.
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 3, 1);
    Tap(click);
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_TRUE(OP("inside", 1));
    EXPECT_EQ(Flag(4, 1, 4), 1);
    EXPECT_EQ(SQLManager::GetInstance()->GetGuiZiState("2", 4, 1), 1);
    EXPECT_TRUE(view->FindChild("openGuiziRoot/2")->activeSelf());
    // heidByClickBtn removes the button after a successful tap; the failed one above had left it.
    EXPECT_FALSE(click->activeSelf());
    Step(0.4f);
    EXPECT_NEAR(inside->localScale().x, 1.f, 1e-4);  // popped in from nothing

    ASSERT_TRUE(Tap(panel->FindChild("return")));
    EXPECT_TRUE(Journaled("lastPanel"));

    Restart();
    panel = Build("cabinet", kCabinet);
    Frame();
    // The default of "inside" is hidden, so being active now can come only from the saved state.
    EXPECT_TRUE(panel->FindChild("inside")->activeSelf());
}

TEST_F(SceneOps, ToggleDoorStartsOpenSavesEachToggleAndDrivesTheViewPicture) {
    Object* view = Object::Create("scene1");
    Object::Create("3", Object::Create("openGuiziRoot", view));
    panels["scene1"] = view;
    Object* panel = Build("toggle", kToggle);
    Frame();
    Object* w = panel->FindChild("wardrobe");
    EXPECT_TRUE(w->FindChild("root")->activeSelf());
    EXPECT_TRUE(w->FindChild("close_btn")->activeSelf());
    EXPECT_FALSE(w->FindChild("open_btn")->activeSelf());

    // One tap has to change four things together: the root, the button on offer, the saved state
    // of the root and the picture in the view.
    ASSERT_TRUE(Tap(w->FindChild("close_btn")));
    EXPECT_FALSE(w->FindChild("root")->activeSelf());
    EXPECT_TRUE(w->FindChild("open_btn")->activeSelf());
    EXPECT_FALSE(OP("wardrobeInside", 1, true));
    EXPECT_EQ(SQLManager::GetInstance()->GetGuiZiState("3", 4, 1), 0);
    EXPECT_FALSE(view->FindChild("openGuiziRoot/3")->activeSelf());
    EXPECT_TRUE(Journaled("sound music/guizi"));

    Restart();
    panel = Build("toggle", kToggle);
    Frame();
    // DefaultValue is true, so finding the root closed proves that the saved state wins over the
    // default.
    EXPECT_FALSE(panel->FindChild("wardrobe/root")->activeSelf());

    // Without a key of its own the door toggles but does not save.
    auto* door = panel->FindChild("wardrobe")->GetComponent<canOpen_closeGuiziRoot>();
    door->saveOpenInfoKey = "";
    Tap(panel->FindChild("wardrobe/open_btn"));
    EXPECT_TRUE(panel->FindChild("wardrobe/root")->activeSelf());
    // Still the closed state saved before the restart, although the root is open now.
    EXPECT_FALSE(OP("wardrobeInside", 1, true));
}

TEST_F(SceneOps, EventCloseUpsSaveTheirOpsWithSceneZeroAndGateInput) {
    const char* kEvent = R"({"name": "Event_box", "components": [{"type": "Event_guiziContl", "isScaleZero": true}],
      "children": [{"name": "return"}, {"name": "root", "children": [
        {"name": "lid", "components": [{"type": "baseGuizi", "saveOpenInfoKey": "boxlid", "DefaultValue": true}]}]}]})";
    // Saved as closed under scene 0, against a DefaultValue of true. The lid is hidden below only
    // if it reads scene 0.
    SQLManager::GetInstance()->ChangeOPState("boxlid", 4, 0, false);
    PanelManager::isUiShow = false;
    Object* panel = Build("event", kEvent);
    // Passes the close-up's input signal on to the flag, so that hiding and showing the panel can
    // be seen in isUiShow.
    GuiziLinks::get().setUiShow = [](bool s) { PanelManager::isUiShow = s; };
    auto* lid = panel->FindChild("root/lid")->GetComponent<baseGuizi>();
    EXPECT_TRUE(lid->isItemPanelShow);
    EXPECT_EQ(lid->sceneInGame, 0);
    EXPECT_FALSE(lid->object()->activeSelf());
    // Hiding must clear the flag and showing must set it again, otherwise the game would stay
    // blocked or react behind the panel.
    panel->SetActive(false);
    EXPECT_FALSE(PanelManager::isUiShow);
    panel->SetActive(true);
    EXPECT_TRUE(PanelManager::isUiShow);
    EXPECT_TRUE(panel->FindChild("return")->activeSelf());  // no grow-in with isScaleZero
    ASSERT_TRUE(Tap(panel->FindChild("return")));
    EXPECT_TRUE(Journaled("lastPanel"));  // at once
}

TEST_F(SceneOps, CallCliclOpTapsTheDoorOnItsFirstFrame) {
    Build("auto", R"({"name": "auto", "components": [{"type": "callCliclOp", "go": "door"}], "children": [
      {"name": "door", "components": [{"type": "open_guizi", "CallOverMethodString": "6"}],
       "children": [{"name": "click"}]}]})");
    // The test taps nothing itself, so flag 6 can come only from the tap that the component gives
    // the door.
    Frame();
    EXPECT_EQ(Flag(4, 1, 6), 1);
}
