#pragma once
// JudgeStateMachineBase: the base of behaviours an umpire's animator states may carry; the
// umpire hands itself to each when it takes its figure.
#include "app/CustomTimer.h"
#include "engine/anim/StateBehaviour.h"

#include <string>

namespace Match {
class Judge;
}

class JudgeStateMachineBase : public engine::StateBehaviour {
public:
    virtual void Initialize(Match::Judge* judge) { m_Judge = judge; }
    // "<m_szHashPath>.<path>".
    std::string GetHashPath(const std::string& path) const { return m_szHashPath + "." + path; }

    Match::Judge* m_Judge = nullptr;
    CustomTimer m_Timer;
    std::string m_szHashPath;
    int m_nStateMachineHash = 0;
};
