#pragma once
// AlarmBoxUI: the tweened alarm box of the main UI root (slot AlarmBoxUI, depth 1000). So far a
// panel that is made, shown and hidden; its countdown and tweens come later.
#include "ui/UIBase.h"

class AlarmBoxUI : public engine::Cloneable<AlarmBoxUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<AlarmBoxUI> instance;
};
