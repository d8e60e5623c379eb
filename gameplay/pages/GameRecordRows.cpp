/*
 * Puts match data into the rows of the record pages and reports a tapped inning back to the owner
 * of the list. InningListItem is the one row that talks back: its toggle runs OnToggle, which
 * hands the stored inning to onSelect. RecordListItem gets its ten columns from one of the two
 * tables here, picked by RecordColumns, and changes them only when the record type changes.
 */
#include "gameplay/pages/GameRecordRows.h"

#include "app/AppSound.h"
#include "engine/ui/ToggleGroup.h"
#include "match/live/GameSituationInfo.h"
#include "model/IRecord.h"
#include "model/Utility.h"
#include "tables/PlayerTBL.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

namespace Vark::Orv3::GamePlay {

namespace {

using R = UnitEnum::PlayerRecord;

// Position is the link in both tables: entry i is tied to the text at records[i] of a
// RecordListItem, so reordering a table moves its values on the page. Header and value stay paired
// within an entry.
const std::array<RecordColumn, 10> kBatterColumns = {{{1110005, R::B_AVG},
                                                      {1110021, R::B_AB},
                                                      {1110022, R::B_HIT},
                                                      {1110006, R::B_Homerun},
                                                      {1110007, R::B_RBI},
                                                      {1110008, R::B_Runs},
                                                      {1110017, R::B_Balls},
                                                      {1110020, R::B_StealSuccess},
                                                      {1110024, R::B_SLG},
                                                      {1110023, R::B_OBP}}};
const std::array<RecordColumn, 10> kPitcherColumns = {{{1110040, R::P_ERA},
                                                       {1110038, R::P_Inning},
                                                       {1110033, R::P_PRuns},
                                                       {1110031, R::P_PHit},
                                                       {1110032, R::P_PHomerun},
                                                       {1110034, R::P_PStrikeOut},
                                                       {1110017, R::P_Balls},
                                                       {1110018, R::P_BallD},
                                                       {1110041, R::P_OBA},
                                                       {1110042, R::P_WHIP}}};

} // namespace

const std::array<RecordColumn, 10>& RecordColumns(RecordType type) {
    // Only Pitcher picks the pitcher table; Batter and Max both give the batter one.
    return type == RecordType::Pitcher ? kPitcherColumns : kBatterColumns;
}

void InningListItem::Awake() {
    if (toggle) toggle->onValueChanged.AddListener([this](bool isOn) { OnToggle(isOn); });
}

void InningListItem::OnEnable() {
    // A toggle that already has a group keeps it, so enabling the row again changes nothing.
    if (!toggle || toggle->group()) return;
    engine::Ref<engine::Object> parent = gameObject()->Parent();
    if (engine::Ref<engine::ToggleGroup> group = parent ? parent->GetComponent<engine::ToggleGroup>() : engine::Ref<engine::ToggleGroup>())
        toggle->SetGroup(group);
}

void InningListItem::UpdateItem(int inningValue, bool isSelected) {
    mInning = inningValue;
    // A notifying set would run OnToggle while the list is being filled, with its sound and a call
    // to onSelect.
    if (toggle) toggle->SetIsOnWithoutNotify(isSelected);
    UIUtil::SetText(txt_Inning, Manage::Utility::GetStringFormat(1100053, inningValue));
}

void InningListItem::OnToggle(bool isOn) {
    AppSound::PlayUISound(UIEffectSound::Ok);
    // Switching off reports nothing; the inning passed is the one stored by the latest UpdateItem.
    if (isOn && onSelect) onSelect(mInning);
}

void SituationListItem::UpdateItem(const Match::GameSituationInfo* info) {
    if (!info) return;
    // index counts from 0 and the page from 1, so index 0 reads as 1.
    UIUtil::SetText(txt_order, Manage::Utility::GetStringFormat(8000006, info->index + 1));
    const PlayerData* card = PlayerTBL::GetData(info->cardTID);
    // An unknown card blanks the name; otherwise a reused row would keep the previous player's.
    UIUtil::SetText(txt_name, card ? card->name() : std::string());
    UIUtil::SetText(txt_situation, Unit::Utility::GetResultFromSituationType(info->situation, info->extraValue));
}

void RecordListItem::UpdateItem(const PlayerBase* player, RecordType type, const IRecord* record) {
    // m_Type starts as Max, so the first Batter or Pitcher call differs and builds the columns.
    // They have to be in place before the record is applied below.
    if (type != m_Type) {
        m_Type = type;
        if (unitRecordUI) {
            unitRecordUI->RemoveAll();
            const auto& columns = RecordColumns(type);
            for (size_t i = 0; i < columns.size(); ++i) unitRecordUI->Add(columns[i].value, records[i], {});
        }
    }
    UIUtil::SetActive(text_Order, type == RecordType::Batter);
    if (unitPlayerUI && player) unitPlayerUI->Apply(player);
    if (unitRecordUI) unitRecordUI->Apply(record);
}

} // namespace Vark::Orv3::GamePlay
