#include "presentation/GameDirection.h"

#include "engine/core/Time.h"

namespace Match {

void GameDirection::Update() {
    if (directionTime <= 0) return;
    directionPlayTime += engine::Time::DeltaTime();
    if (directionPlayTime < directionTime) return;
    IngameDirectionType next = nextDirectionType;
    directionPlayTime = 0;
    directionTime = 0;
    curDirectionType = IngameDirectionType::None;
    nextDirectionType = IngameDirectionType::None;
    if (next != IngameDirectionType::None) PlayDirection(next);
}

void GameDirection::Clear() {
    directionPlayTime = 0;
    directionTime = 0;
    curDirectionType = IngameDirectionType::None;
    nextDirectionType = IngameDirectionType::None;
}

// The cut-scene content is not part of the headless match: a direction has no length.
float GameDirection::PlayDirection(IngameDirectionType type, bool, E_PLAYER_POSITION, bool) {
    curDirectionType = type;
    directionPlayTime = 0;
    directionTime = 0;
    if (auto told = Callback_PlayDirection) told(type);
    return directionTime;
}

} // namespace Match
