#include "gameplay/scene/GamePlayScene.h"

#include "app/GameGlobal.h"
#include "engine/core/Time.h"
#include "gameplay/GameLoadScene.h"
#include "match/game/Instance.h"

void GamePlayScene::FixedUpdate() { Match::Instance::FixedUpdate(); }

void GamePlayScene::Update() {
    float scale = engine::Time::TimeScale();
    if (scale > 0) GameGlobal::timeScale = scale;
    if (isLoadingStep) return;
    Match::Instance::Update();
}

void GamePlayScene::LateUpdate() { Match::Instance::LateUpdate(); }

void GamePlayScene::OnDestroy() {
    if (loadScene) loadScene->Break();
    Match::Instance::Destroy();
}
