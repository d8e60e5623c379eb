#pragma once
// BroadcastUI: the announcement ticker of the main UI root (slot BroadcastUI, depth 900). So far
// a panel that is made, shown and hidden; the broadcast queue and the flowing text come later.
#include "ui/UIBase.h"

class BroadcastUI : public engine::Cloneable<BroadcastUI, UIBase> {
public:
    // Set by the main root.
    static inline engine::Ref<BroadcastUI> instance;
};
