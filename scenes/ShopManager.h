#pragma once
// ShopManager: the shop's goods lists by main category, as the application data calls them.
#include "common/Singleton.h"

class ShopManager : public Singleton<ShopManager> {
    friend class Singleton<ShopManager>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    ShopManager() = default;
    bool initialized = false;
};
