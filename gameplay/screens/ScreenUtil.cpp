/*
 * Gives the match screens null-tolerant access to the running match and a few text, colour and
 * button helpers. The accessors look the match up again on every call and hand out plain pointers
 * that the caller does not own, so a caller must check them for null.
 */
#include "gameplay/screens/ScreenUtil.h"

#include "app/SceneObjectUtil.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "tables/ContentsColorTBL.h"
#include "ui/UIUtil.h"

#include <cmath>

namespace Vark::Orv3::GamePlay::screens {

Match::GameManager* GameMgr() { return Match::Instance::gameMgr; }

Match::GameInfo* LiveInfo() { return Match::Instance::gameInfo(); }

Match::ChangeManager* ChangeMgr() {
    Match::GameManager* gm = GameMgr();
    // Each link of the chain is tested before the next is followed; the manager stays owned by the
    // change act.
    if (!gm || !gm->gameAct || !gm->gameAct->change) return nullptr;
    return gm->gameAct->change->manager.get();
}

void Request(Match::GameStateType state) {
    if (Match::GameManager* gm = GameMgr()) gm->SetGameState(state, false);
}

bool IsPitchState(Match::GameStateType state) {
    using Match::GameStateType;
    switch (state) {
    case GameStateType::PlayerCompare:
    case GameStateType::Ready2Hit:
    case GameStateType::ThrowRelease:
    case GameStateType::ThrowWait:
    case GameStateType::ThrowStart:
    case GameStateType::Throw:
    case GameStateType::Hit:
    case GameStateType::Hold:
    case GameStateType::Control:
    case GameStateType::ControlEnd: return true;
    default: return false;
    }
}

bool IsSimulating() {
    Match::GameInfo* info = LiveInfo();
    return info && info->isSimulator;
}

void SetSimulating(bool value) {
    if (Match::GameInfo* info = LiveInfo()) info->isSimulator = value;
}

// Home is returned only when it alone is marked. In every other case the away pointer is returned,
// which can be null.
Match::Team* UserTeam() {
    Match::Team* away = Match::Instance::awayTeam();
    Match::Team* home = Match::Instance::homeTeam();
    if (home && home->isMyTeam() && !(away && away->isMyTeam())) return home;
    return away;
}

void BindButton(const engine::Ref<engine::Object>& root, const std::string& name, std::function<void()> action) {
    // A null root gives an empty reference, so it ends like a name that is not found: nothing is
    // bound and the action is dropped.
    engine::Ref<engine::Object> found = root ? SceneObjectUtil::FindChildByName(root, name) : engine::Ref<engine::Object>();
    if (found) UIUtil::SetButtonAction(found->GetComponent<engine::Button>(), std::move(action));
}

// Halves round away from zero, and the sign is put back last so that it never counts as a digit:
// -1234.5 becomes 1235, then "1,235", then "-1,235".
std::string GroupedNumber(double value) {
    const long long whole = std::llround(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right, so an inserted comma does not shift the positions still to come:
    // 1234567 gets commas at 4 and then 1. Stopping at 0 keeps "123" free of a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

bool ContentsColor(int id, engine::Color& color) {
    const ContentsColorData* row = ContentsColorTBL::GetData(id);
    if (!row) return false;
    color = row->color;
    return true;
}

} // namespace Vark::Orv3::GamePlay::screens
