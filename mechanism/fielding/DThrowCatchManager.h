#pragma once
// Vark::Mechanism::DThrowCatchManager: the catch of the current throw on the current play.
namespace Vark::Mechanism {

class DThrowCatchManager {
public:
    void Reset() { *this = DThrowCatchManager(); }

    // The catch has been decided, and played out.
    bool SetupDone = false;
    bool PlayDone = false;
};

} // namespace Vark::Mechanism
