#pragma once
// Vark::Mechanism::DHitCatchManager: the catch of the batted ball on the current play.
namespace Vark::Mechanism {

class DHitCatchManager {
public:
    void Reset() { *this = DHitCatchManager(); }

    // The catch has been decided, and played out.
    bool SetupDone = false;
    bool PlayDone = false;
};

} // namespace Vark::Mechanism
