// The small UI effects that have behaviour.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteRenderer.h"
#include "support/TestEngine.h"
#include "ui/uiEffects.h"

using engine::Object;

namespace {

class Effects : public ::testing::Test {
protected:
    testing_support::TestEngine app{testing_support::BundledContent()};
    void Run(float seconds) {
        // Adding 0.02f over and over drifts a little, so t can end a hair below the target. The
        // 1e-4 slack stops that from costing one more frame: Run(0.2f) gives ten frames, not
        // eleven.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }
    std::vector<Object*> Markers(Object* canvas) {
        std::vector<Object*> out;
        // An object marked for destruction can still hang under its parent, so it is left out of
        // the count.
        for (Object* c : canvas->Children())
            if (!c->destroying() && c->GetComponent<clickEffect>()) out.push_back(c);
        return out;
    }
};

TEST_F(Effects, EveryReleaseLeavesAMarkerUnderTheUiCanvasForHalfASecond) {
    Object* ui = Object::Create("Canvas_ui");
    ui->AddComponent<ui::Canvas>();
    Object* panel = Object::Create("panel", ui);  // a panel that takes the taps
    panel->AddComponent<ui::Image>();
    panel->rect().sizeDelta = {1280, 720};
    Object::Create("clicks")->AddComponent<sc_clickEffivt>();
    app->Frame(0.02f);

    engine::Input::Push({engine::PointerEventType::Down, {740, 460}});
    app->Frame(0.02f);
    engine::Input::Push({engine::PointerEventType::Up, {740, 460}});
    app->Frame(0.02f);
    auto first = Markers(ui);
    ASSERT_EQ(first.size(), 1u);
    // The screen centre (640, 360) is the canvas origin, so a release at (740, 460) puts the
    // marker at (100, 100).
    EXPECT_NEAR(first[0]->localPosition().x, 100.f, 0.5f);
    EXPECT_NEAR(first[0]->localPosition().y, 100.f, 0.5f);
    Run(0.2f);
    engine::Input::Push({engine::PointerEventType::Down, {100, 100}});
    engine::Input::Push({engine::PointerEventType::Up, {100, 100}});
    app->Frame(0.02f);
    EXPECT_EQ(Markers(ui).size(), 2u);
    // After this run the first marker is about 0.56 s old and gone, the second 0.34 s old and
    // still there. Another 0.3 s takes the second past half a second too.
    Run(0.34f);
    EXPECT_EQ(Markers(ui).size(), 1u);  // the first is gone 0.5 s after it came
    Run(0.3f);
    EXPECT_EQ(Markers(ui).size(), 0u);
}

TEST_F(Effects, BoxButtonPressFeedbackByType) {
    auto pressed = std::make_shared<engine::Sprite>();
    auto normal = std::make_shared<engine::Sprite>();
    struct Case {
        BoxButton::BTN_TYPE type;
        engine::Color downTint;
        bool swaps;
    } cases[] = {
        {BoxButton::BTN_TYPE::普通点击, engine::Color::White(), false},
        {BoxButton::BTN_TYPE::颜色改变, {200.f / 255, 200.f / 255, 200.f / 255, 1}, false},
        {BoxButton::BTN_TYPE::贴图改变, engine::Color::White(), true},
    };
    for (const Case& c : cases) {
        Object* o = Object::Create("box");
        auto* r = o->AddComponent<ui::SpriteRenderer>();
        r->SetSprite(normal);
        auto* b = o->AddComponent<BoxButton>();
        b->btnType = c.type;
        b->clickedSprite = pressed;
        app->Frame(0.02f);
        ui::EventSystem::ExecutePointerDown(o);
        EXPECT_EQ(r->color, c.downTint) << int(c.type);
        EXPECT_EQ(r->sprite(), c.swaps ? pressed : normal) << int(c.type);
        ui::EventSystem::ExecutePointerUp(o);
        EXPECT_EQ(r->color, engine::Color::White());
        EXPECT_EQ(r->sprite(), normal);
        Object::DestroyImmediate(o);
    }
}

TEST_F(Effects, InformationPanelIgnoresASecondCloseWhileSlidingOut) {
    Object* host = Object::Create("host");
    Object* gx = Object::Create("gx", host);
    gx->SetLocalPosition({-700, 0, 0});
    gx->SetActive(false);
    Object* close = Object::Create("closeBtn", gx);
    close->AddComponent<ui::Image>();
    Object* about = Object::Create("about_btn", host);
    about->AddComponent<ui::Image>();
    // The test adds no listener: showGX itself must make a click on about_btn open gx.
    auto* panel = host->AddComponent<showGX>();
    app->Frame(0.02f);

    ui::EventSystem::ExecutePointerClick(about);
    EXPECT_TRUE(gx->activeSelf());
    Run(0.6f);
    EXPECT_NEAR(gx->localPosition().x, 28.f, 0.01f);
    panel->Close();
    Run(0.3f);
    panel->Close();  // ignored: the slide-out runs on
    EXPECT_TRUE(panel->isClick);
    // This makes 0.54 s since the first Close, enough for the whole slide. Had the second Close
    // started it afresh, it would have run for just 0.24 s by now.
    Run(0.24f);
    EXPECT_FALSE(gx->activeSelf());
    EXPECT_FALSE(panel->isClick);
    EXPECT_NEAR(gx->localPosition().x, -700.f, 0.01f);
}

TEST_F(Effects, LoadingDotsTypeEverySecondAndStopWithTheirObject) {
    Object* o = Object::Create("dots");
    auto* t = o->AddComponent<ui::Text>();
    o->AddComponent<loadingText>();
    // Each second the dots fill up and start again from none.
    int restarts = 0;
    size_t longest = 0;
    std::string last = t->text();
    // 125 frames of 0.02 s make 2.5 s, which passes two whole seconds but not a third. A text
    // shorter than the one before counts as a restart.
    for (int i = 0; i < 125; ++i) {
        app->Frame(0.02f);
        if (t->text().size() < last.size()) ++restarts;
        longest = std::max(longest, t->text().size());
        last = t->text();
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_GE(longest, 4u);
    Object::Destroy(o);
    // Nothing is asserted here. The run goes past the next whole second, when a timer that
    // outlived the object would touch the destroyed text.
    Run(1.2f);
}

TEST_F(Effects, RandomTipShowsOneItemWithEqualChance) {
    Object* host = Object::Create("tips");
    std::vector<Object*> items;
    for (int i = 0; i < 4; ++i) items.push_back(Object::Create("tip" + std::to_string(i), host));
    int shown[4] = {};
    // 400 runs over four items average 100 each, with a standard deviation of about 8.7. The
    // accepted range of 61 to 139 reaches more than four deviations either way, so an even choice
    // hardly ever fails by chance.
    for (int run = 0; run < 400; ++run) {
        randomShowTip tip;
        for (Object* i : items) tip.items.push_back(engine::Ref<Object>(i));
        // All four start visible, so Start has to hide three of them as well as pick one.
        for (Object* i : items) i->SetActive(true);
        tip.Start();
        int visible = 0;
        for (int i = 0; i < 4; ++i)
            if (items[size_t(i)]->activeSelf()) ++visible, ++shown[i];
        ASSERT_EQ(visible, 1);
    }
    for (int n : shown) {
        EXPECT_GT(n, 60);
        EXPECT_LT(n, 140);
    }
    randomShowTip one;
    one.items.push_back(engine::Ref<Object>(items[0]));
    for (int run = 0; run < 5; ++run) {
        items[0]->SetActive(false);
        one.Start();
        EXPECT_TRUE(items[0]->activeSelf());
    }
    randomShowTip none;
    // With no items there is nothing to pick, and Start must return without indexing the empty
    // list.
    none.Start();
}

TEST_F(Effects, AutoClickTapsItsButtonAfterTheDelayOnlyWhenArmed) {
    for (bool armed : {false, true}) {
        Object* btn = Object::Create("btn");
        btn->AddComponent<ui::Image>();
        int clicks = 0;
        btn->AddComponent<ui::Button>()->onClick().AddListener([&] { ++clicks; });
        btn->SetActive(false);
        Object* host = Object::Create("auto");
        // The host stays inactive while the fields are set, so that switching it on finds the
        // target, the delay and the armed flag already in place.
        host->SetActive(false);
        auto* a = host->AddComponent<AutoClick>();
        a->clickButton = btn;
        a->clickDelay = 2;
        a->isOnEnableClick = armed;
        host->SetActive(true);
        EXPECT_EQ(btn->activeSelf(), armed);
        // The two runs straddle the delay of 2 s: no click after 1.9 s, one after 2.1 s, and none
        // at either point when unarmed.
        Run(1.9f);
        EXPECT_EQ(clicks, 0);
        Run(0.2f);
        EXPECT_EQ(clicks, armed ? 1 : 0);
        Object::DestroyImmediate(host);
        // The listener holds clicks by reference, so the button must go before this pass of the
        // loop ends.
        Object::DestroyImmediate(btn);
    }
}

}  // namespace
