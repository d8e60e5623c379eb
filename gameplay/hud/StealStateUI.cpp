/*
 * Shows the steal alarm during a pitch and the play after it, and passes its button's click on as
 * a steal throw. On entering a state, SetActive decides whether the whole panel shows; only if it
 * does, Apply sets the warning and the button separately. The decision combines the steal itself,
 * the fielding side, the count and the runners on base.
 */
#include "gameplay/hud/StealStateUI.h"

#include "match/game/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kThrowLabel = 910166;

using State = Match::GameStateType;
using Info = Match::Instance::MatchInfo;
using Vark::Mechanism::BaseRunnerState;

bool TwoOutsFullCount() { return Info::outCount() == 2 && Info::ballCount() == 3 && Info::strikeCount() == 2; }

// Whether the alarm shows for a steal with these runners on base.
bool ShownFor(BaseRunnerState runners) {
    switch (runners) {
    case BaseRunnerState::Base1B:
    case BaseRunnerState::Base1B2B:
    case BaseRunnerState::BaseFull:
        return false;
    case BaseRunnerState::Base1B3B:
        // With runners on first and third, the alarm depends on isSteal3B.
        return Info::isSteal3B();
    default:
        return true;
    }
}

} // namespace

void StealStateUI::Init() {
    UIBase::Init();
    UIUtil::SetText(txt_Throw, kThrowLabel);
    ApplyActive(false, false);
}

void StealStateUI::ApplyActive(bool isStealActive, bool throwActive) {
    if (object_isSteal) UIUtil::SetActive(object_isSteal, isStealActive);
    if (button_Throw) UIUtil::SetActive(button_Throw->gameObject(), throwActive);
}

bool StealStateUI::isSteal() {
    // Tested first, and SetActive calls this before reading the count or the runners, so without a
    // valid match those are not read.
    if (!Info::isValid() || !Info::isSteal()) return false;
    Match::Team* defense = Match::Instance::defenseTeam();
    return defense && defense->isMyTeam();
}

void StealStateUI::SetActive(Match::GameStateType state) {
    bool show = false;
    // Control keeps the panel visible, but Apply has no case for it, so warning and button stay as
    // the last applied state left them.
    if (state == State::ThrowStart || state == State::Throw || state == State::ThrowEnd || state == State::Control)
        show = isSteal() && !TwoOutsFullCount() && ShownFor(Vark::Mechanism::AIFunc::GetBaseRunnerState());
    UIBase::SetActive(show);
}

void StealStateUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}

void StealStateUI::Apply() {
    if (!Info::isValid()) return;
    // Under auto defence the button stays hidden in the three states below, while the warning
    // still shows.
    const bool canThrow = !Info::isAutoDefense();
    // Reads the match's own state, not the one passed to OnEnter.
    switch (Info::gameState()) {
    case State::ThrowStart:
        ApplyActive(true, false);
        break;
    case State::Throw:
        ApplyActive(true, canThrow);
        break;
    case State::ThrowEnd:
        // The warning goes once the throw has ended, but the button stays for a manual defence.
        ApplyActive(false, canThrow);
        break;
    default:
        break;
    }
}

void StealStateUI::OnThrow() {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnStealThrow();
}

void StealStateUI::Awake() {
    engine::Ref<StealStateUI> self(this);
    if (button_Throw)
        button_Throw->onClick.AddListener([self] {
            if (self) self->OnThrow();
        });
}
