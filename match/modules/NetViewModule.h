#pragma once
// Match::NetViewModule: the play module of a client that watches a network match (after a while
// without a touch, or while its side is played by the computer). It keeps the network play's
// reports and waits; as the main client it also plays the computer's pitches for both sides.
#include "match/modules/NetPlayModule.h"

namespace Match {

class NetViewModule : public NetPlayModule {
public:
    NetViewModule() = default;
    ~NetViewModule() override = default;

    bool Initialize(GameManager* gameManager) override;
    void Destroy() override {}
    PlayModuleType GetModuleType() override { return PlayModuleType::NetView; }

    void OnUpdatePitcherAdmission() override;
    void OnUpdateReady2Hit() override;
    void OnUpdateThrowEnd() override;
    void OnUpdateTurnEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnUpdateScore() override;
    void OnUpdateChangeInningEnd() override;
    void OnUpdateChangePlayer() override;
    void OnUpdatePause() override;

protected:
    bool UpdateWatchConversion() override;

private:
    bool isMainClient() const;
};

} // namespace Match
