#pragma once
// Vark::Mechanism::DThrowManager: the throw of the current play.
namespace Vark::Mechanism {

class DPlayer;

class DThrowManager {
public:
    void Reset() { *this = DThrowManager(); }

    // A throw is set up, by this fielder.
    bool SetupDone = false;
    DPlayer* Player = nullptr;
    // The ball has left the thrower's hand.
    bool PlayDone = false;
};

} // namespace Vark::Mechanism
