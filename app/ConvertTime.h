#pragma once
// Seconds since 1970 as a date, without time-zone conversion.
#include "engine/core/DateTime.h"

namespace Vark::Orv3::Time {

class ConvertTime {
public:
    static engine::DateTime Convert(int seconds) { return engine::DateTime::FromUnixSeconds(seconds); }
};

} // namespace Vark::Orv3::Time
