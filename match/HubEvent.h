#pragma once
// The match's one way to raise the mechanics hub's events toward fielding and base running;
// while the hub has no event manager nothing is raised.
#include "mechanism/types/DEFENSE_EVENT_TYPE.h"
#include "mechanism/types/OFFENSE_EVENT_TYPE.h"

namespace Match {

struct HubEvent {
    static void Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE type, int param = -1);
    static void Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE type, int param = -1);
};

} // namespace Match
