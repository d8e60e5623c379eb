#pragma once
// TeamFactory: a match side (Match::TeamInfo) for a team id from a lineup list: name, club,
// uniforms, the starting pitcher and its used stamina, then fresh cards of the lineup's entries,
// pitchers first and batters after, each group in lineup order, at most 25.
//
//   auto side = TeamFactory::BuildTeam(202401, 0, lineup, 0, 0);
#include "match/team/TeamInfo.h"
#include "tables/PlayerPosition.h"

#include <memory>
#include <vector>

class PlayerBase;
class TeamGroupData;
class TeamListData;

class TeamFactory {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int kMaxPlayers = 25;
    static constexpr int kMaxStarter = 11;

    TeamFactory() = delete;

    // None without the team's row, its club's row or a lineup.
    static std::shared_ptr<Match::TeamInfo> BuildTeam(int teamTID, int starter, const PlayerList* lineup,
                                                      int uniformSetID, int pitchCount);
    // Name, ids, the starter clamped to 0..11, 25 empty card slots and the uniforms (the team's
    // own set for 0).
    static void SetTeamInfo(Match::TeamInfo& info, int teamTID, int starter, const TeamGroupData& group,
                            const TeamListData& team, int uniformSetID);
    // The card's used stamina: the pitch count times the pitching constant, truncated; the
    // constant for another position than its own when it pitches out of it.
    static void CalcStamina(const std::shared_ptr<PlayerBase>& card, int pitchCount);
    // Indices 0 to 4 (and negative ones) start, 5 to 9 relieve, 10 and above close.
    static PlayerPosition GetPitcherPositionByLineup(int index);

private:
    static void PlacePitchers(Match::TeamInfo& info, const PlayerList& lineup, int starter, int pitchCount);
    static void PlaceBatters(Match::TeamInfo& info, const PlayerList& lineup);
    // The entry's card, new, or none when the entry names no card the player table has.
    static std::shared_ptr<PlayerBase> NewCard(const std::shared_ptr<PlayerBase>& entry);
    // The next empty slot; false when all are taken.
    static bool Place(Match::TeamInfo& info, const std::shared_ptr<PlayerBase>& card);
};
