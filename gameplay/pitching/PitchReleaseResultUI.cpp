/*
 * Maps the match state to the panel's visibility and, separately, turns a release grade into the
 * text it displays.
 */
#include "gameplay/pitching/PitchReleaseResultUI.h"

#include "model/Utility.h"
#include "ui/UIUtil.h"

void PitchReleaseResultUI::SetActive(Match::GameStateType state) { SetActive(state == Match::GameStateType::ThrowStart); }

void PitchReleaseResultUI::SetPitchResult(Match::PitchRelease release) {
    if (txt_result) UIUtil::SetText(txt_result, Manage::Utility::GetPitchReleaseResultString(release));
}
