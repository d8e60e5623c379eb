#pragma once
// LoadScene: the scene object of the intermediate loading scene, which no flow opens. It shows
// the load progress as "Loading {0}%...".
#include "app/IScene.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LoadScene : public engine::Cloneable<LoadScene>, public IScene {
public:
    void Start() override;
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
    // Ratio 0 to 1.
    void SetProgress(float ratio);

    engine::Ref<engine::Text> txtLoadingProgress;
};
