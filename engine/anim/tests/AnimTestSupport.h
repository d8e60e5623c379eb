#pragma once
// Small controllers written inline and a behaviour that writes down the callbacks it gets.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

namespace engine::anim_test {

inline Ref<RuntimeAnimatorController> LoadController(const std::string& path, const std::string& json) {
    AddText(path, json);
    return Resources::Load<RuntimeAnimatorController>(path);
}

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// The path of a state or machine hash of the animator's controller.
inline std::string PathOf(const Animator& animator, int hash) {
    const AnimatorController* definition = animator.runtimeAnimatorController()->Definition();
    for (const AnimatorState& s : definition->States())
        if (s.fullPathHash == hash) return s.fullPath;
    for (const AnimatorStateMachine& m : definition->Machines())
        if (m.pathHash == hash) return m.path;
    return std::to_string(hash);
}

// Writes "<callback> <path> [<tag>]" for enter, exit and machine callbacks (updates with the
// field "updates").
class Recorder : public StateBehaviour {
public:
    std::string tag;
    bool updates = false;
    int updateCount = 0;

    void ReadFields(const nlohmann::json& fields) override {
        tag = fields.value("tag", "");
        updates = fields.value("updates", false);
    }
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int) override { Write("Enter", a, info.fullPathHash); }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int) override {
        ++updateCount;
        if (updates) Write("Update", a, info.fullPathHash);
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo& info, int) override { Write("Exit", a, info.fullPathHash); }
    void OnStateMachineEnter(Animator& a, int hash) override { Write("MachineEnter", a, hash); }
    void OnStateMachineExit(Animator& a, int hash) override { Write("MachineExit", a, hash); }

private:
    void Write(const char* what, const Animator& a, int hash) {
        Journal().push_back(Format("{0} {1} [{2}]", what, PathOf(a, hash), tag));
    }
};

} // namespace engine::anim_test
