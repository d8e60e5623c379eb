#pragma once
// Match::GameResc: a load step made of a type and a function.
#include "match/loading/IGameResc.h"

#include <functional>

namespace Match {

class GameResc : public IGameResc {
public:
    GameResc(RescType type, std::function<bool()> load) : type_(type), load(std::move(load)) {}

    RescType type() override { return type_; }
    // False when no function is set.
    bool Load() override { return load ? load() : false; }

    RescType type_;
    std::function<bool()> load;
};

} // namespace Match
