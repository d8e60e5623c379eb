/*
 * Turns match events into counter changes for one player and reports each reported counter to the
 * match keeper with its new value. A plate-appearance event called on the batter changes his own
 * record first, then charges the pitcher stored by OnEnterAtBat through ChargePitcher, so
 * OnEnterAtBat has to come before it. Streaks pass through OnStreakRecord, which does nothing for
 * a player without a streak record. At the end of the match OnStarterPoint has to run before
 * OnStreakGame, because the quality-start streak reads the counter that the first one adds.
 */
#include "match/records/PlayerRecorder.h"

#include "engine/core/Log.h"
#include "match/game/GameManager.h"
#include "match/records/GameRecorder.h"
#include "match/records/TeamRecorder.h"
#include "match/team/Player.h"
#include "model/PlayerBase.h"
#include "model/RealRecord.h"
#include "net/GameKeeper.h"

namespace Match {

// One block of the allocator's small sizes (glibc serves up to 1032 bytes from its per-thread
// cache); every team builds some twenty-five recorders for each match.
static_assert(sizeof(PlayerRecorder) <= 1024);

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using SType = StreakRecord::Type;

// Real and Batter records share one slot, so a later one replaces the earlier; RefreshTotalReocrd
// finds out by dynamic_cast which kind it holds. A null record leaves both slots as they are.
void PlayerRecorder::SeasonRecord::SetRecord(std::shared_ptr<IRecord> record) {
    if (!record) return;
    switch (record->recordType()) {
    case RecordType::Real:
    case RecordType::Batter: batter = std::move(record); break;
    case RecordType::Pitcher: pitcher = std::move(record); break;
    default: break;
    }
}

// Rebuilds the match, streak, season and total records for the card. Without a card both ids are 0
// and the position is Max; without a team recorder the team id is 0. Season records must be handed
// over after this call, since it empties them.
bool PlayerRecorder::Initialize(TeamRecorder* rec, const Player& player, bool isUser) {
    const PlayerBase* card = player.playerBase.get();
    cardUID = card ? card->cardUID : 0;
    cardTID = card ? card->cardTID() : 0;
    teamRecorder = rec;
    isChangable = true;
    const int32_t teamTID = rec ? rec->teamTID : 0;
    const auto position = static_cast<uint8_t>(card ? card->mainPosition() : PlayerPosition::Max);
    batterRecord = BatterRecord(cardUID, cardTID, teamTID);
    batterRecord.SetBaseInfo(position);
    atBats = 0;
    opponentPitcher = nullptr;
    isBaseOfError = false;
    pitcherRecord = PitcherRecord(cardUID, cardTID, teamTID);
    pitcherRecord.SetBaseInfo(position);
    // Null for the other side: each streak method tests this pointer, so events can be sent to
    // both sides alike.
    streakRecord = isUser ? std::make_unique<StreakRecord>(cardUID, cardTID, teamTID) : nullptr;
    seasonRecord = SeasonRecord();
    seasonRecord.uID = cardTID;
    totalRecord = TotalRecord(cardUID, cardTID, teamTID);
    return true;
}

// A RealRecord in the batter slot supplies the total alone and the match records are left out.
// Otherwise the match record is paired with the season record of its kind; the cast gives null
// when the slot is empty or holds another type.
void PlayerRecorder::RefreshTotalReocrd() {
    totalRecord.Reset();
    if (const auto* real = dynamic_cast<const RealRecord*>(seasonRecord.batter.get())) {
        totalRecord.SetRecord(real);
        return;
    }
    totalRecord.SetReocrd(&batterRecord, dynamic_cast<const BatterRecord*>(seasonRecord.batter.get()));
    totalRecord.SetRecord(&pitcherRecord, dynamic_cast<const PitcherRecord*>(seasonRecord.pitcher.get()));
}

// ---- counters ----

void PlayerRecorder::AddRecord(BType type, int32_t value) {
    batterRecord.AddRecord(type, value);
    // The report reads the counter back, so it has to follow the change. With Hit1 at 1 and a
    // value of 1, the keeper receives 2, not the step of 1.
    Report(type);
}

void PlayerRecorder::SetRecord(PType type, int32_t value, bool isSend) {
    pitcherRecord.SetRecord(type, value);
    if (isSend) Report(type);
}

void PlayerRecorder::AddRecord(PType type, int32_t value) {
    pitcherRecord.AddRecord(type, value);
    Report(type);
}

StreakRecord::Value PlayerRecorder::GetRecord(SType type) const {
    return streakRecord ? streakRecord->GetRecord(type) : StreakRecord::Value();
}

void PlayerRecorder::SetRecord(SType type, StreakRecord::Value value, bool isSend) {
    if (!streakRecord) return;
    streakRecord->SetRecord(type, value);
    if (isSend) Report(type);
}

namespace {

// The match keeper the reports reach, as through GameRecorder::OnSendRecord.
GameKeeper* Keeper() {
    const GameManager* gm = GameRecorder::gameMgr;
    // Null without a game manager; the Report methods then return and the counter stays changed
    // locally.
    return gm ? gm->gameKeeper.get() : nullptr;
}

} // namespace

// A counter outside the remembered places is reported without one.
void PlayerRecorder::Report(BType type) const {
    if (!teamRecorder) return;
    GameKeeper* keeper = Keeper();
    if (!keeper) return;
    const int32_t value = batterRecord.GetRecord(type);
    // The cast to size_t turns a negative type into a huge index, so this one test covers both
    // ends of the array.
    if (const auto index = static_cast<size_t>(type); index < batterPlaces.size())
        keeper->AddRecord(teamRecorder->userID, cardUID, cardTID, type, value, batterPlaces[index]);
    else
        keeper->AddRecord(teamRecorder->userID, cardUID, cardTID, type, value);
}

void PlayerRecorder::Report(PType type) const {
    if (!teamRecorder) return;
    GameKeeper* keeper = Keeper();
    if (!keeper) return;
    const int32_t value = pitcherRecord.GetRecord(type);
    if (const auto index = static_cast<size_t>(type); index < pitcherPlaces.size())
        keeper->AddRecord(teamRecorder->userID, cardUID, cardTID, type, value, pitcherPlaces[index]);
    else
        keeper->AddRecord(teamRecorder->userID, cardUID, cardTID, type, value);
}

void PlayerRecorder::Report(SType type) const {
    if (!teamRecorder || !streakRecord) return;
    GameKeeper* keeper = Keeper();
    if (!keeper) return;
    // Ongoing and maximum travel together as one packed number, and the streak report carries the
    // card's TID without its UID.
    const uint32_t value = streakRecord->GetRecord(type).packed();
    if (const auto index = static_cast<size_t>(type); index < streakPlaces.size())
        keeper->AddRecord(teamRecorder->userID, cardTID, type, value, streakPlaces[index]);
    else
        keeper->AddRecord(teamRecorder->userID, cardTID, type, value);
}

// Empties the match counters and the total but keeps the ids, the team recorder and the season
// records, so the same player can record again. Destroy drops those as well.
void PlayerRecorder::Reset() {
    isChangable = true;
    batterRecord.Reset();
    atBats = 0;
    opponentPitcher = nullptr;
    isBaseOfError = false;
    pitcherRecord.Reset();
    if (streakRecord) streakRecord->Reset();
    totalRecord.Reset();
}

void PlayerRecorder::Destroy() {
    cardUID = 0;
    cardTID = 0;
    teamRecorder = nullptr;
    isChangable = true;
    ClearBatterRecord();
    ClearPitcherRecord();
    ClearStreakRecord();
    ClearSeasonRecord();
    ClearTotalRecord();
}

void PlayerRecorder::ClearBatterRecord() {
    batterRecord = BatterRecord();
    atBats = 0;
    opponentPitcher = nullptr;
    isBaseOfError = false;
}

void PlayerRecorder::ClearPitcherRecord() { pitcherRecord = PitcherRecord(); }

// ---- entries ----

void PlayerRecorder::OnEnterPlayer(int lineup, int order) {
    // Entering counts the game at once, through the record itself and so without a report, and
    // locks the player against changes until Reset, Initialize or Destroy.
    batterRecord.SetGamePlay(static_cast<uint8_t>(lineup), static_cast<uint8_t>(order));
    batterRecord.SetRecord(BType::Game, 1);
    isChangable = false;
}

void PlayerRecorder::OnChangePlayer(PlayerRecorder& inPlayer) {
    // The slot stays and the order grows by one: when the player with order 1 in a slot is
    // replaced, the incoming one gets order 2, and his own substitute gets 3.
    inPlayer.OnEnterPlayer(batterRecord.lineup, batterRecord.order + 1);
    inPlayer.isBaseOfError = isBaseOfError;
    inPlayer.opponentPitcher = opponentPitcher;
}

void PlayerRecorder::OnStartPitcher(int order, int enterInning) {
    pitcherRecord.SetGamePlay(static_cast<uint8_t>(order));
    pitcherRecord.Set_EnterInning(static_cast<uint8_t>(enterInning));
    pitcherRecord.SetRecord(PType::Game, 1);
    isChangable = false;
}

void PlayerRecorder::OnChangePitcher(PlayerRecorder& inPlayer, int enterInning) {
    // A starter with order 1 is followed by order 2. TeamRecorder finds the starter as order 1 and
    // the latest pitcher as the highest order.
    inPlayer.OnStartPitcher(pitcherRecord.order + 1, enterInning);
}

// The pitcher stored here stays after the plate appearance, while the batter runs the bases, and
// is replaced at his next one. OnRunsSocred relies on that to charge the run to the pitcher who
// put him on base.
void PlayerRecorder::OnEnterAtBat(PlayerRecorder* opPitcher) {
    isBaseOfError = false;
    opponentPitcher = opPitcher;
}

// ---- plate appearances ----

void PlayerRecorder::ChargePitcher(std::initializer_list<PType> counters, bool renewOut, bool renewStrikeout) {
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::OpponentBat, 1);
    for (PType counter : counters) opponentPitcher->AddRecord(counter, 1);
    // Both streaks move on every charged plate appearance: an out that is no strikeout lengthens
    // the out streak and ends the strikeout streak.
    opponentPitcher->OnStreakPHit(renewOut);
    opponentPitcher->OnStreakStrikeOut(renewStrikeout);
}

void PlayerRecorder::OnHit(Hit kind) {
    if (teamRecorder) teamRecorder->AddHits(1);
    AddRecord(BType::Bat, 1);
    ++atBats;
    // Indexed by the value of Hit, so the order here has to match the enumerators Single, Double,
    // Triple, Homerun.
    static constexpr BType kCounter[] = {BType::Hit1, BType::Hit2, BType::Hit3, BType::Homerun};
    AddRecord(kCounter[static_cast<int>(kind)], 1);
    OnStreakHit(true);
    OnStreakHomeRun(kind == Hit::Homerun);
    if (kind == Hit::Homerun) {
        // A home run raises both pitcher counters, as PHit includes home runs; IsNoHitNoRun can
        // therefore test PHit alone.
        ChargePitcher({PType::PHomerun, PType::PHit}, false, false);
    } else {
        ChargePitcher({PType::PHit}, false, false);
    }
}

void PlayerRecorder::OnSingleHit() { OnHit(Hit::Single); }
void PlayerRecorder::OnDoubleHit() { OnHit(Hit::Double); }
void PlayerRecorder::OnTripleHit() { OnHit(Hit::Triple); }
void PlayerRecorder::OnHomeRun() { OnHit(Hit::Homerun); }

// A walk is a plate appearance but no at-bat: Bat grows, atBats does not, and the batter's hit and
// home run streaks neither grow nor break.
void PlayerRecorder::OnBaseOnBalls() {
    if (teamRecorder) teamRecorder->AddBaseOnBalls(1);
    AddRecord(BType::Bat, 1);
    AddRecord(BType::Balls, 1);
    ChargePitcher({PType::Balls}, false, false);
}

void PlayerRecorder::OnHitByPitchedBall() {
    if (teamRecorder) teamRecorder->AddBaseOnBalls(1);
    AddRecord(BType::Bat, 1);
    AddRecord(BType::BallD, 1);
    ChargePitcher({PType::BallD}, false, false);
}

// The pitcher gets an out, yet the batter is charged no at-bat and keeps his hit streaks.
void PlayerRecorder::OnSacrificeHit() {
    AddRecord(BType::Bat, 1);
    AddRecord(BType::SacrificeHit, 1);
    ChargePitcher({PType::SacrificeHit, PType::Outs}, true, false);
}

// Counts as an at-bat without a hit, so the batter's streaks end. The pitcher gets no out and his
// out streak breaks, and the flag keeps this runner's run off his ER.
void PlayerRecorder::OnBaseByError() {
    isBaseOfError = true;
    AddRecord(BType::Bat, 1);
    ++atBats;
    OnStreakHit(false);
    OnStreakHomeRun(false);
    ChargePitcher({}, false, false);
}

void PlayerRecorder::OnStrikeOut() {
    AddRecord(BType::Bat, 1);
    ++atBats;
    AddRecord(BType::StrikeOut, 1);
    OnStreakHit(false);
    OnStreakHomeRun(false);
    ChargePitcher({PType::PStrikeOut, PType::Outs}, true, true);
}

void PlayerRecorder::OnHitOut() {
    AddRecord(BType::Bat, 1);
    ++atBats;
    OnStreakHit(false);
    OnStreakHomeRun(false);
    ChargePitcher({PType::Outs}, true, false);
}

// Counts the appearance and the at-bat on both sides and nothing else: streaks stay untouched
// because ChargePitcher is not used.
void PlayerRecorder::OnAtBat() {
    AddRecord(BType::Bat, 1);
    ++atBats;
    if (opponentPitcher) opponentPitcher->AddRecord(PType::OpponentBat, 1);
}

// ---- other events ----

void PlayerRecorder::OnStolenBase(bool isSucceeded) {
    AddRecord(BType::StealTry, 1);
    if (isSucceeded) AddRecord(BType::StealSuccess, 1);
}

void PlayerRecorder::OnRunsSocred() {
    AddRecord(BType::Runs, 1);
    // Charges the pitcher this runner faced, even when another one is pitching by now. After a
    // substitution OnChangePlayer has handed the pitcher and the error flag to the new runner.
    if (opponentPitcher && !isBaseOfError) opponentPitcher->AddRecord(PType::ER, 1);
}

void PlayerRecorder::OnRunsBattedIn(int point) { AddRecord(BType::RBI, point); }

void PlayerRecorder::OnError(int count) {
    if (teamRecorder) teamRecorder->AddError(1);
    AddRecord(BType::BError, count);
}

void PlayerRecorder::OnPError(int count) {
    if (teamRecorder) teamRecorder->AddError(1);
    AddRecord(PType::PError, count);
}

void PlayerRecorder::OnRunnerOut() { AddRecord(PType::Outs, 1); }

// Example: ongoing 4 and maximum 4 become 5 and 5 on a renewal. A break then gives 0 and 5 and is
// reported; a second break finds 0 already and sends nothing.
void PlayerRecorder::OnStreakRecord(SType type, bool isRenew) {
    if (!streakRecord) return;
    StreakRecord::Value value = streakRecord->GetRecord(type);
    bool changed = true;
    if (isRenew) {
        value.ongoing = static_cast<uint16_t>(value.ongoing + 1);
        if (value.maximum < value.ongoing) value.maximum = value.ongoing;
    } else {
        changed = value.ongoing != 0;
        value.ongoing = 0;
    }
    if (changed) SetRecord(type, value, true);
}

// More than 17 outs means at least 18, which is six full innings; at most three earned runs are
// allowed.
bool PlayerRecorder::IsQualityStart() const {
    return pitcherRecord.GetRecord(PType::Outs) > 17 && pitcherRecord.GetRecord(PType::ER) < 4;
}

bool PlayerRecorder::IsShutoutGame() const { return pitcherRecord.GetRecord(PType::ER) < 1; }

bool PlayerRecorder::IsNoHitNoRun() const { return pitcherRecord.GetRecord(PType::PHit) < 1 && IsShutoutGame(); }

bool PlayerRecorder::IsPerfectGame() const {
    const PitcherRecord& r = pitcherRecord;
    return r.GetRecord(PType::Balls) <= 0 && r.GetRecord(PType::BallD) <= 0 && r.GetRecord(PType::PHit) <= 0 &&
           IsShutoutGame();
}

// Each credit builds on the one before. A quality start needs no complete game, so it comes first.
// A pitcher order above 1 means that a reliever came in, which ends the other credits. The last
// two cases are only logged and add no counter.
void PlayerRecorder::OnStarterPoint() {
    if (IsQualityStart()) AddRecord(PType::QS, 1);
    if (teamRecorder && teamRecorder->MaxPitcherOrder() > 1) return;
    AddRecord(PType::CG, 1);
    if (!IsShutoutGame()) return;
    AddRecord(PType::SHO, 1);
    if (!IsNoHitNoRun()) return;
    engine::Log::Info("[RECORD] NoHitNoRun!");
    if (IsPerfectGame()) engine::Log::Info("[RECORD] PerfectGame!");
}

// A side of the game the player took no part in leaves its streaks alone: a player on the bench
// keeps his hitting streak, while one who entered and had no hit loses it.
void PlayerRecorder::OnStreakGame() {
    if (!streakRecord) return;
    if (batterRecord.isGamePlay()) {
        OnStreakRecord(SType::Game_Hit, batterRecord.HIT() > 0);
        OnStreakRecord(SType::Game_Homerun, batterRecord.GetRecord(BType::Homerun) > 0);
        OnStreakRecord(SType::Game_RBI, batterRecord.GetRecord(BType::RBI) > 0);
        OnStreakRecord(SType::Game_Runs, batterRecord.GetRecord(BType::Runs) > 0);
        OnStreakRecord(SType::Game_Steal, batterRecord.GetRecord(BType::StealSuccess) > 0);
    }
    if (pitcherRecord.isGamePlay()) OnStreakRecord(SType::Game_QS, pitcherRecord.GetRecord(PType::QS) > 0);
}

} // namespace Match
