#pragma once
// An axis-aligned 2D rectangle: position (x, y) of its minimum corner and its size.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }

    // Half-open: the minimum edges are inside, the maximum edges are not.
    bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    bool Contains(Vector3 p) const { return Contains(Vector2(p.x, p.y)); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
