/*
 * Builds tweens that animate an object's position, scale, rotation and size, plus shakes and hops.
 * The plain ones hand a getter and a setter to On, which reads the start value when the tween
 * starts and then blends towards the end value. Turns, shakes and hops go to detail::Make instead,
 * with a startup step that fills some state and an apply step that reads it. That state sits
 * behind shared_ptr because the two steps are separate closures that must see the same values.
 */
#include "platform/tween/ObjectTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::tween {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Reads and writes through the raw pointer: the tween checks the object's life
// token before every call, so it is never used once the object is gone.
template <class V, class G, class S>
TweenPtr On(const Ref<Object>& obj, V end, float duration, G get, S set) {
    // For a Ref whose object is gone, o is null, but TokenOf then gives a null token, the tween is
    // born inactive and neither lambda runs.
    Object* o = obj.lock();
    return detail::MakeValue<V>(
        detail::TokenOf(obj), true, [o, get] { return get(*o); }, [o, set](V v) { set(*o, v); }, end, duration);
}

// The start angle and the signed turn are fixed once, at startup. std::remainder brings the
// difference into -180..180: from 10 to 350 it turns 340 into -20, so the object passes through 0
// and ends at -10, the same direction as 350.
TweenPtr Angle(const Ref<Object>& obj, float end, float duration, bool world) {
    Object* o = obj.lock();
    auto from = std::make_shared<float>(0.f);
    auto delta = std::make_shared<float>(0.f);
    return detail::Make(
        duration, detail::TokenOf(obj), true,
        [=] {
            *from = world ? o->rotation() : o->localRotation();
            *delta = std::remainder(end - *from, 360.f);
        },
        [=](float e, float) {
            float v = *from + *delta * e;
            if (world) o->SetRotation(v);
            else o->SetLocalRotation(v);
        });
}

// The turning points of a shake, as unit-scaled offsets ending at zero.
struct ShakePath {
    std::vector<Vec2> points;

    // Makes n points, the last of which keeps the zero from assign. The minimum of 2 leaves one
    // real swing for short durations and keeps the divisor n - 1 above zero. With vibrato 10 and
    // 0.5 s, n is 5 and fadeOut scales the points by 1, 0.75, 0.5, 0.25 and then 0.
    void Build(float duration, int vibrato, float randomness, bool fadeOut) {
        int n = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        randomness = std::clamp(randomness, 0.f, 180.f);
        points.assign(n, Vec2{});
        float ang = detail::Random01() * 360.f;
        for (int i = 0; i < n - 1; ++i) {
            // Adding 180 sends the point to the far side of the last one; with randomness 90 the
            // turn falls between 90 and 270 degrees.
            if (i > 0) ang += 180.f + (detail::Random01() * 2 - 1) * randomness;
            float k = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.f;
            points[i] = {std::cos(ang * kDegToRad) * k, std::sin(ang * kDegToRad) * k};
        }
    }
    // Gives each segment an equal share of e. With 5 points, e = 0.5 makes x = 2.5, halfway from
    // points[1] to points[2]. At e = 1, x is 5, so seg is held at 4 and the fraction becomes 1,
    // which lands on the last point. Build must have run first, since an empty path has no point
    // to read.
    Vec2 At(float e) const {
        int n = static_cast<int>(points.size());
        float x = std::clamp(e, 0.f, 1.f) * static_cast<float>(n);
        int seg = std::min(static_cast<int>(x), n - 1);
        Vec2 prev = seg == 0 ? Vec2{} : points[seg - 1];
        return Vec2::Lerp(prev, points[seg], x - static_cast<float>(seg));
    }
};
}  // namespace

TweenPtr MoveLocal(const Ref<Object>& obj, Vec3 end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localPosition(); },
              [](Object& o, Vec3 v) { o.SetLocalPosition(v); });
}
TweenPtr MoveLocalX(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localPosition().x; }, [](Object& o, float v) {
        // The other axes are read afresh at each step, so a MoveLocalY on the same object can run
        // alongside; a vector captured at the start would undo its work.
        Vec3 p = o.localPosition();
        p.x = v;
        o.SetLocalPosition(p);
    });
}
TweenPtr MoveLocalY(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localPosition().y; }, [](Object& o, float v) {
        Vec3 p = o.localPosition();
        p.y = v;
        o.SetLocalPosition(p);
    });
}
TweenPtr Move(const Ref<Object>& obj, Vec3 end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.position(); }, [](Object& o, Vec3 v) { o.SetPosition(v); });
}
TweenPtr MoveX(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.position().x; }, [](Object& o, float v) {
        Vec3 p = o.position();
        p.x = v;
        o.SetPosition(p);
    });
}
TweenPtr MoveY(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.position().y; }, [](Object& o, float v) {
        Vec3 p = o.position();
        p.y = v;
        o.SetPosition(p);
    });
}

TweenPtr ScaleTo(const Ref<Object>& obj, float end, float duration) { return ScaleTo(obj, Vec3{end, end, end}, duration); }
TweenPtr ScaleTo(const Ref<Object>& obj, Vec3 end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localScale(); }, [](Object& o, Vec3 v) { o.SetLocalScale(v); });
}
TweenPtr ScaleX(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localScale().x; }, [](Object& o, float v) {
        Vec3 s = o.localScale();
        s.x = v;
        o.SetLocalScale(s);
    });
}
TweenPtr ScaleY(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localScale().y; }, [](Object& o, float v) {
        Vec3 s = o.localScale();
        s.y = v;
        o.SetLocalScale(s);
    });
}
TweenPtr ScaleZ(const Ref<Object>& obj, float end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.localScale().z; }, [](Object& o, float v) {
        Vec3 s = o.localScale();
        s.z = v;
        o.SetLocalScale(s);
    });
}

TweenPtr RotateTo(const Ref<Object>& obj, float worldDeg, float duration) { return Angle(obj, worldDeg, duration, true); }
TweenPtr RotateLocal(const Ref<Object>& obj, float deg, float duration) { return Angle(obj, deg, duration, false); }

TweenPtr SizeTo(const Ref<Object>& obj, Vec2 end, float duration) {
    return On(obj, end, duration, [](Object& o) { return o.sizeDelta(); }, [](Object& o, Vec2 v) { o.SetSizeDelta(v); });
}

TweenPtr ShakePosition(const Ref<Object>& obj, float duration, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    Object* o = obj.lock();
    auto path = std::make_shared<ShakePath>();
    auto origin = std::make_shared<Vec3>();
    auto t = detail::Make(
        duration, detail::TokenOf(obj), true,
        [=] {
            *origin = o->localPosition();
            // The path is rolled only at startup, so when the tween loops, each loop repeats the
            // same shake about the same origin.
            path->Build(duration, vibrato, randomness, fadeOut);
        },
        [=](float e, float) {
            Vec2 d = path->At(e);
            o->SetLocalPosition({origin->x + d.x * strength.x, origin->y + d.y * strength.y, origin->z});
        });
    // At gives every swing an equal stretch of progress; the default ease would crowd the swings
    // together at the start.
    return t->SetEase(Ease::Linear);
}

// Uses only the x part of each path point, as a signed factor: x = -0.5 with strength 10 puts the
// object 5 degrees below its starting angle.
TweenPtr ShakeRotation(const Ref<Object>& obj, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    Object* o = obj.lock();
    auto path = std::make_shared<ShakePath>();
    auto origin = std::make_shared<float>(0.f);
    auto t = detail::Make(
        duration, detail::TokenOf(obj), true,
        [=] {
            *origin = o->localRotation();
            path->Build(duration, vibrato, randomness, fadeOut);
        },
        [=](float e, float) { o->SetLocalRotation(*origin + path->At(e).x * strength); });
    return t->SetEase(Ease::Linear);
}

TweenPtr JumpLocal(const Ref<Object>& obj, Vec3 end, float height, int numJumps, float duration) {
    Object* o = obj.lock();
    auto start = std::make_shared<Vec3>();
    int jumps = std::max(1, numJumps);
    return detail::Make(
        duration, detail::TokenOf(obj), true, [=] { *start = o->localPosition(); },
        [=](float e, float raw) {
            // Hops follow raw progress and travel follows eased progress, so hops take equal times
            // whatever the ease. With 2 jumps, raw 0.25 gives f = 0.5 and 4 * 0.5 * 0.5 = 1, the
            // full height; at raw 0.5 f wraps to 0 and the object is back on the straight path.
            float f = raw * static_cast<float>(jumps);
            f -= std::floor(f);
            if (raw >= 1) f = 0;
            Vec3 p = Vec3::Lerp(*start, end, e);
            p.y += height * 4 * f * (1 - f);
            o->SetLocalPosition(p);
        });
}

}  // namespace engine::tween
