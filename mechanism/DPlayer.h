#pragma once
// Vark::Mechanism::DPlayer: the fielding logic of one defender.
namespace Vark::Mechanism {

class Actor;

class DPlayer {
public:
    void SetPlayer(Actor* owner) { actor = owner; }

    Actor* actor = nullptr;
    // Errors made on the current play.
    int ErrorCount = 0;
};

} // namespace Vark::Mechanism
