#pragma once
// Rectangle layout of UI objects (anchors, pivot, anchored position, size).
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Cloneable<RectTransform, Transform> {
public:
};

} // namespace engine
