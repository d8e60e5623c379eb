#pragma once
// UserInfo: the signed-in user. So far only the application data's calls.
#include "app/Singleton.h"

class UserInfo : public Singleton<UserInfo> {
    friend class Singleton<UserInfo>;

public:
    static void Initialize() { Inst().initialized = true; }
    static void Destroy() { Inst().initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    UserInfo() = default;
    bool initialized = false;
};
