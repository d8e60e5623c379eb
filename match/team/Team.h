#pragma once
// Match::Team: one side during a match: its players in a batting array of 15 slots, a pitching
// array of 11 slots and a map from field position to player, the current batting order, who
// controls the side and the pitch-location counts of its pitchers.
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "match/game/ControlType.h"
#include "match/game/FieldType.h"
#include "match/game/MatchPlayerStatus.h"
#include "match/team/Player.h"
#include "match/team/TeamInfo.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerPosition.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Match {

class GameManager;

class Team {
public:
    using PlayerArray = std::vector<std::shared_ptr<Player>>;

    explicit Team(GameManager* gameMgr);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // Builds the side from its set-up; false when a player cannot be placed.
    bool Initialize(std::shared_ptr<TeamInfo> info);
    bool Initialize_Tutorial(std::shared_ptr<TeamInfo> info);
    // Places one player by its card's slots into the arrays and the position map.
    bool LocatePosition(const std::shared_ptr<Player>& player);

    std::shared_ptr<Player> GetDefender(PlayerPosition position) const { return DefenderAt(position); }
    // The player at the position or batting slot, without a copy of his handle; an empty handle
    // when there is none.
    const std::shared_ptr<Player>& DefenderAt(PlayerPosition position) const;
    const std::shared_ptr<Player>& BatterAt(int slot) const;
    std::shared_ptr<Player> pitcher() const { return GetDefender(PlayerPosition::P); }
    std::shared_ptr<Player> catcher() const { return GetDefender(PlayerPosition::C); }
    std::shared_ptr<Player> curBatter() const;
    // None outside 0..14.
    std::shared_ptr<Player> FindBatterByIndex(int slot) const { return BatterAt(slot); }
    std::shared_ptr<Player> FindBatter(int cardTID) const { return FindPlayer(cardTID, batters); }
    std::shared_ptr<Player> FindPitcher(int cardTID) const { return FindPlayer(cardTID, pitchers); }
    // Batters first, then pitchers.
    std::shared_ptr<Player> FindPlayer(int cardTID) const;
    static std::shared_ptr<Player> FindPlayer(int cardTID, const PlayerArray& array);

    bool isMyTeam() const;
    bool isControl() const;
    bool isAI() const;
    bool catcherLead() const;
    bool autoDefThrow() const;
    bool autoBaseRun() const;
    FieldType fieldType() const;
    float Overall() const;

    // 0 for an index above 8.
    void SetBattingOrder(int index);
    void IncBattingOrder();
    void OnNextBatter();

    void RefreshPitchAnalysisZone();
    void IncPitchAnalysisData(engine::Vector3 ballPos, PitchType pitchType);

    void Update() {}
    void LateUpdate();
    void Destroy();

    // Applies one substitution; false when nothing changed.
    bool ChangePlayer(int inning, int outCardTID, int inCardTID);

    int32_t userCode = 0;
    // The match that owns the team.
    GameManager* gameMgr = nullptr;
    std::shared_ptr<TeamInfo> teamInfo;
    ControlType controlType = ControlType::Player;
    MatchPlayerStatus matchPlayerState = MatchPlayerStatus::Init;
    int32_t pauseCount = 0;
    bool isPitcherChange = false;
    std::map<PlayerPosition, std::shared_ptr<Player>> defender;
    PlayerArray batters;
    PlayerArray pitchers;
    int32_t curBattingOrder = 0;
    std::vector<engine::Rect> pitchAnalysisZone;
    std::array<int32_t, 25> pitchAnalysis{};
    std::array<int32_t, 5> pitchTypeAnalysis{};

private:
    void PlaceDefender(PlayerPosition position, const std::shared_ptr<Player>& player);
};

} // namespace Match
