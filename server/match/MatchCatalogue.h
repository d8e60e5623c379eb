#pragma once
// Server::MatchCatalogue: the rows the matches need, read once at start from TBL/: the computer
// teams and the matching table, the play-setting rows and which mode uses which, the clubs'
// teams and leagues, the tiers, the buffs the modes offer, and the first weather and time rows.
#include "server/MatchRelay.h"
#include "server/match/ComputerMatch.h"
#include "server/match/Matchmaker.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Server {

class MatchCatalogue {
public:
    // One player of a computer team.
    class ComputerPlayer {
    public:
        int teamTID = 0;
        int playerTID = 0;
        int orderWithDH = 0;  // 1-9, 0 none
        int positionWithDH = 0;
        int orderWithoutDH = 0;
        int positionWithoutDH = 0;
        int grade = 1;
    };
    class Team {
    public:
        int club = 0;
        int uniform = 0;
        int stadium = 0;
    };
    class Tier {
    public:
        int grade = 0;
        int level = 0;
        int64_t from = 0;  // experience at which it begins
    };

    // False (logged) when a table cannot be read.
    bool Load();

    std::vector<Matchmaker::Tier> matching;
    // By the tier (grade, level) the computer plays at, its teams' players in file order.
    std::map<std::pair<int, int>, std::vector<ComputerPlayer>> computerTeams;
    std::map<int, Team> teams;       // by team id
    std::map<int, int> clubLeague;   // by club id
    std::map<int, int> clubTeam;     // by club id: its first team in the team list
    std::vector<Tier> tiers;         // in file order
    std::map<int, MatchRelay::Rules> playSettings;  // by id
    std::map<int, int> modeSetting;  // by game mode (0 basic, 1 ranking against the computer, 2 against users)
    std::vector<ComputerMatch::Buff> buffs;  // GameModeBuffTBL in file order
    int weather = 0;
    int time = 0;

    // The rules of a game mode's play-setting row; the relay's defaults without one.
    MatchRelay::Rules RulesOf(int mode) const;
    // The tier of the experience: the last row begun; (0, 0) without rows.
    Tier TierOf(int64_t exp) const;
    // With a designated hitter when the club plays in league 1 (and when the club is unknown).
    bool WithDH(int club) const;
};

} // namespace Server
