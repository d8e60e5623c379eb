/*
 * Both handlers have empty bodies, so a received event changes nothing.
 */
#include "mechanism/MPlaySetter.h"

namespace Vark::Mechanism {

void MPlaySetter::OnDefenderRunToBase(const EventDefenderRunToBase&) {}

void MPlaySetter::OnDefenderThrow(const EventDefenderThrow&) {}

} // namespace Vark::Mechanism
