#pragma once
// Vark::Mechanism::DFieldFormationManager: the fielders' covering and backing-up behaviour per
// play event. This form keeps the event handled last, the base of the last runner event and who
// decides the formation of the play.
#include "mechanism/fielding/FIELD_FORMATION_EVENT.h"
#include "mechanism/running/MBaseType.h"

class FormationData;

namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;
class RunnerAI;

class DFieldFormationManager {
public:
    explicit DFieldFormationManager(DefenseManager* cm) : dManager(cm) {}

    void OnEvent(FIELD_FORMATION_EVENT ev) { CurEvent = ev; }
    // A one-fielder event.
    void OnEventPlayer(FIELD_FORMATION_EVENT ev, DPlayer* p, MBaseType Base, float startDelay);
    // Shifts planned times to a new clock origin.
    void ReCalcCurTime(float) {}
    // Plays the behaviours due on the play clock.
    void Update(float) {}
    void SetRunnerParameterBase(MBaseType base) { ParameterBase = base; }
    void SetFieldFormation_ByHost(bool flag) { Set_Behaviour_ByHost = flag; }
    void Reset(bool clearBaseOwner, bool clearReserve);
    // Places the fielders on the formation's spots facing home; the home-run formation moves
    // only the infield. A baseman holds his runner when the formation says so.
    void OnFormationShift(const FormationData* Data, bool bHomerunFormation, const RunnerAI* runner1B,
                          const RunnerAI* runner3B);

    DefenseManager* dManager = nullptr;
    MBaseType ParameterBase = MBaseType::None;
    FIELD_FORMATION_EVENT CurEvent = FIELD_FORMATION_EVENT::None;
    bool Set_Behaviour_ByHost = false;
    // The last one-fielder event and its fielder.
    FIELD_FORMATION_EVENT PlayerEvent = FIELD_FORMATION_EVENT::None;
    DPlayer* EventPlayer = nullptr;
    const FormationData* CurFormationShiftData = nullptr;
    bool Formation1BOnBase = false;
    bool Formation3BOnBase = false;
};

} // namespace Vark::Mechanism
