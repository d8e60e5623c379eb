#include "match/GameLoader.h"

namespace Match {

// The loader carries no kept progress of its own: there is nothing to restore.
void GameLoader::ApplyMatchGame(GameManager*, bool) {}

} // namespace Match
