#pragma once
// TimerBoxUI: the panel of the message box with a countdown (slot TimerBox, depth 1000), made,
// shown and hidden.
#include "ui/UIBase.h"

class TimerBoxUI : public engine::Cloneable<TimerBoxUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<TimerBoxUI> main;
};
