/*
 * Places the throw mark from either the stick or the catcher's lead. Both write pointPos, which
 * Update applies to the mark each frame. Entering Ready2Hit puts the panel on the strike zone,
 * then centres the mark unless a lead is active. The chosen pitch sets the number of arrows and
 * the mark's rotation, and pitchingPosition turns the mark's place on screen back into a
 * game-world aim.
 */
#include "gameplay/pitching/PitchThrowPointUI.h"

#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"

#include <cstdint>

using Match::GameStateType;

// Shows the first curveCount arrows: a count of 2 lights indexes 0 and 1 and hides the rest. The
// direction is not applied here but by RefreshCurveData, which rotates the mark.
void PitchThrowPointUI::BallMovement::Set(int curveCount, int) {
    for (size_t i = 0; i < img_Arrows.size(); ++i)
        if (img_Arrows[i]) img_Arrows[i]->gameObject()->SetActive(static_cast<int>(i) < curveCount);
}

void PitchThrowPointUI::BallMovement::SetActive(bool active) {
    if (object_Group) object_Group->SetActive(active);
}

void PitchThrowPointUI::SetActive(GameStateType state) {
    if (img_pitcherTension) img_pitcherTension->gameObject()->SetActive(false);
    switch (state) {
    case GameStateType::Ready2Hit:
        object_movement.SetActive(true);
        SetActive(true);
        break;
    case GameStateType::ThrowWait:
    case GameStateType::ThrowStart:
        object_movement.SetActive(false);
        SetCatcherLeadActive(false);
        if (rct_pitchPoint) rct_pitchPoint->gameObject()->SetActive(true);
        SetActive(true);
        break;
    default: SetActive(false); break;
    }
}

void PitchThrowPointUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (!UIBase::isActive()) return;
    isRefresh = false;
    if (state != GameStateType::Ready2Hit) return;
    // Has to come before Refresh, which drops its delta while this is false.
    isRefresh = true;
    Reposition();
    object_movement.SetActive(true);
    const bool lead = Match::Instance::gameMgr && Match::Instance::MatchInfo::isCatcherLead();
    // With a lead, pointPos is left alone, so a position set by SetCatcherLead is not reset to the
    // centre.
    if (!lead) Refresh(0, 0);
    SetCatcherLeadActive(lead);
}

void PitchThrowPointUI::Refresh(engine::Vector2 delta) {
    if (rct_pitchPoint && isRefresh) pointPos = delta * kStickMoveRate;
}

void PitchThrowPointUI::Reposition() {
    const engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(engine::Vector3(zone.x, zone.y, at.z));
}

void PitchThrowPointUI::OnSelectedPitchType(PitchType pitchType) { RefreshCurveData(pitchType); }

void PitchThrowPointUI::RefreshCurveData(PitchType pitchType) {
    if (object_movement.IsNone()) return;
    uint8_t turn = 0;
    uint8_t count = 0;
    Match::GameUtil::GetPitchDirIndicatorsData(pitchType, turn, count);
    object_movement.Set(count, turn);
    // Each turn step is 45 degrees: turn 0 gives 225, turn 5 gives 0 and turn 7 gives -90.
    if (rct_pitchPoint) rct_pitchPoint->SetLocalEulerAngles(engine::Vector3(0, 0, 225.0f - turn * 45.0f));
}

void PitchThrowPointUI::SetCatcherLead(PitchType pitchType, engine::Vector3 position) {
    if (!rct_pitchPoint || !object_catcherLead) return;
    const engine::Vector2 s = Match::GameUtil::GameWorldToScreen(position);
    const engine::Vector3 screen(s.x, s.y, 0);
    rct_pitchPoint->SetPosition(screen);
    RefreshCurveData(pitchType);
    object_catcherLead->transform()->SetPosition(screen);
    const engine::Vector3 local = object_catcherLead->transform()->localPosition();
    // Update rewrites the mark from pointPos every frame, so without this the mark would jump back
    // to the last stick position. The marker must be placed first, as its local position is what
    // is copied.
    pointPos = engine::Vector2(local.x, local.y);
    object_catcherLead->SetActive(true);
}

void PitchThrowPointUI::SetCatcherLeadActive(bool active) {
    if (object_catcherLead) object_catcherLead->SetActive(active);
}

void PitchThrowPointUI::SetCatcherLeadPosition() {
    if (rct_pitchPoint && object_catcherLead) rct_pitchPoint->SetPosition(object_catcherLead->transform()->position());
}

void PitchThrowPointUI::OnPitch() { object_movement.SetActive(false); }

engine::Vector3 PitchThrowPointUI::pitchingPosition() const {
    // Without a mark the aim falls back to the strike zone's centre.
    if (!rct_pitchPoint) return Match::MatchUtility::strikeZoneCenter();
    engine::Vector3 world = Match::GameUtil::ScreenToGameWorld(rct_pitchPoint->position());
    world.z = 0;
    return world;
}

void PitchThrowPointUI::Update() {
    if (!rct_pitchPoint) return;
    rct_pitchPoint->SetLocalPosition(engine::Vector3(pointPos.x, pointPos.y, 0));
    if (!img_pitcherTension) return;
    // Uses the mark's position as just set above. A control range of 0.036 gives a growth of 0.5,
    // so the image is drawn at 1.5 times its size; a range of 0 leaves it at 1.
    const float grow = Match::MatchUtility::GetPitchControlRange(pitchingPosition()) / 0.072f;
    img_pitcherTension->rectTransform()->SetLocalScale(engine::Vector3(1 + grow, 1 + grow, 1 + grow));
}
