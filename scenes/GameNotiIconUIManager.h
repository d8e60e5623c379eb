#pragma once
// GameNotiIconUIManager: the pooled notification icons of the menu scenes. So far only the two
// calls of the main UI root, which keep no icons yet.
#include "app/Singleton.h"

class GameNotiIconUIManager : public Singleton<GameNotiIconUIManager> {
    friend class Singleton<GameNotiIconUIManager>;

public:
    // The icon pool under the main UI root (none kept yet).
    void MakePool() {}
    // Clears and drops the icon list.
    void Destroy() {}

private:
    GameNotiIconUIManager() = default;
};
