#pragma once
// Vark::Orv3::GamePlay::GameHistoryUI: the play-by-play of a finished match by inning (the
// inning list, and the away and home plate appearances of the selected inning).
// Vark::Orv3::GamePlay::GameSituationUI: its twin over a live situation log.
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "match/live/GameSituation.h"
#include "ui/UIBase.h"

#include <map>

namespace Match {
class GameResult;
} // namespace Match

namespace Vark::Orv3::GamePlay {

// What the two panels share: the maps by inning, the selection and the three lists.
class InningSituationPanel : public engine::Cloneable<InningSituationPanel, UIBase> {
public:
    // The three row builders.
    void Init() override;
    // Ignored outside 1 to the inning list's count.
    void OnSelect_Inning(int inning);
    int SelectedInning() const { return m_selectedInning; }
    // A different inning is selected through OnSelect_Inning.
    void SelectedInning(int inning);
    void Clear() override;

    engine::Ref<engine::Text> txt_Away;
    engine::Ref<engine::Text> txt_Home;
    engine::Ref<engine::RecyclingListView> inningListView;
    engine::Ref<engine::RecyclingListView> awaySituationListView;
    engine::Ref<engine::RecyclingListView> homeSituationListView;
    std::map<int, Match::GameSituation::InfoList> dicAwayInfo;
    std::map<int, Match::GameSituation::InfoList> dicHomeInfo;

protected:
    int m_selectedInning = 0;
    int InningCount() const { return inningListView ? inningListView->Count() : 0; }
    static int Entries(const std::map<int, Match::GameSituation::InfoList>& map, int inning);
    void RefreshInnings();
};

class GameHistoryUI : public engine::Cloneable<GameHistoryUI, InningSituationPanel> {
public:
    // Nothing without a log, or when the maps already hold an inning; a finish inning outside
    // the log's innings is logged and bounded.
    void Apply(const Match::GameResult* result);
};

class GameSituationUI : public engine::Cloneable<GameSituationUI, InningSituationPanel> {
public:
    // Hidden without a log.
    void Apply(const Match::GameSituation* situation);
    // Selects when different, then scrolls the inning list to that row.
    void Set_SelectedInning(int inning);
    void OnDisable() override;
};

} // namespace Vark::Orv3::GamePlay
