#pragma once
// Match::GameInterface: the one door between the match and the match scene's controls and panels.
// Commands come in through its operations; the match tells the UI what happened by raising the
// callbacks registered under string keys.
#include "app/GameMode.h"
#include "engine/core/Vector2.h"
#include "match/changes/ChangeData.h"
#include "match/game/GameStateType.h"
#include "match/game/MatchUtility.h"
#include "match/live/BuntType.h"
#include "match/live/PitchRelease.h"
#include "match/live/SwingzoneArea.h"
#include "match/live/TurnResult.h"
#include "match/modules/PlayModuleType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PlayerPitchStat.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BallManager;
class PlayerManager;

namespace Match {

class GameAct;
class GameInfo;
class GameManager;
class MatchProtocol;
class Player;
class Team;

class GameInterface {
public:
    // A payload: enums and ints as their types, bools as bools, players as Player*, lists as
    // const std::vector<ChangeData>*. Empty when the key carries none.
    using Args = std::vector<std::any>;
    using Callback = std::function<void(const Args&)>;
    // A registration is identified by the pointer, so one callback can be moved or removed.
    using dgOnInterface = std::shared_ptr<const Callback>;
    static dgOnInterface MakeDelegate(Callback fn) { return std::make_shared<const Callback>(std::move(fn)); }

    class UIDelegaters {
    public:
        class Entry {
        public:
            std::string key;
            std::vector<dgOnInterface> delegates;
        };

        UIDelegaters() : dicDelegates(std::make_unique<std::vector<Entry>>()) {}

        bool isAvailable() const { return dicDelegates != nullptr; }
        bool isExistData() const { return isAvailable() && !dicDelegates->empty(); }
        bool IsContain(const std::string& key) const;
        // A present callback moves to the end of its key's list; a null callback is ignored.
        void Attach(const std::string& key, const dgOnInterface& onInterface);
        void Remove(const std::string& key);
        void Execute(const std::string& key, const Args& args) const;
        void Clear();

        // Keys in first-attach order.
        std::unique_ptr<std::vector<Entry>> dicDelegates;

    private:
        Entry* Find(const std::string& key) const;
    };

    explicit GameInterface(GameManager* manager) : gameMgr(manager) {}

    void Initialize() { uiDelegaters.Clear(); }

    // ---- callback registration ----
    void AttachDelegate(const std::string& key, const dgOnInterface& onInterface) {
        uiDelegaters.Attach(key, onInterface);
    }
    void DelDelegate(const std::string& key) { uiDelegaters.Remove(key); }
    void ExeDelegate(const std::string& key, const Args& args) const { uiDelegaters.Execute(key, args); }

    // ---- callbacks ----
    void OnTurnResult(TurnResult result, Player* player);
    void OnRefreshScoreBoard();
    void OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType);
    void OnGameExit();
    void OnGamePause();
    void OnPlayerChange(const std::vector<ChangeData>* datas);
    void OnShowEmoticon(int emoticon, bool byAttack);
    void OnShowExclamationError(Player* player, bool isPitcher);
    void OnShowQuestionError(Player* player, bool isPitcher);
    void OnResizeStrikeZone();
    void OnAdjustOptionUI();
    void OnChangeSimulation();
    void OnShieldEffect();
    void OnSpecialBall(int ballID);
    void OnStartTime(int time);
    void OnBullsEye(bool left, bool centre, bool right);
    void OnBurningEffect();
    void OnStadiumHR(bool left, bool centre, bool right);
    void OnRefreshFormShift();
    void OnHRResult(int hrGameResult, int value, int subValue, int ratio);

    // ---- commands ----
    void OnPause(bool bPause);
    void OnChangePlayer();
    void OnChangePlayerComplete(const std::vector<ChangeData>& datas);
    void OnChangePlayerCancel();
    void OnChangePlayerMeToo();
    void OnAdjustOption();
    void OnViewMode();
    void OnManualMode();
    void OnCancelModuleChange();
    void OnViewCamChange();
    void OnAutoContact();
    void OnBatterReady();
    void OnPressBunt(BuntType buntType);
    void OnReleaseBunt(BuntType buntType);
    void OnBunt(bool force);
    void OnSwing(bool force);
    void OnSwing(engine::Vector2 indicatorPos, bool force);
    void OnSwing_V2(SwingzoneArea swingArea, bool force);
    void OnSwing_AI_V2();
    void OnRun(BaseType baseType, bool isAdvance);
    void OnRunAll(bool isAdvance);
    void OnSteal(E_PLAYER_POSITION runnerType, bool isActive);
    void OnPitchStart();
    void OnPitch(engine::Vector2 indicatorPos, PitchType pitchType, PitchRelease releaseType, float releaseRatio,
                 float speedRatio, bool bToReleaseState);
    void OnHold(BaseType baseType);
    void OnThrow(BaseType baseType);
    void OnStealThrow();
    void OnIBBThrow();
    void OnSwitchDefenseFormation(int formTID);

    // ---- read-only members ----
    bool isPanelty() const { return paneltyType == 2; }
    GameInfo* gameInfo() const;
    GameAct* gameAct() const;
    BallManager* ballMgr() const;
    PlayerManager* playerMgr() const;
    MatchProtocol* matchProtocol() const;
    Team* attackTeam() const;
    Team* defenseTeam() const;

    UIDelegaters uiDelegaters;
    // The match that owns this interface.
    GameManager* gameMgr = nullptr;
    uint8_t paneltyType = 0;

private:
    // This client's side of a local match or a network match.
    bool IsMyTeamAway() const;
    // The batting side is played here: by the user, or by the computer on the main client.
    bool IsControlAttack() const;
    // The shared part of OnSwing, OnSwing_V2 and OnBunt; kind 0 timing swing, 1 zone swing, 2 bunt.
    void DoContact(int kind, SwingzoneArea swingArea, bool force);
    // A run order at a moment the play could already end: the ball is with an outfielder, or on
    // its way back from one.
    bool IsRunAllowedAtPlayEnd() const;
    GameStateType curState() const;
    void SetGameState(GameStateType state, bool force);
};

} // namespace Match
