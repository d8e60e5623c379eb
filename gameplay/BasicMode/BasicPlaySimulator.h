#pragma once
// Vark::Orv3::GamePlay::BasicMode::BasicPlaySimulator: the simulator of the basic mode. The play
// module runs the inning changes and the game end through the match's states, and only the
// computer's side is substituted.
#include "match/simulator/Simulator.h"

namespace Vark::Orv3::GamePlay::BasicMode {

class BasicPlaySimulator : public Vark::Orv3::Simulator {
public:
    explicit BasicPlaySimulator(Match::GameManager* gameManager) : Simulator(gameManager) {}

    void GameStart() override {}
    void GameUpdate(SimulationTurnResult& result) override;
    void GameFinish() override;
    bool CalcPlayerChange() override;

    bool IsChangePitcher() const { return false; }
};

} // namespace Vark::Orv3::GamePlay::BasicMode
