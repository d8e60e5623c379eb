#pragma once
// Vark::Mechanism::MPlaySetter: applies the plays received from the other client to the local
// defence.
#include "mechanism/EventDefenderRunToBase.h"
#include "mechanism/EventDefenderThrow.h"

namespace Vark::Mechanism {

class MPlaySetter {
public:
    MPlaySetter() = delete;

    static void OnDefenderRunToBase(const EventDefenderRunToBase& packet);
    static void OnDefenderThrow(const EventDefenderThrow& packet);
};

} // namespace Vark::Mechanism
