#pragma once
// Small effects that templates place on objects: tap markers, press feedback of
// sprite buttons, a slide-in information panel, the loading dots, a random
// loading tip and a button that taps itself.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"

// Spawns a tap marker under "Canvas_ui" wherever the pointer is released.
class sc_clickEffivt : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/public/clickEffect";
    bool profbs = false;  // the marker template is there
    engine::Ref<engine::Object> showItem, root;
    engine::Ref<ui::Canvas> canvas;
    void Start() override;
    void Update() override;
};

// A tap marker; gone 0.5 s after it appears.
class clickEffect : public engine::Component {
public:
    engine::Ref<clickEffect> cl;
    void Start() override;
};

// Press feedback for a sprite button.
class BoxButton : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    enum class BTN_TYPE { 普通点击 = 0, 颜色改变 = 1, 贴图改变 = 2 };
    std::string name = "ButtonSprite";
    BTN_TYPE btnType = BTN_TYPE::普通点击;
    engine::Ref<engine::Object> trs;
    std::shared_ptr<engine::Sprite> defauleSprite, clickedSprite;
    engine::Color color{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
    engine::Ref<ui::SpriteRenderer> render;

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;
};

// Information panel that slides in from its about button.
class showGX : public engine::Component {
public:
    engine::Ref<engine::Object> root, closeBtn, about_btn;
    engine::Vec3 startPOS{};
    bool isClick = false;
    void Start() override;
    void Open();
    void Close();
};

// "....." typed again and again into its text.
class loadingText : public engine::Component {
public:
    engine::Ref<ui::Text> tt;
    engine::tween::TweenPtr dt;
    void Start() override;
    void OnDestroy() override;

private:
    void Type();
};

// Shows one of its items, chosen at random.
class randomShowTip : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> items;
    static std::mt19937& Random();
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Taps its button by itself some time after it is enabled.
class AutoClick : public engine::Component {
public:
    float clickDelay = 0;
    engine::Ref<engine::Object> clickButton;
    bool isOnEnableClick = false;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

// Placed by templates; no behaviour.
class loginBar : public engine::Component {
public:
    engine::Ref<engine::Object> icon, bar;
    void Read(engine::Fields& f) override;
};

class avatarTalk : public engine::Component {};

// Keeps the game manager's shared state set up while it is shown.
class showADMoveImage : public engine::Component {
public:
    void Start() override;
};
