#pragma once
// A text label, measured with the headless metric of TextGenerator.
#include "engine/core/Counted.h"
#include "engine/core/Enum.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

#include <cstdint>
#include <string>

namespace engine {

ENGINE_ENUM(FontStyle, (Normal, 0), (Bold, 1), (Italic, 2), (BoldAndItalic, 3))
ENGINE_ENUM(TextAnchor, (UpperLeft, 0), (UpperCenter, 1), (UpperRight, 2), (MiddleLeft, 3), (MiddleCenter, 4),
            (MiddleRight, 5), (LowerLeft, 6), (LowerCenter, 7), (LowerRight, 8))
ENGINE_ENUM(HorizontalWrapMode, (Wrap, 0), (Overflow, 1))
ENGINE_ENUM(VerticalWrapMode, (Truncate, 0), (Overflow, 1))

// The count of every label's text changes.
struct TextChanges {
    static uint64_t changes;
};

class Text : public Cloneable<Text, Graphic> {
public:
    Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f); }

    Counted<std::string, TextChanges> text;
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;

    // The widest line without wrapping, at fontSize.
    float PreferredWidth() const override;
    // All lines, wrapped at the rect width when wrapping, at fontSize.
    float PreferredHeight() const override;
    // Both sizes are kept until the text, a setting or (for a wrapped height) the width changes;
    // this counts the measurements made since the engine started.
    static int64_t MeasureCount();
    static void ResetMeasureCount();
    // With best fit: the largest size in [min, max] at which the text fits the rect, else min.
    int FontSizeUsed() const;
    // The text as shown: tags removed, cut after the last line that fits when truncating.
    std::string VisibleText() const;

private:
    struct Measured {
        bool valid = false;
        std::string text;
        TextSettings settings;
        float width = 0;
        float height = 0;
    };
    mutable Measured width_;
    mutable Measured height_;
    // The owner's rect, looked up once per owner (a copy has another).
    mutable const Object* rectOwner_ = nullptr;
    mutable const RectTransform* rect_ = nullptr;

    float RectWidth() const;

    TextSettings Settings(int size, bool wrap) const;
    const Measured& Measure(Measured& cache, const TextSettings& settings) const;
};

} // namespace engine
