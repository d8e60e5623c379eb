#pragma once
// TweenNumberText: a number on the text element of its own object, shown at once or counted
// from one value to another over `duration` seconds of game time, in a grouped format with 0 to
// 3 decimals.
//
//   counter->Play(100, 1100, TweenNumberText::Format::N0);   // 100 ... 1,100
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

class TweenNumberText : public engine::Cloneable<TweenNumberText> {
public:
    ENGINE_ENUM_IN_CLASS(Format, int, (N0, 0), (N1, 1), (N2, 2), (N3, 3))

    double from = 0;
    double to = 0;
    Format format = Format::N0;
    float duration = 1;
    engine::Ref<engine::Text> Text;

    void Set_Value(double value, Format valueFormat);
    // Equal values are shown at once; a second count runs beside a running one.
    void Play(double fromValue, double toValue, Format valueFormat);
    // a + (b − a) × t, t clamped to 0..1.
    static double Lerp(double a, double b, double t);
    static std::string ToText(double value, Format valueFormat);

    void Awake() override;
    void OnCloned(engine::CloneContext&) override { Text = {}; }

private:
    engine::Routine Count(double fromValue, double toValue, Format valueFormat);
    void Show(double value, Format valueFormat);
};
