#pragma once
// Match::GameAct: the per-match rules, one act per concern on a common base: pitch choice and pitch
// values, pick-offs, steals, swings, bunts and computer batting, substitutions and the defensive
// formation.
#include "engine/core/Enum.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "match/changes/ChangeData.h"
#include "match/changes/ChangeInfo.h"
#include "match/changes/ChangeManager.h"
#include "match/game/FieldType.h"
#include "match/game/MatchUtility.h"
#include "match/live/BuntType.h"
#include "match/live/CarelessPitchType.h"
#include "match/live/HitInfo.h"
#include "match/live/HitResult.h"
#include "match/live/PitchRelease.h"
#include "match/live/SwingzoneArea.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <cstdint>
#include <memory>
#include <vector>

class BallManager;
class BallPhysics;
class PlayerManager;

namespace Match {

class GameInfo;
class GameInterface;
class GameForceSystem;
class HitForceData;
class GameManager;
class Player;
class Team;

class GameAct {
public:
    class Act {
    public:
        explicit Act(GameManager* manager) : gameMgr(manager) {}
        virtual ~Act() = default;

        GameInfo* gameInfo() const;
        GameInterface* gameInterface() const;
        GameForceSystem* gameForce() const;
        PlayerManager* playerMgr() const;
        Team* attackTeam() const;
        Team* defenseTeam() const;
        // The batting side's current batter and the fielding side's pitcher; none without them.
        std::shared_ptr<Player> batter() const;
        std::shared_ptr<Player> pitcher() const;

        // The match that owns this act.
        GameManager* gameMgr = nullptr;
    };

    // Pitch choice and the values of the pitch thrown.
    class Pitching : public Act {
    public:
        explicit Pitching(GameManager* owner);

        // Pitch 0, aim at the strike-zone centre, release Max; the speed ratio stays.
        void Reset();
        SwingzoneArea swingzoneArea() const;

        // The computer catcher's proposal: a pitch by the report's weights, a point in one of the
        // nine cells (the centre cell on a centre-pitch roll against a computer side), Normal, 1.
        void CatcherLead();
        // The act's pitch becomes the live pitch record: careless outcome, adjusted aim, marker,
        // reach time and break.
        void OnPitchInfo();
        // The intentional-walk record of the act's pitch: no careless outcome, Normal timing.
        void OnPitchInfoAtIBB();
        void SetIndicatorStartPos(float x, float y);

        // Seconds from release to the plate.
        static float CalcBallReachTime(const Player* pitcher, int pitchTID, PitchRelease release, float speedRatio);
        // The 0..1 share of the pitch's full break.
        float CalcBallMovement(int pitchTID, PitchRelease release) const;

        void OnCheckHitByPitch(BallManager* ball);
        void OnCheckWildPitch(BallManager* ball);
        // Whether a pitch crossing the plate at x hits the batter, by the record's careless outcome.
        bool CheckHitByPitch(float crossingX) const;
        // The wild pitch of a ball crossing at the point, from the live count and record.
        void CheckWildPitch(engine::Vector2 crossing);

        // The careless-pitch roll for the aim.
        CarelessPitchType CalcCarelessPitch(engine::Vector2 aim) const;
        // Applies the careless outcome to the working pitch, release and aim.
        void AdjustPitching(CarelessPitchType careless, int& pitchId, PitchRelease& release, engine::Vector2& aim);
        // The aim scatter by the pitcher's control; may raise the act's release to Good or Perfect.
        engine::Vector2 GetRandomInRange();
        // The centre of a swing-zone cell; the strike-zone centre for None and Max.
        engine::Vector2 GetZonePos(SwingzoneArea area) const;
        // Where the pitch marker is drawn for a crossing point.
        static engine::Vector2 CalcPitchIndicatorPos(int pitchId, engine::Vector2 aim);

        int pitchTID = 0;
        engine::Vector2 pitchPos;
        PitchRelease pitchRelease = PitchRelease::Max;
        float ballSpeedRatio = 0.0f;
    };

    // Pick-off throws.
    class Hold : public Act {
    public:
        explicit Hold(GameManager* owner);

        void Reset() { holdBase = BaseType::Max; }
        // A computer-played fielding side: a pick-off base or Max.
        void CheckHoldBaseByAI();
        void OnHoldBase();
        // Starts the pick-off throw when the live state names first, second or third.
        bool OnActive();

        BaseType holdBase = BaseType::Max;
    };

    // Steals of the runners on base.
    class Steal : public Act {
    public:
        explicit Steal(GameManager* owner) : Act(owner) {}

        void Reset() {}
        // Per pitch: leads, no steal orders, the computer's wishes and start delays.
        void OnLeadRunner();
        void CheckStealBaseByAI();
        // Hands the three orders and delays to the play mechanics.
        void OnStealRunner();
        void OnResetRunner();
        // Drops steals into an occupied base that its runner does not leave.
        void OnVerifyStealState();
        // Whether the computer would steal with the runner in the role (11 to 13).
        bool IsEnableStealAI(E_PLAYER_POSITION role) const;
        float CalcStealDelayTime(E_PLAYER_POSITION role) const;

        bool isSteal1Bto2B = false;
        bool isSteal2Bto3B = false;
        bool isSteal3BtoHB = false;
        bool isEnable1Bto2B = false;
        bool isEnable2Bto3B = false;
        bool isEnable3BtoHB = false;
        float delayTime1Bto2B = 0.0f;
        float delayTime2Bto3B = 0.0f;
        float delayTime3BtoHB = 0.0f;
    };

    // A rectangle on the strike-zone plane.
    class StrikeZone {
    public:
        // Inclusive edges.
        bool CheckPosInZone(float x, float y) const { return fMinX <= x && x <= fMaxX && fMinY <= y && y <= fMaxY; }
        // Centre and size; the extents follow.
        void SetExtents(engine::Vector2 center, float width, float height);

        engine::Vector2 centerPos;
        float fHeight = 0.0f;
        float fWidth = 0.0f;
        float fMaxX = 0.0f;
        float fMinX = 0.0f;
        float fMaxY = 0.0f;
        float fMinY = 0.0f;
    };

    // Swings, bunts and the computer batter.
    class Batting : public Act {
    public:
        ENGINE_ENUM_IN_CLASS(HitZone, int, (None, 0), (CutZone_Top, 1), (CutZone_Bottom, 2), (CutZone_Left, 3),
                             (CutZone_Right, 4), (Hit, 5), (Power, 6), (Foul, 7))
        ENGINE_ENUM_IN_CLASS(AIBattingEye, int, (S4S, 0), (S4B, 1), (B4S, 2), (B4B, 3), (Max, 4))

        explicit Batting(GameManager* owner);

        void Reset();
        void SetHitIndicatorPos(float x, float y) { hitIndicatorPos = engine::Vector2(x, y); }
        void SetPredictionPos(float x, float y) { predictionPos = engine::Vector2(x, y); }

        // ---- swing ----
        void OnSwing(SwingzoneArea swingArea, BallManager* ball);
        void OnSwingMotion(bool isBunt);
        void OnPreDefense();
        // Lays out the power, hit and cut zones for the area.
        void GetZonePos(SwingzoneArea area);
        HitZone CheckHitZone(float timing, engine::Vector3 point, SwingzoneArea area);
        HitZone CheckHitZoneZ(float z, bool pull) const;
        HitZone CheckHitZoneXY(float x, float y, SwingzoneArea area);
        HitInfo CalcHitInfo_V2(const Player* hitter, engine::Vector3 point, HitZone hitType, float timing);
        float CalcOutHitForce(float power, HitZone hitType, float timing) const;
        void AdjustHitAngleByFoul(float& lh, float& lr) const;
        // The steps of CalcHitInfo_V2: the forced hit's record, the launch angles by hit zone,
        // the fold of a height past the vertical and the slice.
        static HitInfo ForcedHitInfo(const HitForceData& forced, bool left);
        static void SetHitSlice(HitInfo& record, bool left);
        void CalcHitAngles(engine::Vector3 point, HitZone hitType, float timing, bool left, float& lh, float& lr) const;
        void CalcHitZoneAngles(engine::Vector3 point, float timing, bool left, float& lh, float& lr) const;
        void CalcCutZoneAngles(engine::Vector3 point, HitZone hitType, bool left, float& lh, float& lr) const;
        static void FoldOverheadAngle(float lh, float& lr);
        // Timing -1 (met at the pull depth) to +1 (push depth) of a contact point's depth.
        static float CalcTimingRatio(float z);

        // ---- bunt ----
        bool OnBunt(float buntTiming, BallManager* ball);
        HitInfo CalcHitInfoByBunt(const Player* hitter, engine::Vector3 point);
        void CalcNormalHitOfBunt(const Player* hitter, engine::Vector3 point, float& lh, float& lr,
                                 float& force) const;
        // Inside the strike-zone rectangle: left and bottom edges in, right and top edges out.
        static bool IsBuntContact(engine::Vector3 point);

        // ---- automatic tracking and the computer batter ----
        void CalcAutoTrackingPos(engine::Vector2 pitchPos);
        void SetupBattingAI(BallManager* ball);
        void CheckBattingAI(BallManager* ball);
        bool IsActiveAISwing(PitchRelease release, engine::Vector2 zeroPos, int ballCount, int strikeCount,
                             bool leftHand) const;
        AIBattingEye CalcAISwingCase(PitchRelease release, engine::Vector2 zeroPos) const;
        // The product of the six swing factors.
        static float CalcAISwingFactor(AIBattingEye eye, PitchRelease release, engine::Vector2 zeroPos,
                                       int ballCount, int strikeCount, bool leftHand);
        SwingzoneArea CalcAISwingzoneArea() const;
        // The weighted pick over nine cell weights; None when none is chosen.
        static SwingzoneArea PickSwingzoneArea(const std::vector<int>& weights);

        // Creates the rectangles when missing and sets their centres.
        void SetPowerZoneCenter(engine::Vector2 center);
        void SetHitZoneCenter(engine::Vector2 center);
        void SetCutZoneCenter(engine::Vector2 center);

        engine::Vector2 hitIndicatorPos;
        engine::Vector2 autoTrackingPos;
        bool aiSwing = false;
        bool aiBunt = false;
        BuntType aiBuntType = BuntType::Left;
        float aiHitPosZ = 0.0f;
        engine::Vector2 predictionPos;
        float predictionSize = 0.0f;
        bool isPredictionHit = false;
        SwingzoneArea swingZone = SwingzoneArea::None;
        std::unique_ptr<StrikeZone> powerZone;
        std::unique_ptr<StrikeZone> hitZone;
        std::unique_ptr<StrikeZone> cutZone;

    private:
        // The contact-dependent hit zone size of the current batter.
        float HitZoneWidth() const;
        float HitZoneHeight() const;
    };

    class Change : public Act {
    public:
        explicit Change(GameManager* owner);

        // Appends the change to the batting side's list when the team bats, else to the fielding
        // side's; nothing for a missing team or change.
        void AddData(const Team* team, std::shared_ptr<ChangeInfo> change);
        void SetChangePlayerRole(bool attack, E_PLAYER_POSITION role);
        void Clear();

        // The computer manager's turn before a plate appearance: a relief pitcher for a
        // computer-played fielding side, else a pinch hitter for a computer-played batting side.
        // True when a substitution was started.
        bool CheckChangeAIPlayer();
        // Applies the changes to the away or home side in order. With runner ids (the cards on
        // first, second and third) a replaced runner of the batting side is replaced on the field.
        void ChangePlayer(FieldType side, const std::vector<ChangeData>& changes,
                          const std::vector<int32_t>& runnerIDs = {});
        // Replaces the runner in role 11 to 13 when his card differs.
        static void SynchRunner(E_PLAYER_POSITION role, int cardTID);
        // Rebuilds the three runners from the cards on first, second and third (0: empty) when any
        // differs.
        static void SynchRunner(int id1, int id2, int id3);

        // The pitcher-change rules compiled for checking.
        class PitcherRuleSet;

        std::vector<std::shared_ptr<ChangeInfo>> offenseTeamChangeList;
        std::vector<std::shared_ptr<ChangeInfo>> defenseTeamChangeList;
        E_PLAYER_POSITION offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
        E_PLAYER_POSITION defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
        std::unique_ptr<ChangeManager> manager;

    private:
        // One substitution run of the batting (isAttack) or fielding side bringing in the player.
        bool Substitute(bool isAttack, const std::shared_ptr<Player>& incoming);
    };

    // The defensive formation for the coming batter.
    class Shift : public Act {
    public:
        explicit Shift(GameManager* owner) : Act(owner) {}

        void Reset() { shiftFormTID = 0; }
        void SetShiftFormationTID(int id) { shiftFormTID = id; }
        // The user's formation, or the automatic one, handed to the play mechanics.
        void OnDefenseFormation();
        int GetAutoShiftFormationTID();

        int shiftFormTID = 0;
    };

    explicit GameAct(GameManager* manager);

    // Pitching, hold, steal and batting reset, change cleared, shift reset.
    void Reset();

    // Result of a batted ball from its computed flight.
    static HitResult CalcHitResult(const GameInfo* gameInfo, const BallPhysics* ballPhysics);
    // Result of a pitch that ended without a ball in play.
    static HitResult CalcNonHitResult(const GameInfo* gameInfo, engine::Vector3 zeroPoint);

    std::unique_ptr<Pitching> pitching;
    std::unique_ptr<Hold> hold;
    std::unique_ptr<Steal> steal;
    std::unique_ptr<Batting> batting;
    std::unique_ptr<Change> change;
    std::unique_ptr<Shift> shift;

    // The computer manager's substitution rules: the player to bring in, or none.
    static std::shared_ptr<Player> GetPitcherChange(GameManager* gameMgr);
    static std::shared_ptr<Player> GetPitcherChange_AllStar(GameManager* gameMgr);
    static std::shared_ptr<Player> GetBatterChange(GameManager* gameMgr);
};

} // namespace Match
