#pragma once
// Vark::Orv3::GamePlay::GameResultUI: the page after a match: the result text, both clubs'
// emblems and scores, a line score by inning with the R/H/E/BB totals and the cards of the MVP
// and the pitchers of record. ScoreListItem is one inning row of its recycling list.
#include "engine/core/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitRecordUI.h"

#include <array>
#include <vector>

namespace Match {
class GameResult;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class ScoreListItem : public engine::Cloneable<ScoreListItem, UIBase> {
public:
    // "-" for a negative value, else the number.
    void UpdateItem(int inning, int away, int home);

    engine::Ref<engine::Text> txt_Inning;
    engine::Ref<engine::Text> txt_ScoreAway;
    engine::Ref<engine::Text> txt_ScoreHome;
};

class GameResultUI : public engine::Cloneable<GameResultUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(Record, int, (Run, 0), (Hit, 1), (Error, 2), (Balls, 3), (Max, 4))

    struct TeamInfo {
        engine::Ref<engine::Image> img_TeamLogo;
        engine::Ref<engine::Text> txt_Score;
    };
    struct ScoreBoard {
        engine::Ref<engine::Text> txt_Away;
        engine::Ref<engine::Text> txt_Home;
        std::array<Unit::UnitScoreBoardUI, static_cast<size_t>(Record::Max)> recordUIs;
    };
    // -1 stands for an empty cell.
    struct InningScore {
        InningScore(int inning, int scoreAway, int scoreHome) : inning(inning), scoreAway(scoreAway), scoreHome(scoreHome) {}
        int inning;
        int scoreAway;
        int scoreHome;
    };

    // The captions; the line score's row builder.
    void Init() override;
    // Nothing without the result or either team record; a scoreboard or finish inning out of
    // range is logged and the rows stay within the match's innings.
    void Apply(const Match::GameResult* result);
    void Apply_ScoreBoard(const Match::GameResult& result);
    void Clear() override;

    engine::Ref<engine::Text> txt_GameResult;
    TeamInfo teamAway;
    TeamInfo teamHome;
    engine::Ref<engine::Object> myTeamAway;
    engine::Ref<engine::Object> myTeamHome;
    ScoreBoard scoreBoard;
    // Card holders of the small card.
    engine::Ref<Unit::UnitCardUI> mvpPlayer;
    engine::Ref<Unit::UnitCardUI> winPitcher;
    engine::Ref<Unit::UnitCardUI> savePitcher;
    engine::Ref<Unit::UnitCardUI> losePitcher;
    engine::Ref<engine::Text> txt_mvpPlayer;
    engine::Ref<engine::Text> txt_WinPitcher;
    engine::Ref<engine::Text> txt_SavePitcher;
    engine::Ref<engine::Text> txt_LosePitcher;
    engine::Ref<engine::Text> txt_History;
    engine::Ref<engine::Text> txt_Next;
    engine::Ref<engine::Text> txt_myTeamAway;
    engine::Ref<engine::Text> txt_myTeamHome;
    engine::Ref<engine::RecyclingListView> scoreListView;
    std::vector<InningScore> lstScore;

private:
    engine::Ref<engine::Object> BuildRow(int index, const engine::Ref<engine::Object>& reuse);
    void ApplyCards(const Match::GameResult& result);
};

} // namespace Vark::Orv3::GamePlay
