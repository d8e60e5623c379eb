#pragma once
// MatchResultUI: the full result page (the end-of-match line of the match screen is another
// panel of the same short name in Vark::Orv3::GamePlay): both clubs and owners, the result mark,
// the pitchers of record with their hold and save lines, a line score of up to 12 innings, the
// total runs and six bars comparing the sides. SetResultChamp breaks a tie by home runs, hits and
// strikeouts. A container of one slot that nothing fills.
#include "engine/core/Enum.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/live/InningType.h"
#include "ui/UIManager.h"
#include "ui/controls/SliderUI.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Match {
class DataManager;
class GameResult;
class GameSituation;
} // namespace Match

class MatchResultUI : public engine::Cloneable<MatchResultUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (ResultRecord, 0), (Max, 1))
    ENGINE_ENUM_IN_CLASS(ResultState, int, (Win, 0), (Lose, 1), (Draw, 2))

    // The counts of one side's plays in the situation log: its batting plays, its pitchers'
    // strikeouts (strikeOuts) and its batters' (struckOut).
    struct SideCounts {
        int hits = 0;
        int homeRuns = 0;
        int steals = 0;
        int strikeOuts = 0;
        int doublePlays = 0;
        int errors = 0;
        int struckOut = 0;
    };
    // Away bats in top halves and pitches in bottom halves; home the other way round. Entries
    // outside the log's innings or of no known type are skipped with an error line.
    static SideCounts Count(const Match::GameSituation* log, bool away);
    // The tie-break of equal runs: more home runs, then more hits, then fewer of its batters
    // struck out; all equal, the away side.
    static bool AwayWinsTie(const SideCounts& away, const SideCounts& home);
    // Names from the card table; "" without a hold or save.
    static std::string HoldSaveText(bool win, int32_t saveID, const std::vector<int32_t>& holds);

    void Init() override;
    void Clear() override;
    bool Shuts() override { return false; }

    void SetResult(const Match::DataManager& dataMgr);
    void SetResult(std::shared_ptr<Match::GameResult> result, const std::string& awayName, const std::string& homeName);
    void SetResultChamp(const Match::DataManager& dataMgr);

    void OnClickSNS();
    void OnClickOpenAwayRecordUI();
    void OnClickOpenHomeRecordUI();

    engine::Ref<Unit::UnitStringUI> stringUIs;
    std::vector<engine::Ref<engine::Text>> text_AwayScore;
    std::vector<engine::Ref<engine::Text>> text_HomeScore;
    engine::Ref<engine::Text> text_AwayRuns;
    engine::Ref<engine::Text> text_HomeRuns;
    engine::Ref<BarGraph> graph_Hits_A, graph_Homeruns_A, graph_Steals_A, graph_StrikeOut_A, graph_DoublePlay_A,
        graph_Errors_A;
    engine::Ref<BarGraph> graph_Hits_H, graph_Homeruns_H, graph_Steals_H, graph_StrikeOut_H, graph_DoublePlay_H,
        graph_Errors_H;
    std::vector<engine::Ref<Unit::UnitTeamUI>> unit_TeamA;
    std::vector<engine::Ref<Unit::UnitTeamUI>> unit_TeamH;
    engine::Ref<engine::Text> text_UserName_A;
    engine::Ref<engine::Text> text_UserName_H;
    std::vector<engine::Ref<engine::Object>> go_MY_A;
    std::vector<engine::Ref<engine::Object>> go_MY_H;
    engine::Ref<engine::Image> image_AwayMyTeam;
    engine::Ref<engine::Image> image_HomeMyTeam;
    engine::Ref<engine::Image> image_AwayEmblem;
    engine::Ref<engine::Image> image_HomeEmblem;
    engine::Ref<engine::Text> text_PitcherW;
    engine::Ref<engine::Text> text_PitcherL;
    engine::Ref<engine::Text> text_HoldSave_Win;
    engine::Ref<engine::Text> text_HoldSave_Lose;
    engine::Ref<engine::Image> image_Win;
    engine::Ref<engine::Image> image_Lose;
    engine::Ref<engine::Image> image_Draw;
    engine::Ref<engine::HorizontalScrollSnap> scrollSnap;
    float graphMin = -2;
    float graphMax = 30;
    std::shared_ptr<Match::GameResult> gameResult;

private:
    struct Side {
        bool isUser = false;
        int teamTID = 0;
        std::string name;
    };
    void Fill(const Side& away, const Side& home, bool champ);
    void ApplySide(const Side& side, bool away);
    void ApplyPitchers(ResultState state, bool awayWon);
    void ApplyLineScore();
    void ApplyGraphs(const SideCounts& away, const SideCounts& home);
};
