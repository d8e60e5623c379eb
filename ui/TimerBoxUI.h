#pragma once
// TimerBoxUI: the message box with a countdown (slot TimerBox, depth 1000). So far a panel that
// is made, shown and hidden; its opening forms and countdown come later.
#include "ui/UIBase.h"

class TimerBoxUI : public engine::Cloneable<TimerBoxUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<TimerBoxUI> main;
};
