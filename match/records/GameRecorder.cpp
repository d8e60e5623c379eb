/*
 * Books what happens in a match to the players' recorders and works out the winning, losing and
 * saving pitchers. The static events reach a player's recorder through the player and the current
 * GameRecorder through the shared gameMgr, and skip whichever is missing. ChangeScore and
 * ChangePitcher keep the three candidates up to date as the lead and the pitchers change, together
 * with each side's holdCondition, the outs a candidate needs for a hold. GameEnd fills the gaps
 * and writes the results. The candidates are plain pointers to recorders, so they must be cleared
 * before those go.
 */
#include "match/records/GameRecorder.h"

#include "engine/core/Log.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/running/AIFunc.h"
#include "net/GameKeeper.h"
#include "tables/IngameCommonTBL.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

namespace Match {

// Room for the situation entries of one match in blocks, so that an entry costs no allocation
// of its own. An entry shares the ownership of the arena it was made in (it is never destroyed
// on its own: it holds no resources), so the arena lives while any entry does.
class SituationArena {
public:
    // Entries are never destroyed one by one, which is only correct for a type whose destructor
    // does nothing.
    static_assert(std::is_trivially_destructible_v<GameSituationInfo>);
    // Blocks start at max_align_t alignment, so an offset rounded to the entry's alignment gives a
    // properly aligned address only within this bound.
    static_assert(alignof(GameSituationInfo) <= alignof(std::max_align_t));
    // An entry must fit an empty block; a larger one would be written past the end even after a
    // new block is added.
    static_assert(sizeof(GameSituationInfo) <= 4096);

    // Takes the next aligned place in the last block, or the start of a new one. With entries of
    // 40 bytes aligned to 8, a used of 50 is rounded up to 56 and becomes 96; at 4080 the entry
    // would end at 4120, so a new block is begun and the old tail stays unused.
    GameSituationInfo* NewInfo() {
        constexpr size_t bytes = sizeof(GameSituationInfo);
        constexpr size_t alignment = alignof(GameSituationInfo);
        size_t at = (used + alignment - 1) / alignment * alignment;
        if (blocks.empty() || at + bytes > kBlockBytes) {
            blocks.push_back(std::make_unique<Block>());
            at = 0;
        }
        used = at + bytes;
        return ::new (blocks.back()->bytes + at) GameSituationInfo();
    }

private:
    static constexpr size_t kBlockBytes = 4096;
    struct Block {
        alignas(std::max_align_t) std::byte bytes[kBlockBytes];
    };
    // Blocks are held by pointer so that growth of the vector moves only the pointers and entries
    // already handed out keep their addresses.
    std::vector<std::unique_ptr<Block>> blocks;
    // Counts the bytes taken in the last block only.
    size_t used = 0;
};

using PType = PitcherRecord::Type;

namespace {

PlayerRecorder* RecorderOf(const std::shared_ptr<Player>& player) { return player ? player->recorder : nullptr; }

int Outs(const PlayerRecorder* p) { return p ? p->pitcherRecord.GetRecord(PType::Outs) : 0; }
int ER(const PlayerRecorder* p) { return p ? p->pitcherRecord.GetRecord(PType::ER) : 0; }

// Nine outs are three full innings. Both conditions must hold: with eight outs the answer is false
// however few runs were allowed, and a null pitcher never qualifies.
bool SaveConditionMet(const PlayerRecorder* p) {
    return p && Outs(p) >= 9 && static_cast<float>(ER(p)) <= IngameCommonTBL::GetData(IngameCommonData::Inn3_SaveCondition);
}

} // namespace

GameRecorder::GameRecorder(GameManager* manager) { gameMgr = manager; }

GameRecorder::~GameRecorder() {
    // When the manager already holds another recorder, that one still needs the shared pointer, so
    // an old recorder leaves it alone.
    if (gameMgr && gameMgr->gameRecorder.get() == this) gameMgr = nullptr;
}

// ---- lifecycle ----

bool GameRecorder::Initialize() {
    // The entries of an earlier match keep their own blocks.
    situationArena.reset();
    awayTeam = std::make_unique<TeamRecorder>();
    homeTeam = std::make_unique<TeamRecorder>();
    const GameScoreboard* board = gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->gameScore.get() : nullptr;
    if (gameMgr && gameMgr->awayTeam) awayTeam->Initialize(*gameMgr->awayTeam, board ? board->awayRecord() : nullptr);
    if (gameMgr && gameMgr->homeTeam) homeTeam->Initialize(*gameMgr->homeTeam, board ? board->homeRecord() : nullptr);
    // The sides have just been replaced, so candidates from an earlier match must not be kept.
    ClearPitchers();
    leadTeam = FieldType::Max;
    return true;
}

void GameRecorder::GameStart() {
    ClearPitchers();
    leadTeam = FieldType::Max;
    // Dropped here; the next event that needs the inning's record makes a new one with zeros.
    curInningPitcher.reset();
    if (gameMgr && gameMgr->awayTeam && awayTeam) awayTeam->GameStart(*gameMgr->awayTeam);
    if (gameMgr && gameMgr->homeTeam && homeTeam) homeTeam->GameStart(*gameMgr->homeTeam);
}

// Settles the pitchers of record. A tie gives no win, loss or save and only cancels holds.
// Otherwise missing places go to the last pitcher of each side, and the last one of the leading
// side gets the save only if he isn't the winner and meets the save condition: a pitcher who went
// all 27 outs takes the win and no save.
void GameRecorder::GameEnd() {
    const FieldType lead = CalcLead();
    // A lead that differs from the one last noted makes the stored candidates worthless, so the
    // defaults below take over.
    if (lead != leadTeam) {
        leadTeam = lead;
        ClearPitchers();
    }
    if (lead == FieldType::Max) {
        CheckCancelHold(homeTeam.get());
        CheckCancelHold(awayTeam.get());
    } else {
        TeamRecorder* leader = Side(lead);
        TeamRecorder* trailer = Side(lead == FieldType::Away ? FieldType::Home : FieldType::Away);
        CheckCancelHold(trailer);
        PlayerRecorder* leaderLast = leader ? leader->GetPitcherByOrder(leader->MaxPitcherOrder()) : nullptr;
        if (!winPitcher) winPitcher = leaderLast;
        if (!losePitcher && trailer) losePitcher = trailer->GetPitcherByOrder(trailer->MaxPitcherOrder());
        if (!savePitcher && leaderLast != winPitcher && SaveConditionMet(leaderLast)) savePitcher = leaderLast;
        // The results are added before both sides' GameEnd runs, so they are already in the
        // records by then.
        if (winPitcher) winPitcher->AddRecord(PType::Win, 1);
        if (losePitcher) losePitcher->AddRecord(PType::Lose, 1);
        if (savePitcher) savePitcher->AddRecord(PType::Save, 1);
    }
    if (awayTeam) awayTeam->GameEnd();
    if (homeTeam) homeTeam->GameEnd();
}

void GameRecorder::Reset() {
    leadTeam = FieldType::Max;
    ClearPitchers();
    if (awayTeam) awayTeam->Reset();
    if (homeTeam) homeTeam->Reset();
}

void GameRecorder::Destroy() {
    ClearPitchers();
    if (gameMgr) {
        // Players hold plain pointers to their recorders, so these are cleared while the recorders
        // still exist. It needs gameMgr, which is why that is reset last.
        for (Team* team : {gameMgr->awayTeam.get(), gameMgr->homeTeam.get()}) {
            if (!team) continue;
            for (const Team::PlayerArray* array : {&team->batters, &team->pitchers}) {
                for (const auto& player : *array) {
                    if (player) player->recorder = nullptr;
                }
            }
        }
    }
    if (awayTeam) awayTeam->Destroy();
    if (homeTeam) homeTeam->Destroy();
    awayTeam.reset();
    homeTeam.reset();
    // Gives up only this object's share; entries still held by a log keep their blocks alive.
    situationArena.reset();
    gameMgr = nullptr;
}

void GameRecorder::ClearPitchers() {
    winPitcher = nullptr;
    losePitcher = nullptr;
    savePitcher = nullptr;
}

// ---- static events ----

GameRecorder* GameRecorder::Current() { return gameMgr ? gameMgr->gameRecorder.get() : nullptr; }

// Counts for the pitcher's current stretch in a record apart from the players' own. Callers do it
// before they look up the batter's recorder, so it counts even if the batter has none.
void GameRecorder::Tally(PType type) { InningPitcherRecord().AddRecord(type, 1); }

void GameRecorder::OnGameStart() {
    if (GameRecorder* recorder = Current()) recorder->GameStart();
}

void GameRecorder::OnGameEnd() {
    if (GameRecorder* recorder = Current()) recorder->GameEnd();
}

void GameRecorder::OnStartPlayer(const PlayerPtr& player, int lineup, int order, bool isBatter) {
    PlayerRecorder* recorder = RecorderOf(player);
    if (!recorder) return;
    if (isBatter) {
        recorder->OnEnterPlayer(lineup, order);
    } else {
        recorder->OnStartPitcher(order, 1);
    }
}

void GameRecorder::OnChangePlayer(const PlayerPtr& inPlayer, const PlayerPtr& outPlayer, bool isBatter,
                                  uint8_t enterInning) {
    PlayerRecorder* in = RecorderOf(inPlayer);
    PlayerRecorder* out = RecorderOf(outPlayer);
    // Unless both players have recorders the change is dropped as a whole, so it is never booked
    // on one side only.
    if (!in || !out) return;
    if (isBatter) {
        out->OnChangePlayer(*in);
        return;
    }
    out->OnChangePitcher(*in, enterInning);
    // Comes after OnChangePitcher, because ChangePitcher reads the new pitcher's order and refuses
    // one of zero.
    if (GameRecorder* recorder = Current()) recorder->ChangePitcher(in);
    // The new pitcher starts his stretch from zero.
    InningPitcherRecord().Reset();
}

void GameRecorder::OnEnterAtBat(const PlayerPtr& batter, const PlayerPtr& pitcher) {
    PlayerRecorder* b = RecorderOf(batter);
    PlayerRecorder* p = RecorderOf(pitcher);
    if (b && p) b->OnEnterAtBat(p);
}

void GameRecorder::OnSingleHit(const PlayerPtr& batter) {
    Tally(PType::PHit);
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnSingleHit();
}

void GameRecorder::OnDoubleHit(const PlayerPtr& batter) {
    Tally(PType::PHit);
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnDoubleHit();
}

void GameRecorder::OnTripleHit(const PlayerPtr& batter) {
    Tally(PType::PHit);
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnTripleHit();
}

void GameRecorder::OnHomeRun(const PlayerPtr& batter) {
    Tally(PType::PHit);
    // A home run counts both as a hit and as a homer in the stretch record.
    Tally(PType::PHomerun);
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnHomeRun();
}

void GameRecorder::OnBaseOnBalls(const PlayerPtr& batter) {
    Tally(PType::Balls);
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnBaseOnBalls();
}

void GameRecorder::OnHitByPitchedBall(const PlayerPtr& batter) {
    Tally(PType::BallD);
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnHitByPitchedBall();
}

void GameRecorder::OnSacrificeHit(const PlayerPtr& batter) {
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnSacrificeHit();
}

void GameRecorder::OnBaseByError(const PlayerPtr& batter) {
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnBaseByError();
}

void GameRecorder::OnStrikeOut(const PlayerPtr& batter) {
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnStrikeOut();
}

void GameRecorder::OnHitOut(const PlayerPtr& batter) {
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnHitOut();
}

void GameRecorder::OnAtBat(const PlayerPtr& batter) {
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnAtBat();
}

void GameRecorder::OnRunnerOut(const PlayerPtr& pitcher) {
    if (PlayerRecorder* r = RecorderOf(pitcher)) r->OnRunnerOut();
}

void GameRecorder::OnStolenBase(const PlayerPtr& runner, bool isSucceeded) {
    if (PlayerRecorder* r = RecorderOf(runner)) r->OnStolenBase(isSucceeded);
}

void GameRecorder::OnRunsSocred(const PlayerPtr& runner) {
    Tally(PType::ER);
    if (PlayerRecorder* r = RecorderOf(runner)) r->OnRunsSocred();
}

void GameRecorder::OnRunsBattedIn(const PlayerPtr& batter, int point) {
    if (PlayerRecorder* r = RecorderOf(batter)) r->OnRunsBattedIn(point);
}

void GameRecorder::OnError(const PlayerPtr& defender, int count) {
    PlayerRecorder* r = RecorderOf(defender);
    if (!r) return;
    // The defender can't be null here, since a recorder was found through him. Pitchers' errors go
    // to a separate count.
    if (defender->isPitcher()) {
        r->OnPError(count);
    } else {
        r->OnError(count);
    }
}

void GameRecorder::OnSituation(GameSituationType type, const PlayerPtr& player, int extraValue) {
    if (!player || !gameMgr) return;
    std::shared_ptr<GameSituationInfo> info;
    if (GameRecorder* recorder = Current()) {
        // Made with the first entry after Initialize or Destroy has dropped the last one.
        if (!recorder->situationArena) recorder->situationArena = std::make_shared<SituationArena>();
        // This shared pointer points to the entry but owns a share of the arena, so releasing it
        // never deletes the entry itself.
        info = std::shared_ptr<GameSituationInfo>(recorder->situationArena, recorder->situationArena->NewInfo());
    } else {
        info = std::make_shared<GameSituationInfo>();
    }
    // Without live game info the inning fields keep their initial values and the entry is still
    // logged.
    if (const GameInfo* live = gameMgr->gameInfo.get()) {
        info->inning = live->inning();
        info->inningType = live->inningType();
    }
    info->cardTID = player->cardTID();
    info->situation = type;
    player->LineupPlace(info->position, info->index);
    info->overall = player->gameOverall();
    info->extraValue = extraValue;
    // In a network match the entries collect in the log that NetPlayModule::ReportSituations sends
    // and empties; otherwise they go to the local one.
    GameSituation* log = gameMgr->isNetworkGame() ? gameMgr->sendSituation.get() : gameMgr->gameSituation.get();
    if (log) log->Happend(info);
}

// ---- report hooks ----

void GameRecorder::OnSendRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type,
                                int32_t value) {
    if (gameMgr && gameMgr->gameKeeper) gameMgr->gameKeeper->AddRecord(userID, cardUID, cardTID, type, value);
}

void GameRecorder::OnSendRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type,
                                int32_t value) {
    if (gameMgr && gameMgr->gameKeeper) gameMgr->gameKeeper->AddRecord(userID, cardUID, cardTID, type, value);
}

void GameRecorder::OnSendRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, StreakRecord::Value value) {
    if (gameMgr && gameMgr->gameKeeper) gameMgr->gameKeeper->AddRecord(userID, cardTID, type, value.packed());
}

// ---- pitchers of record ----

FieldType GameRecorder::CalcLead() const {
    // FieldType::Max stands for a tie, which is also the result without game info, since both
    // scores then read 0.
    const int away = awayTeamScore();
    const int home = homeTeamScore();
    if (away > home) return FieldType::Away;
    if (home > away) return FieldType::Home;
    return FieldType::Max;
}

int GameRecorder::Margin() const { return std::abs(awayTeamScore() - homeTeamScore()); }

TeamRecorder* GameRecorder::Side(FieldType side) const {
    if (side == FieldType::Away) return awayTeam.get();
    if (side == FieldType::Home) return homeTeam.get();
    return nullptr;
}

// Going from 2-2 to 3-2 changes the lead and picks new candidates; 3-2 to 4-2 keeps it and only
// reviews the save candidate. Going level counts as a change too, while a tie that stays a tie
// does nothing.
void GameRecorder::ChangeScore() {
    const FieldType lead = CalcLead();
    const int margin = Margin();
    if (lead != leadTeam) {
        OnLeadChanged(lead, margin);
    } else if (lead != FieldType::Max) {
        OnLeadKept(lead, margin);
    }
}

void GameRecorder::OnLeadChanged(FieldType lead, int margin) {
    // Candidates belong to one lead, so they lapse as soon as it passes to the other side or is
    // lost to a tie.
    ClearPitchers();
    leadTeam = lead;
    if (lead == FieldType::Max) return;
    TeamRecorder* leader = Side(lead);
    TeamRecorder* trailer = Side(lead == FieldType::Away ? FieldType::Home : FieldType::Away);

    int g = 0;
    PlayerRecorder* latest = leader ? leader->GetLastPitcher(g) : nullptr;
    // Below order 2 there is no earlier pitcher to whom the win could go.
    if (g < 2) latest = nullptr;
    // A newest pitcher without an out hasn't yet worked, so the win goes to somebody before him.
    // If he has an out, the winner stays open for ChangePitcher or GameEnd to fill.
    if (latest && Outs(latest) == 0) {
        for (int order = g - 1; order >= 1; --order) {
            PlayerRecorder* p = leader->GetPitcherByOrder(order);
            // The starter needs 15 outs, five innings, while a later pitcher needs just one. With
            // g at 3 and no outs for the second pitcher, a starter with 16 outs wins; with 14 the
            // search stops and nobody is named yet.
            if (!p || (order == 1 && Outs(p) < 15)) break;
            if (Outs(p) < 1) continue;
            winPitcher = p;
            // A lead gained in the bottom of the ninth or later ends the game, so there is nothing
            // left to save.
            if ((inning() < 9 || inningType() == InningType::Top) && margin >= 1 && margin <= 3) {
                // A lead of one or two runs asks one out of the candidate, a lead of three asks a
                // full inning.
                leader->SetHoldCondition(margin <= 2 ? 1 : 3);
                savePitcher = latest;
            }
            break;
        }
    }

    if (!trailer) return;
    // Walks back from the newest pitcher, taking each one's runs off the margin, and blames the
    // one who brings it to zero or below. With a margin of 3, one run by the last pitcher leaves
    // 2, and two by the one before leave 0, so the earlier one loses. If the runs never cover the
    // margin, no loser is named here.
    int remainder = margin;
    for (int order = trailer->MaxPitcherOrder(); order >= 1; --order) {
        PlayerRecorder* p = trailer->GetPitcherByOrder(order);
        if (!p || ER(p) == 0) continue;
        remainder -= ER(p);
        if (remainder > 0) continue;
        // The pitcher charged with the lost lead can't keep a hold he was given before.
        if (p->pitcherRecord.GetRecord(PType::Hold) > 0) p->SetRecord(PType::Hold, 0, true);
        if (!losePitcher) losePitcher = p;
        break;
    }
}

// Reviews the save chance when the leading side adds to its score while batting. A pitcher who has
// come in but has no out yet has his chance measured against the new margin: at 2 he needs one
// out, at 3 he needs three, and at 5 he loses the candidacy.
void GameRecorder::OnLeadKept(FieldType lead, int margin) {
    TeamRecorder* leader = Side(lead);
    if (!leader) return;
    const bool leaderBats = (lead == FieldType::Away && inningType() == InningType::Top) ||
                            (lead == FieldType::Home && inningType() == InningType::Bottom);
    if (!leaderBats) return;
    int g = 0;
    PlayerRecorder* p = leader->GetLastPitcher(g);
    if (g < 2) return;
    // A pitcher who already has an out keeps the terms he came in under, and another candidate
    // isn't pushed aside.
    if (!p || Outs(p) > 0 || (savePitcher && savePitcher != p)) return;
    if (inning() >= 9 && inningType() == InningType::Bottom) return;
    if (margin <= 2) {
        leader->SetHoldCondition(1);
        savePitcher = p;
    } else if (margin == 3) {
        leader->SetHoldCondition(3);
        savePitcher = p;
    } else {
        savePitcher = nullptr;
    }
}

// Handles a new pitcher of the leading side in three steps: name the winner if still open, settle
// the leaving candidate's hold, then decide whether the newcomer gets a chance. A tie or a change
// on the trailing side alters nothing.
void GameRecorder::ChangePitcher(PlayerRecorder* pitcher) {
    if (!pitcher || pitcher->pitcherRecord.order == 0) {
        engine::Log::Error("[RECORDER] pitcher player error");
        return;
    }
    const FieldType lead = CalcLead();
    TeamRecorder* leader = Side(lead);
    if (!leader || pitcher->teamRecorder != leader) return;
    PlayerRecorder* prev = leader->GetPitcherByOrder(pitcher->pitcherRecord.order - 1);

    if (!winPitcher) {
        // The same measure as in OnLeadChanged: 15 outs for the starter, one for the others. If
        // the previous pitcher falls short, the change ends here without a save candidate being
        // chosen.
        if (!prev || (prev->pitcherRecord.order == 1 && Outs(prev) < 15) || Outs(prev) < 1) return;
        winPitcher = prev;
    }
    // A long spell earns a hold at once: a previous pitcher with nine outs becomes the candidate
    // with a condition of 9, meets it in the next test, gets the hold and frees the place.
    if (!savePitcher && prev && prev != winPitcher && SaveConditionMet(prev)) {
        leader->SetHoldCondition(9);
        savePitcher = prev;
    }
    if (savePitcher && Outs(savePitcher) >= leader->holdCondition) {
        savePitcher->AddRecord(PType::Hold, 1);
        savePitcher = nullptr;
    }

    const int margin = Margin();
    const int scored = runnerCount();
    int condition = 0;
    // Three outs must still be possible, so in the ninth or later this needs nobody out. A margin
    // of 3 with one out in the ninth and no run on the play fails this test and the next, and
    // gives no chance; with one run on the play, 3 <= 1 + 2 holds and one out is enough.
    if (margin == 3 && scored == 0 && (inning() < 9 || outCount() == 0)) {
        condition = 3;
    } else if (margin <= scored + 2) {
        condition = 1;
    } else {
        return;
    }
    leader->SetHoldCondition(condition);
    savePitcher = pitcher;
}

// Takes the hold from every pitcher of the side who has both a hold and an earned run; the others
// keep theirs.
void GameRecorder::CheckCancelHold(TeamRecorder* team) {
    if (!team) return;
    for (int order = team->MaxPitcherOrder(); order >= 1; --order) {
        PlayerRecorder* p = team->GetPitcherByOrder(order);
        if (p && ER(p) > 0 && p->pitcherRecord.GetRecord(PType::Hold) > 0) p->SetRecord(PType::Hold, 0, true);
    }
}

// Restores the pitchers of record from ids. They apply only while a side leads: win and save are
// looked up among the leader's pitchers and the loss among the trailer's.
void GameRecorder::ApplyPitchers(int winPID, int losePID, int savePID, int homeHC, int awayHC) {
    leadTeam = CalcLead();
    const Team* home = gameMgr ? gameMgr->homeTeam.get() : nullptr;
    const Team* away = gameMgr ? gameMgr->awayTeam.get() : nullptr;
    std::shared_ptr<Player> current;
    if (leadTeam != FieldType::Max) {
        const Team* leader = leadTeam == FieldType::Home ? home : away;
        const Team* trailer = leadTeam == FieldType::Home ? away : home;
        winPitcher = GetPitcherRecorder(winPID, leader);
        savePitcher = GetPitcherRecorder(savePID, leader);
        losePitcher = GetPitcherRecorder(losePID, trailer);
        if (home && leadTeam == FieldType::Home) current = home->pitcher();
        if (away && leadTeam == FieldType::Away) current = away->pitcher();
    }
    // With no known winner, the leader's current pitcher is treated as if he had just come in,
    // which works one out from the records.
    if (current && !winPitcher && current->recorder) ChangePitcher(current->recorder);
    // Set last, because ChangePitcher may have written a condition of its own and the given values
    // must stand.
    if (homeTeam) homeTeam->SetHoldCondition(homeHC);
    if (awayTeam) awayTeam->SetHoldCondition(awayHC);
}

PlayerRecorder* GameRecorder::GetPitcherRecorder(int TID, const Team* team) {
    // An id of zero or below means nobody, which matches the 0 that the id getters below return
    // for an empty place.
    if (TID <= 0 || !team) return nullptr;
    std::shared_ptr<Player> pitcher = team->FindPitcher(TID);
    return pitcher ? pitcher->recorder : nullptr;
}

int GameRecorder::winPitcherUID() const { return winPitcher ? winPitcher->cardTID : 0; }
int GameRecorder::losePitcherUID() const { return losePitcher ? losePitcher->cardTID : 0; }
int GameRecorder::savePitcherUID() const { return savePitcher ? savePitcher->cardTID : 0; }

PitcherRecord& GameRecorder::InningPitcherRecord() {
    // Made on demand, so events can be tallied at any time, even before GameStart.
    if (!curInningPitcher) curInningPitcher = std::make_unique<PitcherRecord>(0, 0, 0);
    return *curInningPitcher;
}

int GameRecorder::runnerCount() {
    return Vark::Mechanism::AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::score);
}

// This and the getters below fall back to fixed values without a manager or game info: no score,
// inning 0, the top half and no outs.
int GameRecorder::awayTeamScore() const { return gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->awayScore() : 0; }
int GameRecorder::homeTeamScore() const { return gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->homeScore() : 0; }
int GameRecorder::inning() const { return gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->inning() : 0; }
InningType GameRecorder::inningType() const {
    return gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->inningType() : InningType::Top;
}
int GameRecorder::outCount() const { return gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->outCount : 0; }

} // namespace Match
