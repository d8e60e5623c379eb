#pragma once
// Vark::Mechanism::DDefine: fixed constants of the fielders.
namespace Vark::Mechanism {

class DDefine {
public:
    DDefine() = delete;

    // Seconds a fielder needs at the base before he can tag a runner.
    static constexpr float Default_Tag_Ready_Time = 0.25f;
};

} // namespace Vark::Mechanism
