#pragma once
// BasicModeTemplates: the basic mode scene's data, built in code: the reward page's template, and
// the scene object with its page container, waiting view, the match pages under the names of
// their slots and the buttons bound to the scene.
#include "engine/core/Object.h"

class BasicModeTemplates {
public:
    BasicModeTemplates() = delete;
    static void RegisterTemplates();

    // The reward page's template path.
    static constexpr const char* kRewardPagePath = "UI/BasicMode/GameRewardUI";

    // Builds the scene's objects in the loading scene.
    static void BuildScene();
};
