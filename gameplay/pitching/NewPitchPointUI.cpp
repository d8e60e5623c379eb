/*
 * Turns the stick's delta into a local aim point and, each frame, that point's place on screen
 * into a game-world aim and a ring scale. Entering Ready2Hit raises isRefresh, which lets Refresh
 * store pointPos and Update apply it. SetUI ends that following; isUIRefresh, raised from outside,
 * makes Update hide the point and place it from worldPos instead.
 */
#include "gameplay/pitching/NewPitchPointUI.h"

#include "match/game/GameUtil.h"
#include "match/game/MatchUtility.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"

#include <cmath>

using Match::GameStateType;

void NewPitchPointUI::SetActive(GameStateType state) {
    const bool shown =
        state == GameStateType::Ready2Hit || state == GameStateType::ThrowWait || state == GameStateType::ThrowStart;
    // The point itself shows only in Ready2Hit, while the panel around it stays up through
    // ThrowWait and ThrowStart.
    if (rct_pitchPoint) rct_pitchPoint->gameObject()->SetActive(state == GameStateType::Ready2Hit);
    SetActive(shown);
}

void NewPitchPointUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (!UIBase::isActive()) return;
    // Both flags drop first, so a pin left from the previous pitch cannot hold the point in the
    // new one.
    isRefresh = false;
    isUIRefresh = false;
    if (state == GameStateType::ThrowWait) Reposition();
    if (state != GameStateType::Ready2Hit) return;
    Reposition();
    if (img_pitchingPoint) img_pitchingPoint->gameObject()->SetActive(true);
    // Must be set before Refresh(0, 0), which ignores its delta while isRefresh is false.
    isRefresh = true;
    Refresh(0, 0);
}

void NewPitchPointUI::OnUpdate(GameStateType state) {
    if (state == GameStateType::Ready2Hit) Reposition();
}

void NewPitchPointUI::Refresh(engine::Vector2 delta) {
    if (img_pitchingPoint && isRefresh) pointPos = delta * kStickMoveRate;
}

void NewPitchPointUI::Reposition() {
    const engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    engine::Vector3 at = transform()->position();
    transform()->SetPosition(engine::Vector3(zone.x, zone.y, at.z));
}

float NewPitchPointUI::ExtendSize(engine::Vector3 p) {
    const float best = DefaultPitcherTBL::GetData(DefaultPitcherData::Pitchig_Target_Range_Best);
    const float side = DefaultPitcherTBL::GetData(DefaultPitcherData::Pitchig_Extend_Side_Normal_Range);
    const engine::Vector3 c = Match::MatchUtility::strikeZoneCenter();
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    const engine::Vector2 centre(c.x, c.y);
    const float d = engine::Vector2::Distance(engine::Vector2(p.x, p.y), centre);
    const float dMax = engine::Vector2::Distance(engine::Vector2(zone.width / 2, zone.height / 2), centre);
    // The blend stops at 1 from dMax outward. With best 20 and side 60, an aim at half of dMax
    // gives 0.2 + 0.4 x 0.5 = 0.4, which is then scaled by the on-screen zone width over the
    // table's width.
    const float t = d < dMax ? d / dMax : 1.0f;
    const float r = best / 100 + (side / 100 - best / 100) * t;
    const float width = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    if (width <= 0) return 0;
    return r * Match::GameUtil::GetStrikeZoneSize().width / width;
}

void NewPitchPointUI::RefreshExtend(engine::Vector3 pitchPos) {
    if (!img_Extend) return;
    engine::Ref<engine::RectTransform> ring = img_Extend->rectTransform();
    if (!ring || ring->Width() <= 0 || ring->Height() <= 0) return;
    const float size = ExtendSize(pitchPos);
    ring->SetLocalScale(engine::Vector3(size / ring->Width(), size / ring->Height(), 1));
}

void NewPitchPointUI::SetUI(engine::Vector3) { isRefresh = false; }

void NewPitchPointUI::Update() {
    if (!rct_pitchPoint) return;
    if (isRefresh) {
        rct_pitchPoint->SetLocalPosition(engine::Vector3(pointPos.x, pointPos.y, 0));
        // Read after the local position is set, so the aim includes this frame's stick move.
        engine::Vector3 world = rct_pitchPoint->position();
        world.z = 0;
        pitchPosition = Match::GameUtil::ScreenToGameWorld(world);
        pitchPosition.z = 0;
        RefreshExtend(pitchPosition);
    }
    if (isUIRefresh) {
        rct_pitchPoint->gameObject()->SetActive(false);
        worldPos.z = 0;
        const engine::Vector3 ui = Match::GameUtil::WorldToUGUIWorld(worldPos);
        pointPos = engine::Vector2(ui.x, ui.y);
        rct_pitchPoint->SetLocalPosition(engine::Vector3(pointPos.x, pointPos.y, 0));
    }
}
