#include "match/xrecord/xTeamLoadData.h"

#include "model/UserInfo.h"

namespace Match {

bool xTeamLoadData::IsUserTeam() const {
    const UserInfo& user = UserInfo::Inst();
    // The empty account of a user not signed in has id 0.
    return user.account != nullptr && user.accountID() != 0 && user.accountID() == userID;
}

} // namespace Match
