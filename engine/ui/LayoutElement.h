#pragma once
// Overrides the layout inputs of its object: a value of 0 or more replaces what the object's
// sources (text, image, layout group) report; a negative value leaves them. ignoreLayout takes
// the object out of its parent's group.
#include "engine/core/Object.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
