/*
 * Shows the pitcher where the batter aims. Entering Ready2Hit sizes and places the boxes and hides
 * the inner one; the turn result, heard through a delegate attached in Init, shows it again after
 * a swing and miss. Both paths go through Apply, which reads the swing area from the match and
 * anchors the boxes to the mirrored cell kept in pivot.
 */
#include "gameplay/batting/PredictUI.h"

#include "gameplay/batting/BattingScreen.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PlayerBase.h"
#include "tables/DefaultCommonTBL.h"
#include "ui/UIUtil.h"

#include <array>

using Match::GameStateType;
using Match::Instance;

namespace {

// Swing area 0..9 to the pitcher's view of the cell: columns mirrored, 0 on the centre.
constexpr std::array<int, 10> kPivotOfSwingArea = {4, 2, 1, 0, 5, 4, 3, 8, 7, 6};

// An empty image or one without a rectangle is skipped, so ReSize can size the boxes without
// testing them.
void SetSize(const engine::Ref<engine::Image>& image, engine::Vector2 size) {
    if (image && image->rectTransform()) image->rectTransform()->SetSizeDelta(size);
}

} // namespace

// Area 1 is the batter's top left, cell 0, and becomes cell 2; area 6, cell 5, becomes 3. The
// middle column stays in place.
int PredictUI::PivotOfSwingArea(int swingArea, int current) {
    if (swingArea < 0 || swingArea >= static_cast<int>(kPivotOfSwingArea.size())) return current;
    return kPivotOfSwingArea[static_cast<size_t>(swingArea)];
}

int PredictUI::swingzoneArea() {
    Match::GameInfo* info = Instance::gameInfo();
    return info ? static_cast<int>(info->swingzoneArea) : 0;
}

void PredictUI::Init() {
    UIBase::Init();
    Match::GameInterface* gi = Instance::gameInterface();
    // Without a game interface at this point the panel is never told of a turn result.
    if (!gi) return;
    engine::Ref<PredictUI> self(this);
    onTurnResult = Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args& args) {
        if (self) self->OnTurnResult(args);
    });
    gi->AttachDelegate("OnTurnResult", onTurnResult);
}

void PredictUI::Clear() {
    onTurnResult.reset();
    UIBase::Clear();
}

// The panel is moved to the zone first, then its boxes are sized, then anchored to their cell.
void PredictUI::Apply() {
    engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    batting_screen::PlaceAtScreen(gameObject(), engine::Vector2(zone.x, zone.y));
    ReSize();
    SetPivot();
}

void PredictUI::ReSize() {
    engine::Rect zone = Match::GameUtil::GetStrikeZoneSize();
    SetSize(img_SwingZone, batting_screen::ZoneBoxSize(DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Width),
                                                       DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Height)));
    if (img_SwingZone) batting_screen::PlaceAtScreen(img_SwingZone->gameObject(), engine::Vector2(zone.x, zone.y));
    engine::Vector2 cut = batting_screen::CutZoneMetres();
    SetSize(img_OuterHitBox, batting_screen::ZoneBoxSize(cut.x, cut.y));
    Match::Team* team = Instance::attackTeam();
    Match::Player* batter = team ? team->curBatter().get() : nullptr;
    // Without a batter or his base data the inner box is sized for a contact of 0.
    const float contact =
        batter && batter->playerBase ? static_cast<float>(batter->playerBase->GetStat(PlayerStat::B_Contact)) : 0.0f;
    engine::Vector2 hit = batting_screen::HitZoneMetres(contact);
    SetSize(img_InnerHitBox, batting_screen::ZoneBoxSize(hit.x, hit.y));
}

// Passing the present pivot in as the fallback keeps the boxes in their cell when the match holds
// an area outside the table.
void PredictUI::SetPivot() {
    pivot = PivotOfSwingArea(swingzoneArea(), pivot);
    const auto cell = static_cast<UIUtil::Pivot>(pivot);
    if (img_OuterHitBox) UIUtil::SetAnchor(img_OuterHitBox->rectTransform(), cell);
    if (img_InnerHitBox) UIUtil::SetAnchor(img_InnerHitBox->rectTransform(), cell);
}

// Fouls, hits and pitches without a swing return early, which leaves the inner box hidden and
// pivot at the value taken on Ready2Hit.
void PredictUI::OnTurnResult(const Match::GameInterface::Args&) {
    Match::GameInfo* info = Instance::gameInfo();
    if (!info || !info->isSwing || info->swingType() != batter_swing::miss || info->isHit()) return;
    isMissSwing = true;
    UIUtil::SetActive(img_InnerHitBox, true);
    // The swing area may have changed since Ready2Hit, so size and cell are read again.
    Apply();
}

// The state is ignored: the panel shows in all of them, and only the inner box comes and goes.
void PredictUI::SetActive(GameStateType) { SetActive(true); }

void PredictUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state != GameStateType::Ready2Hit) return;
    Apply();
    // Clears what the last pitch's miss left shown.
    isMissSwing = false;
    UIUtil::SetActive(img_InnerHitBox, false);
}
