#pragma once
// Match::SingleViewModule: a match watched on this device: both sides computer-controlled, the
// watching cameras, and every pitch starting by itself.
#include "match/modules/SinglePlayModule.h"

namespace Match {

class SingleViewModule : public SinglePlayModule {
public:
    bool Initialize(GameManager* gameManager) override;
    PlayModuleType GetModuleType() override { return PlayModuleType::SingleView; }
    float CalcTimeScale(GameStateType state) override;

    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
};

} // namespace Match
