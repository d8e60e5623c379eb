#pragma once
// FieldLogoScene: the platform SDK's logo scene; on start it asks the SDK to show its logo.
#include "engine/core/Object.h"

#include <string>

class FieldLogoScene : public engine::Cloneable<FieldLogoScene> {
public:
    // The scene goNextScene loads, set in the scene's data.
    std::string nextScene;

    void Start() override;
    void goNextScene();
};
