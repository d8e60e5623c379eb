#pragma once
// RankingBattleScene: the ranking battle scene's object (least form: the scene type and the hooks
// its receive dispatcher calls, recorded).
#include "app/IScene.h"
#include "common/ScreenCalls.h"
#include "engine/core/Object.h"

class RankingBattleScene : public engine::Cloneable<RankingBattleScene>, public IScene {
public:
    // Builds the scene (least form: nothing).
    static void BuildScene() {}
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
    void InActive_WaitingUI() { ScreenCalls::Record("RankingBattleScene.InActive_WaitingUI"); }
    void OnLoadGamePlayScene() { ScreenCalls::Record("RankingBattleScene.OnLoadGamePlayScene"); }
    void OnResult() { ScreenCalls::Record("RankingBattleScene.OnResult"); }
};
