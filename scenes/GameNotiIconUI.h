#pragma once
// GameNotiIconUI: a red-dot badge placed on a button of any screen. It serves the notification
// kinds listed in the template and shows when one of them shows.
#include "engine/core/Object.h"
#include "scenes/GameNotiManager.h"

#include <vector>

class GameNotiIconUI : public engine::Cloneable<GameNotiIconUI> {
public:
    // Hidden, then shown as the first of its kinds with a badge entry that shows.
    void Refresh();

    // Registers with the badge manager, then refreshes.
    void Start() override;
    // Unregisters, giving its red dot back.
    void OnDestroy() override;

    std::vector<GameNotiType> notiTypes;
    engine::Ref<engine::Object> iconRC;
};
