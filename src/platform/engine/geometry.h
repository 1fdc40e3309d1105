#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// The picture is always this many units wide and high, with the origin at its centre and y up.
constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

/// A position or a scale. The picture is flat: z only orders figures.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}
    static constexpr Vec3 One() { return {1, 1, 1}; }

    constexpr Vec2 Flat() const { return {x, y}; }
    float Length() const { return std::hypot(x, y, z); }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    bool operator==(const Vec3&) const = default;
};

/// NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// Not clamped: an `amount` beyond 0 to 1 overshoots.
template <class T>
T Lerp(T from, T to, float amount) {
    return from + (to - from) * amount;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    static constexpr Rect Screen() { return Around({}, {kScreenWidth, kScreenHeight}); }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A flat transform: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(degrees * kRadiansPerDegree), sin = std::sin(degrees * kRadiansPerDegree);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 ApplyToVector(Vec2 vector) const {
        return {xAxis.x * vector.x + yAxis.x * vector.y, xAxis.y * vector.x + yAxis.y * vector.y};
    }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
    /// A collapsed transform has no inverse; it answers one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

/// Rules that are stated in pixels or in camera units convert here. Pixels count from the picture's lower left corner,
/// and the camera is two of its units high.
namespace Camera {

constexpr float kUnit = kScreenHeight / 2;
constexpr Vec2 ToPixels(Vec2 point) { return point + Vec2{kScreenWidth, kScreenHeight} / 2; }
constexpr Vec2 FromPixels(Vec2 pixels) { return pixels - Vec2{kScreenWidth, kScreenHeight} / 2; }
constexpr Vec2 ScreenToWorld(Vec2 pixels) { return FromPixels(pixels) / kUnit; }

}  // namespace Camera
