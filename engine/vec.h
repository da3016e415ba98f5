#pragma once
// Small value types of the engine layer: Vec3 (three 32-bit floats), Rgba (four
// 32-bit floats from 0 to 1) and Quat (a unit rotation).
//
// Euler angles are degrees, applied about Z first, then X, then Y
// (q = Ry * Rx * Rz). Reading Euler angles gives each in [0, 360).
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    constexpr float sqr_length() const { return dot(*this); }
    float length() const { return std::sqrt(sqr_length()); }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    // Component-wise product (scales).
    constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Moves from `from` toward `to` by at most `max_step`; lands exactly on `to`
// when it is within reach (or already there).
inline Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    Vec3 d = to - from;
    float len = d.length();
    if (len <= max_step || len == 0.0f) return to;
    return from + d / len * max_step;
}

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Rgba&) const = default;

    static constexpr Rgba white() { return {1, 1, 1, 1}; }
    static constexpr Rgba black() { return {0, 0, 0, 1}; }
    static constexpr Rgba clear() { return {0, 0, 0, 0}; }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {}; }
    // Rotation of `degrees` about `axis` (need not be unit length).
    static Quat axis_angle(Vec3 axis, float degrees);
    // Euler angles in degrees, applied Z, then X, then Y.
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    // Rotation that turns +Z to `forward` with +Y as close as possible to `up`.
    static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());

    // Euler angles in degrees, each in [0, 360).
    Vec3 to_euler() const;

    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = u.cross(v) * 2.0f;
        return v + t * w + u.cross(t);
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    float dot(Quat o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
    Quat normalized() const;
};

inline Vec3 operator*(Quat q, Vec3 v) { return q.rotate(v); }

// Two rotations are equal when |dot| > 0.999999.
inline bool same_rotation(Quat a, Quat b) { return std::fabs(a.dot(b)) > 0.999999f; }
// Angle between two rotations in degrees (0 when they are the same).
float angle_between(Quat a, Quat b);
// Normalised linear interpolation (shortest way).
Quat nlerp(Quat a, Quat b, float t);
// Spherical interpolation (shortest way).
Quat slerp(Quat a, Quat b, float t);
// Turns from `from` toward `to` by at most `max_degrees`; lands exactly on `to`.
Quat rotate_towards(Quat from, Quat to, float max_degrees);

}  // namespace engine
