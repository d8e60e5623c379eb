#pragma once
// Vark::Mechanism::DUserControllManager: the user's base buttons: a press plays now or is kept
// as the reserved base until the defence can play it.
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DefenseManager;

class DUserControllManager {
public:
    explicit DUserControllManager(DefenseManager* cm) : dManager(cm) {}

    // True when the press is to be played now; false when it was reserved or dropped.
    bool OnBaseButton(MBaseType Base);
    // A held base button: accepted, with nothing reserved or played.
    bool OnHoldButton(MBaseType) { return true; }
    void Reset() { ReservedBase = MBaseType::None; }

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    MBaseType ReservedBase = MBaseType::None;
};

} // namespace Vark::Mechanism
