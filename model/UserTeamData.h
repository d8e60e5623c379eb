#pragma once
// Another user's team and basic-mode standing as the profile screens receive them.
#include "model/Account.h"
#include "model/PlayerBaseList.h"

#include <cstdint>

namespace User {

class BasicModeData {
public:
    void SetBasicModeData(int ranking, int rankPoint, int winTotalCount);

    int ranking = 0;
    int rankPoint = 0;
    int winTotalCount = 0;
};

class UserTeamData {
public:
    void SetAccountData(const Account& accountData) { account = accountData; }
    void SetTeamGroupTID(uint8_t tid) { teamGroupTID = tid; }
    void SetBasicModeData(const BasicModeData& data) { modeInfo = data; }

    Account account;
    uint8_t teamGroupTID = 0;
    // One card per lineup entry of the answer.
    PlayerBaseList lstLineup{50};
    BasicModeData modeInfo;
};

} // namespace User
