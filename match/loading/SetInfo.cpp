/*
 * Puts every match setting back to its initializer in the header.
 */
#include "match/loading/SetInfo.h"

namespace Match {

void SetInfo::Reset() { *this = SetInfo(); }

} // namespace Match
