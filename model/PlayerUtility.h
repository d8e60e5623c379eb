#pragma once
// Manage::Player::Utility: the card tests that the roster's queries take as their selector.
#include "model/PlayerBase.h"

#include <memory>

namespace Manage::Player {

class Utility {
public:
    Utility() = delete;

    static bool IsPlayer(const std::shared_ptr<PlayerBase>& pb);
    // Not a pitcher card.
    static bool IsBatter(const std::shared_ptr<PlayerBase>& pb);
    // Main position P, SP, RP or CP.
    static bool IsPitcher(const std::shared_ptr<PlayerBase>& pb);
    // In no roster list.
    static bool IsNonRostetPlayer(const std::shared_ptr<PlayerBase>& pb);
    static bool IsNonRostetBatter(const std::shared_ptr<PlayerBase>& pb);
    static bool IsNonRostetPitcher(const std::shared_ptr<PlayerBase>& pb);
};

} // namespace Manage::Player
