/*
 * Shows the home-run overlay and steps its content through the cut-scenes. On entering Hit,
 * HomerunUI puts a callback into the match's game direction; each cut-scene type reported there
 * passes to the content panel, where Basic_HomerunUI hides its steps and activates the one that
 * matches. A step fills itself from the live match inside its own SetActive, so its data is as
 * fresh as the cut-scene that shows it. The callback is taken out again when TurnEnd is left or
 * the overlay is destroyed.
 */
#include "gameplay/screens/HomerunUI.h"

#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "gameplay/screens/ScreenUtil.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/Utility.h"
#include "presentation/GameDirection.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitCardUI.h"

namespace Vark::Orv3::GamePlay {

using Match::GameStateType;
using Match::TurnResult;

// A content panel that does not override this ends up here and leaves an error in the log;
// Basic_HomerunUI overrides both operations.
void HomerunUI::CHomerunUI::Initialize() { engine::Log::Error("[UI] HomerunUI content: Initialize is not implemented"); }

void HomerunUI::CHomerunUI::Callback_PlayDirection(IngameDirectionType) {
    engine::Log::Error("[UI] HomerunUI content: Callback_PlayDirection is not implemented");
}

void HomerunUI::Init() {
    UICanvasGroup::Init();
    // Content assigned beforehand is kept; the object is searched only when none is set. With no
    // content found the overlay still shows and hides, and reported cut-scenes are dropped.
    if (!ui) ui = GetComponent<CHomerunUI>();
    if (ui) ui->Initialize();
}

void HomerunUI::OnEnter(GameStateType state) {
    if (state == GameStateType::HomeRun) {
        Show();
        return;
    }
    if (state != GameStateType::Hit) return;
    Match::GameManager* gm = screens::GameMgr();
    // The game direction must already exist when Hit is entered, or this turn's cut-scenes are not
    // reported.
    if (!gm || !gm->gameDirection) return;
    engine::Ref<HomerunUI> self(this);
    // The direction has a single callback slot, so this replaces whatever was in it. The Ref is
    // tested on each call because the direction can outlive the overlay.
    gm->gameDirection->Callback_PlayDirection = [self](IngameDirectionType type) {
        if (self) self->Callback_PlayDirection(type);
    };
    // Set only once the callback is in place, so that Disarm clears the slot only after this
    // overlay has filled it.
    armed = true;
}

void HomerunUI::OnExit(GameStateType state) {
    if (state == GameStateType::TurnEnd) Disarm();
    if (state == GameStateType::Score) Hide();
}

void HomerunUI::OnDestroy() { Disarm(); }

void HomerunUI::Disarm() {
    // Makes repeated calls harmless: OnDestroy after a TurnEnd exit finds the flag down and leaves
    // the direction's slot alone.
    if (!armed) return;
    armed = false;
    Match::GameManager* gm = screens::GameMgr();
    if (gm && gm->gameDirection) gm->gameDirection->Callback_PlayDirection = nullptr;
}

void HomerunUI::Callback_PlayDirection(IngameDirectionType type) {
    if (ui) ui->Callback_PlayDirection(type);
}

void Basic_HomerunUI::Initialize() {
    for (const engine::Ref<UICanvasGroup>& step : lstHomrunSteps)
        if (step) step->Init();
}

void Basic_HomerunUI::Callback_PlayDirection(IngameDirectionType type) {
    // The mapping below knows two steps; a longer list is left untouched, not even hidden.
    if (lstHomrunSteps.size() > 2) return;
    DeactiveAll();
    // Starts at the list's size, meaning no step. With two steps, HomeRun_base3 gives 1 and shows
    // the second entry, while another type leaves 2, fails the bounds test and keeps both hidden.
    size_t shown = lstHomrunSteps.size();
    if (type == IngameDirectionType::HomeRun_base2) shown = 0;
    if (type == IngameDirectionType::HomeRun_base3) shown = 1;
    if (shown < lstHomrunSteps.size() && lstHomrunSteps[shown]) lstHomrunSteps[shown]->SetActive(true);
}

void Basic_HomerunUI::DeactiveAll() {
    for (const engine::Ref<UICanvasGroup>& step : lstHomrunSteps)
        if (step) step->Hide();
}

namespace {

const TeamGroupData* GroupOf(const Match::TeamInfo* teamInfo) {
    return teamInfo ? TeamGroupTBL::GetData(teamInfo->teamGroupTID) : nullptr;
}

// The result tells whether the group has a colour, not whether something was painted: a panel
// without the image still succeeds.
bool PaintMainColour(const engine::Ref<engine::Image>& image, const TeamGroupData* group) {
    const TeamColorData* colour = group ? TeamColorTBL::GetData(group->teamMainColorTID) : nullptr;
    if (!colour) return false;
    if (image) image->color = colour->color;
    return true;
}

} // namespace

void Basic_Homerun_Step2::Init() {
    UICanvasGroup::Init();
    UIUtil::SetText(text_Homerun, 8000030);
    UIUtil::SetText(text_Grandslam, 8000033);
    Hide();
}

void Basic_Homerun_Step2::SetActive(bool value) {
    Match::Team* batting = Match::Instance::attackTeam();
    Match::GameInfo* info = screens::LiveInfo();
    if (!batting || !info) return;
    // Both fills run before the results are combined, so a failed team does not skip the home-run
    // texts. The step becomes active only if both succeed and value is true.
    const bool team = Set_Team(batting->teamInfo.get());
    const bool kind = Set_Homerun(info->turnResult);
    UICanvasGroup::SetActive(team && kind && value);
}

bool Basic_Homerun_Step2::Set_Team(const Match::TeamInfo* teamInfo) {
    const TeamGroupData* group = GroupOf(teamInfo);
    const TeamResourceData* resource = group ? TeamResourceTBL::GetDataByTeamGroupTID(group->teamGroupNo) : nullptr;
    // Resource and colour are checked before anything is changed, so a failure leaves the previous
    // team's look whole and not half replaced.
    if (!resource || !TeamColorTBL::GetData(group->teamMainColorTID)) return false;
    PaintMainColour(image_MainColor, group);
    UIUtil::SetRawImage(rawImage_TeamLogo, Manage::Utility::GetTextureTeamMark256(resource->emblem_256));
    return true;
}

bool Basic_Homerun_Step2::Set_Homerun(TurnResult result) {
    switch (result) {
    case TurnResult::SoloHomerun: UIUtil::SetText(text_HomerunCount, 8000031); break;
    // Solo has its own text without a number; two and three runs share one text that takes the
    // count. A grand slam needs no count, and its texts are switched below.
    case TurnResult::TwoRunHomerun: UIUtil::SetText(text_HomerunCount, 8000032, 2); break;
    case TurnResult::ThreeRunHomerun: UIUtil::SetText(text_HomerunCount, 8000032, 3); break;
    case TurnResult::Grandslam: break;
    // A result that is not a home run returns before the texts are switched, and its false keeps
    // the step hidden.
    default: return false;
    }
    const bool grandSlam = result == TurnResult::Grandslam;
    UIUtil::SetActive(text_HomerunCount, !grandSlam);
    UIUtil::SetActive(text_Homerun, !grandSlam);
    UIUtil::SetActive(text_Grandslam, grandSlam);
    return true;
}

void Basic_Homerun_Step3::Init() {
    UICanvasGroup::Init();
    UIUtil::SetText(text_HR_Distance, 8000036);
    Hide();
}

void Basic_Homerun_Step3::SetActive(bool value) {
    Match::Team* batting = Match::Instance::attackTeam();
    std::shared_ptr<Match::Player> hitter = batting ? batting->curBatter() : nullptr;
    Match::GameInfo* info = screens::LiveInfo();
    if (!hitter || !info) return;
    // As in the second step, each part is filled before the results are combined; a missing card
    // or an unknown distance unit is enough to keep the step hidden.
    const bool team = Set_Team(batting->teamInfo.get());
    const bool card = Set_Batter(hitter->playerBase);
    const bool distance = Set_Distance(info->impactDistance());
    UICanvasGroup::SetActive(team && card && distance && value);
}

bool Basic_Homerun_Step3::Set_Team(const Match::TeamInfo* teamInfo) {
    return PaintMainColour(image_MainColor, GroupOf(teamInfo));
}

bool Basic_Homerun_Step3::Set_Batter(const std::shared_ptr<PlayerBase>& card) {
    // A step without its card panel counts as unfilled, unlike a missing colour image, which is
    // tolerated.
    if (!batter || !card) return false;
    batter->Apply(card);
    return true;
}

bool Basic_Homerun_Step3::Set_Distance(float metres) {
    // Read at each showing, so a changed unit applies from the next home run. The input is in
    // metres for both units.
    switch (GameSetting::GetSetting_Int(SettingType::Unit_Distance)) {
    case 0:
        UIUtil::SetText(text_DistanceValue, screens::GroupedNumber(metres));
        UIUtil::SetText(text_DistanceUnit, 8000034);
        return true;
    case 1:
        // For 120 metres the value passed on is 120 * 3.28084, about 393.7 feet.
        UIUtil::SetText(text_DistanceValue, screens::GroupedNumber(metres * kFeetPerMetre));
        UIUtil::SetText(text_DistanceUnit, 8000035);
        return true;
    default: return false;
    }
}

} // namespace Vark::Orv3::GamePlay
