#pragma once
// Match::GameController: a holder of the match's controllers.
#include <memory>
#include <vector>

namespace Match {

class Controller {
public:
    virtual ~Controller() = default;
};

class GameController {
public:
    std::vector<std::shared_ptr<Controller>> controllers;
};

} // namespace Match
