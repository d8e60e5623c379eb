// Installs the phase and reset hooks of the engine's facilities, once per process.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace engine {

void InstallFacilities() {
    Engine::AddResetHook([] { Resources::Reset(); });
}

} // namespace engine
