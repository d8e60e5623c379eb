#pragma once
// Match::ChangeInfo: one applied change, queued on the change act's per-side lists for the UI
// and the directions.
#include "engine/core/Enum.h"

#include <memory>

namespace Match {

class Player;

class ChangeInfo {
public:
    ENGINE_ENUM_IN_CLASS(ChangeType, int, (None, 0), (PlayerChange, 1), (PositionChange, 2))

    ChangeInfo(std::shared_ptr<Player> in, std::shared_ptr<Player> out, ChangeType type)
        : inPlayer(std::move(in)), outPlayer(std::move(out)), changeType(type) {}

    // -1 when the left change brings in the batter.
    static int SortOffense(const ChangeInfo& left, const ChangeInfo& right);
    // -1 when the left change brings in the pitcher or is a player change.
    static int SortDefense(const ChangeInfo& left, const ChangeInfo& right);

    std::shared_ptr<Player> inPlayer;
    std::shared_ptr<Player> outPlayer;
    ChangeType changeType = ChangeType::None;
};

} // namespace Match
