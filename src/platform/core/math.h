// Small value types: vectors, colours and the 2D affine transform of screen rectangles.
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares the floats exactly, with no tolerance, so two results that differ only by rounding
    // are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is expected, and z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Row-major 2x3 affine transform: p' = (a*x + b*y + tx, c*x + d*y + ty).
struct Affine {
    // The defaults form the identity, so a default-constructed Affine leaves points where they
    // are.
    float a = 1, b = 0, tx = 0;
    float c = 0, d = 1, ty = 0;

    static Affine Translate(float x, float y) { return {1, 0, x, 0, 1, y}; }
    // Positive angles turn counter-clockwise with y up: 90 degrees takes (1, 0) to about (0, 1).
    static Affine Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, -sn, 0, sn, cs, 0};
    }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, 0, sy, 0}; }

    // The right-hand transform is applied first: Translate(10, 0) * Scale(2, 2) takes (3, 0) to
    // (6, 0) and then to (16, 0). Swapping the operands would give (26, 0).
    Affine operator*(const Affine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
                c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // The inverse; a singular transform (zero scale) gives a transform that maps far away.
    Affine Inverse() const {
        float det = a * d - b * c;
        // The determinant is the area factor, so a scale of zero on either axis ends here. The
        // result ignores its input and gives (1e30, 1e30), which fails hit tests against
        // rectangles of ordinary size and avoids a division by zero.
        if (std::fabs(det) < 1e-12f) return {0, 0, 1e30f, 0, 0, 1e30f};
        float id = 1.f / det;
        Affine r{d * id, -b * id, 0, -c * id, a * id, 0};
        // The offset has to be undone through the inverted 2x2 part. With scale 2 and tx 10, a
        // becomes 0.5 and tx becomes -5, so 30 maps back to 10.
        r.tx = -(r.a * tx + r.b * ty);
        r.ty = -(r.c * tx + r.d * ty);
        return r;
    }
};

// t is not clamped: from 0 to 10, t = 1.5 gives 15. Callers that need to stay between the ends
// must limit t themselves.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace platform
