#pragma once
// Vark::Mechanism::EventFormationBehav: a formation behaviour decided by the other client, as
// received.
#include <cstdint>

namespace Vark::Mechanism {

class EventFormationBehav {
public:
    uint8_t defenseRole = 0;
    uint8_t actionType = 0;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float posX = 0.0f;
    float posZ = 0.0f;
};

} // namespace Vark::Mechanism
