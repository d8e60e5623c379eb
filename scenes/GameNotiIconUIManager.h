#pragma once
// GameNotiIconUIManager: the live red-dot badges of every screen and the pool of red dots they
// wear, kept under the main UI root.
#include "app/ObjectPool.h"
#include "common/Singleton.h"

#include <vector>

class GameNotiIconUI;

class GameNotiIconUIManager : public Singleton<GameNotiIconUIManager> {
    friend class Singleton<GameNotiIconUIManager>;

public:
    static constexpr int kPoolInitSize = 8;
    static constexpr int kPoolStepSize = 1;

    // Once the main UI root exists and while no pool does: the pool of "In_Common"/"GameNotiIconRC"
    // on the root's object.
    void MakePool();
    // An empty badge list.
    void Initialize() { iconUIs.clear(); }
    // Drops the badge list.
    void Destroy() { iconUIs.clear(); }
    int IconCount() const { return static_cast<int>(iconUIs.size()); }

    // Registers the badge and gives it a red dot from the pool when both exist.
    void AddNotiIcon(const engine::Ref<GameNotiIconUI>& icon);
    // Unregisters the badge and takes its red dot back, unless the dot is being destroyed with it.
    void DelNotiIcon(const engine::Ref<GameNotiIconUI>& icon);
    // Every registered badge refreshes, in registration order (also recorded in ScreenCalls, so
    // the readers that refresh the badges can be followed).
    void Refresh();

    std::vector<engine::Ref<GameNotiIconUI>> iconUIs;
    engine::Ref<ObjectPool> goPool;

private:
    GameNotiIconUIManager() = default;
};
