#pragma once
// g_AppManager: the component of the persistent application object "[App]". Every rendered
// frame it handles the back key (a press 0.5 s or less of unscaled time after the last accepted
// one is ignored) and runs the application data's timers.
#include "engine/core/Object.h"

class g_AppManager : public engine::Cloneable<g_AppManager> {
public:
    static constexpr float kBackKeyInterval = 0.5f;

    void Update() override;
    // Every non-static panel of the main UI root goes with the application object.
    void OnDestroy() override;

    // Unscaled time of the last accepted back key.
    float backTime = 0;
};
