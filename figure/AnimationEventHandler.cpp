/*
 * Awake registers the handler and adds at most one event for its groupNo to the clip; OnEvent then
 * runs the non-empty actions in order.
 */
#include "figure/AnimationEventHandler.h"

#include "engine/anim/AnimationClip.h"

void AnimationEventHandler::Awake() {
    animation = GetComponent<engine::ClipAnimation>();
    Handle("OnEvent", [this](const std::string&) { OnEvent(); });
    if (!animation || !animation->clip) return;
    eventHandle.functionName = "OnEvent";
    eventHandle.intParameter = groupNo;
    eventHandle.time = eventTime * animation->clip->length();
    // Any event already carrying this groupNo stops a second one being added to the same clip.
    for (const engine::AnimationEvent& known : animation->clip->Events())
        if (known.intParameter == groupNo) return;
    animation->clip->AddEvent(eventHandle);
}

void AnimationEventHandler::OnEvent() {
    for (const auto& action : aniEvent)
        if (action) action();
}
