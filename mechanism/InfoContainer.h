#pragma once
// Vark::Mechanism::InfoContainer: the shared play state of the running match, read by the match
// engine, the fielders and the runners.
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace Vark::Mechanism {

class InfoContainer {
public:
    void SetStrikeZoneCenter(engine::Vector3 center) { strikeZoneCenter = center; }
    engine::Vector3 StrikeZoneCenter() const { return strikeZoneCenter; }
    // x-min, y-min, width and height in the plate plane.
    void SetStrikeZoneSize(engine::Rect size) { strikeZoneSize = size; }
    engine::Rect StrikeZoneSize() const { return strikeZoneSize; }

private:
    engine::Vector3 strikeZoneCenter;
    engine::Rect strikeZoneSize;
};

} // namespace Vark::Mechanism
