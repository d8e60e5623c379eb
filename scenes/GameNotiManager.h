#pragma once
// GameNotiManager: notification icons and messages by notification type, as the application data calls them.
#include "common/Singleton.h"

class GameNotiManager : public Singleton<GameNotiManager> {
    friend class Singleton<GameNotiManager>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    GameNotiManager() = default;
    bool initialized = false;
};
