#pragma once
// BroadcastUI: the announcement ticker panel of the main UI root (slot BroadcastUI, depth 900),
// made, shown and hidden.
#include "ui/UIBase.h"

class BroadcastUI : public engine::Cloneable<BroadcastUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<BroadcastUI> instance;
};
