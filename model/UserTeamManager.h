#pragma once
// UserTeamManager: so far only the application data's calls.
#include "app/Singleton.h"

class UserTeamManager : public Singleton<UserTeamManager> {
    friend class Singleton<UserTeamManager>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    UserTeamManager() = default;
    bool initialized = false;
};
