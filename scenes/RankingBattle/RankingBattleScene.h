#pragma once
// RankingBattleScene: the scene object of the ranking battle: the lobby of the event and the
// frame around each of its matches. The match scene loads beside it while the match-info page
// shows; the start unloads it, and the end of the match loads it again for the result, reward
// and record pages. While its timer watch is on (from the return to the lobby after a match
// until the next result) an expired matching, grace or event timer asks the server for the
// event information again, once per expiry.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class RankingBattleSceneUI;
class RankingBattleSceneProtocol;

class RankingBattleScene : public engine::Cloneable<RankingBattleScene>, public IScene {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override { Destroy(); }

    void Initialize();
    void Destroy();

    // With more than one scene on the registry's stack the application goes back (false); else
    // the main menu loads (true). The waiting page's back is its cancel.
    bool OnBack() override;
    bool OnMove(int subScene, int subTab) override;

    // The hooks of the receive dispatcher.
    void InActive_WaitingUI();
    void OnLoadGamePlayScene();
    void OnResult();

    void OnLoadComplete();
    void OnClick_GameStart();
    void OnReward();
    void OnRecord();
    void OnLobby();
    void OnClickCancel();
    void OnClickRefresh();
    void RefreshMainUI();
    // The expiries of the matching, grace and event timers, each once.
    void WatchTimers();

    // The cancel of the pairing request of the event's play type (none for another type).
    static void SendCancel();
    // The running ranking battle scene; none elsewhere.
    static engine::Ref<RankingBattleScene> Running();
    // The scene data: the scene object with its audio listener and its page container.
    static engine::Ref<RankingBattleScene> BuildScene();

    engine::Ref<RankingBattleSceneUI> sceneUI;
    std::shared_ptr<RankingBattleSceneProtocol> sceneProtocol;
    bool isEnable = false;

private:
    bool hasSceneUI = false;
};
