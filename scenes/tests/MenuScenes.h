#pragma once
// The scenes the menu tests load: the main menu and the scenes a test names by their own
// builders, every other scene a stub that only registers with the scene registry.
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "scenes/MainMenuScene.h"

#include <functional>
#include <map>
#include <string>

namespace menu_test {

class SceneStub : public engine::Cloneable<SceneStub>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

inline void RegisterMenuScenes(const std::map<SceneType, std::function<void()>>& builders) {
    for (SceneType type : engine::EnumValues<SceneType>()) {
        if (type == SceneType::None) continue;
        const std::string name = engine::EnumName(type);
        if (type == SceneType::MainMenuScene)
            engine::Scenes::Register(name, [] { MainMenuScene::BuildScene(); });
        else if (auto found = builders.find(type); found != builders.end())
            engine::Scenes::Register(name, found->second);
        else
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<SceneStub>(); });
    }
}

} // namespace menu_test
