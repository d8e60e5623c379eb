// Match::GameInterface: the callback table, the callbacks that build a payload, the commands.
#include "match/game/GameInterface.h"

#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "app/Log.h"
#include "ball/BallManager.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "match/HubEvent.h"
#include "match/acts/ActState.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/modules/GameModule.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "presentation/GameCamera.h"
#include "presentation/GameSound.h"
#include "presentation/JudgeManager.h"

#include <algorithm>

namespace Match {

// Searches the entries in the order they were added. The result points into the vector, so it must
// not be kept across an Attach or Remove, which can move the entries.
GameInterface::UIDelegaters::Entry* GameInterface::UIDelegaters::Find(const std::string& key) const {
    if (!isAvailable()) return nullptr;
    for (Entry& entry : *dicDelegates) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

bool GameInterface::UIDelegaters::IsContain(const std::string& key) const {
    return isExistData() && Find(key) != nullptr;
}

void GameInterface::UIDelegaters::Attach(const std::string& key, const dgOnInterface& onInterface) {
    if (!onInterface) return;
    // The table is created by the first Attach; until then lookups find nothing and Execute does
    // nothing.
    if (!isAvailable()) dicDelegates = std::make_unique<std::vector<Entry>>();
    Entry* entry = Find(key);
    if (!entry) {
        dicDelegates->push_back(Entry{key, {onInterface}});
        return;
    }
    auto& list = entry->delegates;
    // Attaching a callback again moves it to the end instead of listing it twice, so it runs once
    // per Execute. With A and B attached, attaching A again gives B, A.
    list.erase(std::remove(list.begin(), list.end(), onInterface), list.end());
    list.push_back(onInterface);
}

void GameInterface::UIDelegaters::Remove(const std::string& key) {
    if (!IsContain(key)) return;
    auto& entries = *dicDelegates;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; }),
                  entries.end());
}

void GameInterface::UIDelegaters::Execute(const std::string& key, const Args& args) const {
    if (!IsContain(key)) return;
    // A callback may attach or remove while the list runs: run over a copy.
    const std::vector<dgOnInterface> list = Find(key)->delegates;
    for (const dgOnInterface& callback : list) {
        // A handle can be set while the function behind it is empty, so both are tested before the
        // call.
        if (callback && *callback) (*callback)(args);
    }
}

void GameInterface::UIDelegaters::Clear() {
    // Drops the entries but keeps the table, which a later Attach fills again.
    if (isAvailable()) dicDelegates->clear();
}

// ---- callbacks ----

void GameInterface::OnTurnResult(TurnResult result, Player* player) {
    // The key and the order of the arguments form the contract with the attached handlers, so a
    // change to either must be made on both sides.
    ExeDelegate("OnTurnResult", {result, player});
}

void GameInterface::OnRefreshScoreBoard() { ExeDelegate("OnRefreshScoreBoard", {}); }

void GameInterface::OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType) {
    ExeDelegate("OnGameEnd", {mode, subMode, moduleType});
}

void GameInterface::OnGameExit() { ExeDelegate("OnGameExit", {}); }

void GameInterface::OnGamePause() { ExeDelegate("OnGamePause", {}); }

void GameInterface::OnPlayerChange(const std::vector<ChangeData>* datas) { ExeDelegate("OnPlayerChange", {datas}); }

void GameInterface::OnShowEmoticon(int emoticon, bool byAttack) {
    ExeDelegate("OnShowEmoticon", {emoticon, byAttack});
}

void GameInterface::OnShowExclamationError(Player* player, bool isPitcher) {
    // Both error callbacks share the OnShowError key. The second argument is 0 for the exclamation
    // and 1 for the question variant; the third is 0 for a pitcher and 1 otherwise.
    ExeDelegate("OnShowError", {player, 0, isPitcher ? 0 : 1});
}

void GameInterface::OnShowQuestionError(Player* player, bool isPitcher) {
    ExeDelegate("OnShowError", {player, 1, isPitcher ? 0 : 1});
}

void GameInterface::OnResizeStrikeZone() { ExeDelegate("OnResizeStrikeZone", {}); }

void GameInterface::OnAdjustOptionUI() { ExeDelegate("OnAdjustOption", {}); }

void GameInterface::OnChangeSimulation() { ExeDelegate("OnChangeSimulation", {}); }

void GameInterface::OnShieldEffect() { ExeDelegate("OnShield", {}); }

void GameInterface::OnSpecialBall(int ballID) { ExeDelegate("OnSpecialBall", {ballID}); }

void GameInterface::OnStartTime(int time) { ExeDelegate("OnStartTime", {time}); }

void GameInterface::OnBullsEye(bool left, bool centre, bool right) {
    ExeDelegate("OnBullsEye", {left, centre, right});
}

void GameInterface::OnBurningEffect() { ExeDelegate("OnBurningStart", {}); }

void GameInterface::OnStadiumHR(bool left, bool centre, bool right) {
    ExeDelegate("OnStadiumHR", {left, centre, right});
}

void GameInterface::OnRefreshFormShift() { ExeDelegate("OnRefreshFormShift", {}); }

void GameInterface::OnHRResult(int hrGameResult, int value, int subValue, int ratio) {
    ExeDelegate("OnHRHitResult", {hrGameResult, value, subValue, ratio});
}

// ---- read-only members ----

GameInfo* GameInterface::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
// These accessors hand out non-owning pointers and give null while no match is attached, so
// callers can test the result without looking at gameMgr first.
GameAct* GameInterface::gameAct() const { return gameMgr ? gameMgr->gameAct.get() : nullptr; }
BallManager* GameInterface::ballMgr() const { return gameMgr ? gameMgr->ballMgr : nullptr; }
PlayerManager* GameInterface::playerMgr() const { return gameMgr ? gameMgr->playerMgr.get() : nullptr; }
MatchProtocol* GameInterface::matchProtocol() const { return gameMgr ? gameMgr->matchProtocol() : nullptr; }
Team* GameInterface::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Team* GameInterface::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }

bool GameInterface::IsMyTeamAway() const {
    return gameMgr && gameMgr->awayTeam && gameMgr->awayTeam->isMyTeam();
}

// True when this client acts for the batting side: either its own user controls the team, or the
// computer plays it and this is the main client. The bunt handlers use it to decide whether to
// send their message.
bool GameInterface::IsControlAttack() const {
    Team* attack = attackTeam();
    if (!attack) return false;
    if (attack->isControl()) return true;
    return attack->controlType == ControlType::AI && gameInfo() && gameInfo()->mainClient;
}

GameStateType GameInterface::curState() const {
    return gameMgr ? gameMgr->GetGameState() : GameStateType::None;
}

void GameInterface::SetGameState(GameStateType state, bool force) {
    if (gameMgr) gameMgr->SetGameState(state, force);
}

namespace {

using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;

} // namespace

// ---- pause and substitution ----

void GameInterface::OnPause(bool bPause) {
    if (!gameMgr) return;
    // Only a local match has its pause flag changed here; for a network match OnChangePlayer sets
    // the flag itself.
    if (gameMgr->isLocalGame()) gameInfo()->pause = bPause;
    if (bPause) {
        if (gameMgr->gameSound) gameMgr->gameSound->Pause();
        if (gameMgr->judgeMgr) gameMgr->judgeMgr->Pause();
        Vark::Mechanism::Instance::Pause();
        return;
    }
    // Resuming restores the game's own time scale rather than a fixed 1, so a changed playing
    // speed survives the pause.
    engine::Time::SetTimeScale(GameGlobal::timeScale);
    if (gameMgr->gameSound) gameMgr->gameSound->UnPause();
    if (gameMgr->judgeMgr) gameMgr->judgeMgr->UnPause();
    Vark::Mechanism::Instance::UnPause();
}

// Begins a substitution by pausing. A network match sets its pause flag and sends a request, while
// any other match pauses on the spot and enters the Pause state. OnChangePlayerComplete or
// OnChangePlayerCancel follows to end it.
void GameInterface::OnChangePlayer() {
    if (!gameMgr) return;
    if (gameMgr->isNetworkGame()) {
        gameInfo()->pause = true;
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PAUSE(true, IsMyTeamAway(), true);
        if (gameMgr->gameSound) gameMgr->gameSound->PlaySound(EffectSoundType::CallTime);
        return;
    }
    gameInfo()->isMyPause = true;
    OnPause(true);
    SetGameState(GameStateType::Pause, true);
}

void GameInterface::OnChangePlayerComplete(const std::vector<ChangeData>& datas) {
    if (!gameMgr) return;
    // A network match only sends the list: the team is not changed here and the pause is not
    // lifted.
    if (gameMgr->isNetworkGame()) {
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PLAYER_CHANGE(IsMyTeamAway(), datas);
        return;
    }
    const FieldType side = IsMyTeamAway() ? FieldType::Away : FieldType::Home;
    if (GameKeeper::onSendPlayerChange) {
        // The server-kept match resumes when the server answers; a request refused or not queued
        // gets no answer, so the match resumes now without the change.
        const Net::Result result = GameKeeper::OnSend_INGAME_PLAYER_CHANGE(side, datas);
        if (result.isOK()) return;
        Vark::Log::Error("[INGAME]", "player change not sent ({0}), played on without it", result.client());
        gameInfo()->isMyPause = false;
        OnPause(false);
        return;
    }
    // Nothing keeps this match on a server: the change applies here and the match goes on.
    Team* mine = side == FieldType::Away ? gameMgr->awayTeam.get() : gameMgr->homeTeam.get();
    if (mine) {
        // ChangePlayer gets the outgoing card before the incoming one, the reverse of the order in
        // ChangeData's constructor.
        for (const ChangeData& data : datas) mine->ChangePlayer(data.inning, data.outCardTID, data.inCardTID);
    }
    gameInfo()->isMyPause = false;
    OnPause(false);
    SetGameState(GameStateType::ChangePlayer, true);
}

void GameInterface::OnChangePlayerCancel() {
    if (!gameMgr) return;
    if (gameMgr->isNetworkGame()) {
        // For a network match the cancel is just a message with the pause argument false; the
        // local flags stay as they are.
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PAUSE(false, IsMyTeamAway(), false);
        return;
    }
    OnPause(false);
    gameInfo()->isMyPause = false;
    SetGameState(GameStateType::Ready2Hit, false);
}

void GameInterface::OnChangePlayerMeToo() {
    if (!gameMgr || !gameMgr->isNetworkGame()) return;
    // This differs from the request in OnChangePlayer only by its last argument, which is false
    // here, and it leaves the local pause flag alone.
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PAUSE(true, IsMyTeamAway(), false);
}

void GameInterface::OnAdjustOption() {
    OnAdjustOptionUI();
    if (curState() == GameStateType::Ready2Hit && gameAct()) gameAct()->pitching->CatcherLead();
}

// ---- play module switching ----

void GameInterface::OnViewMode() {
    if (!gameMgr) return;
    // SinglePlay pairs with SingleView and NetPlay with NetView. Asking for the mode that is
    // already running cancels a scheduled change instead. OnManualMode is the mirror image of this
    // switch.
    switch (gameMgr->curModuleType()) {
    case PlayModuleType::SinglePlay:
        gameMgr->ChangeModule(PlayModuleType::SingleView, curState() == GameStateType::Ready2Hit);
        break;
    case PlayModuleType::NetPlay: gameMgr->ChangeModule(PlayModuleType::NetView, false); break;
    case PlayModuleType::SingleView:
    case PlayModuleType::NetView: OnCancelModuleChange(); break;
    default: break;
    }
}

void GameInterface::OnManualMode() {
    if (!gameMgr) return;
    switch (gameMgr->curModuleType()) {
    case PlayModuleType::SingleView: gameMgr->ChangeModule(PlayModuleType::SinglePlay, false); break;
    case PlayModuleType::NetView: gameMgr->ChangeModule(PlayModuleType::NetPlay, false); break;
    case PlayModuleType::SinglePlay:
    case PlayModuleType::NetPlay: OnCancelModuleChange(); break;
    default: break;
    }
}

void GameInterface::OnCancelModuleChange() {
    if (!gameMgr || !gameMgr->gameModule) return;
    // Pointing both the next module and the next inning's module at the current one turns any
    // scheduled switch into staying where the match is.
    const PlayModuleType current = gameMgr->gameModule->moduleType();
    gameMgr->gameModule->nextModuleType = current;
    gameMgr->gameModule->nextInningModuleType = current;
}

void GameInterface::OnViewCamChange() {
    if (!gameMgr) return;
    if (GameCamera* camera = gameMgr->gameCamera()) {
        // A viewed match steps through its own cameras and returns before the strike zone is
        // resized. Otherwise the user's side picks the batter or pitcher camera, and the
        // handedness of the man at bat or on the mound goes with it; a missing player counts as
        // right-handed.
        if (gameMgr->isViewGame()) {
            camera->NextViewCamera();
            return;
        }
        if (Team* attack = attackTeam(); attack && attack->isMyTeam()) {
            auto hitter = attack->curBatter();
            camera->NextBatterCamera(hitter && hitter->isLeftHand);
        } else {
            Team* defense = defenseTeam();
            auto thrower = defense ? defense->pitcher() : nullptr;
            camera->NextPitcherCamera(thrower && thrower->isLeftHand);
        }
    }
    OnResizeStrikeZone();
}

void GameInterface::OnAutoContact() {
    // Writes the opposite of the stored value, so each call flips the option.
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoTracking,
                               !GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoTracking));
}

// ---- batting ----

void GameInterface::OnBatterReady() {
    if (!gameAct()) return;
    // The pitch info is issued before ThrowWait is entered, the same order that OnPitch keeps.
    gameAct()->pitching->OnPitchInfo();
    SetGameState(GameStateType::ThrowWait, true);
}

void GameInterface::OnPressBunt(BuntType buntType) {
    GameInfo* info = gameInfo();
    if (!info) return;
    // Once the result is Balls, as OnIBBThrow sets it, no bunt can be prepared: the ready flag is
    // dropped and neither the event nor the message goes out.
    if (info->hitResult() == HitResult::Balls) {
        info->SetBuntReady(false);
        return;
    }
    info->SetBuntReady(true);
    info->SetBuntType(buntType);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::PressBunt);
    // Press and release send the same message without arguments, so the ready flag has to be
    // updated before it for the two to differ.
    if (gameMgr->isNetworkGame() && IsControlAttack()) {
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_BUNT();
    }
}

void GameInterface::OnReleaseBunt(BuntType /*buntType*/) {
    GameInfo* info = gameInfo();
    // After the swing has begun, letting go of the button no longer withdraws the bunt.
    if (!info || info->isSwing) return;
    info->SetBuntReady(false);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ReleaseBunt);
    if (gameMgr->isNetworkGame() && IsControlAttack()) {
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_BUNT();
    }
}

// The first argument selects the kind of contact in DoContact: 0 is a plain swing, 1 a swing at a
// given area and 2 a bunt.
void GameInterface::OnBunt(bool force) { DoContact(2, SwingzoneArea::None, force); }

void GameInterface::OnSwing(bool force) { DoContact(0, SwingzoneArea::None, force); }

void GameInterface::OnSwing(engine::Vector2 indicatorPos, bool force) {
    if (curState() != GameStateType::Throw || !gameAct()) return;
    // The indicator has to be placed first, because OnSwing works out the contact within the same
    // call.
    gameAct()->batting->SetHitIndicatorPos(indicatorPos.x, indicatorPos.y);
    OnSwing(force);
}

void GameInterface::OnSwing_V2(SwingzoneArea swingArea, bool force) { DoContact(1, swingArea, force); }

void GameInterface::OnSwing_AI_V2() {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    if (!info || !ball || ball->ballType != BallType::PitchBall) return;
    if (info->hitResult() == HitResult::Balls) return;
    // Unlike DoContact, this makes no swing: it only sets the error chance, under the same
    // conditions on the ball type and the Balls result as a swing.
    ActState::SetErrorChance();
}

// Common path of swings and bunts while a pitched ball is in play. It sets the error chance, lets
// the batting act work out the contact, starts the motion and then reacts to the result. The order
// matters, because isHit is meant to be read after OnSwing or OnBunt has run, and the network
// message and hub event follow once the outcome is known.
void GameInterface::DoContact(int kind, SwingzoneArea swingArea, bool force) {
    GameInfo* info = gameInfo();
    GameAct* act = gameAct();
    BallManager* ball = ballMgr();
    if (!info || !act || !ball || ball->ballType != BallType::PitchBall) return;
    const bool bunt = kind == 2;
    // A pitch with the result Balls cannot be swung at, but a bunt passes this check.
    if (!bunt && info->hitResult() == HitResult::Balls) return;
    // A repeated swing is ignored unless the caller forces it.
    if (info->isSwing && !force) return;
    ActState::SetErrorChance();
    if (bunt) act->batting->OnBunt(ball->pitchTiming, ball);
    else act->batting->OnSwing(kind == 1 ? swingArea : SwingzoneArea::None, ball);
    act->batting->OnSwingMotion(bunt);
    // A hit ends the attacking side's throw phase and prepares the defense before the ball's
    // physics are reset. A miss only plays a sound, and a missed bunt or a batter hit by the pitch
    // stays silent.
    if (info->isHit()) {
        info->SetAttackThrowEnd(true);
        act->batting->OnPreDefense();
        ball->ResetPhysics();
    } else if (!bunt && !info->isHitByPitch()) {
        if (gameMgr->gameSound) gameMgr->gameSound->PlaySound(EffectSoundType::HitMiss1);
    }
    // Sent for misses as well as hits, since the block depends only on the match being a network
    // one.
    if (gameMgr->isNetworkGame()) {
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_SWING();
    }
    HubEvent::Offense(OFFENSE_EVENT_TYPE::BatterHit);
}

// ---- running ----

void GameInterface::OnRun(BaseType baseType, bool isAdvance) {
    GameInfo* info = gameInfo();
    if (!info || curState() == GameStateType::TurnEnd) return;
    // Once the turn is able to end, runners may still be sent only while the ball is in the
    // outfielders' hands or on its way from one of them.
    if (Vark::Mechanism::Utility::IsEnableTurnEnd(true) && !IsRunAllowedAtPlayEnd()) return;
    const HitResult result = info->hitResult();
    // After either of these results manual running orders are dropped.
    if (result == HitResult::GroundDouble || result == HitResult::Homerun) return;
    Vark::Mechanism::AIFunc::IsEnableRunManual(static_cast<int>(baseType), isAdvance);
}

// Answers from where the ball is. If somebody holds it, the runners may go only when that holder
// is an outfielder; if nobody does, the state of the catch and throw managers decides, and a
// missing manager means no.
bool GameInterface::IsRunAllowedAtPlayEnd() const {
    using Vark::Mechanism::Utility;
    Vark::Mechanism::DefenseManager* defense = Vark::Mechanism::Instance::DEFENSE_MANAGER.get();
    if (!defense) return false;
    const E_PLAYER_POSITION holder = defense->BallHavePlayer;
    if (holder != E_PLAYER_POSITION::ePP_NONE) return Utility::IsOutFielder(holder);
    const auto* hitCatch = defense->HIT_CATCH_MANAGER();
    const auto* throwCatch = defense->THROW_CATCH_MANAGER();
    const auto* thrower = defense->THROW_MANAGER();
    if (!hitCatch || !throwCatch || !thrower) return false;
    const bool outfieldThrower = thrower->Player() && !thrower->Player()->isInfielder();
    // True while an outfielder's throw is under way: the hit has been played, the throw and its
    // catch are set up, and the catch is not done yet. Once that catch is done, the answer turns
    // to false.
    return hitCatch->SetupDone && hitCatch->PlayDone && thrower->SetupDone && throwCatch->SetupDone &&
           !throwCatch->PlayDone && outfieldThrower;
}

void GameInterface::OnRunAll(bool isAdvance) {
    // Goes from home back to first, so that an order for a base further on is handled before the
    // one behind it.
    for (BaseType base : {BaseType::Base_H, BaseType::Base_3, BaseType::Base_2, BaseType::Base_1}) OnRun(base, isAdvance);
}

void GameInterface::OnSteal(E_PLAYER_POSITION runnerType, bool isActive) {
    GameAct* act = gameAct();
    if (!act || !act->steal) return;
    // Only flags are set here, one per runner, so several steals can be active together.
    // OnStealThrow reads them later to choose the base.
    switch (runnerType) {
    case E_PLAYER_POSITION::ePP_RUNNER_1B: act->steal->isSteal1Bto2B = isActive; break;
    case E_PLAYER_POSITION::ePP_RUNNER_2B: act->steal->isSteal2Bto3B = isActive; break;
    case E_PLAYER_POSITION::ePP_RUNNER_3B: act->steal->isSteal3BtoHB = isActive; break;
    default: break;
    }
}

// ---- pitching and fielding ----

void GameInterface::OnPitchStart() {
    if (GameInfo* info = gameInfo()) info->SetPitchStart(true);
}

void GameInterface::OnPitch(engine::Vector2 indicatorPos, PitchType pitchType, PitchRelease releaseType,
                            float /*releaseRatio*/, float speedRatio, bool bToReleaseState) {
    GameAct* act = gameAct();
    Team* defense = defenseTeam();
    if (!act || !defense) return;
    auto thrower = defense->pitcher();
    // Without a pitcher or his attributes the id is 0, and the pitch still goes ahead with it.
    const int pitchTID = thrower && thrower->playerAttribute ? thrower->playerAttribute->GetPitchTID(pitchType) : 0;
    act->pitching->pitchTID = pitchTID;
    act->pitching->pitchPos = indicatorPos;
    act->pitching->pitchRelease = releaseType;
    act->pitching->ballSpeedRatio = speedRatio;
    // OnPitchInfo takes no arguments, so the pitching fields have to be filled in before this
    // call.
    act->pitching->OnPitchInfo();
    SetGameState(bToReleaseState ? GameStateType::ThrowRelease : GameStateType::ThrowWait, true);
}

void GameInterface::OnHold(BaseType baseType) {
    GameInfo* info = gameInfo();
    GameAct* act = gameAct();
    if (!info || !act || baseType == BaseType::Max) return;
    act->hold->holdBase = baseType;
    // Each accepted hold uses up one of the hold count, then enters ThrowWait just as a pitch
    // does.
    info->DecHoldCount();
    SetGameState(GameStateType::ThrowWait, true);
}

void GameInterface::OnThrow(BaseType baseType) {
    // The event numbers the bases 1 to 3 and home 4. Max is passed on as 5, while any other value
    // sends no event.
    int param = 0;
    switch (baseType) {
    case BaseType::Base_1: param = 1; break;
    case BaseType::Base_2: param = 2; break;
    case BaseType::Base_3: param = 3; break;
    case BaseType::Base_H: param = 4; break;
    case BaseType::Max: param = 5; break;
    default: return;
    }
    HubEvent::Defense(DEFENSE_EVENT_TYPE::DefenseBase, param);
}

void GameInterface::OnStealThrow() {
    GameAct* act = gameAct();
    if (!act || !act->steal) return;
    // The steal nearest home wins: with runners going from first and third, the throw goes home.
    // With no steal active nothing is thrown.
    if (act->steal->isSteal3BtoHB) OnThrow(BaseType::Base_H);
    else if (act->steal->isSteal2Bto3B) OnThrow(BaseType::Base_3);
    else if (act->steal->isSteal1Bto2B) OnThrow(BaseType::Base_2);
}

void GameInterface::OnIBBThrow() {
    GameInfo* info = gameInfo();
    GameAct* act = gameAct();
    Team* defense = defenseTeam();
    Team* attack = attackTeam();
    if (!info || !act || !defense) return;
    auto thrower = defense->pitcher();
    auto hitter = attack ? attack->curBatter() : nullptr;
    const int pitchTID = thrower && thrower->playerAttribute ? thrower->playerAttribute->GetFirstPitchTID() : 0;
    // The aim point is fixed and its x changes sign with the batter's hand: -1.63 for a
    // left-hander and 1.47 otherwise, including when there is no batter.
    const engine::Vector2 aim = hitter && hitter->isLeftHand ? engine::Vector2(-1.63f, 1.37f)
                                                              : engine::Vector2(1.47f, 1.32f);
    // Raises the count to four balls, so a count of 1 takes three steps. If IncBallCount leaves
    // the count unchanged, the loop stops instead of running forever.
    while (info->ballCount < 4) {
        const int before = info->ballCount;
        info->IncBallCount();
        if (info->ballCount == before) break;
    }
    act->pitching->pitchTID = pitchTID;
    act->pitching->pitchPos = aim;
    act->pitching->pitchRelease = PitchRelease::Normal;
    act->pitching->ballSpeedRatio = 1.0f;
    act->pitching->OnPitchInfoAtIBB();
    // With the result set to Balls, DoContact ignores swings and OnPressBunt refuses to prepare a
    // bunt for this pitch.
    info->SetHitResult(HitResult::Balls);
    if (gameMgr->isNetworkGame()) {
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_BALL_COUNT(false);
    }
    SetGameState(GameStateType::ThrowWait, true);
}

void GameInterface::OnSwitchDefenseFormation(int formTID) {
    GameAct* act = gameAct();
    if (!act || !act->shift) return;
    // A formation id below 1 asks for the automatic choice, which OnDefenseFormation then stores
    // in this field. For a team played by the computer the given id is replaced in any case.
    act->shift->shiftFormTID = formTID;
    act->shift->OnDefenseFormation();
    // By now shiftFormTID holds the formation really in use, so the message has to follow
    // OnDefenseFormation. A network match sends it without refreshing the UI here; other matches
    // refresh it directly.
    if (gameMgr->isNetworkGame()) {
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_SWITCH_DEFFORM();
    } else {
        OnRefreshFormShift();
    }
}

} // namespace Match
