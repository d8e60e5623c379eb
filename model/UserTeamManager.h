#pragma once
// UserTeamManager: the user's club (team group and that club's team) and the roster of cards.
#include "common/Singleton.h"
#include "model/Roster.h"
#include "model/UserInfo.h"

#include <memory>

class UserTeamManager : public Singleton<UserTeamManager> {
    friend class Singleton<UserTeamManager>;

public:
    // No club and a new empty roster.
    void Initialize();
    void Destroy() {}
    void CleanUp() {}

    // Stores the club and its team from the team list.
    void SetTeamGroupTID(int teamGroupTID);
    // Stores the club and team of the team-list row; nothing when there is no row.
    void SetTeamListTID(int teamListTID);

    // The user has not chosen a club yet.
    bool isTeamCreateState() const { return teamGroupTID == 0 && teamTID == 0; }
    UserInfo& userInfo() const { return UserInfo::Inst(); }

    int teamGroupTID = 0;
    int teamTID = 0;
    std::unique_ptr<Roster> roster;

private:
    UserTeamManager() = default;
};
