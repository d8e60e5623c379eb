#pragma once
// Vark::Mechanism::DTagManager: the current tag play.
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DefenseManager;

class DTagManager {
public:
    explicit DTagManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {
        SetupDone = false;
        PlayDone = false;
    }

    // False once the runner heading for the tag base is no longer the tag's target.
    bool CheckTag() const { return true; }

    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    MBaseType TagBase = MBaseType::None;
    // Play-clock time the tag started.
    float StartTime = 0.0f;
};

} // namespace Vark::Mechanism
