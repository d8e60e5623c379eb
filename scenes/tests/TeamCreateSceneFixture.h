#pragma once
// The team creation scene as the application loads it: the game's start-up registration, every
// other scene a plain scene that registers with the scene registry, team creation by its own
// builder. Open() loads it through the registry and runs frames until it has started.
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "app/SceneType.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamCreateTeamSelectUI.h"

#include <string>

namespace team_create_test {

// A scene's object that registers with the scene registry when it starts.
class StandInScene : public engine::Cloneable<StandInScene>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

inline void RegisterScenes() {
    for (SceneType type : engine::EnumValues<SceneType>()) {
        if (type == SceneType::None) continue;
        const std::string name = engine::EnumName(type);
        if (type == SceneType::TeamCreateScene)
            engine::Scenes::Register(name, [] { TeamCreateScene::BuildScene(); });
        else
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<StandInScene>(); });
    }
}

inline std::string ActiveSceneName() { return engine::Scenes::ActiveScene().Name(); }

// Team creation loaded through the registry and started; none when it did not start.
inline engine::Ref<TeamCreateScene> OpenTeamCreation() {
    AppScene::Instance()->Load(SceneType::TeamCreateScene, true);
    engine::Engine::RunUntil([] { return static_cast<bool>(engine::Ref<TeamCreateScene>::Cast(AppScene::scene())); },
                             60);
    engine::Engine::RunFrames(2);
    return engine::Ref<TeamCreateScene>::Cast(AppScene::scene());
}

} // namespace team_create_test
