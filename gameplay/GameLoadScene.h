#pragma once
// GameLoadScene: the loading state of the match scene. It sets the shader detail for the quality,
// builds the match from the handed-over set-up, registers the steps that load the stadium scene,
// the player resources and the match's looks, reports the progress every frame and signals the
// end of loading.
#include "common/StateManager.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace Match {
class DataManager;
class RescLoader;
class TeamInfo;
} // namespace Match

class GameLoadScene : public IState {
public:
    // The match scene's component the stepped load runs on.
    explicit GameLoadScene(engine::Ref<engine::Component> scene) : scene(scene) {}

    void Enter() override;
    void Execute() override;
    void Exit() override;
    // Stops the resource loader when there is one, then exits.
    void Break();

    // Load steps.
    bool LoadStadium();
    bool LoadMatch01();
    bool LoadMatch02();
    void SetTeamNameTexture(const Match::TeamInfo& team);
    void SetTeamNumTexture(const Match::TeamInfo& team);
    void SetPostProcessing();
    void SetModelLooks();

    // The scene is in the engine's build list.
    static bool IsBuiltScene(const std::string& name);
    // 100, 200, 250 for the quality settings low, medium, high.
    static int ShaderQualityOf(int quality);
    // 2, 1, 0 for the quality settings low, medium, high.
    static int LightQualityOf(int quality);

    Match::DataManager* dataMgr() const;
    Match::RescLoader* loader() const;

    static inline std::function<void(float)> updateProgress;
    static inline std::function<void()> onLoadComplete;

    engine::Ref<engine::Component> scene;
    std::shared_ptr<engine::SceneLoadOp> ao;
    // Loading ended (Exit ran).
    bool isDone = false;
    // No match set-up, a refused set-up or a failed load step (the stadium, the figures): the
    // match does not start.
    bool isFailed = false;

private:
    bool ApplyMatch();
};
