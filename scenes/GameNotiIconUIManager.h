#pragma once
// GameNotiIconUIManager: the pooled notification icons of the menu scenes, as the main UI root
// and the application data call them.
#include "common/ScreenCalls.h"
#include "common/Singleton.h"

class GameNotiIconUIManager : public Singleton<GameNotiIconUIManager> {
    friend class Singleton<GameNotiIconUIManager>;

public:
    // The icon pool under the main UI root (it keeps no icons).
    void MakePool() {}
    // A new empty list of live notification icons.
    void Initialize() { iconCount = 0; }
    // Clears and drops the icon list.
    void Destroy() { iconCount = 0; }
    int IconCount() const { return iconCount; }
    // Refreshes every registered badge (recorded until badges exist).
    void Refresh() { ScreenCalls::Record("GameNotiIconUIManager.Refresh"); }

private:
    GameNotiIconUIManager() = default;
    int iconCount = 0;
};
