/*
 * Default bodies that let a derived mode override only what it needs.
 */
#include "match/loading/GameModeInfo.h"

namespace Match {

void GameModeInfo::Apply(std::span<const std::any>) {}

std::string GameModeInfo::GetValueString(bool) const { return {}; }

} // namespace Match
