#pragma once
// Match::GameModeInfo: the base of a mode described by two side values and its texts. The base
// applies nothing, names the editor mode and has empty texts; the read-only texts go through the
// virtual operations, so a derived mode's texts follow its own.
#include "app/GameMode.h"

#include <any>
#include <span>
#include <string>

namespace Match {

class GameModeInfo {
public:
    virtual ~GameModeInfo() = default;

    virtual void Apply(std::span<const std::any> parameters);
    virtual GameMode GetGameMode() const { return GameMode::Editor; }
    virtual std::string GetModeString() const { return {}; }
    virtual std::string GetValueString(bool isAway) const;

    std::string modeString() const { return GetModeString(); }
    std::string awayString() const { return GetValueString(true); }
    std::string homeString() const { return GetValueString(false); }

    int awayValue = 0;
    int homeValue = 0;
};

} // namespace Match
