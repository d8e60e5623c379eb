/*
 * Converts colors between 8-bit channels, floats scaled by 255 and hex text. The constructors and
 * Set pass each channel through FromInt or FromFloat, which hold the range rules, and a color
 * given without alpha is opaque.
 */
#include "model/UIColor.h"

#include "engine/core/Format.h"
#include "model/Utility.h"

#include <cmath>
#include <limits>

// Capped from above only: 300 gives 255, while a negative keeps its low eight bits, so -255 gives
// 1.
uint8_t UIColor::FromInt(int value) { return static_cast<uint8_t>(static_cast<unsigned>(value < 255 ? value : 255)); }

uint8_t UIColor::FromFloat(float value) {
    // Truncates instead of rounding: 0.5 becomes 127.5 and then 127.
    const float scaled = std::trunc(value * 255.0f);
    // NaN and values beyond int cannot be converted; they end as 0 and 255 like the capped rule.
    if (std::isnan(scaled)) return 0;
    if (scaled >= 255.0f) return 255;
    // Lesser negatives go on to FromInt, so -1.0 arrives there as -255.
    if (scaled <= static_cast<float>(std::numeric_limits<int>::min())) return 0;
    return FromInt(static_cast<int>(scaled));
}

UIColor::UIColor(int r_, int g_, int b_) : r(FromInt(r_)), g(FromInt(g_)), b(FromInt(b_)), a(255) {}

UIColor::UIColor(int r_, int g_, int b_, int a_) : r(FromInt(r_)), g(FromInt(g_)), b(FromInt(b_)), a(FromInt(a_)) {}

UIColor::UIColor(float r_, float g_, float b_) : r(FromFloat(r_)), g(FromFloat(g_)), b(FromFloat(b_)), a(255) {}

UIColor::UIColor(float r_, float g_, float b_, float a_)
    : r(FromFloat(r_)), g(FromFloat(g_)), b(FromFloat(b_)), a(FromFloat(a_)) {}

UIColor::UIColor(const engine::Color& color) : UIColor(color.r, color.g, color.b, color.a) {}

void UIColor::Set(int r_, int g_, int b_, int a_) {
    r = FromInt(r_);
    g = FromInt(g_);
    b = FromInt(b_);
    a = FromInt(a_);
}

UIColor::operator engine::Color() const { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

std::string UIColor::ToString() const {
    // Alpha is not written: 255, 128, 0 gives FF8000 at any alpha. The casts hand the channels
    // over as numbers, since uint8_t is usually a character type.
    return engine::Format("{0:X2}{1:X2}{2:X2}", static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

std::string UIColor::ToString(const std::string& contents) const {
    return engine::Format("[{0:X2}{1:X2}{2:X2}]{3}[-]", static_cast<int>(r), static_cast<int>(g), static_cast<int>(b),
                          contents);
}

std::string UIColor::ToString(int stringId) const { return ToString(Manage::Utility::GetString(stringId)); }
