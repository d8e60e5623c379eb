#pragma once
// Vark::Mechanism::DTimeExpectManager: the defence's expected times at every base.
#include "mechanism/running/MBaseType.h"

#include <limits>

namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;

class DTimeExpectManager {
public:
    explicit DTimeExpectManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {}
    // Seconds from now until the defence can have the ball at the base; the largest float while
    // no plan reaches it.
    float GetExpectTimeFromNow(MBaseType, bool) const { return std::numeric_limits<float>::max(); }

    // The expected times recomputed for the fielder who will have the ball.
    void ExpectTime_Simple(DPlayer*) {}

    DefenseManager* dManager = nullptr;
};

} // namespace Vark::Mechanism
