#pragma once
// Vark::Mechanism::DErrorJudgeManager: whether a misplay is charged to a fielder as an error.
namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;

class DErrorJudgeManager {
public:
    explicit DErrorJudgeManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {}
    // The best play before the misplay of the fielder.
    void RecordBeforeError(DPlayer*) {}
    // The fielder who picked the loose ball up.
    void Judge(DPlayer*) {}

    DefenseManager* dManager = nullptr;
};

} // namespace Vark::Mechanism
