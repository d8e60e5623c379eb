#pragma once
// Colours: Color with float channels in 0..1 and Color32 with byte channels. Color32 -> Color
// divides by 255; Color -> Color32 rounds clamp01(c) * 255 half to even.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Color;

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);

    // "RGBA(255, 128, 0, 255)".
    std::string ToString() const;

    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    static Color LerpUnclamped(Color x, Color y, float t) {
        return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Math::Clamp01(t)); }

    // "RGBA(1.000, 0.500, 0.000, 1.000)", three decimals each.
    std::string ToString() const;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

inline Color operator+(Color x, Color y) { return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
inline Color operator-(Color x, Color y) { return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a); }
inline Color operator*(Color x, Color y) { return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a); }
inline Color operator*(Color x, float s) { return Color(x.r * s, x.g * s, x.b * s, x.a * s); }
inline Color operator*(float s, Color x) { return x * s; }
inline Color operator/(Color x, float s) { return Color(x.r / s, x.g / s, x.b / s, x.a / s); }
// Approximate, as vectors: squared distance below 1e-10.
inline bool operator==(Color x, Color y) {
    Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
inline bool operator!=(Color x, Color y) { return !(x == y); }

namespace detail {
// NaN gives 0.
inline uint8_t ChannelToByte(float c) {
    float scaled = Math::Clamp01(c) * 255.0f;
    return scaled >= 0.0f ? static_cast<uint8_t>(Math::RoundHalfEven(scaled)) : 0;
}
} // namespace detail

inline Color32::Color32(const Color& c)
    : r(detail::ChannelToByte(c.r)), g(detail::ChannelToByte(c.g)), b(detail::ChannelToByte(c.b)),
      a(detail::ChannelToByte(c.a)) {}

} // namespace engine
