#pragma once
// The animator state behaviours of the figures, registered by their type names so that the
// controllers' behaviour entries make them.
namespace Vark::Mechanism {

// Registers every behaviour type of the figures' controllers (again, harmlessly).
void RegisterStateBehaviourTypes();

} // namespace Vark::Mechanism
