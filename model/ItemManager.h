#pragma once
// ItemManager: so far only the application data's calls.
#include "app/Singleton.h"

class ItemManager : public Singleton<ItemManager> {
    friend class Singleton<ItemManager>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    ItemManager() = default;
    bool initialized = false;
};
