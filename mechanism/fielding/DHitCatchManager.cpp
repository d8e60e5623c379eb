#include "mechanism/fielding/DHitCatchManager.h"

namespace Vark::Mechanism {

void DHitCatchManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info.reset();
}

} // namespace Vark::Mechanism
