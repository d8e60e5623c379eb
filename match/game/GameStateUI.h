#pragma once
// Match::GameStateUI: passes the state steps on to its panels in registration order. Every panel
// is entered; only the active ones are updated and exited.
#include "match/game/IGameStateUI.h"

#include <vector>

namespace Match {

class GameStateUI : public IGameStateUI {
public:
    // A null panel is ignored. The panels are not owned.
    void Add(IGameStateUI* gsUI);
    void Del(IGameStateUI* gsUI);
    void Clear() { gsUIs.clear(); }

    bool isActive() override { return true; }
    void OnEnter(GameStateType type) override;
    void OnUpdate(GameStateType type) override;
    void OnExit(GameStateType type) override;

    // The panels added, in order; not owned.
    std::vector<IGameStateUI*> gsUIs;
};

} // namespace Match
