/*
 * Recognises the catcher's throw states by full-path hash, built once in the constructor. Entering
 * certain states fires a return event, and the strike-out throws also move the figure during their
 * move callbacks.
 */
#include "mechanism/behaviours/battery/PlayerCatcherStateReturn.h"

#include "mechanism/ActorAnimation.h"
#include "mechanism/behaviours/AnimatorEvent.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

template <size_t N>
bool Contains(const std::array<int, N>& hashes, int hash) {
    return std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
}

} // namespace

PlayerCatcherStateReturn::PlayerCatcherStateReturn() {
    SetHashPath("DEFENDER.CATCHER.C_RETURN");
    // GetHashPath builds on the path set above, so that call must stay first.
    auto hash = [this](const std::string& path) { return engine::Animator::StringToHash(GetHashPath(path)); };
    const char* throws[] = {"HD_throw_1", "HD_throw_10", "HD_throw_11", "HD_throw_12",
                            "HD_throw_15", "HD_throw_16", "HD_throw_17"};
    // The loop is bounded by the member array, not by the name list, so the two must keep equal
    // lengths: seven here, four for the returns.
    for (size_t i = 0; i < m_nMotionThrow.size(); ++i) m_nMotionThrow[i] = hash(throws[i]);
    const char* returns[] = {"HD_return_1", "HD_return_15", "HD_return_16", "HD_return_17"};
    for (size_t i = 0; i < m_nMotionThrow_Return.size(); ++i) m_nMotionThrow_Return[i] = hash(returns[i]);
    for (size_t i = 0; i < m_nSO_ac.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        m_nSO_ac[i] = hash("HD_STRIKEOUT_THROW_" + n + "_AC");
        m_nSO_end[i] = hash("HD_STRIKEOUT_THROW_" + n + "_END");
    }
}

void PlayerCatcherStateReturn::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    AnimatorEvent& events = *ActorAnimation::AnimEvent();
    const int hash = stateInfo.fullPathHash;
    if (Contains(m_nMotionThrow_Return, hash)) events.OnEvent(AnimatorEvent::Type::CatcherReturn);
    // The index picks the target: HD_STRIKEOUT_THROW_1_END fires the 1B event, 3 the 3B event, and
    // 2, at index 1, the same event as an ordinary return throw.
    if (hash == m_nSO_end[0]) events.OnEvent(AnimatorEvent::Type::CatcherReturn1B);
    if (hash == m_nSO_end[1]) events.OnEvent(AnimatorEvent::Type::CatcherReturn);
    if (hash == m_nSO_end[2]) events.OnEvent(AnimatorEvent::Type::CatcherReturn3B);
}

void PlayerCatcherStateReturn::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                           int) {
    // Both halves of a strike-out throw, AC and END, follow the root, so the motion carries on
    // across the change between them.
    if (Contains(m_nSO_ac, stateInfo.fullPathHash) || Contains(m_nSO_end, stateInfo.fullPathHash))
        FollowRoot(animator, true);
}

} // namespace Vark::Mechanism
