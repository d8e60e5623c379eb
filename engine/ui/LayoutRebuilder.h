#pragma once
// Entry points of the layout pass. Layout groups and fitters are not built yet, so there is
// nothing to rebuild: both calls are accepted and do nothing.
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
};

} // namespace engine
