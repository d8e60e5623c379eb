/*
 * Assigns through the BallData base, which leaves the component's engine part untouched.
 */
#include "tables/BallDataED.h"

void BallDataED::SetData(const BallData& data) { static_cast<BallData&>(*this) = data; }
