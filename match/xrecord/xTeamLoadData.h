#pragma once
// Match::xTeamLoadData: one side of a new match as the match server describes it.
#include "match/xrecord/xPlayerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Match {

class xTeamLoadData {
public:
    // A signed-in account (a non-zero id) exists and its id is userID.
    bool IsUserTeam() const;
    std::string ToString() const { return {}; }

    int userID = 0;
    // A team group id; a team table id is accepted too.
    int teamGroupNo = 0;
    // Empty: the club's name.
    std::string teamName;
    int countryCode = 0;
    int profileID = 0;
    int teamUniformTID = 0;
    int awayUniformTID = 0;
    int homeUniformTID = 0;
    int starter = 0;
    int userStatus = 0;
    std::vector<xPlayerData> players;
    int rank = 0;
    int rankPoint = 0;
    uint8_t userTierGrade = 0;
    uint8_t userTierLv = 0;
};

} // namespace Match
