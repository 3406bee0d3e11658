/*
 * Runs two kinds of walker: a player steered by an on-screen pad or the keyboard axes, and a robot
 * that roams between waypoints by itself. Joystick turns input into move, up and jump events;
 * JoystickManager subscribes to them to move and animate its object, and switches the pad's showOP
 * flag, which gates that input. showJoy raises no events and only records a press and places its
 * child. RobotController is a state machine over Idel, Move and Clean, picking at random what
 * follows a pause. SliderShwoController deals one picture per enabling from a shuffled queue. Both
 * pad types ignore presses while PanelManager::isUiShow is set.
 */
#include "scene/walkers.h"

#include <algorithm>
#include <cmath>

#include "core/PanelManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(Joystick, "Joystick");
ENGINE_COMPONENT(JoystickManager, "JoystickManager");
ENGINE_COMPONENT(showJoy, "showJoy");
ENGINE_COMPONENT(RobotController, "RobotController");
ENGINE_COMPONENT(SliderShwoController, "SliderShwoController");

using engine::Input;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The pad's layout space: 1136 x 640 centred on 0.
constexpr float kDesignW = 1136, kDesignH = 640;

// A missing key or a wrong number of values leaves r as it was, so the caller's default area
// survives; only the wrong count is reported as an error.
void ReadRect(engine::Fields& f, const char* key, JoyRect& r) {
    std::vector<float> v;
    if (!f.Get(key, v)) return;
    if (v.size() != 4) {
        f.Error(key, "expected x, y, width, height");
        return;
    }
    r = {v[0], v[1], v[2], v[3]};
}

Vec3 Pointer() {
    Vec2 p = Input::mousePosition();
    return {p.x, p.y, 0};
}

// A world point as a screen point (the frame the pointer is in).
Vec3 ToScreen(Vec3 world) {
    Vec2 s = Input::WorldToScreen(world.xy());
    return {s.x, s.y, 0};
}

// Maps screen fractions to the centred layout: u = 0.5 gives x = 0, u = 1 gives 568, and v = 0
// gives y = -320.
Vec3 PadPosition(float u, float v) { return {u * kDesignW - kDesignW / 2, v * kDesignH - kDesignH / 2, 0}; }

bool UiUp() { return PanelManager::isUiShow; }

}  // namespace

// ------------------------------------------------------------------ Joystick

void Joystick::Read(engine::Fields& f) {
    f.GetRef("joystick", joystick);
    f.Get("joystickRadius", joystickRadius);
    ReadRect(f, "touchArea", touchArea);
    f.Get("m_enabled", m_enabled);
    f.Get("m_visible", m_visible);
    f.Get("locked", locked);
}

void Joystick::Start() {
    if (object()->parent()) jump = object()->parent()->FindChild("jump");
    if (Object* j = jump.lock()) GuiziLinks::get().bindTap(this, j, [this](Object* tr) { jumpClick(tr); }, "onClick");
    selfDefaultPosition = object()->position();
    Object* knob = joystick.lock();
    auto* canvas = knob ? knob->GetComponentInParent<ui::Canvas>() : object()->GetComponentInParent<ui::Canvas>();
    scaleFactor = canvas ? canvas->object()->lossyScale().x : 1.f;
    // TouchMove divides by this factor, so zero or a negative scale is replaced by 1.
    if (scaleFactor <= 0) scaleFactor = 1;
    // A width or height above 1 marks the area as given in canvas units, and it is turned into
    // fractions of the reference screen. At scale 1, a width equal to kReferenceWidth becomes 1.
    // Areas already in fractions are left alone.
    if (touchArea.width > 1 || touchArea.height > 1) {
        touchArea.x = touchArea.x * scaleFactor / Input::kReferenceWidth;
        touchArea.width = touchArea.width * scaleFactor / Input::kReferenceWidth;
        touchArea.y = touchArea.y * scaleFactor / Input::kReferenceHeight;
        touchArea.height = touchArea.height * scaleFactor / Input::kReferenceHeight;
    }
    if (knob) joystickDefaultLocalPos = knob->localPosition();
    // Set only once the default positions are captured. The setters and Reset test it, because
    // ReplaceImmediate would otherwise move the pad to positions not yet recorded.
    isStarted = true;
    ClearTouch();
    ReplaceImmediate();
    ApplyVisible();
}

void Joystick::SetJoyEnabled(bool e) {
    m_enabled = e;
    if (!isStarted) return;
    ClearTouch();
    ReplaceImmediate();
}

void Joystick::SetVisible(bool v) {
    m_visible = v;
    if (isStarted) ApplyVisible();
}

void Joystick::ApplyVisible() {
    if (auto* img = object()->GetComponent<ui::Image>()) img->SetEnabled(m_visible);
    if (Object* k = joystick.lock())
        if (auto* img = k->GetComponent<ui::Image>()) img->SetEnabled(m_visible);
}

void Joystick::OnDisable() { Reset(); }

void Joystick::Reset() {
    ClearTouch();
    if (isStarted) ReplaceImmediate();
}

void Joystick::ClearTouch() {
    isOnArea = false;
    isDragged = false;
    data = JoystickData{};
}

// A locked pad never leaves its place, so only the knob needs restoring then.
void Joystick::ReplaceImmediate() {
    if (!locked) object()->SetPosition(selfDefaultPosition);
    if (Object* k = joystick.lock()) k->SetLocalPosition(joystickDefaultLocalPos);
}

// isScreenCotrl records that the pointer is in charge, so the idle branch does not release the pad
// during a press. With neither pointer nor horizontal axis in use, TouchUp runs on each frame, so
// OnTouchUp listeners must tolerate repeats.
void Joystick::Update() {
    if (UiUp() || !showOP || !m_enabled) return;
    if (Input::GetMouseButtonDown(0)) {
        isScreenCotrl = true;
        TouchDown();
    } else if (Input::GetMouseButton(0)) {
        isScreenCotrl = true;
        TouchMove();
    } else if (Input::GetMouseButtonUp(0) && isScreenCotrl) {
        isScreenCotrl = false;
        TouchUp();
    }
    float h = Input::GetAxis("Horizontal");
    if (h != 0) {
        isScreenCotrl = false;
        // A full deflection of 1 gives 0.1, the same step the pad sends. The vertical axis travels
        // in z and is sent only while the horizontal one is non-zero.
        OnTouchMove.Invoke({h * 0.1f, 0, Input::GetAxis("Vertical") * 0.1f});
    } else if (!isScreenCotrl) {
        TouchUp();
    }
}

void Joystick::TouchDown() {
    Vec3 p = Pointer();
    float u = p.x / Input::kReferenceWidth, v = p.y / Input::kReferenceHeight;
    // A press that starts outside leaves isOnArea false, so TouchMove ignores the whole drag even
    // if the pointer later enters the area.
    if (!touchArea.Contains(u, v)) {
        isOnArea = false;
        return;
    }
    isOnArea = true;
    // A locked pad measures the drag from the knob's place on screen; an unlocked one jumps to the
    // pointer and measures from there.
    if (locked) {
        Object* k = joystick.lock();
        touchOrigin = k ? ToScreen(k->position()) : p;
    } else {
        touchOrigin = p;
        object()->SetLocalPosition(PadPosition(u, v));
    }
    OnTouchDown.Invoke();
}

void Joystick::TouchMove() {
    if (!isOnArea) return;
    // Dividing by the canvas scale puts the offset in the same units as joystickRadius and the
    // dead zone of 10 below.
    Vec3 off = (Pointer() - touchOrigin) * (1.f / scaleFactor);
    float d = off.xy().Length();
    if (d < 10) return;
    show();
    isDragged = true;
    float a = std::atan2(off.y, off.x);
    // The angle is taken from the full offset, so clamping shortens the reach without turning it.
    // An offset of (30, 40) has length 50; with a radius of 40 the knob goes to (24, 32) and power
    // is 1.
    d = std::min(d, joystickRadius);
    if (Object* k = joystick.lock())
        k->SetLocalPosition(joystickDefaultLocalPos + Vec3{std::cos(a), std::sin(a), 0} * d);
    if (OnTouchMove.empty()) return;
    data.radians = a;
    data.angle = a * 57.29578f;
    // atan2 gives -180 to 180 degrees, so -90 is stored here as 270.
    data.angle360 = data.angle < 0 ? data.angle + 360 : data.angle;
    data.power = d / joystickRadius;
    // The pad steers left or right only, by a fixed step.
    float x = std::cos(a) * engine::Time::deltaTime() * data.power > 0 ? 0.1f : -0.1f;
    OnTouchMove.Invoke({x, 0, 0});
}

// Hides the pad through alpha, leaving its object active so that Update keeps running. The touch
// state is cleared before listeners are told, so they see the pad at rest.
void Joystick::TouchUp() {
    heid();
    ClearTouch();
    OnTouchUp.Invoke();
}

void Joystick::SetPadAlpha(float a) {
    if (auto* img = object()->GetComponent<ui::Image>()) img->SetAlpha(a);
    if (Object* k = joystick.lock())
        if (auto* img = k->GetComponent<ui::Image>()) img->SetAlpha(a);
}

void Joystick::show() { SetPadAlpha(1); }

void Joystick::heid() { SetPadAlpha(0); }

void Joystick::jumpClick(Object*) {
    // Taps arrive outside Update, so the same three conditions are tested again here.
    if (!UiUp() && showOP && m_enabled) OnJump.Invoke();
}

// ------------------------------------------------------------------ JoystickManager

void JoystickManager::Read(engine::Fields& f) {
    f.Get("speed", speed);
    f.Get("moveSpeed", moveSpeed);
}

void JoystickManager::Start() {
    Object* pad = Object::Find("Canvas_ui/Root/joy");
    joystick = pad ? pad->GetComponent<Joystick>() : nullptr;
    joystickRef = joystick;
    if (!joystick) engine::Log::Error("没有摇杆: Canvas_ui/Root/joy");
    // Set before the end of Start so that later enablings subscribe again; an OnEnable that comes
    // first has no pad to subscribe to yet.
    isInit = true;
    Subscribe();
    playerAni = object()->GetComponent<ui::Animator>();
    if (playerAni) {
        playerAni->SetInteger("type", 1);
        playerAni->SetTrigger("idle");
    }
}

void JoystickManager::OnEnable() {
    if (isInit) Subscribe();
}

// The three tokens are set and cleared together, so a zero moveToken_ stands for all of them and
// keeps a second call from adding the listeners twice.
void JoystickManager::Subscribe() {
    Joystick* j = joystickRef.lock();
    if (!j) return;
    if (moveToken_ == 0) {
        moveToken_ = j->OnTouchMove.Add([this](Vec3 v) { OnJoystickMove(v); });
        upToken_ = j->OnTouchUp.Add([this] { MoveOver(); });
        jumpToken_ = j->OnJump.Add([this] { jump(); });
    }
    j->showOP = true;
}

void JoystickManager::OnDisable() {
    Joystick* j = joystickRef.lock();
    if (!j) return;
    j->showOP = false;
    // Must come before the removals: the release event still reaches MoveOver, which puts the
    // player back to idle. Removed first, the listener would miss it and the run animation could
    // stay on.
    j->TouchUp();
    j->OnTouchMove.Remove(moveToken_);
    j->OnTouchUp.Remove(upToken_);
    j->OnJump.Remove(jumpToken_);
    moveToken_ = upToken_ = jumpToken_ = 0;
}

void JoystickManager::OnJoystickMove(Vec3 v) {
    // A pad step of 0.1 at speed 10 moves the object 0.3 per event. The step is not scaled by
    // frame time here.
    object()->SetLocalPosition(object()->localPosition() + Vec3{v.x * 0.3f * speed, 0, v.z});
    changeState("run");
    object()->SetLocalScale({v.x > 0 ? 1.f : -1.f, 1, 0});
}

void JoystickManager::MoveOver() { changeState("idle"); }

void JoystickManager::jump() { object()->SetLocalPosition(object()->localPosition() + Vec3{0, 1, 0}); }

void JoystickManager::changeState(const std::string& name) {
    if (!playerAni) return;
    // Move and release events repeat from frame to frame, so the trigger is set only when the
    // current clip's name lacks the wanted word. Clip names must therefore contain "run" or
    // "idle", or the trigger is set again each time.
    if (playerAni->currentClipName().find(name) == std::string::npos) playerAni->SetTrigger(name);
}

// ------------------------------------------------------------------ showJoy

void showJoy::Read(engine::Fields& f) {
    ReadRect(f, "touchArea", touchArea);
    f.Get("locked", locked);
}

void showJoy::Start() {
    if (object()->childCount() > 0) child = object()->GetChild(0);
}

void showJoy::Update() {
    if (UiUp() || !Input::GetMouseButtonDown(0)) return;
    Vec3 p = Pointer();
    float u = p.x / Input::kReferenceWidth, v = p.y / Input::kReferenceHeight;
    // The area is compared as read, without the conversion Joystick::Start does, so it must be
    // given in screen fractions.
    isOnArea = touchArea.Contains(u, v);
    if (!isOnArea) return;
    Object* c = child.lock();
    if (locked) {
        touchOrigin = c ? ToScreen(c->position()) : p;
    } else {
        touchOrigin = p;
        if (c) c->SetLocalPosition(PadPosition(u, v));
    }
}

// ------------------------------------------------------------------ RobotController

void RobotController::Read(engine::Fields& f) {
    f.Get("MovementSpeed", MovementSpeed);
    f.Get("CleanMovementSpeed", CleanMovementSpeed);
    f.Get("MaxIdelTime", MaxIdelTime);
    f.Get("UpFaceSprite", UpFaceSprite);
    f.Get("UpShadowSprite", UpShadowSprite);
    f.Get("DownFaceSprite", DownFaceSprite);
    f.Get("DownShadowSprite", DownShadowSprite);
    f.Get("HappyFaceSprite", HappyFaceSprite);
    f.Get("HappyShadowSprite", HappyShadowSprite);
}

float RobotController::Random01() { return std::uniform_real_distribution<float>(0.f, 1.f)(rng_); }

Vec2 RobotController::Pos() const { return object()->localPosition().xy(); }

// Keeps the current z, which Pos drops, so walking in the plane does not change the object's
// depth.
void RobotController::SetPos(Vec2 p) { object()->SetLocalPosition({p.x, p.y, object()->localPosition().z}); }

// Relies on child order: the parent's first child holds the waypoints and its third is the slide
// show, while the robot's own children are heart, shadow and face in that order. The robot starts
// on the first waypoint, which then goes to the back of the queue so that the next one is the
// target.
void RobotController::Start() {
    Object* parent = object()->parent();
    if (parent && parent->childCount() > 0)
        for (Object* w : parent->GetChild(0)->Children()) posQueue.push_back(w->localPosition().xy());
    if (parent && parent->childCount() > 2) slideShow = parent->GetChild(2);
    if (Object* s = slideShow.lock()) s->SetActive(false);
    if (object()->childCount() > 0) heart = object()->GetChild(0);
    if (Object* h = heart.lock()) h->SetActive(false);
    if (!posQueue.empty()) {
        SetPos(posQueue.front());
        posQueue.push_back(posQueue.front());
        posQueue.pop_front();
    } else {
        engine::Log::Error("机器人没有路点: " + object()->Path());
    }
    currentState = State::Move;
    // Gives 30 to 229; a draw of 0.5 gives 130. The remainder keeps the result in range should the
    // draw round up to exactly 1.
    stopDistance = static_cast<int>(Random01() * 200) % 200 + 30;
}

void RobotController::Update() {
    // The slide show is a sibling, so both local positions share one parent space and can be
    // copied directly.
    if (Object* s = slideShow.lock()) s->SetLocalPosition(object()->localPosition());
    const float dt = engine::Time::deltaTime();
    switch (currentState) {
        case State::Idel:
            idelTime += dt;
            if (idelTime > MaxIdelTime) {
                idelTime = 0;
                // Six pauses in ten, on average, lead to a walk and the rest to cleaning.
                if (Random01() < 0.6f)
                    StartMove();
                else
                    StartClean();
            }
            break;
        case State::Move: {
            if (posQueue.empty()) break;
            Vec2 target = posQueue.front();
            Vec2 p = Pos();
            // Covers a share of the remaining distance, so the robot slows as it nears the target.
            // At speed 2 and a 0.016 s frame that share is 3.2%; the clamp stops a long frame from
            // overshooting.
            SetPos(p + (target - p) * std::clamp(MovementSpeed * dt, 0.f, 1.f));
            // Easing may never land exactly on the target, so arrival means coming within
            // stopDistance. The waypoint then rotates to the back, making the route a loop.
            if (Vec2::Distance(Pos(), target) < static_cast<float>(stopDistance)) {
                posQueue.push_back(posQueue.front());
                posQueue.pop_front();
                StartIdel();
                currentState = State::Idel;
            }
            break;
        }
        case State::Clean: Cleaning(); break;
    }
}

void RobotController::SetFaces(const std::string& face, const std::string& shadow) {
    auto set = [](Object* o, const std::string& path) {
        // An empty path keeps the sprite already shown.
        if (!o || path.empty()) return;
        if (auto* img = o->GetComponent<ui::Image>()) img->SetSprite(path);
        else if (auto* sr = o->GetComponent<ui::SpriteRenderer>()) sr->SetSprite(path);
    };
    set(object()->childCount() > 2 ? object()->GetChild(2) : nullptr, face);
    set(object()->childCount() > 1 ? object()->GetChild(1) : nullptr, shadow);
}

// Changes only the sprites. The caller sets the state, which lets Cleaning use this at the end of
// a sweep without leaving Clean.
void RobotController::StartIdel() { SetFaces(DownFaceSprite, DownShadowSprite); }

void RobotController::StartMove() {
    if (Object* s = slideShow.lock()) s->SetActive(false);
    if (!posQueue.empty()) Turning(Pos(), posQueue.front(), Random01() < 0.2f);
    stopDistance = static_cast<int>(Random01() * 200) % 200 + 30;
    currentState = State::Move;
}

void RobotController::StartClean() {
    if (currentState == State::Clean) return;
    if (Object* s = slideShow.lock()) s->SetActive(true);
    currentCleanCount = 0;
    cleanIdelTime = Random01() + 0.2f;
    // Counts finished sweeps: 2 means left then right, ending where cleaning began, and 3 adds
    // another sweep to the left.
    doCleanCount = Random01() < 0.5f ? 2 : 3;
    Vec2 p = Pos();
    cleanTargetRight = {p.x + 30 + Random01() * 70, p.y};
    // Lies 30 to 100 units to the left; a draw of 0.5 gives 65.
    cleanTargetLeft = {p.x - 30 - Random01() * 70, p.y};
    // Each run starts with the left sweep; the flips alternate from there.
    cleanGoLeft = true;
    Turning(p, cleanTargetLeft, true);
    // Return sweeps end at the spot where cleaning began.
    cleanTargetRight = p;
    currentState = State::Clean;
}

void RobotController::Cleaning() {
    if (currentCleanCount >= doCleanCount) {
        StartMove();
        return;
    }
    Vec2 target = cleanGoLeft ? cleanTargetLeft : cleanTargetRight;
    Vec2 p = Pos();
    // The exact comparison works because the arrival branch below sets x to the target value
    // itself. The robot then pauses for 0.2 to 1.2 seconds before it flips direction.
    if (p.x == target.x) {
        currentCleanIdelTime += engine::Time::deltaTime();
        if (currentCleanIdelTime > cleanIdelTime) {
            cleanGoLeft = !cleanGoLeft;
            ++currentCleanCount;
            currentCleanIdelTime = 0;
            cleanIdelTime = Random01() + 0.2f;
            Turning(p, cleanGoLeft ? cleanTargetLeft : cleanTargetRight, true);
        }
    } else {
        float step = CleanMovementSpeed * engine::Time::deltaTime();
        float dir = target.x < p.x ? -1.f : 1.f;
        float nx = p.x + dir * step;
        // Snaps to the target once a step would reach or pass it: from 98 towards 100 with a step
        // of 3, x becomes 100 and not 101.
        if ((dir < 0 && nx <= target.x) || (dir > 0 && nx >= target.x)) {
            SetPos({target.x, p.y});
            StartIdel();
        } else {
            SetPos({nx, p.y});
        }
    }
    if (currentCleanCount >= doCleanCount) StartMove();
}

void RobotController::Turning(Vec2 currentPos, Vec2 targetPos, bool isHappy) {
    object()->SetLocalScale({currentPos.x > targetPos.x ? -1.f : 1.f, 1, 1});
    // The up face needs a target more than 100 units higher: from y = 0, a target at 100 still
    // shows the front and one at 101 shows the back. isHappy matters only for the front; sweeps
    // keep y, so they always show the happy face.
    if (currentPos.y >= targetPos.y - 100) {
        if (isHappy)
            SetFaces(HappyFaceSprite, HappyShadowSprite);
        else
            SetFaces(DownFaceSprite, DownShadowSprite);
    } else {
        SetFaces(UpFaceSprite, UpShadowSprite);
    }
}

// ------------------------------------------------------------------ SliderShwoController

void SliderShwoController::Read(engine::Fields& f) { f.Get("AdvertisementSprites", AdvertisementSprites); }

void SliderShwoController::Awake() {
    rdm.seed(std::random_device{}());
    Refill();
}

void SliderShwoController::Refill() {
    // Shuffles a copy, so the configured list keeps its order. Each entry is dealt once before the
    // queue is filled again, though a new round may open with the picture that closed the last.
    std::vector<std::string> deck = AdvertisementSprites;
    std::shuffle(deck.begin(), deck.end(), rdm);
    SpriteQueue.assign(deck.begin(), deck.end());
}

void SliderShwoController::OnEnable() {
    if (SpriteQueue.empty()) Refill();
    // Still empty after a refill means no pictures are configured, and front() on an empty queue
    // would be undefined.
    if (SpriteQueue.empty()) return;
    // Copied before the pop, which destroys the queue's own string. A picture that cannot be shown
    // is still used up, so the next enabling moves on.
    std::string next = SpriteQueue.front();
    SpriteQueue.pop_front();
    Object* pic = object()->childCount() > 2 ? object()->GetChild(2) : nullptr;
    if (!GuiziLinks::get().showSprite(pic, next)) engine::Log::Warning("图片不存在: " + next);
}
