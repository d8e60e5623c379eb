/*
 * Creates the sound root first and moves it afterwards, so it exists even when the wanted scene is
 * not loaded.
 */
#include "app/TSoundManager.h"

#include "app/AppScene.h"

engine::Ref<engine::Object> NewSoundManagerRoot() {
    engine::Ref<engine::Object> root = engine::Object::Create("Sound(s)");
    engine::Scene scene = engine::Scenes::GetSceneByName(engine::EnumName(AppScene::sceneType()));
    if (scene.IsLoaded()) engine::Scenes::MoveObjectToScene(root, scene);
    return root;
}
