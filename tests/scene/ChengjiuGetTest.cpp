// Awarding an achievement slot with a banner.
#include <gtest/gtest.h>

#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "scene/ChengjiuGet.h"
#include "scene/SceneOpsFixture.h"

using engine::Object;
using engine::Prefs;

namespace scenetest {
namespace {

// The parts start in their hidden places: top at 400, down at -400, banner at scale 0. The op
// starts inactive, so nothing is awarded until a test switches it on. Slot id 3 is stored under
// the key "cj3", and time 2 is the number of seconds before the banner hides by itself.
const char* kBanner = R"({"name": "panel", "children": [
  {"name": "op", "active": false, "components": [{"type": "ChengjiuGet", "chengjiuId": 3, "time": 2,
     "click": "op/click", "top": "op/top", "down": "op/down", "info": "op/banner/info",
     "完成后要打开的物体列表": ["after"]}],
   "children": [{"name": "click"}, {"name": "top", "position": [0, 400, 0]}, {"name": "down", "position": [0, -400, 0]},
                {"name": "banner", "scale": [0, 0, 1], "children": [{"name": "info", "components": [{"type": "Text"}]}]}]},
  {"name": "after", "active": false}]})";

class Banner : public SceneOps {
protected:
    Object* panel = nullptr;
    ChengjiuGet* op = nullptr;
    int completions = 0;
    // The base SetUp boots the app first; the text rows are added before the panel is built, and
    // the completion counter is hooked up while the op is still inactive, so no completion is
    // missed.
    void SetUp() override {
        SceneOps::SetUp();
        app.AddContent("Data/OtherInfo.json", R"([{"国家": "USA", "talkID": "599", "info": "Achievement"},
            {"国家": "USA", "talkID": "603", "info": "Light in the dark"}])");
        panel = Build("banner", kBanner);
        op = panel->FindChild("op")->GetComponent<ChengjiuGet>();
        op->AddOverEvent([this] { ++completions; });
    }
    float Y(const char* part) { return panel->FindChild(std::string("op/") + part)->localPosition().y; }
};

TEST_F(Banner, NewSlotShowsTheBannerAndATapHidesItAndCompletesOnce) {
    panel->FindChild("op")->SetActive(true);
    EXPECT_EQ(Prefs::GetInt("cj3"), 1);
    EXPECT_EQ(op->info.lock()->text(), "Achievement  Light in the dark");
    // 0.6 s is enough for the whole entrance: top moves from 400 to 275, down from -400 to -260,
    // and the scale grows from 0 to 1.2.
    Step(0.6f);
    EXPECT_FLOAT_EQ(Y("top"), 275.f);
    EXPECT_FLOAT_EQ(Y("down"), -260.f);
    EXPECT_FLOAT_EQ(panel->FindChild("op/banner")->localScale().x, 1.2f);

    ASSERT_TRUE(Tap(panel->FindChild("op/click")));
    // The result is not asserted, because what counts is that completions stays at 1, whether or
    // not this tap is taken.
    Tap(panel->FindChild("op/click"));  // a second tap while it hides
    Step(0.6f);
    EXPECT_FLOAT_EQ(Y("top"), 400.f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(panel->FindChild("after")->activeSelf());
    // 3 s passes the 2 s display time, so a timer that survived the tap would have fired by now
    // and raised the count to 2.
    Step(3.f);  // the delayed hide does not come again
    EXPECT_EQ(completions, 1);
}

TEST_F(Banner, WithoutATapTheBannerHidesAfterItsTime) {
    panel->FindChild("op")->SetActive(true);
    // Just past the 2 s display time the hide has begun but not finished, so the count is still 0;
    // completion comes with the end of the movement, within the next 0.6 s.
    Step(2.1f);
    EXPECT_EQ(completions, 0);
    Step(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(Y("down"), -400.f);
}

TEST_F(Banner, AnAwardedSlotCompletesAtOnceWithoutABanner) {
    for (int flag : {1, 2}) {
        Prefs::SetInt("cj3", flag);
        completions = 0;
        Object* o = panel->FindChild("op");
        // Off and on again makes the op run its enable step in each round, also in the second,
        // where it is already active.
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(completions, 1) << flag;
        EXPECT_EQ(Prefs::GetInt("cj3"), flag);
        Step(0.6f);
        EXPECT_FLOAT_EQ(Y("top"), 400.f) << flag;
    }
}

}  // namespace
}  // namespace scenetest
