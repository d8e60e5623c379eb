/*
 * Shows how early or late a swing was: entering a state decides visibility from the current swing
 * and, if visible, sets the slider once, with no further change until the next state is entered.
 */
#include "gameplay/zone/HitTimingUI.h"

#include "match/game/Instance.h"
#include "ui/UIUtil.h"

#include <algorithm>

namespace {

using State = Match::GameStateType;

// A swing of the bat proper: not none, not a bunt.
bool IsRealSwing(batter_swing swing) {
    // The test relies on enum order: a value placed between hit_normal and foul counts as a real
    // swing.
    const int value = static_cast<int>(swing);
    return value >= static_cast<int>(batter_swing::hit_normal) && value <= static_cast<int>(batter_swing::foul);
}

} // namespace

void HitTimingUI::Init() {
    UIBase::Init();
    SetString();
}

void HitTimingUI::SetString() {
    UIUtil::SetText(text_Fast, kFastString);
    UIUtil::SetText(text_Late, kLateString);
}

void HitTimingUI::Apply() {
    if (!slider) return;
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info) return;
    // Clamping keeps the slider within 0 to 1: a timing of -0.5 gives 0.25, and 2 is cut to 1 and
    // gives 1.
    const float t = std::clamp(info->hitTiming(), -1.0f, 1.0f);
    slider->SetValue((t + 1) / 2);
}

bool HitTimingUI::ShownIn(Match::GameStateType state) {
    if (state != State::Throw && state != State::Hit && state != State::ThrowEnd && state != State::TurnEnd)
        return false;
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info) return false;
    // Home runs and a readied bunt suppress the display even after a real swing.
    return info->isSwing && IsRealSwing(info->swingType()) && info->hitResult() != Match::HitResult::Homerun &&
           !info->isBuntReady();
}

void HitTimingUI::SetActive(Match::GameStateType state) { UIBase::SetActive(ShownIn(state)); }

void HitTimingUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}
