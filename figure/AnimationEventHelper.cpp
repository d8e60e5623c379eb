/*
 * Runs the chosen list's actions in order, skipping empty ones and ignoring an index out of range.
 */
#include "figure/AnimationEventHelper.h"

void AnimationEventHelper::OnEvent(int index) {
    if (index < 0 || index >= static_cast<int>(eventLists.size())) return;
    for (const auto& action : eventLists[static_cast<size_t>(index)])
        if (action) action();
}
