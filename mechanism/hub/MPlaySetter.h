#pragma once
// Vark::Mechanism::MPlaySetter: applies the plays received from the other client to the local
// defence and offence. Every record is checked first: a role, base, kind or step out of range, or
// a time, position, angle or speed that is not finite or lies outside the field and the play, is
// refused with a logged line and changes nothing.
#include "mechanism/types/EventDefenderRunToBase.h"
#include "mechanism/types/EventDefenderTag.h"
#include "mechanism/types/EventDefenderThrow.h"
#include "mechanism/types/EventFormationBehav.h"
#include "mechanism/types/EventRunnerBaseReach.h"
#include "mechanism/types/EventRunnerChangeToBase.h"

namespace Vark::Mechanism {

class MPlaySetter {
public:
    MPlaySetter() = delete;

    static void OnRunnerBaseReach(const EventRunnerBaseReach& packet);
    static void OnRunnerChangeToBase(const EventRunnerChangeToBase& packet);
    static void OnDefenderRunToBase(const EventDefenderRunToBase& packet);
    static void OnDefenderThrow(const EventDefenderThrow& packet);
    static void OnDefenderTag(const EventDefenderTag& packet);
    static void OnDefenderFormationBehaviour(const EventFormationBehav& packet);

    // The checks; true when the record may be applied.
    static bool IsValid(const EventRunnerBaseReach& packet);
    static bool IsValid(const EventRunnerChangeToBase& packet);
    static bool IsValid(const EventDefenderRunToBase& packet);
    static bool IsValid(const EventDefenderThrow& packet);
    static bool IsValid(const EventDefenderTag& packet);
    static bool IsValid(const EventFormationBehav& packet);
};

} // namespace Vark::Mechanism
