#pragma once
// Vark::Mechanism::DThrowManager: the current throw.
namespace Vark::Mechanism {

class DPlayer;

class DThrowManager {
public:
    void Reset() {
        SetupDone = false;
        PlayDone = false;
        Player = nullptr;
    }

    // A throw is set up, by this fielder; played out once the ball has left his hand.
    bool SetupDone = false;
    bool PlayDone = false;
    DPlayer* Player = nullptr;
};

} // namespace Vark::Mechanism
