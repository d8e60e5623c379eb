/*
 * Draws a small field map with runner markers and a miniature strike zone. Entering Control
 * measures the field and the widget, places the hit point and hit boxes and shows the map. Each
 * update then moves the markers using those measurements. At TurnEnd a hit plays the hide
 * animation, whose end event switches the map off, while other outcomes hide it at once. Sizes
 * measured by ResizeMinimapUI are shared state that MapPosition depends on.
 */
#include "gameplay/zone/MiniMapUI.h"
#include "gameplay/scene/GamePlayScene.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "gameplay/scene/GamePlayUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/StrikeZoneUI.h"

#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/SwingzoneArea.h"
#include "match/team/Player.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "model/PlayerBase.h"
#include "tables/AddBatterTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"

#include <cmath>

namespace {

using State = Match::GameStateType;
using Pivot = UIUtil::Pivot;

// Index 0 is the batter and the following indices take the next enum values, so markers, stat
// texts and positions must all keep that order.
E_PLAYER_POSITION RoleOf(int i) {
    return static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_BATTER) + i);
}

void SetSize(const engine::Ref<engine::Image>& image, engine::Vector2 size) {
    image->rectTransform()->SetSizeDelta(size);
}

} // namespace

void MiniMapUI::Init() { UIBase::Init(); }

void MiniMapUI::Awake() {
    engine::Ref<MiniMapUI> self(this);
    // The handler is bound by name, so the string has to match the event that the hide animation
    // raises.
    Handle("OnHideEnd", [self](const std::string&) {
        if (self) self->OnHideEnd();
    });
}

// Switching off waits for this event so that the animation can be seen to its end.
void MiniMapUI::OnHideEnd() { UIBase::SetActive(false); }

// This is more than a query: it also hides the marker of a runner who is out, has scored or has no
// run direction. A true result guarantees that i is in range and the marker exists, which is why
// SetRunnerPosition can index without checking.
bool MiniMapUI::IsEnableRunner(int i, Vark::Mechanism::Actor* runner) {
    const bool inRange = i >= 0 && i < static_cast<int>(item_MinimapItem.size());
    const engine::Ref<engine::Object>* marker = inRange ? &item_MinimapItem[static_cast<size_t>(i)] : nullptr;
    bool shown = runner && runner->aiRunner && marker && *marker;
    if (shown) {
        const Vark::Mechanism::RunnerAI& ai = *runner->aiRunner;
        shown = !ai.isOut() && !ai.isScore() && ai.runState() != Vark::Mechanism::runDirection::None;
    }
    if (!shown && marker && *marker) (*marker)->SetActive(false);
    return shown;
}

void MiniMapUI::Apply() {
    for (int i = 0; i < static_cast<int>(txt_speedStat.size()); ++i) {
        Vark::Mechanism::Actor* actor = Vark::Mechanism::Instance::GetActor(RoleOf(i));
        Match::Player* player = Match::Instance::GetPlayer(RoleOf(i));
        // IsEnableRunner stands last, so its hiding of the marker happens here only when the
        // actor, the player and the attributes all exist.
        if (!actor || !player || !player->playerAttribute || !IsEnableRunner(i, actor)) continue;
        const float stat = player->playerAttribute->GetStat(PlayerStat::B_Running);
        UIUtil::SetText(txt_speedStat[static_cast<size_t>(i)], std::to_string(static_cast<int>(stat)));
    }
    // Covers the case where the map becomes active without having been measured; entering Control
    // measures anew regardless of this flag.
    if (!isInit) {
        ResizeMinimapUI();
        isInit = true;
    }
}

void MiniMapUI::ResizeMinimapUI() {
    using Match::BaseType;
    using Match::MatchUtility;
    // The field's width is first base to third base along x, and its depth is home to second base
    // along z.
    stadiumSize = engine::Vector2(MatchUtility::GetBasePos(BaseType::Base_1).x - MatchUtility::GetBasePos(BaseType::Base_3).x,
                                  MatchUtility::GetBasePos(BaseType::Base_2).z - MatchUtility::GetBasePos(BaseType::Base_H).z);
    // Without the widget, the field size is already updated but the map size keeps its earlier
    // value.
    if (!widget_Minimap) return;
    const engine::Vector2 size = widget_Minimap->Size();
    // Both map axes take the widget's diagonal, the corner-to-corner span of a square standing on
    // its corner. A 100 by 100 widget gives about 141.4 for each.
    const float d = std::sqrt(size.x * size.x + size.y * size.y);
    minimapSize = engine::Vector2(d, d);
    const engine::Vector3 local = widget_Minimap->localPosition();
    minimapHB = engine::Vector2(local.x, local.y);
}

// Scales field x and z to map units, then shifts down by half the map so that z 0 lies on the
// lower edge. With a 40 by 40 field and a 140 map, (10, 0, 20) becomes x 35 and y 70 - 70 = 0.
// Positions are not clamped, so a runner outside the bases is drawn outside the square. An
// unmeasured field, with size 0, gives no scaling and avoids a division by zero.
engine::Vector3 MiniMapUI::MapPosition(engine::Vector3 field) const {
    const float x = stadiumSize.x != 0 ? field.x * minimapSize.x / stadiumSize.x : 0.0f;
    const float y = stadiumSize.y != 0 ? field.z * minimapSize.y / stadiumSize.y : 0.0f;
    return engine::Vector3(x, y - minimapSize.y / 2, 0);
}

void MiniMapUI::SetRunnerPosition(int i, Vark::Mechanism::Actor* runner) {
    if (!IsEnableRunner(i, runner)) return;
    const engine::Ref<engine::Object>& marker = item_MinimapItem[static_cast<size_t>(i)];
    // A runner without a model is placed at the field origin, which maps to the middle of the
    // lower edge.
    const engine::Vector3 p = runner->model ? runner->model->GetFootStepPos() : engine::Vector3();
    marker->transform()->SetLocalPosition(MapPosition(p));
    marker->SetActive(true);
}

void MiniMapUI::Refresh() {
    for (int i = 0; i < kMarkerCount; ++i) SetRunnerPosition(i, Vark::Mechanism::Instance::GetActor(RoleOf(i)));
}

void MiniMapUI::ApplyHitPoint() {
    if (!img_hitPoint) return;
    engine::Ref<GamePlayScene> scene = GamePlaySceneUI::gamePlayScene();
    engine::Ref<GamePlaySceneUI> root = scene ? scene->sceneUI() : engine::Ref<GamePlaySceneUI>();
    engine::Ref<Vark::Orv3::GamePlay::GamePlayUI> play = root ? root->uiGamePlay() : engine::Ref<Vark::Orv3::GamePlay::GamePlayUI>();
    // The display is reached through several links that may be absent; if one is, the hit point
    // keeps its last position.
    if (!play || !play->bottomUI) return;
    if (isPitcherUse)
        ApplyHitPoint(root->GetPitcherStrikeZoneUI(), root->GetPitcherPointPickerPos());
    else
        ApplyHitPoint(root->GetBatterStrikeZoneUI(), root->GetBatterPointPickerPos());
}

void MiniMapUI::ApplyHitPoint(const engine::Ref<StrikeZoneUI>& zone, engine::Vector3 pickerPos) {
    if (!img_hitPoint || !zone) return;
    engine::Vector3 shown;
    // The call returns the display zone's position and fills shown, which serves below as that
    // zone's extent.
    const engine::Vector3 zonePos = zone->GetStrike2PitchPoint(shown);
    const engine::Vector3 v = pickerPos - zonePos;
    engine::Vector3 at = img_strikeZone ? img_strikeZone->transform()->position() : engine::Vector3();
    if (img_strikeZone) {
        const engine::Vector2 size = img_strikeZone->rectTransform()->Size();
        // The marker's offset is rescaled from the display zone to the small one: 40 off centre in
        // a zone 200 wide becomes 10 in one 50 wide. A zero extent skips the axis, leaving the
        // point centred on it.
        if (shown.x != 0) at.x += v.x * size.x / shown.x;
        if (shown.y != 0) at.y += v.y * size.y / shown.y;
    }
    at.z = 0;
    img_hitPoint->transform()->SetPosition(at);
    img_hitPoint->gameObject()->SetActive(true);
    SetPivot();
}

// Projects two opposite corners of a box centred on x 0 at the strike zone's height. The absolute
// difference makes the result independent of which way the view flips the axes. Dividing by the
// resolution factor turns pixels into reference units, so 300 pixels at 1.5 give 200.
engine::Vector2 MiniMapUI::GetHitBoxSize(float w, float h) {
    const float cy = Match::MatchUtility::strikeZoneCenter().y;
    const engine::Vector2 a = Match::GameUtil::GameWorldToScreen(engine::Vector3(-w / 2, cy - h / 2, 0));
    const engine::Vector2 b = Match::GameUtil::GameWorldToScreen(engine::Vector3(w / 2, cy + h / 2, 0));
    const float scale = Match::GameUtil::resolutionMin();
    if (scale <= 0) return engine::Vector2(0, 0);
    return engine::Vector2(std::fabs(b.x - a.x) / scale, std::fabs(b.y - a.y) / scale);
}

// The pitcher's view mirrors left and right but not top and bottom, so Top_left anchors at
// RightTop there and at LeftTop for the batter. Areas without a case use the centre.
UIUtil::Pivot MiniMapUI::InnerHitBoxPivot(int swingzoneArea, bool pitcherUse) {
    switch (static_cast<SwingzoneArea>(swingzoneArea)) {
    case SwingzoneArea::Top_left:
        return pitcherUse ? Pivot::RightTop : Pivot::LeftTop;
    case SwingzoneArea::Top_center:
        return Pivot::Top;
    case SwingzoneArea::Top_right:
        return pitcherUse ? Pivot::LeftTop : Pivot::RightTop;
    case SwingzoneArea::Mid_left:
        return pitcherUse ? Pivot::Right : Pivot::Left;
    case SwingzoneArea::Mid_right:
        return pitcherUse ? Pivot::Left : Pivot::Right;
    case SwingzoneArea::Bottom_left:
        return pitcherUse ? Pivot::RightBottom : Pivot::LeftBottom;
    case SwingzoneArea::Bottom_center:
        return Pivot::Bottom;
    case SwingzoneArea::Bottom_right:
        return pitcherUse ? Pivot::LeftBottom : Pivot::RightBottom;
    default:
        return Pivot::Center;
    }
}

void MiniMapUI::SetPivot() {
    using Match::MatchUtility;
    if (img_SwingZone) {
        const float sw = DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Width);
        const float sh = DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Height);
        SetSize(img_SwingZone, GetHitBoxSize(sw, sh));
        img_SwingZone->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        const engine::Rect zone = MatchUtility::strikeZoneSize();
        // The scale is the swing zone relative to the strike zone: 0.6 over 0.5 gives 1.2, and a
        // zone side of zero falls back to 1.
        img_SwingZone->transform()->SetLocalScale(engine::Vector3(zone.width != 0 ? sw / zone.width : 1,
                                                                  zone.height != 0 ? sh / zone.height : 1, 1));
    }
    if (img_OuterHitBox) {
        SetSize(img_OuterHitBox, GetHitBoxSize(DefaultBatterTBL::GetData(DefaultBatterData::CutZoneWidth),
                                               DefaultBatterTBL::GetData(DefaultBatterData::CutZoneHeight)));
        // The outer box follows the small strike zone's scale, so rescaling that image carries
        // over to it.
        if (img_strikeZone) img_OuterHitBox->transform()->SetLocalScale(img_strikeZone->transform()->localScale());
    }
    if (img_InnerHitBox) {
        Match::Team* attack = Match::Instance::attackTeam();
        std::shared_ptr<Match::Player> batter = attack ? attack->curBatter() : nullptr;
        // Without a batter the contact stat counts as 0, and the box is still sized.
        const float contact =
            batter && batter->playerBase ? static_cast<float>(batter->playerBase->GetStat(PlayerStat::B_Contact)) : 0.0f;
        // Each side is a base size plus an addition picked by contact between the table's minimum
        // and maximum.
        const float w = DefaultBatterTBL::GetData(DefaultBatterData::HitZoneWidth) +
                        MatchUtility::LerpByStat(AddBatterTBL::GetData(AddBatterData::Add_HitZoneWidth_Min),
                                                 AddBatterTBL::GetData(AddBatterData::Add_HitZoneWidth_Max), contact);
        const float h = DefaultBatterTBL::GetData(DefaultBatterData::HitZoneHeight) +
                        MatchUtility::LerpByStat(AddBatterTBL::GetData(AddBatterData::Add_HitZoneHeight_Min),
                                                 AddBatterTBL::GetData(AddBatterData::Add_HitZoneHeight_Max), contact);
        SetSize(img_InnerHitBox, GetHitBoxSize(w, h));
        Match::GameInfo* info = Match::Instance::gameInfo();
        const int area = info ? static_cast<int>(info->swingzoneArea) : 0;
        UIUtil::SetAnchor(img_InnerHitBox->rectTransform(), InnerHitBoxPivot(area, isPitcherUse));
    }
}

void MiniMapUI::SetActive(Match::GameStateType state) {
    engine::Ref<engine::Transform> parent = transform()->parent();
    // Under a hidden parent the map is switched off at once, without the animation.
    if (parent && !parent->gameObject()->ActiveSelf()) {
        UIBase::SetActive(false);
        return;
    }
    switch (state) {
    case State::TurnEnd: {
        Match::GameInfo* info = Match::Instance::gameInfo();
        const bool hit = info && info->isHit();
        // The animation starts only for a hit on a visible map when it is not already playing. A
        // second TurnEnd during playback takes the other branch and hides the map immediately.
        if (anim_HideMinimap && !anim_HideMinimap->IsPlaying() && hit && gameObject()->ActiveSelf()) {
            anim_HideMinimap->Rewind();
            anim_HideMinimap->Play();
        } else {
            UIBase::SetActive(false);
        }
        break;
    }
    // Leaves visibility alone, so a map shown in Control stays up through ControlEnd.
    case State::ControlEnd:
        break;
    case State::Control: {
        // Measuring comes first because the updates that follow place the markers with these
        // sizes.
        ResizeMinimapUI();
        const bool watched = Match::Instance::gameMgr && Match::Instance::MatchInfo::isViewGame();
        Match::GameInfo* info = Match::Instance::gameInfo();
        Match::Team* defense = Match::Instance::defenseTeam();
        // While the player's own team defends against a steal, the zone and hit point are hidden
        // but the map with its runners still appears. Watched games hide them too.
        const bool steal = info && info->isSteal() && defense && defense->isMyTeam();
        const bool zone = !watched && !steal;
        if (img_strikeZone) img_strikeZone->gameObject()->SetActive(zone);
        if (img_hitPoint) img_hitPoint->gameObject()->SetActive(zone);
        if (zone) ApplyHitPoint();
        // A hide animation left over from the previous turn is stopped before showing, as its end
        // event would switch the map off again.
        if (anim_HideMinimap) anim_HideMinimap->Stop();
        UIBase::SetActive(true);
        break;
    }
    default:
        UIBase::SetActive(false);
        break;
    }
}

void MiniMapUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    // Visibility is settled first. A map still playing its hide animation counts as active, so its
    // stats are refreshed too.
    if (isActive()) Apply();
}

// Markers follow their runners in whatever state the update arrives, with no check of the state
// here.
void MiniMapUI::OnUpdate(Match::GameStateType) { Refresh(); }
