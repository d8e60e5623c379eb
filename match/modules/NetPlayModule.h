#pragma once
// Match::NetPlayModule: the play module of a client that plays its side of a network match. The
// match server moves both clients from phase to phase; this module plays each state's
// presentation, computes the sides this client controls, reports the end of each phase and waits
// for the server's next event. It times the user's actions and turns the client into a watcher
// after a while without a touch.
#include "match/game/MatchPlayerStatus.h"
#include "match/game/MatchStatus.h"
#include "match/modules/BasePlayModule.h"

namespace Match {

class MatchProtocol;

class NetPlayModule : public BasePlayModule {
public:
    NetPlayModule() = default;
    ~NetPlayModule() override = default;

    bool Initialize(GameManager* gameManager) override;
    void Destroy() override {}
    PlayModuleType GetModuleType() override { return PlayModuleType::NetPlay; }
    float CalcTimeScale(GameStateType state) override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;

    void OnUpdatePitcherAdmission() override;
    void OnEnterBatterAdmission() override;
    void OnUpdateBatterAdmission() override;
    void OnUpdatePlayerCompare() override;
    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
    void OnEnterThrowRelease() override;
    void OnUpdateThrowRelease() override;
    void OnUpdateThrowWait() override;
    void OnEnterHit() override;
    void OnEnterThrowEnd() override;
    void OnUpdateThrowEnd() override;
    void OnEnterTurnEnd() override;
    void OnUpdateTurnEnd() override;
    void OnExitTurnEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnUpdateScore() override;
    void OnEnterChangeInningEnd() override {}
    void OnUpdateChangeInningEnd() override;
    void OnEnterChangePlayer() override;
    void OnUpdateChangePlayer() override;
    void OnUpdatePause() override;

    MatchProtocol* matchProtocol() const;

    // Seconds of unscaled time since a finger last touched the screen.
    float touchTime = 0.0f;

protected:
    // Reports the player status and, at the start of a match, shows the waiting camera; false
    // when the match is in progress.
    bool ReportStart(MatchPlayerStatus inProgress);
    void ReportStatus(MatchStatus status);
    // The situation entries not yet sent go to the server; the send log is emptied.
    void ReportSituations();
    // The pitch time limit: the countdown, and on expiry the pitch thrown for the user or the
    // wait for the other client's pitch. uiKey is the callback raised for the user.
    void UpdateActionLimit(const char* uiKey);
    // The play in Control has ended: its fielding is over (else the state's time starts again)
    // and the state's time has passed since.
    bool IsControlOver(bool fieldingOver);
    // The play has ended on this client: its settled line holds the fielders as they stand now.
    void NotePlayEnd();
    // The side is played on this client: by its user, or by the computer on the main client.
    static bool IsComputedHere(const Team* team);
    // Becomes a watcher after VsUser_WatchGame_ConversionTime without a touch; true when the
    // module was replaced (nothing of this object may be used after that).
    virtual bool UpdateWatchConversion();
};

} // namespace Match
