#include "model/PlayerBase.h"

bool PlayerBase::isPitcher() const {
    if (!playerData) return false;
    switch (playerData->mainposition) {
    case PlayerPosition::P:
    case PlayerPosition::SP:
    case PlayerPosition::RP:
    case PlayerPosition::CP: return true;
    default: return false;
    }
}

void PlayerBase::SetIndex(int index) {
    if (isPitcher())
        pitcherIndex = index;
    else
        batterIndex = index;
}

void PlayerBase::SetPosition(int position) {
    if (isPitcher())
        pitcherPosition = position;
    else
        batterPosition = position;
}
