#include "ui/anim/TweenNumberText.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"

#include <algorithm>

void TweenNumberText::Awake() { Text = GetComponent<engine::Text>(); }

std::string TweenNumberText::ToText(double value, Format valueFormat) {
    static constexpr const char* kFormats[] = {"n0", "n1", "n2", "n3"};
    const int index = std::clamp(static_cast<int>(valueFormat), 0, 3);
    return engine::ToString(value, kFormats[index]);
}

void TweenNumberText::Show(double value, Format valueFormat) {
    if (Text) Text->text = ToText(value, valueFormat);
}

void TweenNumberText::Set_Value(double value, Format valueFormat) {
    from = to = value;
    format = valueFormat;
    Show(value, valueFormat);
}

double TweenNumberText::Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

void TweenNumberText::Play(double fromValue, double toValue, Format valueFormat) {
    if (fromValue == toValue) {
        Set_Value(toValue, valueFormat);
        return;
    }
    from = fromValue;
    to = toValue;
    format = valueFormat;
    // Counting needs the component running; an inactive one shows the end at once.
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) {
        Show(toValue, valueFormat);
        return;
    }
    engine::StartRoutine(engine::Ref<engine::Component>(this), Count(fromValue, toValue, valueFormat));
}

engine::Routine TweenNumberText::Count(double fromValue, double toValue, Format valueFormat) {
    double elapsed = 0;
    for (;;) {
        if (elapsed >= duration) {
            Show(toValue, valueFormat);
            co_return;
        }
        Show(Lerp(fromValue, toValue, elapsed / duration), valueFormat);
        elapsed += engine::Time::DeltaTime();
        co_await engine::EndOfFrame();
    }
}
