/*
 * Builds one side of a match from its set-up, keeps its players findable by batting slot, pitching
 * slot and field position, and applies substitutions. Initialize makes a player from each card and
 * hands it to LocatePosition, which files the same handle in the arrays and the position map, so
 * one player can stand in several of them. The lookups read those containers, and the current
 * pitcher comes from the map alone. ChangePlayer therefore moves containers, lineup data and actor
 * roles together. Pitches are counted only once RefreshPitchAnalysisZone has laid out the cells.
 */
#include "match/team/Team.h"

#include "app/Log.h"
#include "match/acts/GameAct.h"
#include "match/changes/ChangeInfo.h"
#include "match/game/GameManager.h"
#include "match/game/MatchUtility.h"
#include "match/records/GameRecorder.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Match {

namespace {

constexpr const char* kTag = "[Team]";

// A DH bats without fielding and Max means no position, so neither may gain a map entry through
// this check; P passes.
bool IsOnField(PlayerPosition position) {
    return position != PlayerPosition::DH && position != PlayerPosition::Max;
}

// Each actor takes the other's field role; a missing actor counts as role 0 and stays as it is.
void SwapActorRoles(Player& a, Player& b) {
    // Both roles are read before either is written; otherwise b would read back the role just
    // given to a, which is his own.
    E_PLAYER_POSITION roleA = a.actorPosition();
    E_PLAYER_POSITION roleB = b.actorPosition();
    a.SetActorPosition(roleB);
    b.SetActorPosition(roleA);
}

} // namespace

Team::Team(GameManager* manager) : gameMgr(manager) {}

Team::~Team() = default;

bool Team::Initialize(std::shared_ptr<TeamInfo> info) {
    teamInfo = std::move(info);
    userCode = teamInfo ? teamInfo->userCode : 0;
    controlType = ControlType::Player;
    matchPlayerState = MatchPlayerStatus::Init;
    defender.clear();
    batters.assign(TeamInfo::batterCount, nullptr);
    pitchers.assign(TeamInfo::pitcherCount, nullptr);
    // Without a set-up the arrays keep their 15 and 11 empty slots and the call still succeeds.
    if (teamInfo) {
        // A match's cards are rarely in cache: asked for over the side first, their misses overlap.
        PlayerBase::PrefetchForMatch(teamInfo->players);
        // The side's players in one block, each made in place: every player's handle shares the
        // block, so a player lives while any of the side's is held.
        auto block = std::make_shared<std::vector<std::optional<Player>>>(teamInfo->players.size());
        // Advances for real cards only, so null cards leave unused places at the block's end. The
        // block has its full size from the start and never grows, which keeps the player addresses
        // handed out below valid.
        size_t next = 0;
        for (const auto& card : teamInfo->players) {
            if (!card) continue;
            Player& player = (*block)[next++].emplace(card, false);
            if (!LocatePosition(std::shared_ptr<Player>(block, &player))) return false;
        }
    }
    curBattingOrder = 0;
    pitchAnalysis.fill(0);
    pitchTypeAnalysis.fill(0);
    return true;
}

// Takes over the set-up, the user and who controls the side, but makes and places no player: the
// arrays, the map and the counts keep what they held.
bool Team::Initialize_Tutorial(std::shared_ptr<TeamInfo> info) {
    teamInfo = std::move(info);
    userCode = teamInfo ? teamInfo->userCode : 0;
    controlType = teamInfo && teamInfo->myTeam ? ControlType::Player : ControlType::AI;
    matchPlayerState = MatchPlayerStatus::Init;
    return true;
}

void Team::PlaceDefender(PlayerPosition position, const std::shared_ptr<Player>& player) {
    if (defender.contains(position)) {
        if (position == PlayerPosition::P) Vark::Log::Error(kTag, "Exist Position : PlayerPosition.P");
        else Vark::Log::Error(kTag, "Exist Position : {0}", position);
    }
    // The newcomer takes the position even if it was held; the error line reports the clash but
    // does not stop it.
    defender[position] = player;
}

bool Team::LocatePosition(const std::shared_ptr<Player>& player) {
    if (!player) return false;
    const bool home = teamInfo && teamInfo->fieldType == FieldType::Home;
    player->isHomeTeam = home;
    player->uniformTID = teamInfo ? (home ? teamInfo->homeUniformTID : teamInfo->awayUniformTID) : 0;
    // A player without a card counts as placed, though he enters no array and gets only the home
    // flag and uniform.
    if (!player->playerBase) return true;

    const PlayerBase& card = *player->playerBase;
    // An index outside the slots means the card has no batting place. This test and the pitching
    // one below are independent, so a card with both indices is filed in both arrays.
    if (card.batterIndex >= 0 && card.batterIndex < TeamInfo::batterCount) {
        if (batters.size() < TeamInfo::batterCount) batters.resize(TeamInfo::batterCount);
        batters[static_cast<size_t>(card.batterIndex)] = player;
        const int position = static_cast<int>(card.batterPosition);
        // A batter whose position lies outside this range still keeps his batting slot but gets no
        // map entry.
        if (position >= 0 && position <= static_cast<int>(PlayerPosition::CP)) PlaceDefender(card.batterPosition, player);
    }
    if (card.pitcherIndex >= 0 && card.pitcherIndex < TeamInfo::pitcherCount) {
        if (pitchers.size() < TeamInfo::pitcherCount) pitchers.resize(TeamInfo::pitcherCount);
        pitchers[static_cast<size_t>(card.pitcherIndex)] = player;
        // Of the pitchers only the starter takes the mound here; the others wait in their array
        // until a change.
        if (teamInfo && card.pitcherIndex == teamInfo->starter) PlaceDefender(PlayerPosition::P, player);
    }
    return true;
}

// ---- queries ----

namespace {
const std::shared_ptr<Player> kNobody;
}

// The handle is returned by reference into the map, or to the shared empty one, so a caller that
// keeps it across a substitution sees the new player and must copy it to hold the old one.
const std::shared_ptr<Player>& Team::DefenderAt(PlayerPosition position) const {
    auto it = defender.find(position);
    return it == defender.end() ? kNobody : it->second;
}

std::shared_ptr<Player> Team::curBatter() const { return FindBatterByIndex(curBattingOrder); }

const std::shared_ptr<Player>& Team::BatterAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(batters.size())) return kNobody;
    return batters[static_cast<size_t>(slot)];
}

std::shared_ptr<Player> Team::FindPlayer(int cardTID) const {
    if (std::shared_ptr<Player> batter = FindBatter(cardTID)) return batter;
    return FindPitcher(cardTID);
}

// Empty slots are skipped and the first card that matches wins.
std::shared_ptr<Player> Team::FindPlayer(int cardTID, const PlayerArray& array) {
    for (const auto& player : array)
        if (player && player->cardTID() == cardTID) return player;
    return nullptr;
}

// ---- control ----

bool Team::isMyTeam() const { return teamInfo && teamInfo->myTeam; }
// Needs both the control type and the user's own side: Initialize gives either side the type
// Player, so the type alone does not tell them apart.
bool Team::isControl() const { return controlType == ControlType::Player && isMyTeam(); }
// True on the main client only, so on another client an AI side answers false here and to
// isControl as well.
bool Team::isAI() const {
    return controlType == ControlType::AI && gameMgr && gameMgr->gameInfo && gameMgr->gameInfo->mainClient;
}
bool Team::catcherLead() const { return isControl() && gameMgr && gameMgr->isCatcherLead(); }
bool Team::autoDefThrow() const { return isControl() && gameMgr && gameMgr->isAutoDefense(); }
bool Team::autoBaseRun() const { return isControl() && gameMgr && gameMgr->isAutoRunning(); }
FieldType Team::fieldType() const { return teamInfo ? teamInfo->fieldType : FieldType::Max; }
float Team::Overall() const { return teamInfo ? static_cast<float>(teamInfo->GetLineupTotalOverall()) : 0.0f; }

// ---- batting order ----

void Team::SetBattingOrder(int index) { curBattingOrder = index > 8 ? 0 : index; }

// The order runs over slots 0 to 8 and wraps: after 8 comes 0. The batting slots from 9 up are
// never reached this way.
void Team::IncBattingOrder() { curBattingOrder = curBattingOrder >= 8 ? 0 : curBattingOrder + 1; }

void Team::OnNextBatter() {
    std::shared_ptr<Player> batter = curBatter();
    if (batter && batter->isBatter()) Vark::Mechanism::Instance::SetActorActive(E_PLAYER_POSITION::ePP_BATTER, false);
}

// ---- pitch analysis ----

void Team::RefreshPitchAnalysisZone() {
    // Lays a 5 by 5 grid over the strike zone: the inner 3 by 3 cells are its ninths and the outer
    // ring catches balls outside it. Cells run row by row from the top left, so index 12 is the
    // middle. Across, the grid is centred on 0; its height comes from the zone's y.
    engine::Rect zone = MatchUtility::strikeZoneSize();
    const float w = zone.width;
    const float h = zone.height;
    const float cw = w / 3.0f;
    const float ch = h / 3.0f;
    const float y1 = zone.y + h;
    pitchAnalysisZone.resize(25);
    for (int i = 0; i < 25; ++i) {
        const int column = i % 5;
        const int row = i / 5;
        // With a zone 0.6 wide a cell is 0.2: column 0 spans -0.5 to -0.3 and column 1 starts at
        // -0.3, the zone's left edge. Both edges are worked out before the ring is widened, so
        // widening moves the outward edge only.
        float xMin = -w / 2.0f - cw + static_cast<float>(column) * cw;
        float xMax = xMin + cw;
        float yMax = y1 + ch - static_cast<float>(row) * ch;
        float yMin = yMax - ch;
        // The outer ring reaches 10 m outward.
        if (column == 0) xMin -= 10.0f;
        if (column == 4) xMax += 10.0f;
        if (row == 0) yMax += 10.0f;
        if (row == 4) yMin -= 10.0f;
        pitchAnalysisZone[static_cast<size_t>(i)] = engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }
}

void Team::IncPitchAnalysisData(engine::Vector3 ballPos, PitchType pitchType) {
    const int slot = static_cast<int>(pitchType);
    // A pitch type outside the five has no counter, and without cells there is nothing to match,
    // so such a pitch is left out of both tallies.
    if (slot < 0 || slot >= 5 || pitchAnalysisZone.empty()) return;
    for (size_t i = 0; i < pitchAnalysisZone.size(); ++i) {
        if (!pitchAnalysisZone[i].Contains(ballPos)) continue;
        // The first cell that contains the ball takes the count and the search ends, so a ball on
        // a shared edge counts once. Both tallies rise together; a ball beyond the ring changes
        // neither.
        ++pitchAnalysis[i];
        ++pitchTypeAnalysis[static_cast<size_t>(slot)];
        return;
    }
}

// ---- lifecycle ----

void Team::LateUpdate() {
    for (const auto& player : batters)
        if (player) player->LateUpdate();
    for (const auto& player : pitchers)
        if (player) player->LateUpdate();
}

void Team::Destroy() {
    // Players are torn down while the arrays still hold them; the handles are dropped further
    // down.
    for (const auto& player : pitchers)
        if (player) player->Destroy();
    for (const auto& player : batters)
        if (player) player->Destroy();
    userCode = 0;
    teamInfo.reset();
    controlType = ControlType::Player;
    matchPlayerState = MatchPlayerStatus::Init;
    pauseCount = 0;
    isPitcherChange = false;
    defender.clear();
    batters.clear();
    pitchers.clear();
    curBattingOrder = 0;
    pitchAnalysisZone.clear();
    pitchAnalysis.fill(0);
    pitchTypeAnalysis.fill(0);
}

// ---- substitutions ----

bool Team::ChangePlayer(int inning, int outCardTID, int inCardTID) {
    // Both cards must belong to this side and carry lineup data. The checks up to the branch
    // change nothing, so a refused substitution leaves the side as it was.
    std::shared_ptr<Player> out = FindPlayer(outCardTID);
    std::shared_ptr<Player> in = FindPlayer(inCardTID);
    if (!out || !in || !out->lineupData || !in->lineupData) return false;
    if (out->isLineupSubPlayer()) {
        Vark::Log::Error(kTag, "out는 후보여서는 안됨!! in이 후보여야함!!");
        return false;
    }
    if (out->lineupData->Equals(*in->lineupData)) return false;

    const bool allStar = gameMgr && gameMgr->isAllStar();
    ChangeInfo::ChangeType type;
    // A player from the bench, or a lineup pitcher in an all-star match, takes over the other's
    // place. Otherwise both are already playing and merely trade positions.
    if (in->isLineupSubPlayer() || (allStar && in->isLineupPitcher())) {
        const int outBatter = out->batterIdx();
        const int inBatter = in->batterIdx();
        if (outBatter >= 0 && outBatter < static_cast<int>(batters.size())) batters[static_cast<size_t>(outBatter)] = in;
        if (inBatter >= 0 && inBatter < static_cast<int>(batters.size())) batters[static_cast<size_t>(inBatter)] = out;
        // A lineup pitcher leaves P whatever his batting position says. The pitching array is not
        // touched: the map entry for P decides who pitches.
        const PlayerPosition outPosition = out->isLineupPitcher() ? PlayerPosition::P : out->batterPos();
        if (outPosition != PlayerPosition::Max) defender[outPosition] = in;
        if (IsOnField(in->batterPos())) defender[in->batterPos()] = out;

        if (out->isLineupPitcher() && in->isLineupPitcher()) {
            LineupData::SwapPitcher(in->lineupData.get(), out->lineupData.get());
            isPitcherChange = true;
        } else {
            LineupData::SwapPlayer(in->lineupData.get(), out->lineupData.get());
        }
        SwapActorRoles(*in, *out);

        const uint8_t enterInning = static_cast<uint8_t>(inning);
        // With a DH one change is recorded. Without one the pitcher bats too, so a change that
        // involves him is recorded a second time with the flag false. The test reads the map and
        // actor roles, so it must follow their update.
        if (gameMgr && gameMgr->isWithDH()) {
            GameRecorder::OnChangePlayer(in, out, !in->isLineupPitcher(), enterInning);
        } else {
            GameRecorder::OnChangePlayer(in, out, true, enterInning);
            const bool pitcherToo = in->actorPosition() == E_PLAYER_POSITION::ePP_P || out->isLineupPitcher() ||
                                    GetDefender(PlayerPosition::P) == in || GetDefender(PlayerPosition::P) == out;
            if (pitcherToo) GameRecorder::OnChangePlayer(in, out, false, enterInning);
        }
        type = ChangeInfo::ChangeType::PlayerChange;
    } else {
        // Only the map and the positions change hands; the batting array stays, so both keep their
        // turn at bat.
        if (out->batterPos() != PlayerPosition::Max) defender[out->batterPos()] = in;
        if (in->batterPos() != PlayerPosition::Max) defender[in->batterPos()] = out;
        SwapActorRoles(*in, *out);
        LineupData::SwapDefensePosition(in->lineupData.get(), out->lineupData.get());
        type = ChangeInfo::ChangeType::PositionChange;
    }

    if (gameMgr && gameMgr->gameAct && gameMgr->gameAct->change)
        gameMgr->gameAct->change->AddData(this, std::make_shared<ChangeInfo>(in, out, type));
    // Runs last because the values depend on the position played, which the swaps above have just
    // changed.
    if (in->playerAttribute) in->playerAttribute->RefreshAttributes();
    return true;
}

} // namespace Match
