/*
 * Plain value types for positions, colours, transforms and rectangles, with nearly all the
 * arithmetic inline. Mat2D works on Vec2 points: TRS builds a matrix, the product chains them, and
 * Inverse maps results back. Equality compares floats exactly, so values that went through
 * arithmetic may differ slightly from the expected ones.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, colours, 2D affine matrices.
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    bool operator==(const Vec2& o) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped: values outside 0 to 1 extrapolate past a or b.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z becoming 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const = default;
    Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const = default;
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA"; false when malformed.
    static bool Parse(const std::string& text, Color& out);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// 2D affine transform: [a c tx; b d ty].
struct Mat2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Scales first, then rotates counter-clockwise, then moves. With t (10, 0), 90 degrees and s
    // (2, 1), the point (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
    static Mat2D TRS(Vec2 t, float rotDeg, Vec2 s) {
        float r = rotDeg * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand matrix applies first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), so a
    // parent goes on the left of its child.
    Mat2D operator*(const Mat2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and offsets rather than points.
    Vec2 ApplyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // A matrix that squashes its rect to a line or a point (scale 0) has none.
    bool Invertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
    bool operator==(const Mat2D& o) const = default;
    Mat2D Inverse() const {
        float det = a * d - b * c;
        // Without an inverse the result is the identity, so callers that must tell the cases apart
        // check Invertible first.
        if (!Invertible()) return {};
        float id = 1.f / det;
        Mat2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        // The new translation is the old one sent through the inverted linear part and negated.
        // For scale 2 and tx 10 it is -(0.5 * 10) = -5, so 14 maps back to 2.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // The scales are column lengths and never negative. A matrix mirrored in x alone reads as
    // scale 1 with half a turn of rotation.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float RotationDeg() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
};

// Axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect& o) const = default;
};

}  // namespace engine
