#pragma once
// Match::Instance: the static entry to the one match that can run at a time. It builds the match
// in a fixed order, gates the engine's ticks while the match loads and forwards them after, and
// offers read facades over the running match.
#include "app/GameMode.h"
#include "common/Memo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "match/changes/ChangeData.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/loading/RescLoader.h"
#include "match/modules/ModuleUI.h"
#include "net/MatchProtocol.h"
#include "presentation/EffectSoundType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class BallType : int;
class StadiumData;

namespace Match {

class DataManager;
class MatchProtocol;
class Player;
class RescLoader;

class Instance {
public:
    Instance() = delete;

    // ---- life cycle ----
    // Builds the match; without a loader a plain, synchronous one is made. True.
    static bool Initialize(DataManager* data, std::shared_ptr<RescLoader> loader, bool simulator);
    // The second stage, run as a load step once the resources exist.
    static void LoadMatch01(dgOnGetModuleUI dg);
    // Starts the loader; its result.
    static bool Loading();
    // A loader exists and has not finished.
    static bool isLoading();
    // The engine's ticks; they reach the match only once it is loaded.
    static void Update();
    static void LateUpdate();
    static void FixedUpdate();
    static void OnDrawGizmos() {}
    static void Destroy();
    static void ChangePlayModule(PlayModuleType moduleType, bool force);
    // Binds the progress hooks of the keeper in the two server-kept computer matches.
    static void OnLinkProtocol();

    // ---- accessors ----
    static GameInfo* gameInfo() { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
    static GameInterface* gameInterface() { return gameMgr ? gameMgr->gameInterface.get() : nullptr; }
    static PlayModuleType playModuleType() { return gameMgr ? gameMgr->curModuleType() : PlayModuleType::Max; }
    static bool isNetworkGame() { return gameMgr && gameMgr->isNetworkGame(); }
    static GameScoreboard* gameScore();
    static Team* attackTeam() { return gameMgr ? gameMgr->attackTeam() : nullptr; }
    static Team* defenseTeam() { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
    static Team* awayTeam() { return gameMgr ? gameMgr->awayTeam.get() : nullptr; }
    static Team* homeTeam() { return gameMgr ? gameMgr->homeTeam.get() : nullptr; }

    // ---- commands ----
    // Exit in a network game, else pause.
    static void OnBack();
    static void AttachDelegate(const std::string& key, const GameInterface::dgOnInterface& onInterface);
    static void PlaySound(EffectSoundType soundType);
    static Player* GetPlayer(E_PLAYER_POSITION position);
    static void OnChangePlayer(const std::vector<ChangeData>& lstDatas);

    // ---- read facades: all but isValid need a running match ----
    class MatchInfo {
    public:
        MatchInfo() = delete;
        static bool isValid() { return gameInfo() != nullptr; }
        static int inning() { return gameInfo()->inning(); }
        static InningType inningType() { return gameInfo()->inningType(); }
        static int inningLimit() { return gameInfo()->inningLimit(); }
        static int inningScore() { return gameInfo()->inningScore(); }
        static int strikeCount() { return gameInfo()->strikeCount; }
        static int ballCount() { return gameInfo()->ballCount; }
        static int outCount() { return gameInfo()->outCount; }
        static engine::Vector2 pitchPos() { return gameInfo()->pitchPos(); }
        static float ballReachTime() { return gameInfo()->ballReachTime(); }
        static engine::Vector2 pitchIndicatorPos() { return gameInfo()->pitchIndicatorPos(); }
        static engine::Vector2 pitchIndicatorStartPos() { return gameInfo()->pitchIndicatorStartPos(); }
        static BaseType holdBase() { return gameInfo()->holdBase; }
        static bool isPitchStart() { return gameInfo()->isPitchStart; }
        static bool isSwing() { return gameInfo()->isSwing; }
        static bool isHit() { return gameInfo()->isHit(); }
        static bool isBuntReady() { return gameInfo()->isBuntReady(); }
        static engine::Vector3 hitPos() { return gameInfo()->hitPos(); }
        static float LHValue() { return gameInfo()->LHValue(); }
        static float LRValue() { return gameInfo()->LRValue(); }
        static float hitForce() { return gameInfo()->hitForce(); }
        static float impactDistance() { return gameInfo()->impactDistance(); }
        static bool hitSlice() { return gameInfo()->hitSlice(); }
        static float sliceAngle() { return gameInfo()->sliceAngle(); }
        static float slicePoint() { return gameInfo()->slicePoint(); }
        static batter_swing swingType() { return gameInfo()->swingType(); }
        static HitResult hitResult() { return gameInfo()->hitResult(); }
        static TurnResult turnResult() { return gameInfo()->turnResult; }
        static SwingTiming swingTiming() { return gameInfo()->swingTiming; }
        static float pitchAndStealTime() { return gameInfo()->pitchAndStealTime; }
        static float changePlayerTime() { return gameInfo()->changePlayerTime; }
        static int remainHoldCount() { return gameInfo()->remainHoldCount; }
        static bool isMyPause() { return gameInfo()->isMyPause; }
        static bool isOtherPause() { return gameInfo()->isOtherPause; }
        static MatchStatus matchStatus() { return gameInfo()->matchStatus; }
        static bool isSteal() { return gameInfo()->isSteal(); }
        static const std::vector<PitchingData>& listPitching() { return gameInfo()->listPitching; }
        static bool mainClient() { return gameInfo()->mainClient; }
        static bool isSteal1B() { return gameInfo()->steal1Bto2B(); }
        static bool isSteal2B() { return gameInfo()->steal2Bto3B(); }
        static bool isSteal3B() { return gameInfo()->steal3BtoHB(); }
        static bool pause() { return gameInfo()->pause; }
        // Through the game interface's pause command.
        static void pause(bool value);
        static int awayScore() { return gameInfo()->awayScore(); }
        static int homeScore() { return gameInfo()->homeScore(); }
        static bool isLocalGame() { return gameMgr->isLocalGame(); }
        static bool isManualGame() { return gameMgr->isManualGame(); }
        static bool isViewGame() { return gameMgr->isViewGame(); }
        static bool isWithDH() { return gameMgr->isWithDH(); }
        static bool isAllStar() { return gameMgr->isAllStar(); }
        static bool isCatcherLead() { return gameMgr->isCatcherLead(); }
        static bool isAutoPredict() { return gameMgr->isAutoPredict(); }
        static bool isAutoDefense() { return gameMgr->isAutoDefense(); }
        static bool isAutoRunning() { return gameMgr->isAutoRunning(); }
        static GameSituation* gameSituation() { return gameMgr->gameSituation.get(); }
        static GameStateType gameState() { return gameMgr->GetGameState(); }
        // A requested change, applied at the end of the next physics step.
        static void gameState(GameStateType value) { gameMgr->SetGameState(value, false); }
        static bool isAutoTracking() { return false; }
        // The batting act's indicator, predicted point, auto-tracking point, prediction box.
        static engine::Vector2 hitIndicatorPos();
        static void hitIndicatorPos(engine::Vector2 value);
        static engine::Vector2 predictionPos();
        static void predictionPos(engine::Vector2 value);
        static engine::Vector2 autoTrackingPos();
        static float predictionBoxSize();
        static bool isPredictionHit();
        // Max without match data.
        static GameMode gameMode();
        static GameSubMode gameSubMode();
    };

    class Ball {
    public:
        Ball() = delete;
        static BallType ballType();
        static engine::Vector3 position();
        // The pitch's target point at the plate.
        static engine::Vector2 zeroPosition();
        // The point of the pitch curve at a fraction of its length.
        static engine::Vector3 FindPosition(float ratio);
        static engine::Vector3 GetImpactPosition(int index);
    };

    class Camera {
    public:
        Camera() = delete;
        static int curViewCameraNo();
        static bool isActiveName();
    };

    class MatchFunc {
    public:
        MatchFunc() = delete;
        static void OnStealThrow();
    };

    class StadiumInfo {
    public:
        StadiumInfo() = delete;
        static bool isValid();
        static engine::Ref<engine::Object> goStadium();
        static const StadiumData* data();
    };

    // The match's managers and protocol, registered by their owners; not owned here.
    static inline DataManager* dataMgr = nullptr;
    static inline GameManager* gameMgr = nullptr;
    static inline MatchProtocol* matchProtocol = nullptr;
    static inline std::shared_ptr<RescLoader> rescLoader;
    // Attribute parts worked out for the players of the matches run through the entry, shared
    // between them; made at first use, dropped at Destroy.
    static PlayerAttribute::WorkedParts& workedParts();
    // The pitcher-change rules compiled for checking, kept while the rule table holds; dropped at
    // Destroy.
    static const GameAct::Change::PitcherRuleSet& pitcherRules();

private:
    static inline std::unique_ptr<GameManager> ownedGameMgr;
    static inline std::unique_ptr<MatchProtocol> ownedProtocol;
    static inline std::unique_ptr<PlayerAttribute::WorkedParts> ownedWorkedParts;
    static inline Memo<uint64_t, std::shared_ptr<const GameAct::Change::PitcherRuleSet>> keptPitcherRules;
};

} // namespace Match
