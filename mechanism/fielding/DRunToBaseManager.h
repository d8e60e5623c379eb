#pragma once
// Vark::Mechanism::DRunToBaseManager: the current run of a ball holder to a base.
namespace Vark::Mechanism {

class DefenseManager;

class DRunToBaseManager {
public:
    explicit DRunToBaseManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {
        SetupDone = false;
        PlayDone = false;
    }

    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
};

} // namespace Vark::Mechanism
