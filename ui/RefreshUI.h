#pragma once
// RefreshUI: the refresh bus that the application data calls.
#include "common/Singleton.h"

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
