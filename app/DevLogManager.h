#pragma once
// DevLogManager: the holder object "[DevLogTool]" of a development log tool.
#include "engine/core/Object.h"

class DevLogManager : public engine::Cloneable<DevLogManager> {
public:
    // Creates the holder once, kept across scene loads, attached under the parent.
    static void Active(const engine::Ref<engine::Object>& parent);

    static inline engine::Ref<DevLogManager> logTool;
};
