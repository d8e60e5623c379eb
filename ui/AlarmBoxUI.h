#pragma once
// AlarmBoxUI: the alarm box panel of the main UI root (slot AlarmBoxUI, depth 1000), made, shown
// and hidden.
#include "ui/UIBase.h"

class AlarmBoxUI : public engine::Cloneable<AlarmBoxUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<AlarmBoxUI> instance;
};
