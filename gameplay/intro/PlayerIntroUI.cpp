/*
 * Fills the introduction panel for a pitcher or batter and decides when it is up. State calls
 * arrive at the panel, which passes them to the behaviour on its own object. The behaviour checks
 * the state, takes the player from the match and calls back into the panel's setters before
 * showing it. The record makes the same round trip: Introduce calls the behaviour's own
 * Set_Record, which picks the record types and hands them to the panel. With no behaviour on the
 * object, state calls change nothing.
 */
#include "gameplay/intro/PlayerIntroUI.h"

#include "engine/core/Format.h"
#include "match/game/Instance.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/BatterRecord.h"
#include "model/PlayerBase.h"
#include "model/RealRecord.h"
#include "model/RecordUtility.h"
#include "model/Utility.h"
#include "tables/PlayerPosition.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

namespace {

using R = UnitEnum::PlayerRecord;

// A match without its info counts as played, not simulated, so missing info alone does not hold an
// intro back.
bool Simulated() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return info && info->isSimulator;
}

} // namespace

void PlayerIntroUI::Init() {
    UICanvasGroup::Init();
    Hide();
}

PlayerIntroUI::IPlayerIntro* PlayerIntroUI::ui() { return behaviour_.Find(Owner()); }

void PlayerIntroUI::OnEnter(Match::GameStateType state) {
    if (IPlayerIntro* behaviour = ui()) behaviour->OnEnter(state);
}

void PlayerIntroUI::OnUpdate(Match::GameStateType state) {
    if (IPlayerIntro* behaviour = ui()) behaviour->OnUpdate(state);
}

void PlayerIntroUI::OnExit(Match::GameStateType state) {
    if (IPlayerIntro* behaviour = ui()) behaviour->OnExit(state);
}

// Null passes down the chain of lookups, from club to group row to colour and art rows, so one
// test at the end covers them all. The emblem is fetched before the first write, which keeps one
// club's mark from standing on another club's colour. The art row is found by teamGroupNo, not by
// the teamGroupTID that found the group.
void PlayerIntroUI::Set_Team(const Match::Team* team) {
    const Match::TeamInfo* info = team ? team->teamInfo.get() : nullptr;
    const TeamGroupData* group = info ? TeamGroupTBL::GetData(info->teamGroupTID) : nullptr;
    const TeamColorData* main = group ? TeamColorTBL::GetData(group->teamMainColorTID) : nullptr;
    const TeamResourceData* art = group ? TeamResourceTBL::GetDataByTeamGroupTID(group->teamGroupNo) : nullptr;
    if (!main || !art) return;
    engine::Ref<engine::Texture2D> emblem = Manage::Utility::GetTextureTeamMark256(art->emblem_256);
    if (!emblem) return;
    UIUtil::SetRawImage(rawImage_TeamLogo, emblem);
    UIUtil::SetColor(image_TeamLogoBG, main->color);
    UIUtil::SetColor(image_PlayerInfoBG, main->color);
}

void PlayerIntroUI::Set_PlayerCard(const std::shared_ptr<PlayerBase>& playerBase) {
    if (playerCard && playerBase) playerCard->Apply(playerBase);
}

void PlayerIntroUI::Set_GameInfo(const std::string& text) { UIUtil::SetText(text_Info, text); }

void PlayerIntroUI::Set_Record(R type0, R type1, R type2, R type3, const IRecord* record) {
    if (!unitRecordUI) return;
    const size_t slots = unitRecordUI->records().size();
    if (slots < 1 || slots > 4) return;
    const R types[] = {type0, type1, type2, type3};
    // Types go in first, so the record is applied to slots that already have their new types.
    for (int slot = 0; slot < 4; ++slot) unitRecordUI->SetType(types[slot], slot);
    unitRecordUI->Apply(record);
}

void PlayerIntroUI::Set_Record_of_Today(const std::string& text) {
    UIUtil::SetActive(text_Record_of_Today, !text.empty());
    // Written for an empty text too, so the hidden line does not keep the previous batter's
    // figures.
    UIUtil::SetText(text_Record_of_Today, text);
}

// Looked up on first use and then kept. A failed lookup is not kept, so the next call tries again.
engine::Ref<PlayerIntroUI> PlayerIntroBehaviour::Archetype() {
    if (!mArchetype) mArchetype = GetComponent<PlayerIntroUI>();
    return mArchetype;
}

// Everything needed is checked before the first setter runs. Set_Record is the derived class's and
// reports nothing back: a player whose record it turns down is still introduced, with the record
// slots left as they were.
bool PlayerIntroBehaviour::Introduce(const Match::Team& team, const std::shared_ptr<Match::Player>& player) {
    engine::Ref<PlayerIntroUI> panel = Archetype();
    if (!panel || !player || !player->playerBase) return false;
    panel->Set_Team(&team);
    panel->Set_PlayerCard(player->playerBase);
    panel->Set_GameInfo(Manage::Utility::GetStringFormat(8000012, player->playerBase->year()));
    Set_Record(player->realRec());
    return true;
}

void Basic_Batter_PlayerIntroUI::Set_Record(const IRecord* record) {
    // The cast turns down a null record as well as any record that is not a RealRecord.
    if (!dynamic_cast<const RealRecord*>(record)) return;
    if (engine::Ref<PlayerIntroUI> panel = Archetype()) panel->Set_Record(R::B_AVG, R::B_Homerun, R::B_RBI, R::B_OBP, record);
}

void Basic_Batter_PlayerIntroUI::OnEnter(Match::GameStateType state) {
    if (state != Match::GameStateType::BatterAdmission || Simulated()) return;
    Match::Team* team = Match::Instance::attackTeam();
    std::shared_ptr<Match::Player> batter = team ? team->curBatter() : nullptr;
    if (!team || !Introduce(*team, batter)) return;
    // Introduce returned true, so the panel was found and kept; Archetype() needs no second test
    // here.
    Archetype()->Set_Record_of_Today(Get_Record_of_Today(*batter));
    Archetype()->Show();
}

void Basic_Batter_PlayerIntroUI::OnExit(Match::GameStateType state) {
    if (state == Match::GameStateType::BatterAdmission)
        if (engine::Ref<PlayerIntroUI> panel = Archetype()) panel->Hide();
}

std::string Basic_Batter_PlayerIntroUI::Get_Record_of_Today(const Match::Player& player) {
    const BatterRecord* record = player.batterRec();
    if (player.isPitcher() || !record || record->GetRecord(BatterRecord::Type::Bat) <= 1) return {};
    using Manage::Record::Utility;
    // At-bats come before hits: 4 at-bats with 2 hits start the line with "4-2", then home runs
    // and runs batted in follow, each with its name.
    return engine::Format("{0}-{1}, {2}{3}, {4}{5}", Utility::GetRecordValueString(R::B_Bat, record),
                          Utility::GetRecordValueString(R::B_HIT, record),
                          Utility::GetRecordValueString(R::B_Homerun, record), Utility::GetRecordName(R::B_Homerun),
                          Utility::GetRecordValueString(R::B_RBI, record), Utility::GetRecordName(R::B_RBI));
}

void Basic_Pitcher_PlayerIntroUI::Set_Record(const IRecord* record) {
    const auto* real = dynamic_cast<const RealRecord*>(record);
    if (!real) return;
    // The role in the real record picks the second slot: a starter (SP) gets wins and losses, RP
    // holds, CP saves. Another position returns before the panel is touched, so the slots keep
    // their earlier types and values.
    R second = R::None;
    switch (static_cast<PlayerPosition>(real->position)) {
    case PlayerPosition::SP: second = R::P_WIN_LOSE; break;
    case PlayerPosition::RP: second = R::P_Hold; break;
    case PlayerPosition::CP: second = R::P_Save; break;
    default: return;
    }
    if (engine::Ref<PlayerIntroUI> panel = Archetype()) panel->Set_Record(R::P_Game, second, R::P_ERA, R::P_PStrikeOut, record);
}

void Basic_Pitcher_PlayerIntroUI::OnEnter(Match::GameStateType state) {
    if (state != Match::GameStateType::PitcherAdmission || Simulated()) return;
    Match::Team* team = Match::Instance::defenseTeam();
    std::shared_ptr<Match::Player> pitcher = team ? team->pitcher() : nullptr;
    if (!team || !Introduce(*team, pitcher)) return;
    Archetype()->Show();
}

void Basic_Pitcher_PlayerIntroUI::OnExit(Match::GameStateType state) {
    if (state != Match::GameStateType::PitcherAdmission || Simulated()) return;
    if (engine::Ref<PlayerIntroUI> panel = Archetype()) panel->Hide();
}

} // namespace Vark::Orv3::GamePlay
