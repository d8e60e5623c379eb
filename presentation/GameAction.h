#pragma once
// Match::GameAction: the mechanics' receiver of judgements, camera requests and bat-hand switches,
// bound to the running match.
namespace Match {

class GameManager;

class GameAction {
public:
    explicit GameAction(GameManager* gameMgr) : gameMgr(gameMgr) {}
    virtual ~GameAction() = default;

    GameManager* gameMgr = nullptr;
};

} // namespace Match
