// Installs the phase and reset hooks of the engine's facilities, once per process.
#include "engine/core/Engine.h"

namespace engine {

void InstallFacilities() {}

} // namespace engine
