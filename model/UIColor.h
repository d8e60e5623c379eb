#pragma once
// UIColor: a colour of four bytes. Float components are scaled by 255 and truncated, every
// component is capped at 255 and kept as its low eight bits.
//
//   UIColor(0.5f, 0.25f, 1.0f).ToString()   // "7F3FFF"
//   UIColor(255, 0, 0).ToString("Win")       // "[FF0000]Win[-]"
#include "engine/core/Color.h"

#include <cstdint>
#include <string>

class UIColor {
public:
    // Opaque black.
    UIColor() = default;
    UIColor(int r, int g, int b);
    UIColor(int r, int g, int b, int a);
    UIColor(float r, float g, float b);
    UIColor(float r, float g, float b, float a);
    // From the engine's float colour, alpha included.
    UIColor(const engine::Color& color);

    void Set(int r, int g, int b, int a);

    // Each component / 255.
    operator engine::Color() const;
    // Six upper-case hexadecimal digits of r, g, b; the alpha is not written.
    operator std::string() const { return ToString(); }
    std::string ToString() const;
    // "[RRGGBB]contents[-]".
    std::string ToString(const std::string& contents) const;
    // The same with the text of a string id in the current language.
    std::string ToString(int stringId) const;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // min(value, 255), low eight bits.
    static uint8_t FromInt(int value);
    // min(truncate(value * 255), 255) in single precision, low eight bits.
    static uint8_t FromFloat(float value);
};
