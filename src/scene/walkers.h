/*
 * Declares engine components that take their set-up through Read and do their work from the
 * engine's hooks, such as Start, Update and OnEnable. Touch handling in Joystick is split into
 * TouchDown, TouchMove and TouchUp, and others can hear of it through its JoyEvent members instead
 * of polling. JoystickManager keeps one token each for move, up and jump, next to handlers such as
 * OnJoystickMove, MoveOver and jump. RobotController holds a state with one Start method per
 * state, and SliderShwoController pairs a full list of sprite paths with a queue.
 */
#pragma once
// Figures that move on their own or by the player's hand: the walking
// character with its on-screen joystick, a wandering cleaning robot and a deck
// of pictures shown in random order.
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace ui {
// Used here only through a pointer, so the name is enough; code that calls into playerAni needs
// the full type.
class Animator;
}

// Listeners by token; a listener may remove itself while being called.
template <class... Args>
class JoyEvent {
public:
    int Add(std::function<void(Args...)> fn) {
        // The counter is raised before use, so the first token is 1 and 0 never names a listener.
        // Remove does not give a token back for reuse.
        fns_[++next_] = std::move(fn);
        return next_;
    }
    void Remove(int token) { fns_.erase(token); }
    bool empty() const { return fns_.empty(); }
    void Invoke(Args... args) {
        // The loop runs over a copy, because Add or Remove from inside a listener would change the
        // map being walked. The round is therefore fixed at its start: a listener removed midway
        // is still called this once, and one added midway waits for the next Invoke.
        auto copy = fns_;
        for (auto& [t, fn] : copy)
            if (fn) fn(args...);
    }

private:
    std::map<int, std::function<void(Args...)>> fns_;
    int next_ = 0;
};

struct JoystickData {
    float radians = 0;
    float angle = 0;
    float angle360 = 0;
    float power = 0;
};

// Area as fractions of the screen (x min, y min, width, height).
struct JoyRect {
    float x = 0, y = 0, width = 1, height = 1;
    // Half-open on both axes, so two areas that share an edge never both claim a point. With x 0.5
    // and width 0.5, u = 0.5 is inside and u = 1.0 is outside.
    bool Contains(float u, float v) const { return x <= u && u < x + width && y <= v && v < y + height; }
};

class Joystick : public engine::Component {
public:
    JoyEvent<> OnTouchDown, OnJump, OnTouchUp;
    JoyEvent<engine::Vec3> OnTouchMove;
    engine::Ref<engine::Object> joystick;  // the knob
    float joystickRadius = 200;
    JoyRect touchArea;
    JoystickData data;
    engine::Vec3 touchOrigin{};
    float scaleFactor = 1;
    engine::Vec3 selfDefaultPosition{};
    engine::Vec3 joystickDefaultLocalPos{};
    bool isStarted = false, isOnArea = false, isDragged = false;
    bool m_enabled = true, m_visible = true;
    bool locked = false;
    bool showOP = false;
    engine::Ref<engine::Object> jump;
    bool isScreenCotrl = false;

    // The pad's own switches (not the component's enabled flag).
    bool joyEnabled() const { return m_enabled; }
    void SetJoyEnabled(bool e);
    bool visible() const { return m_visible; }
    void SetVisible(bool v);

    void Read(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Reset();
    // Has no logic of its own: it takes the path of a lifted finger, so a change to TouchUp
    // changes this as well.
    void AllHeid() { TouchUp(); }
    void TouchDown();
    void TouchMove();
    void TouchUp();
    void show();
    void heid();
    void ReplaceImmediate();
    void jumpClick(engine::Object* tr);

private:
    void ClearTouch();
    void ApplyVisible();
    void SetPadAlpha(float a);
};

class JoystickManager : public engine::Component {
public:
    // Unlike joystickRef, this plain pointer cannot tell whether its target still exists.
    Joystick* joystick = nullptr;
    engine::Ref<Joystick> joystickRef;
    float speed = 1;
    bool isInit = false;
    ui::Animator* playerAni = nullptr;
    float moveSpeed = 10;
    bool inJump = false, jumpStart = false;

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnJoystickMove(engine::Vec3 v);
    void MoveOver();
    void jump();
    void changeState(const std::string& name);

private:
    void Subscribe();
    // Tokens handed out by JoyEvent::Add, needed to remove the same listeners later. Add starts at
    // 1, so 0 can stand for not subscribed.
    int moveToken_ = 0, upToken_ = 0, jumpToken_ = 0;
};

class showJoy : public engine::Component {
public:
    bool isOnArea = false;
    JoyRect touchArea;
    engine::Vec3 touchOrigin{};
    bool locked = false;
    engine::Ref<engine::Object> child;

    void Read(engine::Fields& f) override;
    void Start() override;
    void Update() override;
};

class RobotController : public engine::Component {
public:
    enum class State { Idel = 0, Move = 1, Clean = 2 };

    engine::Ref<engine::Object> slideShow;
    engine::Ref<engine::Object> heart;
    std::deque<engine::Vec2> posQueue;
    float MovementSpeed = 1;
    float CleanMovementSpeed = 50;
    float MaxIdelTime = 1;
    std::string UpFaceSprite, UpShadowSprite, DownFaceSprite, DownShadowSprite, HappyFaceSprite, HappyShadowSprite;
    State currentState = State::Idel;
    int doCleanCount = 0, currentCleanCount = 0;
    engine::Vec2 cleanTargetRight{}, cleanTargetLeft{};
    bool cleanGoLeft = true;
    int stopDistance = 30;
    float cleanIdelTime = 0, currentCleanIdelTime = 0, idelTime = 0;

    void Read(engine::Fields& f) override;
    void Start() override;
    void Update() override;

    void Turning(engine::Vec2 currentPos, engine::Vec2 targetPos, bool isHappy);
    void StartIdel();
    void StartMove();
    void StartClean();
    void Cleaning();

    // Seeds the robot's random source (tests).
    void Seed(unsigned s) { rng_.seed(s); }

private:
    float Random01();
    engine::Vec2 Pos() const;
    void SetPos(engine::Vec2 p);
    void SetFaces(const std::string& face, const std::string& shadow);
    // Each robot starts from its own random seed, so runs differ; after Seed with a fixed number
    // the sequence of draws repeats.
    std::mt19937 rng_{std::random_device{}()};
};

class SliderShwoController : public engine::Component {
public:
    std::vector<std::string> AdvertisementSprites;  // sprite paths
    std::deque<std::string> SpriteQueue;
    // A default-built mt19937 starts from a fixed state, so the order differs between runs only
    // once it has been seeded.
    std::mt19937 rdm;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Refill();
};
