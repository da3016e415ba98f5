/*
 * Builds unit quaternions from an axis, Euler angles or a facing direction, reads the Euler angles
 * back and blends between rotations. Callers pass and receive degrees; kDeg turns them to radians
 * inside. Because q and -q are the same rotation, the blending functions take the sign that gives
 * the shorter way.
 */
#include "engine/vec.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

// fmod keeps the sign, so -90 gives -90 and then 270. A tiny negative plus 360 can round to
// exactly 360, hence the second test.
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    // Snap values that are a rounding hair from a whole degree.
    float n = std::round(r);
    if (std::fabs(r - n) < 1e-4f) r = n;
    // Snapping can lift 359.99995 to 360, which must read as 0 to stay below 360.
    if (r >= 360.0f) r = 0.0f;
    return r;
}
}  // namespace

// Half the angle goes in: 90 degrees about +Y gives (0, 0.7071, 0, 0.7071).
Quat Quat::axis_angle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    float h = degrees * kDeg * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(Vec3 d) {
    Quat qx = axis_angle(Vec3::right(), d.x);
    Quat qy = axis_angle(Vec3::up(), d.y);
    Quat qz = axis_angle(Vec3::forward(), d.z);
    return qy * qx * qz;
}

Vec3 Quat::to_euler() const {
    // Inverse of q = Ry * Rx * Rz.
    const float sinx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Within about a quarter degree of 90 up or down, Y and Z turn about the same axis, so only
    // their combination is left: euler(90, 30, 10) reads back as (90, 20, 0). This branch also
    // keeps a sine rounded above 1 out of asin.
    if (std::fabs(sinx) >= 0.99999f) {
        // Gimbal: put everything in y.
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) / kDeg;
        ey = -ey;
        ez = 0.0f;
    } else {
        ex = std::asin(sinx) / kDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) / kDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) / kDeg;
    }
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::normalized() const {
    float l = std::sqrt(dot(*this));
    if (l < 1e-12f) return identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqr_length() == 0.0f) return identity();
    Vec3 r = up.cross(f).normalized();
    // Looking straight along up leaves no sideways direction, so +X stands in.
    if (r.sqr_length() == 0.0f) r = Vec3{1, 0, 0};
    Vec3 u = f.cross(r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // The branches pick a component that is not small to divide by; s is four times that
    // component. Facing -Z has trace -1 and takes the Y branch with s = 4, giving (0, 1, 0, 0).
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float angle_between(Quat a, Quat b) {
    float d = std::fabs(a.dot(b));
    // Angles below about 0.16 degrees count as 0, the same threshold as same_rotation.
    if (d > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(d, 1.0f)) / kDeg;
}

Quat nlerp(Quat a, Quat b, float t) {
    if (a.dot(b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
}

Quat slerp(Quat a, Quat b, float t) {
    float d = a.dot(b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations would divide by a sine close to 0.
    if (d > 0.9995f) return nlerp(a, b, t);
    float th = std::acos(std::min(d, 1.0f));
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
    float angle = angle_between(from, to);
    if (angle == 0.0f || angle <= max_degrees) return to;
    // With 90 degrees to go and a limit of 30, t is one third.
    return slerp(from, to, std::min(1.0f, max_degrees / angle));
}

}  // namespace engine
