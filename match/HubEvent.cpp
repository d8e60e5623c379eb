/*
 * Passes offence and defence events on to the hub's event manager. The manager is looked up on
 * each call, so one created or replaced later is picked up.
 */
#include "match/HubEvent.h"

#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"

namespace Match {

void HubEvent::Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE type, int param) {
    if (Vark::Mechanism::EventManager* events = Vark::Mechanism::Instance::EVENT_MANAGER.get())
        events->OnEvent_Offense(type, param);
}

void HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE type, int param) {
    if (Vark::Mechanism::EventManager* events = Vark::Mechanism::Instance::EVENT_MANAGER.get())
        events->OnEvent_Defense(type, param);
}

} // namespace Match
