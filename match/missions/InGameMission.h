#pragma once
// Match::InGameMission: a mission defined by a row of the game-play mission table. Its terms count
// the user's side's plays of one kind and compare the count with the row's target.
#include "engine/core/Enum.h"
#include "match/missions/Mission.h"
#include "tables/MissionGamePlayTBL.h"

#include <memory>
#include <string>

namespace Match {

class GameResult;

class InGameMission : public Mission {
public:
    ENGINE_ENUM_IN_CLASS(TermType, int, (None, -1),
                         (GAMEPLAY_ATTACK_HIT, 8001), (GAMEPLAY_ATTACK_HIT_1, 8002), (GAMEPLAY_ATTACK_HIT_2, 8003),
                         (GAMEPLAY_ATTACK_HIT_3, 8004), (GAMEPLAY_ATTACK_HOMERUN, 8010),
                         (GAMEPLAY_ATTACK_HOMERUN_1, 8011), (GAMEPLAY_ATTACK_HOMERUN_2, 8012),
                         (GAMEPLAY_ATTACK_HOMERUN_3, 8013), (GAMEPLAY_ATTACK_HOMERUN_4, 8014),
                         (GAMEPLAY_ATTACK_HOMERUN_CONTINUE, 8015), (GAMEPLAY_ATTACK_STEAL, 8020),
                         (GAMEPLAY_ATTACK_STEAL_HOME, 8021), (GAMEPLAY_ATTACK_BASEONBALLS, 8030),
                         (GAMEPLAY_ATTACK_BUNT, 8040), (GAMEPLAY_ATTACK_FLY, 8050), (GAMEPLAY_ATTACK_RBI, 8060),
                         (GAMEPLAY_ATTACK_RBI_1, 8061), (GAMEPLAY_ATTACK_RBI_2, 8062), (GAMEPLAY_ATTACK_RBI_3, 8063),
                         (GAMEPLAY_ATTACK_RUN, 8070), (GAMEPLAY_ATTACK_RUN_INNING, 8071),
                         (GAMEPLAY_ATTACK_RUN_FLY, 8072), (GAMEPLAY_ATTACK_RUN_SCORINGPOSITION, 8073),
                         (GAMEPLAY_ATTACK_RUN_FULLBASE, 8074), (GAMEPLAY_ATTACK_PALYER_CYCLINGHIT, 8100),
                         (GAMEPLAY_ATTACK_TEAM_CYCLINGHOMERUN, 8101), (GAMEPLAY_ATTACK_TEAM_ALL_HIT, 8102),
                         (GAMEPLAY_ATTACK_TEAM_ALL_GETONBASE, 8103), (GAMEPLAY_ATTACK_TEAM_ALL_RBI, 8104),
                         (GAMEPLAY_ATTACK_TEAM_ALL_RUN, 8105), (GAMEPLAY_DEFENSE_STRIKEOUT, 9001),
                         (GAMEPLAY_DEFENSE_STRIKEOUT_LOOKING, 9002), (GAMEPLAY_DEFENSE_STRIKEOUT_SWINGANDMISS, 9003),
                         (GAMEPLAY_DEFENSE_STRIKEOUT_FULLCOUNT, 9004), (GAMEPLAY_DEFENSE_STRIKEOUT_3BALL, 9005),
                         (GAMEPLAY_DEFENSE_FLY, 9010), (GAMEPLAY_DEFENSE_FLY_INFIELD, 9011),
                         (GAMEPLAY_DEFENSE_FLY_OUTFIELD, 9012), (GAMEPLAY_DEFENSE_GROUNDBALL, 9020),
                         (GAMEPLAY_DEFENSE_STEAL, 9030), (GAMEPLAY_DEFENSE_STEAL_RUNING, 9031),
                         (GAMEPLAY_DEFENSE_STEAL_CHECK, 9032), (GAMEPLAY_DEFENSE_OUT_3PLAYER, 9040),
                         (GAMEPLAY_DEFENSE_CRISIS_FULLBASE, 9050), (GAMEPLAY_DEFENSE_CRISIS_FULLBASE_NOOUT, 9051),
                         (GAMEPLAY_DEFENSE_CRISIS_FULLBASE_2OUT, 9052), (GAMEPLAY_DEFENSE_QUALITYSTART, 9060),
                         (GAMEPLAY_DEFENSE_PITCH_COMPLETE, 9061), (GAMEPLAY_DEFENSE_PITCH_SHUTOUT, 9062),
                         (GAMEPLAY_DEFENSE_GAMEFINISH_NOPOINT, 9063), (GAMEPLAY_DEFENSE_GAMEFINISH_BASEONBALLS, 9064),
                         (GAMEPLAY_DEFENSE_GAMEFINISH_POINT, 9065), (GAMEPLAY_DEFENSE_WIN, 9100),
                         (GAMEPLAY_DEFENSE_HOLD, 9101), (GAMEPLAY_DEFENSE_SAVE, 9102))

    // The terms of a row. The counting operations read the running match (Match::Instance); a
    // batting one acts only while the user's side bats, a defending one while it fields.
    class Terms : public Mission::ITerms {
    public:
        Terms(TermType type, int maxCount, int count) : type(type), maxCount(maxCount), count_(count) {}

        int count() const override { return count_; }
        int exValue() const override { return exValue_; }
        // The name of the type; "{0} / {1}" with count and target.
        std::string typeInfo() const override;
        std::string valueInfo() const override;
        // eRemain in a match the user does not play; eBreak for type None; else ResultState.
        eState Checking(bool isMatchEnd) override;
        // The result rule of the type's kind.
        eState ResultState(bool isMatchEnd) const;

        void ClearCount() { count_ = 0; }
        void AddCount(int v) { count_ += v; }
        void SetCount(int v) { count_ = v; }
        void SetExValue(int v) { exValue_ = v; }
        bool EnablePlayType() const { return false; }
        std::shared_ptr<GameResult> GetGameResult() const { return nullptr; }

        // ---- counting ----
        void Attack_BatterRecord(bool isMatchEnd);
        void Attack_OnHomerun(bool isMatchEnd);
        void Attack_OnHomerunContinue(bool isMatchEnd);
        void Attack_OnSteal(bool isMatchEnd);
        void Attack_OnStealHome(bool isMatchEnd);
        void Attack_OnBunt(bool isMatchEnd);
        void Attack_OnRBI(bool isMatchEnd);
        void Attack_OnRunInning(bool isMatchEnd);
        void Attack_OnSacrifyRun(bool isMatchEnd);
        void Attack_OnScroingPosition(bool isMatchEnd);
        void Attack_OnRunFullBase(bool isMatchEnd);
        void Attack_OnCyclingHit_Player(bool isMatchEnd);
        void Attack_OnCyclingHomerun_Team(bool isMatchEnd);
        void Attack_OnTeam(bool isMatchEnd);
        void Deffence_OnStrikeOutTotal(bool isMatchEnd);
        void Deffense_OnStrikeOutState(bool isMatchEnd);
        void Deffence_OnStrikeOutFullCount(bool isMatchEnd);
        void Deffence_OnStrikeOut3Balls(bool isMatchEnd);
        void Deffence_OnFlyOut(bool isMatchEnd);
        void Deffence_OnGroundBall(bool isMatchEnd);
        void Deffence_OnSteal(bool isMatchEnd);
        void Deffence_OnStealRunning(bool isMatchEnd);
        void Deffence_OnStealCheck(bool isMatchEnd);
        void Deffence_OnOut3Players(bool isMatchEnd);
        void Deffence_OnCrisisFullBase(bool isMatchEnd);
        void Deffence_OnCrisisFullBaseNout(bool isMatchEnd);
        void Deffence_OnCrisisFullBase2Out(bool isMatchEnd);
        void Deffence_OnRecord(bool isMatchEnd);
        void Deffence_OnFinishBaseBalls(bool isMatchEnd);
        void Deffence_OnFinishPoint(bool isMatchEnd);
        void Deffense_OnResultPitcher(bool isMatchEnd);

        TermType type = TermType::None;
        int maxCount = -1;

    private:
        // Loaded bases with the outs asked (-1 any) set the marker; once set, a half ended at three
        // outs without runs counts one.
        void Crisis(int outs);

        int count_ = -1;
        int exValue_ = -1;
    };

    // The row of uID and the progress count; without a row the mission is invalid and broken.
    InGameMission(int uID, int value);

    bool isVaild() const { return data != nullptr; }
    // The target is above 1.
    bool IsCounting() const { return data && data->count > 1; }
    Terms* GetTerms() const { return dynamic_cast<Terms*>(terms.get()); }
    int difficulty() const { return data ? data->difficulty : 0; }
    // Negative when the left mission has the lower difficulty.
    static int CompareByDifficulty(const InGameMission& left, const InGameMission& right);

    // A row of the mission table; the table owns it.
    const MissionGamePlayData* data = nullptr;
};

} // namespace Match
