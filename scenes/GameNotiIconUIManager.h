#pragma once
// GameNotiIconUIManager: the pooled notification icons of the menu scenes. So far only the calls of
// the main UI root and the application data, which keep no icons yet.
#include "app/Singleton.h"

class GameNotiIconUIManager : public Singleton<GameNotiIconUIManager> {
    friend class Singleton<GameNotiIconUIManager>;

public:
    // The icon pool under the main UI root (none kept yet).
    void MakePool() {}
    // A new empty list of live notification icons.
    void Initialize() { iconCount = 0; }
    // Clears and drops the icon list.
    void Destroy() { iconCount = 0; }
    int IconCount() const { return iconCount; }

private:
    GameNotiIconUIManager() = default;
    int iconCount = 0;
};
