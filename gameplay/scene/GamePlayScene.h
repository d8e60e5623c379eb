#pragma once
// GamePlayScene: the root component of the match scene. It builds what the match needs when the
// scene starts, runs the load step, then drives the match every frame, after every frame and
// every physics step (each tick guarded: an exception goes to the crash report), mirrors the
// engine's time scale, and routes the match's end and exit to the next scene.
#include "app/IScene.h"
#include "engine/core/Object.h"
#include "match/game/GameInterface.h"

#include <memory>

class GameLoadScene;
class GamePlaySceneProtocol;
class GamePlaySceneUI;

namespace Match {
class DataManager;
class GameManager;
} // namespace Match

class GamePlayScene : public engine::Cloneable<GamePlayScene>, public IScene {
public:
    GamePlayScene();
    ~GamePlayScene() override;
    GamePlayScene(const GamePlayScene& other);

    // Registered as the current scene, the screen kept awake, then Initialize.
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override { Destroy(); }
    void OnApplicationPause(bool paused) override;

    // Builds what the match needs, in order; true.
    bool Initialize();
    // Tears the match down.
    void Destroy();

    bool OnBack() override;
    bool OnMove(int, int) override { return true; }
    // Ends the load step early.
    void OnLoadFinish();
    // The match's end, exit and player-change callbacks, registered once each.
    void ApplyContentsEvent();

    void OnGameEnd(const Match::GameInterface::Args& args);
    void OnGameExit(const Match::GameInterface::Args& args);
    void OnPlayerChange(const Match::GameInterface::Args& args);

    engine::Ref<GamePlaySceneUI> sceneUI() const { return mSceneUI; }
    GamePlaySceneProtocol* sceneProtocol() const { return mSceneProtocol.get(); }
    GameLoadScene* loadScene() const { return mLoadScene.get(); }
    static Match::DataManager* dataMgr();
    static Match::GameManager* gameMgr();

    // Builds the scene's objects: the ball, the scene root and the UI root it refers to.
    static void BuildScene();

    // Set by the scene's builder; may be none.
    engine::Ref<GamePlaySceneUI> mSceneUI;

private:
    void OnExitAnswer(bool ok);
    // No match could be built from the set-up: the load step dropped, the main menu loaded.
    void LeaveFailedLoad();

    std::unique_ptr<GamePlaySceneProtocol> mSceneProtocol;
    // From Initialize until loading has finished.
    std::unique_ptr<GameLoadScene> mLoadScene;
    // The three callbacks, kept so that a second registration replaces the first.
    Match::GameInterface::dgOnInterface onPlayerChange;
    Match::GameInterface::dgOnInterface onGameEnd;
    Match::GameInterface::dgOnInterface onGameExit;
};
