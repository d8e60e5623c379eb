#pragma once
// StadiumDisplay: the stadium's scoreboard: both line-ups with the batter and the pitchers
// marked, the line score by inning, runs, hits, errors and walks, the count lamps and the current
// batter's panel. It refreshes when the match enters certain states, never per frame.
#include "app/GameMode.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "match/game/GameStateType.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

class PlayerData;

namespace Unit {
class UnitRecordUI;
}

namespace Match {
class GameManager;
class GameInfo;
class GameScoreboard;
class Player;
class Team;
class TeamInfo;
} // namespace Match

class StadiumDisplay : public engine::Cloneable<StadiumDisplay, UIBase>, public Match::IGameStateUI {
public:
    static inline const engine::Color color_Def{1, 1, 1, 1};
    static inline const engine::Color color_Atk{0.93f, 0.09f, 0.09f, 1};
    static inline const engine::Color color_Yellow{1, 0.76f, 0.06f, 1};
    // Content colours of a line-up row, highlighted and not.
    static constexpr int kSelectColor = 31;
    static constexpr int kNormalColor = 99;

    struct RosterPlayerUI {
        void Init() {}
        bool Apply(const Match::Player& player);
        void SetSelect(bool select);
        engine::Ref<engine::Image> image_Select;
        engine::Ref<engine::Text> text_PlayerName;
        engine::Ref<engine::Text> text_Position;
    };
    struct TeamRosterUI {
        static constexpr size_t kEntries = 10;
        void Init() {}
        // False when a written entry misses a widget.
        bool Apply(const Match::Team& team, bool isAttack);
        // The last entry is the pitcher's.
        std::vector<RosterPlayerUI> players = std::vector<RosterPlayerUI>(kEntries);
    };
    struct ScoreUI {
        void Init(const std::string& contents);
        // A negative value is written as an empty cell.
        void Apply(int topScore, engine::Color topColor, int bottomScore, engine::Color bottomColor);
        void SetActive(bool) {}
        engine::Ref<engine::Text> text_Contents;
        engine::Ref<engine::Text> text_Top;
        engine::Ref<engine::Text> text_Bottom;
    };
    struct InningScoreBoardUI {
        static constexpr size_t kColumns = 12;
        void Init(const std::string& topTeamName, const std::string& bottomTeamName);
        void Apply(const Match::GameScoreboard& score, int currInning);
        // -1 (blank) for an inning not reached or the home half not yet batted, else the runs.
        static int GetScore(int settingInning, const Match::GameScoreboard& scoreboard, bool isAway);
        engine::Ref<engine::Text> text_Contents;
        engine::Ref<engine::Text> text_TopTeamName;
        engine::Ref<engine::Image> image_TopSelect;
        engine::Ref<engine::Text> text_BottomTeamName;
        engine::Ref<engine::Image> image_BottomSelect;
        std::vector<ScoreUI> scoreUI = std::vector<ScoreUI>(kColumns);
    };
    struct RHEBUI {
        void Apply(const Match::GameScoreboard* score);
        ScoreUI r, h, e, b;
    };
    struct CountUI {
        void Apply(int ballCount, int strikeCount, int outCount);
        static void ApplyCount(const std::vector<engine::Ref<engine::Image>>& images, int count);
        std::vector<engine::Ref<engine::Image>> image_Ball = std::vector<engine::Ref<engine::Image>>(3);
        std::vector<engine::Ref<engine::Image>> image_Strike = std::vector<engine::Ref<engine::Image>>(2);
        std::vector<engine::Ref<engine::Image>> image_Out = std::vector<engine::Ref<engine::Image>>(2);
        engine::Ref<engine::Image> image_Hit;
        engine::Ref<engine::Image> image_Error;
        engine::Ref<engine::Image> image_FC;
    };
    struct PlayerUI {
        void SetActive(bool active);
        // False without the player or a widget the panel needs.
        bool Apply(const Match::Player* player, Match::GameMode gameMode);
        engine::Ref<engine::RawImage> rawImage_PlayerPhoto;
        engine::Ref<engine::Text> text_number;
        engine::Ref<engine::Text> text_name;
        engine::Ref<Unit::UnitRecordUI> unitSRecord;
        // The photo last shown and the player table row it was found for (none for no row).
        engine::Ref<engine::Texture2D> photo;
        const PlayerData* photoRow = nullptr;
    };

    // UIBase, then the state notices.
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    void Initialize();
    // Fills every part; a failure hides the display.
    void Apply();
    void SetTeamMark(const engine::Ref<engine::Image>& image, const Match::TeamInfo* teamInfo);

    engine::Ref<engine::Image> image_AwayLogo;
    engine::Ref<engine::Image> image_HomeLogo;
    engine::Ref<engine::Text> text_AwayTeam;
    engine::Ref<engine::Text> text_HomeTeam;
    TeamRosterUI awayRosterUI;
    TeamRosterUI homeRosterUI;
    InningScoreBoardUI inningScoreUI;
    RHEBUI rhebUI;
    CountUI countUI;
    PlayerUI batterUI;
    bool isInit = false;

    // The stadium object the board hangs on, facing home plate.
    static constexpr const char* kBoardObject = "Scoreboard";

private:
    // Moves the panel onto the stadium's board when the stadium has one.
    void PlaceOnTheBoard();
    static Match::GameManager* gameMgr();
    static Match::GameInfo* gameInfo();
    static bool isAwayAttack();
    std::string topTeamName() const;
    std::string bottomTeamName() const;
};

// Registers the scoreboard template of every stadium's display resource.
void RegisterStadiumDisplayTemplates();
