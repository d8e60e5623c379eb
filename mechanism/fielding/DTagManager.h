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

    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    MBaseType TagBase = MBaseType::None;
};

} // namespace Vark::Mechanism
