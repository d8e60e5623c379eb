/*
 * Registers the scene with AppScene at start and turns a ratio into percent text: 0.25 passes 25
 * to the format.
 */
#include "app/LoadScene.h"

#include "app/AppScene.h"
#include "engine/core/Format.h"

void LoadScene::Start() { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }

void LoadScene::SetProgress(float ratio) {
    if (txtLoadingProgress) txtLoadingProgress->text = engine::Format("Loading {0}%...", ratio * 100.0f);
}
