/*
 * Fills two maps, keyed by inning from 1, with the away and home halves of a situation log, and
 * shows the selected inning's entries in two lists. GameHistoryUI reads a finished result up to
 * its last inning, while GameSituationUI reads a log until it meets an empty half. The row
 * callbacks look up the maps and the selection when a row is drawn, so both must be set before a
 * list is refreshed.
 */
#include "gameplay/pages/GameHistoryUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "gameplay/pages/GameRecordRows.h"
#include "gameplay/pages/PageList.h"
#include "match/records/GameResult.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

#include <algorithm>

namespace Vark::Orv3::GamePlay {

namespace {

// Innings 1 to 254: the most a situation log can number.
constexpr int kMaxLoggedInning = 254;

} // namespace

void InningSituationPanel::Init() {
    UIBase::Init();
    BindRows<InningListItem>(inningListView, [this](int k, InningListItem& row) {
        row.UpdateItem(k + 1, k + 1 == m_selectedInning);
        // Set once per row object, as a row may be bound again for another index; the inning
        // arrives as an argument, so the handler stays right.
        if (!row.onSelect) row.onSelect = [this](int inning) { OnSelect_Inning(inning); };
    });
    auto side = [this](std::map<int, Match::GameSituation::InfoList>& map) {
        return [this, &map](int k, SituationListItem& row) {
            auto found = map.find(m_selectedInning);
            // A half that was never played has no map entry, and a row index may outrun a shorter
            // list; such rows are left as they are.
            if (found == map.end() || k < 0 || k >= static_cast<int>(found->second.size())) return;
            row.UpdateItem(found->second[static_cast<size_t>(k)].get());
        };
    };
    BindRows<SituationListItem>(awaySituationListView, side(dicAwayInfo));
    BindRows<SituationListItem>(homeSituationListView, side(dicHomeInfo));
}

int InningSituationPanel::Entries(const std::map<int, Match::GameSituation::InfoList>& map, int inning) {
    auto found = map.find(inning);
    return found == map.end() ? 0 : static_cast<int>(found->second.size());
}

void InningSituationPanel::OnSelect_Inning(int inning) {
    if (inning < 1 || inning > InningCount()) return;
    // Stored before the refreshes, because the row callbacks read it to find their entries.
    m_selectedInning = inning;
    UIUtil::SetText(txt_Away, Manage::Utility::GetStringFormat(3000022, inning, Manage::Utility::GetString(1100031)));
    UIUtil::SetText(txt_Home, Manage::Utility::GetStringFormat(3000023, inning, Manage::Utility::GetString(1100032)));
    RefreshRows(awaySituationListView, Entries(dicAwayInfo, inning));
    RefreshRows(homeSituationListView, Entries(dicHomeInfo, inning));
}

void InningSituationPanel::SelectedInning(int inning) {
    if (inning != m_selectedInning) OnSelect_Inning(inning);
}

void InningSituationPanel::RefreshInnings() { RefreshRows(inningListView, InningCount()); }

void InningSituationPanel::Clear() {
    dicAwayInfo.clear();
    dicHomeInfo.clear();
    UIBase::Clear();
}

void GameHistoryUI::Apply(const Match::GameResult* result) {
    if (!result || !result->gameSituation) {
        engine::Log::Error("[GameHistoryUI] the result has no situation log");
        return;
    }
    // Both maps filled means the log was already read, so a repeated call keeps the lists and the
    // selection.
    if (!dicAwayInfo.empty() && !dicHomeInfo.empty()) return;
    int finish = result->finishInning;
    if (finish < 1 || finish > kMaxLoggedInning) {
        engine::Log::Error(engine::Format("[GameHistoryUI] finish inning {0} is outside 1 to {1}", finish, kMaxLoggedInning));
        // A bad count is still shown as far as it can be: 300 becomes 254, and -1 becomes 0, which
        // skips the loop.
        finish = std::clamp(finish, 0, kMaxLoggedInning);
    }
    const Match::GameSituation& log = *result->gameSituation;
    for (int inning = 1; inning <= finish; ++inning) {
        dicAwayInfo[inning] = log.GetListByInning(inning, Match::InningType::Top);
        // A match that ended in the top half has no bottom to list: finishing in the top of 9
        // gives nine away innings and eight home ones.
        if (inning == finish && result->finishInningType == Match::InningType::Top) break;
        dicHomeInfo[inning] = log.GetListByInning(inning, Match::InningType::Bottom);
    }
    RefreshRows(inningListView, finish);
    if (m_selectedInning != 1) OnSelect_Inning(1);
    // The rows take their highlight from the selection, which may have changed since the refresh
    // above.
    RefreshInnings();
}

void GameSituationUI::Apply(const Match::GameSituation* situation) {
    if (!situation) {
        SetActive(false);
        return;
    }
    if (!dicAwayInfo.empty() && !dicHomeInfo.empty()) return;
    int complete = 0;
    for (int i = 0; i < kMaxLoggedInning; ++i) {
        Match::GameSituation::InfoList top = situation->GetListByInning(i + 1, Match::InningType::Top);
        if (top.empty()) break;
        // Stored before the bottom half is tested, so an inning still in its top half keeps its
        // entries.
        dicAwayInfo[i + 1] = std::move(top);
        Match::GameSituation::InfoList bottom = situation->GetListByInning(i + 1, Match::InningType::Bottom);
        if (bottom.empty()) break;
        dicHomeInfo[i + 1] = std::move(bottom);
        ++complete;
    }
    // One row beyond the complete innings: with three complete and only the top of the 4th logged,
    // four rows show.
    RefreshRows(inningListView, complete + 1);
}

void GameSituationUI::Set_SelectedInning(int inning) {
    SelectedInning(inning);
    // List rows count from 0, innings from 1.
    if (inningListView) inningListView->ScrollTo(inning - 1);
}

void GameSituationUI::OnDisable() {
    // Emptying the maps lets the next Apply read the log afresh instead of returning early.
    dicAwayInfo.clear();
    dicHomeInfo.clear();
}

} // namespace Vark::Orv3::GamePlay
