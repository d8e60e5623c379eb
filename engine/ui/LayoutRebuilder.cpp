#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>&) {}
void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>&) {}

} // namespace engine
