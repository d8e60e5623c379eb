#pragma once
// RecordManager: so far only the application data's calls.
#include "app/Singleton.h"

class RecordManager : public Singleton<RecordManager> {
    friend class Singleton<RecordManager>;

public:
    void Initialize() { initialized = true; }
    void Destroy() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    RecordManager() = default;
    bool initialized = false;
};
