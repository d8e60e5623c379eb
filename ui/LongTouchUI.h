#pragma once
// LongTouchUI: the long-press fill ring of the main UI root (slot LongTouch, depth 1100, made
// active).
#include "ui/UIBase.h"

class LongTouchUI : public engine::Cloneable<LongTouchUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<LongTouchUI> instance;
};
