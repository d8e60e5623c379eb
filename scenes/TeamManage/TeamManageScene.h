#pragma once
// TeamManageScene: the team management scene's object (least form: the receive dispatcher's scene
// type).
#include "app/IScene.h"
#include "common/ScreenCalls.h"
#include "engine/core/Object.h"

class TeamManageScene : public engine::Cloneable<TeamManageScene>, public IScene {
public:
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};
