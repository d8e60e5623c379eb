#pragma once
// Entry points of the layout pass. Rects follow their anchors when read and the toolkit has no
// layout groups or fitters, so neither call has anything to rebuild.
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
};

} // namespace engine
