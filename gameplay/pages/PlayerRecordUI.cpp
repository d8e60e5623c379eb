/*
 * Shows one match's batters or pitchers in a list whose rows are filled on demand. Apply stores
 * and sorts the records, Refresh picks the type and sets the row count, and the list then calls
 * FillRow, which reads m_Type and the stored records. Apply therefore comes before Refresh, and
 * Clear makes the page ready for another match.
 */
#include "gameplay/pages/PlayerRecordUI.h"

#include "gameplay/pages/PageList.h"
#include "match/team/TeamInfo.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "model/TeamRecord.h"
#include "ui/UIUtil.h"

#include <algorithm>

namespace Vark::Orv3::GamePlay {

void PlayerRecordUI::Init() {
    UIBase::Init();
    if (unitStringUI) {
        unitStringUI->Set(0, 3000024);
        unitStringUI->Set(1, 1100022);
        unitStringUI->Set(2, 3000025);
    }
    BindRows<RecordListItem>(listView, [this](int k, RecordListItem& row) { FillRow(k, row); });
}

void PlayerRecordUI::Apply(std::shared_ptr<Match::TeamInfo> team, const TeamRecord* teamRecord) {
    myTeam = std::move(team);
    batterRecords.clear();
    pitcherRecords.clear();
    if (!teamRecord) return;
    batterRecords = teamRecord->batterRecords;
    pitcherRecords = teamRecord->pitcherRecords;
    // Sorts the page's own list and leaves the order in teamRecord alone. Being stable, it keeps
    // records with equal lineup numbers in their recorded order.
    std::stable_sort(batterRecords.begin(), batterRecords.end(), [](const auto& a, const auto& b) {
        return a && b && BatterRecord::CompareByLineupNo(*a, *b) < 0;
    });
    std::stable_sort(pitcherRecords.begin(), pitcherRecords.end(), [](const auto& a, const auto& b) {
        return a && b && PitcherRecord::CompareByPotision(*a, *b) < 0;
    });
}

void PlayerRecordUI::Refresh(RecordType type) {
    // Records given by a later Apply are not counted while the type stays the same; Clear sets it
    // to Max, so the next Refresh goes through.
    if (type == m_Type) return;
    // Set before RefreshRows, because FillRow chooses the record list by it.
    m_Type = type;
    if (type != RecordType::Batter && type != RecordType::Pitcher) return;
    if (unitStringUI && !unitStringUI->strings().empty())
        UIUtil::SetActive(unitStringUI->strings()[0].txtStrings, type == RecordType::Batter);
    const auto& columns = RecordColumns(type);
    // The index is not checked against records, so a type may have at most ten columns.
    for (size_t i = 0; i < columns.size(); ++i) UIUtil::SetText(records[i], columns[i].header);
    RefreshRows(listView, static_cast<int>(type == RecordType::Batter ? batterRecords.size() : pitcherRecords.size()));
}

void PlayerRecordUI::FillRow(int k, RecordListItem& row) const {
    if (k < 0) return;
    const size_t index = static_cast<size_t>(k);
    if (m_Type == RecordType::Batter && index < batterRecords.size() && batterRecords[index]) {
        const BatterRecord& record = *batterRecords[index];
        // Batters are found by lineup place, pitchers by card id. If none is found, the row is
        // still updated from the record, with a null player.
        std::shared_ptr<PlayerBase> player = myTeam ? myTeam->GetLineupBatter(record.lineup) : nullptr;
        row.UpdateItem(player.get(), m_Type, &record);
    } else if (m_Type == RecordType::Pitcher && index < pitcherRecords.size() && pitcherRecords[index]) {
        const PitcherRecord& record = *pitcherRecords[index];
        std::shared_ptr<PlayerBase> player = myTeam ? myTeam->FindPlayer(record.cardTID) : nullptr;
        row.UpdateItem(player.get(), m_Type, &record);
    }
}

void PlayerRecordUI::Clear() {
    if (m_Type != RecordType::Max) m_Type = RecordType::Max;
    batterRecords.clear();
    pitcherRecords.clear();
    myTeam.reset();
    RefreshRows(listView, 0);
    UIBase::Clear();
}

} // namespace Vark::Orv3::GamePlay
