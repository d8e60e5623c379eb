/*
 * Keeps plain pointers to panels and walks them directly, so a panel must be removed before it is
 * destroyed and the list must not change during a step.
 */
#include "match/game/GameStateUI.h"

#include <algorithm>

namespace Match {

void GameStateUI::Add(IGameStateUI* gsUI) {
    if (gsUI) gsUIs.push_back(gsUI);
}

void GameStateUI::Del(IGameStateUI* gsUI) {
    if (!gsUI) return;
    auto it = std::find(gsUIs.begin(), gsUIs.end(), gsUI);
    // Only the first match goes; a panel added twice stays once.
    if (it != gsUIs.end()) gsUIs.erase(it);
}

void GameStateUI::OnEnter(GameStateType type) {
    for (IGameStateUI* ui : gsUIs) ui->OnEnter(type);
}

void GameStateUI::OnUpdate(GameStateType type) {
    for (IGameStateUI* ui : gsUIs)
        if (ui->isActive()) ui->OnUpdate(type);
}

void GameStateUI::OnExit(GameStateType type) {
    for (IGameStateUI* ui : gsUIs)
        if (ui->isActive()) ui->OnExit(type);
}

} // namespace Match
