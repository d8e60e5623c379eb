#pragma once
// Vark::Mechanism::DCatchIdleManager: the periodic re-decision while a fielder holds the ball with
// no play to make.
namespace Vark::Mechanism {

class DefenseManager;

class DCatchIdleManager {
public:
    explicit DCatchIdleManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() { SetupDone = false; }
    // True when the play should be decided again.
    bool Update() { return false; }

    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
};

} // namespace Vark::Mechanism
