#include "match/xrecord/xTeamLoadData.h"

#include "model/UserInfo.h"

namespace Match {

bool xTeamLoadData::IsUserTeam() const {
    const UserInfo& user = UserInfo::Inst();
    return user.account != nullptr && user.accountID() == userID;
}

} // namespace Match
