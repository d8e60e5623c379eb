#pragma once
// TeamCreateScene: the team creation scene's object (least form: the receive dispatcher's scene
// type).
#include "app/IScene.h"
#include "common/ScreenCalls.h"
#include "engine/core/Object.h"

class TeamCreateScene : public engine::Cloneable<TeamCreateScene>, public IScene {
public:
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};
