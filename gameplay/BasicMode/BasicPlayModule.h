#pragma once
// Vark::Orv3::GamePlay::BasicMode::BasicPlayModule: the play module of the basic mode and of the
// simulated ranking battle. The user plays only the batting halves he bats manually; every other
// plate appearance is resolved at once by the basic-mode simulator and shown with the auto-play
// camera.
#include "gameplay/BasicMode/BasicPlaySimulator.h"
#include "match/modules/SinglePlayModule.h"
#include "tables/CameraType.h"

#include <memory>
#include <string_view>

namespace Match {
class MatchProtocol;
}

namespace Vark::Orv3::GamePlay::BasicMode {

class BasicPlayModule : public Match::SinglePlayModule {
public:
    bool Initialize(Match::GameManager* gameManager) override;
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::Basic_AI; }

    // "stadium_" and a club code give that stadium's display camera; any other name gives Max.
    static CameraType GetAutoPlayCameraType(std::string_view stadiumResource);

    Match::MatchProtocol* matchProtocol() const;

    void OnEnterBatterAdmission() override;
    void OnEnterReady2Hit() override;
    void OnEnterTurnEnd() override;
    void OnUpdateTurnEnd() override;
    void OnUpdateChangeInning() override;
    void OnUpdateChangeInningEnd() override;
    void OnEnterScore() override;
    void OnEnterChangePlayer() override;

    std::unique_ptr<BasicPlaySimulator> simulator;

private:
    // The batting side is the user's and automatic play is off.
    bool IsManualBatting() const;
    void ActiveAutoPlayCamera();
};

} // namespace Vark::Orv3::GamePlay::BasicMode
