#pragma once
// Match::IUtility: the base of the static match utilities; it holds the running match.
namespace Match {

class GameManager;

class IUtility {
public:
    IUtility() = delete;

    static void SetGameManager(GameManager* gm) { gameMgr = gm; }

    // The running match; not owned.
    static inline GameManager* gameMgr = nullptr;
};

} // namespace Match
