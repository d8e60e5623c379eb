#pragma once
// RefreshUI: the refresh bus. So far only the application data's calls.
#include "app/Singleton.h"

class RefreshUI : public Singleton<RefreshUI> {
    friend class Singleton<RefreshUI>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    RefreshUI() = default;
    bool initialized = false;
};
