#include "presentation/Judge.h"

namespace Match {

void Judge::SetTurnResult(TurnResult result, bool) { lastCall = result; }

void Judge::Reset() {
    lastCall = TurnResult::Max;
    hasSignal = false;
    outSignal = false;
}

} // namespace Match
