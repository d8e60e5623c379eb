#pragma once
// What the match screens share: the running match's parts they read, the state request and the
// number and colour helpers of their texts and images.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "match/game/GameStateType.h"

#include <functional>
#include <string>

namespace Match {
class ChangeManager;
class GameInfo;
class GameManager;
class Team;
} // namespace Match

namespace Vark::Orv3::GamePlay::screens {

Match::GameManager* GameMgr();
Match::GameInfo* LiveInfo();
// The running match's substitution run; none before the match's acts exist.
Match::ChangeManager* ChangeMgr();
// Requests the state, not forced; nothing without a running match.
void Request(Match::GameStateType state);
// The states of a pitch from the comparison to the end of the fielding, the pitch's own end and a
// wild pitch left out: where the menu bar and the information bar show.
bool IsPitchState(Match::GameStateType state);
// The simulator flag; false without live state.
bool IsSimulating();
void SetSimulating(bool value);
// The user's team of the two sides (the away side when both or neither are marked).
Match::Team* UserTeam();

// The click of the button named so under the root (nothing without one).
void BindButton(const engine::Ref<engine::Object>& root, const std::string& name, std::function<void()> action);

// "N0": rounded to a whole number, thousands grouped with commas.
std::string GroupedNumber(double value);
// The interface colour of that id; false (and the colour unchanged) without its row.
bool ContentsColor(int id, engine::Color& color);

} // namespace Vark::Orv3::GamePlay::screens
