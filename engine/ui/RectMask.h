#pragma once
// Clips its subtree to its rect without needing a graphic.
#include "engine/core/Object.h"

namespace engine {

class RectMask : public Cloneable<RectMask> {
public:
    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
