#pragma once
// The office hub between the home screen and the chapters: a wide picture the
// player drags sideways, a bouncing start button that slides the door open and
// enters the chapter to resume (or shows the finished-game panel).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventData.h"

class OfficePanel : public engine::Component {
public:
    engine::Ref<engine::Object> start_btn, redata_btn, chengjiu_btn, chenliepingBtn, infoBtn, voiedBtn, moGameBtn;
    // Opens the level select when the scene has one.
    engine::Ref<engine::Object> seleLevel_btn;

    static constexpr float kEnterDelay = 2;

    void Click(engine::Object* go);
    void Click1(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
};

// The office door.
class MenClick : public engine::Component {
public:
    static inline engine::Ref<MenClick> instance;
    engine::Vec2 start{0, 0}, end{0, 0};
    float time = 0.5f;
    engine::Ref<engine::Object> mask;

    void openMen();

    void Read(engine::Fields& f) override;
    void Start() override;
};

// The office picture follows the finger's x (at most 700).
class Office_BGMove : public engine::Component,
                      public ui::IBeginDragHandler,
                      public ui::IDragHandler,
                      public ui::IEndDragHandler {
public:
    static constexpr float kMaxX = 700;
    engine::Ref<engine::Object> draging_image;
    engine::Vec2 mousePos{0, 0};

    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;

    void Read(engine::Fields& f) override;
};

// The start button's endless bounce on the spot.
class Office_btnJump : public engine::Component {
public:
    engine::Vec3 btn_OriPos{0, 0, 0};
    void JumpBtn();
    void Start() override;
};
