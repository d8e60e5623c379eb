/*
 * Tracks which cell of a 3x3 grid the batter aims at and keeps the hit box images and the match's
 * swingzoneArea in step with it. During Ready2Hit, OnUpdate polls the joystick through Refresh and
 * CheckRefresh, then Reposition_V3 turns the direction into curPivot and SetPivot applies it.
 * Cells run row by row from 0 to 8, with 4 in the centre. The position getters map the images back
 * to the zone plane.
 */
#include "gameplay/batting/HitBoxUI.h"

#include "engine/core/Transform.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "gameplay/batting/BattingScreen.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PlayerBase.h"
#include "tables/ContentsColorTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "ui/UIUtil.h"

#include <array>

using Match::GameStateType;
using Match::HitResult;
using Match::Instance;

namespace {

// Directions run clockwise from the top middle cell: 0 gives cell 1, 2 gives cell 5 on the right,
// 7 gives cell 0 in the top left corner.
constexpr std::array<int, 8> kCellOfDirection = {1, 2, 5, 8, 7, 6, 3, 0};

bool IsCell(int cell) { return cell >= 0 && cell <= 8; }

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->rectTransform() : engine::Ref<engine::RectTransform>();
}

void SetSize(const engine::Ref<engine::Image>& image, engine::Vector2 size) {
    if (engine::Ref<engine::RectTransform> rect = RectOf(image)) rect->SetSizeDelta(size);
}

} // namespace

int HitBoxUI::CellOfDirection(int direction) {
    // Any value outside 0 to 7 selects the centre cell, so a joystick without a direction needs no
    // special case.
    if (direction < 0 || direction >= static_cast<int>(kCellOfDirection.size())) return 4;
    return kCellOfDirection[static_cast<size_t>(direction)];
}

engine::Vector2 HitBoxUI::GetPowerZonePos(int pivot, float w, float h) {
    if (!IsCell(pivot)) return engine::Vector2();
    const int column = pivot % 3;
    const int row = pivot / 3;
    // Row 0 lies at +h: with w 40 and h 50, cell 2 gives (40, 50) and cell 6 gives (-40, -50).
    return engine::Vector2(static_cast<float>(column - 1) * w, static_cast<float>(1 - row) * h);
}

Match::Player* HitBoxUI::batter() {
    Match::Team* team = Instance::attackTeam();
    return team ? team->curBatter().get() : nullptr;
}

void HitBoxUI::SetPivot() {
    if (IsCell(curPivot)) {
        // The cast needs UIUtil::Pivot to number its values in the same order as the cells.
        const auto pivot = static_cast<UIUtil::Pivot>(curPivot);
        UIUtil::SetAnchor(RectOf(img_OuterHitBox), pivot);
        UIUtil::SetAnchor(RectOf(img_InnerHitBox), pivot);
    }
    // The area is numbered from 1, so cells 0 to 8 become 1 to 9.
    swingArea = curPivot + 1;
    if (Match::GameInfo* info = Instance::gameInfo()) info->swingzoneArea = static_cast<SwingzoneArea>(swingArea);
}

void HitBoxUI::SetAutoPredict(int cell) {
    // An invalid cell leaves the current choice in place.
    if (!IsCell(cell)) return;
    curPivot = cell;
    SetPivot();
}

// isRelease is true from press to release, and CheckRefresh reads the joystick only in that span.
void HitBoxUI::OnStickPressed() { isRelease = true; }

void HitBoxUI::OnStickReleased() {
    isRefresh = false;
    isRelease = false;
    // curDir still holds the last direction polled during the press, so letting go keeps that cell
    // instead of returning to the centre.
    Reposition_V3();
}

void HitBoxUI::Reposition_V3() {
    curPivot = CellOfDirection(curDir);
    SetPivot();
    UIUtil::SetActive(img_PowerHitBox, false);
    UIUtil::SetAlpha(img_OuterHitBox, 0);
}

engine::Vector2 HitBoxUI::GetHitBoxSize(engine::Vector2 size) const {
    return batting_screen::ZoneBoxSize(size.x, size.y);
}

void HitBoxUI::ReSize() {
    SetSize(img_OuterHitBox, GetHitBoxSize(batting_screen::CutZoneMetres()));
    Match::Player* player = batter();
    const float contact =
        player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(PlayerStat::B_Contact)) : 0.0f;
    SetSize(img_InnerHitBox, GetHitBoxSize(batting_screen::HitZoneMetres(contact)));
}

void HitBoxUI::CheckRefresh() {
    if (!isRelease || !joystick) return;
    const int direction = joystick();
    // OnUpdate clears isRefresh after applying a direction, so a held stick is applied again on
    // each update, even when its direction is unchanged.
    if (!isRefresh || direction != curDir) {
        curDir = direction;
        isRefresh = true;
    }
}

void HitBoxUI::SetPowerZone() {
    if (!img_PowerHitBox) return;
    UIUtil::SetAlpha(img_PowerHitBox, 0);
    engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    // The size must be set before GetPowerZonePos reads it back. A zone of 120 by 150 gives a 40
    // by 50 cell, and cell 0 then moves by (-40, 50).
    SetSize(img_PowerHitBox, engine::Vector2(zone.width / 3, zone.height / 3));
    // Going back to the zone centre first keeps the local offset below from adding up over
    // repeated updates.
    batting_screen::PlaceAtScreen(img_PowerHitBox->gameObject(), engine::Vector2(zone.x, zone.y));
    engine::Ref<engine::Transform> t = img_PowerHitBox->gameObject()->transform();
    engine::Vector2 offset = GetPowerZonePos();
    engine::Vector3 local = t->localPosition();
    t->SetLocalPosition(engine::Vector3(local.x + offset.x, local.y + offset.y, local.z));
}

engine::Vector2 HitBoxUI::GetPowerZonePos() const {
    engine::Ref<engine::RectTransform> rect = RectOf(img_PowerHitBox);
    if (!rect) return engine::Vector2();
    engine::Vector2 size = rect->sizeDelta();
    return GetPowerZonePos(curPivot, size.x, size.y);
}

void HitBoxUI::Refresh() {
    if (!joystick) return;
    ReSize();
    SetSize(img_SwingZone, GetHitBoxSize(engine::Vector2(DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Width),
                                                         DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Height))));
    engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    if (img_SwingZone) batting_screen::PlaceAtScreen(img_SwingZone->gameObject(), engine::Vector2(zone.x, zone.y));
    CheckRefresh();
    SetPowerZone();
}

void HitBoxUI::SetHitZoneEdgeColor() {
    Match::Player* player = batter();
    const int power = player && player->playerBase ? player->playerBase->GetStat(PlayerStat::B_Power) : 0;
    // Each step covers ten points of power above 49: 75 gives 20003, and 90 or more gives 20005.
    // Without a batter, power is 0 and gives 20000.
    const int colorId = power <= 49 ? 20000 : power <= 59 ? 20001 : power <= 69 ? 20002 : power <= 79 ? 20003 : power <= 89 ? 20004 : 20005;
    if (!ContentsColorTBL::GetData(colorId))
        engine::Log::Error(engine::Format("ContentsColorData({0}) is NULL", colorId));
    else if (img_InnerHitEdge)
        UIUtil::SetColor(img_InnerHitEdge, colorId);
    UIUtil::SetAlpha(img_InnerHitBox, 0);
    // Set after SetColor, so the edge ends opaque whatever alpha the colour brought.
    UIUtil::SetAlpha(img_InnerHitEdge, 1);
}

void HitBoxUI::SetActive(GameStateType state) {
    Match::GameInfo* info = Instance::gameInfo();
    if (!info) return;
    // A Balls result hides the box whatever the state, so it is tested before the switch.
    if (info->hitResult() == HitResult::Balls) {
        SetActive(false);
        return;
    }
    switch (state) {
    case GameStateType::ThrowWait: SetActive(!Instance::MatchInfo::isAutoTracking()); break;
    case GameStateType::Throw: SetActive(!info->isBuntReady()); break;
    case GameStateType::ThrowEnd:
        SetActive(info->isSwing && info->hitResult() != HitResult::StrikeOut &&
                  info->hitResult() != HitResult::HitByPitch);
        break;
    case GameStateType::TurnEnd: SetActive(false); break;
    default: SetActive(true); break;
    }
}

void HitBoxUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state == GameStateType::Ready2Hit) {
        // isReset is raised when a batter comes in, so the first Ready2Hit after that starts at
        // the centre, while later pitches to the same batter keep the chosen cell.
        if (isReset) {
            curPivot = 4;
            isReset = false;
        }
        SetPivot();
    } else if (state == GameStateType::BatterAdmission) {
        isReset = true;
    }
    UIUtil::SetAlpha(img_OuterHitBox, 0);
    UIUtil::SetAlpha(img_InnerHitBox, 0);
    UIUtil::SetActive(img_PowerHitBox, false);
}

void HitBoxUI::OnUpdate(GameStateType state) {
    if (state != GameStateType::Ready2Hit || !isActive()) return;
    Refresh();
    // Read before Reposition_V3, so hitPos is the inner box's place before this update's direction
    // is applied.
    hitPos = hitZonePos();
    if (isRefresh) {
        Reposition_V3();
        isRefresh = false;
    }
}

void HitBoxUI::OnExit(GameStateType state) {
    if (state != GameStateType::Ready2Hit) return;
    // Writes the area once more on the way out, so a cell chosen while there was no game info
    // still reaches it.
    if (Match::GameInfo* info = Instance::gameInfo()) info->swingzoneArea = static_cast<SwingzoneArea>(swingArea);
}

// The route goes through screen coordinates because the image is placed in UI space and the zone
// in the game world. A missing image yields (0, 0), which callers can't tell from a real position
// there.
engine::Vector2 HitBoxUI::ZonePlanePos(const engine::Ref<engine::Image>& image) {
    if (!image) return engine::Vector2();
    engine::Vector2 screen = batting_screen::UIToScreen(image->gameObject()->transform()->position());
    engine::Vector3 world = Match::GameUtil::ScreenToGameWorld(engine::Vector3(screen.x, screen.y, 0));
    return engine::Vector2(world.x, world.y);
}

engine::Vector2 HitBoxUI::hitZonePos() const { return ZonePlanePos(img_InnerHitBox); }
engine::Vector2 HitBoxUI::cutZonePos() const { return ZonePlanePos(img_OuterHitBox); }
engine::Vector2 HitBoxUI::powerZonePos() const { return ZonePlanePos(img_PowerHitBox); }
