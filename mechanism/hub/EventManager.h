#pragma once
// Vark::Mechanism::EventManager: the one entry through which the match tells the play mechanics
// what happens: offence and defence events with one integer parameter (-1 when unused), decoded
// into calls on base running, the defence manager, the formation manager and the actors.
#include "engine/core/Vector3.h"
#include "mechanism/types/DEFENSE_EVENT_TYPE.h"
#include "mechanism/types/OFFENSE_EVENT_TYPE.h"

namespace Vark::Mechanism {

class EventManager {
public:
    // Types outside 1 to 31 do nothing.
    void OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param);
    // Types outside 1 to 27 do nothing.
    void OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param);
    // The point the next PitcherThrowMotionStart defence event passes on.
    void SetEventParamterVector(engine::Vector3 param) { parameterVector = param; }
    void SetEventParamterVector(float x, float y, float z) { parameterVector = engine::Vector3(x, y, z); }
    engine::Vector3 GetEventParamterVector() const { return parameterVector; }
    // Per side: controlled here with auto play or computer-played is AI, controlled without auto
    // play is Player, otherwise None (the other client).
    void OnSetup_ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto);
    void OnAttachBall2Hand();
    void OnAttachBall2Glove();

private:
    // The event groups of OnEvent_Offense and OnEvent_Defense; false when the type is not theirs.
    bool OnOffense_Pitch(OFFENSE_EVENT_TYPE eventType, int param);
    bool OnOffense_Play(OFFENSE_EVENT_TYPE eventType, int param);
    bool OnOffense_Flow(OFFENSE_EVENT_TYPE eventType, int param);
    bool OnDefense_Setup(DEFENSE_EVENT_TYPE eventType, int param);
    bool OnDefense_Pitch(DEFENSE_EVENT_TYPE eventType, int param);
    bool OnDefense_Play(DEFENSE_EVENT_TYPE eventType, int param);
    void OnHit_Offense();
    void OnHitPitcherReaction();

    engine::Vector3 parameterVector;
};

} // namespace Vark::Mechanism
