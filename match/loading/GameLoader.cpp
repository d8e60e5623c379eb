/*
 * Turns the kept numbers in a GameLoader's fields into live objects along two separate paths.
 * ApplyMatchGame pushes them into the teams, game info, runners and recorders of a GameManager,
 * while ApplyMatchResult fills the DataManager's GameResult with a new scoreboard and new team
 * records. Both paths read the same two xTeamLoadInfo members and share the record-type checks and
 * AddInningScores. Order matters in both: substitutions are replayed before players are looked up
 * by card, and the result's scoreboard is built before team records replace its totals. The result
 * path also writes to its input, because SetPlayerOrder stores batting and pitching orders in the
 * loaded player lists.
 */
#include "match/loading/GameLoader.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Team.h"
#include "mechanism/hub/Instance.h"
#include "model/TeamRecord.h"
#include "model/UserPlayPattern.h"
#include "net/GameKeeper.h"

namespace Match {

namespace {

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using SType = StreakRecord::Type;

// A record type from the match server indexes the record's slots: refused when outside them.
bool IsValidType(int type, int count, const char* kind, int cardTID) {
    if (type >= 0 && type < count) return true;
    engine::Log::Error(engine::Format("[RECORD] {0} record type({1}) of card({2}) is out of range!", kind, type, cardTID));
    return false;
}
bool IsBatterType(int type, int cardTID) { return IsValidType(type, static_cast<int>(BType::RecordMax), "batter", cardTID); }
bool IsPitcherType(int type, int cardTID) {
    return IsValidType(type, static_cast<int>(PType::RecordMax), "pitcher", cardTID);
}
bool IsStreakType(int type, int cardTID) { return IsValidType(type, static_cast<int>(SType::RecordMax), "streak", cardTID); }

// The inning scores of a side, each within the scoreboard's innings and above 0, added to its half.
void AddInningScores(GameScoreboard& board, const xTeamLoadInfo& side, InningType half) {
    for (const xInningScore& score : side.inningScore) {
        // This test comes before the range check, so a scoreless entry with an odd inning number
        // is dropped without an error line.
        if (score.score == 0) continue;
        if (score.inning < 1 || score.inning > board.inningLimit()) {
            engine::Log::Error(engine::Format("[LOADER] inning score({0}, {1}) is out of range!", score.inning, half));
            continue;
        }
        // AddScore takes no inning, so the board has to be moved to the scoring inning first. The
        // board is left on the last inning filled, which is why both callers set the inning in
        // play afterwards.
        board.SetInning(score.inning);
        board.AddScore(score.score, half);
    }
}

// The side's player recorder of the card, reusing the one found for the previous value.
template <class Find>
PlayerRecorder* Recorder(int cardTID, int& lastTID, PlayerRecorder*& last, Find find) {
    // Neighbouring values of one card cost a single search: cards 7, 7, 9, 7 lead to three. A miss
    // is remembered as null too, so an unknown card is not searched again until the card changes.
    // Callers start with 0 and null, so a leading card 0 gives no recorder without a search.
    if (cardTID != lastTID) {
        lastTID = cardTID;
        const std::shared_ptr<Player> player = find(cardTID);
        last = player ? player->recorder : nullptr;
    }
    return last;
}

} // namespace

// ---- resume ----

bool GameLoader::ApplyMatchGame(GameManager* gameMgr, bool isSimul) {
    // A missing game manager is the one cause of false here; the results of the individual steps
    // are not passed on.
    if (!gameMgr) return false;
    GameRecorder::OnGameStart();
    // The substitutions go in first, so the lookups by card further down run against the teams as
    // the changes left them.
    ApplyTeamPlayer(gameMgr->awayTeam.get(), awayTeamInfo);
    ApplyTeamPlayer(gameMgr->homeTeam.get(), homeTeamInfo);
    ApplySeasonRecord(gameMgr->awayTeam.get(), awayTeamInfo);
    ApplySeasonRecord(gameMgr->homeTeam.get(), homeTeamInfo);
    // Season records are applied in both modes; the steps from here to the game state are left out
    // in network mode.
    if (!isNetMode) {
        ApplyTeamRecord(gameMgr->awayTeam.get(), awayTeamInfo);
        ApplyTeamRecord(gameMgr->homeTeam.get(), homeTeamInfo);
        ApplyGameInning(gameMgr, isSimul);
        // Runners follow ApplyGameInning for two reasons: they are placed for the side now
        // attacking, and RebuildField sends a ClearRunner event that has to come before they are
        // created.
        ApplyGameRunner(gameMgr, runner_01base, static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B));
        ApplyGameRunner(gameMgr, runner_02base, static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_2B));
        ApplyGameRunner(gameMgr, runner_03base, static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_3B));
        ApplyGameSituation(gameMgr);
        if (!isSimul) ApplyUserPlayPattern(gameMgr);
        // The home hold condition is passed before the away one, matching the parameter order.
        // Both are plain ints, so a swap would compile unnoticed.
        ApplyGameRecord(gameMgr, winPitcherID, losePitcherID, savePitcherID, homeTeamInfo.holdCondition,
                        awayTeamInfo.holdCondition);
        // The state is chosen last because it depends on the game info filled by ApplyGameInning.
        ApplyGameState(gameMgr);
    }
    DataManager* dataMgr = Instance::dataMgr;
    if (dataMgr) dataMgr->UpdateInGameMission(gameMgr, false);
    engine::Log::Info(engine::Format("[LOADER] Match({0}) game loading success!", dataMgr ? dataMgr->setInfo->gameNo : 0));
    return true;
}

// Changes are replayed in list order, so a chain such as A to B and then B to C ends with C in the
// game.
bool GameLoader::ApplyTeamPlayer(Team* team, const xTeamLoadInfo& teamData) {
    if (!team) return false;
    for (const xChangeData& change : teamData.changeDatas)
        team->ChangePlayer(change.inning, change.outCardTID, change.inCardTID);
    // Read after the changes, so the kept pitch count lands on the pitcher now in the game and not
    // on the starter he may have replaced. Used stamina is set to the same number: 57 pitches give
    // 57.0.
    if (const std::shared_ptr<Player> pitcher = team->pitcher()) {
        pitcher->pitchCount = teamData.pitchCount;
        pitcher->useStaminaTotal = static_cast<float>(teamData.pitchCount);
    }
    team->SetBattingOrder(teamData.batterIndex);
    return true;
}

bool GameLoader::ApplySeasonRecord(Team* team, const xTeamLoadInfo& teamData) {
    if (!team) return false;
    for (const std::shared_ptr<IRecord>& record : teamData.seasonRecords) {
        if (!record) continue;
        const std::shared_ptr<Player> player = team->FindPlayer(record->cardTID);
        // A record whose card is not on the team, or whose player has no recorder, is passed over
        // without a log line.
        if (player && player->recorder) player->recorder->SetSeasonRecord(record);
    }
    return true;
}

bool GameLoader::ApplyTeamRecord(Team* team, const xTeamLoadInfo& teamData) {
    if (!team) return false;
    int lastTID = 0;
    PlayerRecorder* last = nullptr;
    auto batter = [team](int TID) { return team->FindBatter(TID); };
    for (const xPlayerRecord& value : teamData.batterRecords) {
        PlayerRecorder* rec = Recorder(value.cardTID, lastTID, last, batter);
        // The type is checked before the cast because it indexes the record slots. The check runs
        // once a recorder is found, so an unknown card is skipped silently here, unlike in the
        // result path.
        if (rec && IsBatterType(value.recordType, value.cardTID))
            rec->SetRecord(static_cast<BType>(value.recordType), value.recordValue);
    }
    // The remembered card must be dropped between lists because each list uses a different search.
    // Otherwise a card ending the batter list and opening the pitcher list would reuse the answer
    // of FindBatter.
    lastTID = 0;
    last = nullptr;
    auto pitcher = [team](int TID) { return team->FindPitcher(TID); };
    for (const xPlayerRecord& value : teamData.pitcherRecords) {
        PlayerRecorder* rec = Recorder(value.cardTID, lastTID, last, pitcher);
        if (rec && IsPitcherType(value.recordType, value.cardTID))
            rec->SetRecord(static_cast<PType>(value.recordType), value.recordValue, false);
    }
    lastTID = 0;
    last = nullptr;
    auto anyone = [team](int TID) { return team->FindPlayer(TID); };
    for (const xStreakRecord& value : teamData.streakRecords) {
        PlayerRecorder* rec = Recorder(value.cardTID, lastTID, last, anyone);
        if (rec && IsStreakType(value.recordType, value.cardTID))
            rec->SetRecord(static_cast<SType>(value.recordType), value.recordValue, false);
    }
    return true;
}

bool GameLoader::ApplyGameInning(GameManager* gameMgr, bool isSimul) {
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->gameInfo->gameScore) return false;
    GameInfo& info = *gameMgr->gameInfo;
    // Scores go in before the inning in play is set, since adding them moves the board from inning
    // to inning.
    AddInningScores(*info.gameScore, awayTeamInfo, InningType::Top);
    AddInningScores(*info.gameScore, homeTeamInfo, InningType::Bottom);
    info.SetInning(playInning);
    info.SetInningType(playInningType);
    info.SetOutCount(outCount);
    info.SetBallCount(ballCount);
    info.SetStrikeCount(strikeCount);
    gameMgr->ChangeInning(playInningType, isSimul, true);
    // A simulated match goes without the field set-up; its numbers are restored all the same.
    if (!isSimul) RebuildField(*gameMgr);
    return true;
}

void GameLoader::RebuildField(GameManager& gameMgr) {
    using Hub = Vark::Mechanism::Instance;
    // The clearing events go out first and Setup last, once the pitcher and fielders have been
    // created. Without a player manager the events are still sent and nobody is created.
    HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::Clear);
    HubEvent::Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::ClearRunner);
    PlayerManager* players = gameMgr.playerMgr.get();
    if (players) players->CreateBatter();
    // Runs before the pitcher and fielders are created, so it cannot switch them off.
    Hub::SetAllActorActive(false, false);
    if (players) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::Setup);
}

bool GameLoader::ApplyGameRunner(GameManager* gameMgr, const xRunnerData& data, int pos) {
    // An empty base counts as success, since there is nothing to restore.
    if (!gameMgr || data.isEmpty()) return true;
    if (pos < static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B) || pos > static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_3B))
        return false;
    if (gameMgr->playerMgr) gameMgr->playerMgr->CreateRunner(static_cast<E_PLAYER_POSITION>(pos), data.cardTID);
    Team* attack = gameMgr->attackTeam();
    Team* defense = gameMgr->defenseTeam();
    if (!attack || !defense) return false;
    // The at-bat is entered against the pitcher kept with the runner, not against whoever pitches
    // for the defence now. A runner card unknown to the attacking side skips this step and still
    // returns true.
    if (const std::shared_ptr<Player> batter = attack->FindBatter(data.cardTID))
        GameRecorder::OnEnterAtBat(batter, defense->FindPitcher(data.pitcherTID));
    return true;
}

bool GameLoader::ApplyGameSituation(GameManager* gameMgr) {
    if (!gameMgr || !gameMgr->gameSituation) return false;
    if (gameSituation)
        for (const GameSituation::InfoPtr& entry : gameSituation->lstInfo)
            if (entry) gameMgr->gameSituation->Happend(entry->Clone());
    if (gameMgr->gameKeeper) gameMgr->gameKeeper->Reset();
    return true;
}

bool GameLoader::ApplyUserPlayPattern(GameManager* gameMgr) {
    // This is the loader's own play type, a separate field from the one in DataManager.
    if (!gameMgr || playType == PlayType::Quick || !userPlayPattern) return false;
    if (!gameMgr->userPlayPattern) gameMgr->userPlayPattern = std::make_shared<UserPlayPattern>();
    // Copies into the match's own object, creating it if needed, so the loader and the match do
    // not share one pattern.
    userPlayPattern->CopyTo(*gameMgr->userPlayPattern);
    return true;
}

bool GameLoader::ApplyGameRecord(GameManager* gameMgr, int winPID, int losePID, int savePID, int homeHC, int awayHC) {
    if (!gameMgr) return false;
    if (GameRecorder* recorder = gameMgr->gameRecorder.get()) {
        // The teams' records are refreshed after ApplyTeamRecord has set the players' values and
        // before the pitchers of record are applied.
        if (recorder->awayTeam) recorder->awayTeam->RefreshRecords();
        if (recorder->homeTeam) recorder->homeTeam->RefreshRecords();
        recorder->ApplyPitchers(winPID, losePID, savePID, homeHC, awayHC);
    }
    if (gameMgr->gameKeeper) gameMgr->gameKeeper->Reset();
    return true;
}

bool GameLoader::ApplyGameState(GameManager* gameMgr) {
    if (!gameMgr || !gameMgr->gameInfo) return false;
    // The first condition that holds wins, so a finished game outranks a third out. With 3 outs in
    // an unfinished game the state is ChangeInning; with 1 out and isContinue set it is
    // BatterAdmission; with 1 out and isContinue unset it stays StadiumIntro.
    GameStateType state = GameStateType::StadiumIntro;
    if (gameMgr->gameInfo->IsGameEnd()) state = GameStateType::GameEnd;
    else if (gameMgr->gameInfo->outCount > 2) state = GameStateType::ChangeInning;
    else if (isContinue) state = GameStateType::BatterAdmission;
    gameMgr->SetGameState(state, false);
    return true;
}

// ---- result ----

bool GameLoader::ApplyMatchResult(DataManager* dataMgr) {
    if (!dataMgr || !dataMgr->gameResult) return false;
    GameResult& result = *dataMgr->gameResult;
    result.Clear();
    result.finishInning = playInning;
    result.finishInningType = playInningType;
    // The score comes before the team records: ApplyTeamRecord writes hits, balls and errors into
    // this board and skips that step when there is none.
    ApplyGameScore(dataMgr);
    ApplyTeamRecord(&result);
    ApplyGameRecord(&result);
    ApplyGameSituation(&result);
    return true;
}

bool GameLoader::ApplyGameScore(DataManager* dataMgr) {
    if (!dataMgr || !dataMgr->gameResult) return false;
    auto board = std::make_shared<GameScoreboard>();
    // Reset gives the board the match's regular and extended innings before AddInningScores asks
    // for its limit.
    board->Reset(1, dataMgr->setInfo->endInning, dataMgr->setInfo->extendedInning);
    // These are the side's own kept totals. They remain in the result unless ApplyTeamRecord can
    // replace them with sums over the players.
    for (const auto& [side, record, half] : {std::tuple{&awayTeamInfo, board->awayRecord(), InningType::Top},
                                             std::tuple{&homeTeamInfo, board->homeRecord(), InningType::Bottom}}) {
        record->SetHits(side->hitCount);
        record->SetBalls(side->ballCount);
        record->SetErrors(side->errorCount);
        AddInningScores(*board, *side, half);
    }
    board->SetInning(playInning);
    board->SetInningType(playInningType);
    dataMgr->gameResult->gameScore = board;
    return true;
}

bool GameLoader::ApplyTeamRecord(GameResult* gResult) {
    if (!gResult) return false;
    for (bool away : {true, false}) {
        std::shared_ptr<TeamRecord> record;
        ApplyTeamRecord(record, away ? awayTeamInfo : homeTeamInfo);
        (away ? gResult->awayTeamRecord : gResult->homeTeamRecord) = record;
        // Without both batters and pitchers the sums would be incomplete, so the line keeps the
        // totals from ApplyGameScore.
        if (!record || !gResult->gameScore || record->batterRecords.empty() || record->pitcherRecords.empty()) continue;
        const BatterRecord batter = record->GetTeamBatterRecord();
        const PitcherRecord pitcher = record->GetTeamPitcherRecord();
        BaseRecord& line = *(away ? gResult->gameScore->awayRecord() : gResult->gameScore->homeRecord());
        line.SetHits(batter.HIT());
        line.SetBalls(batter.BSD());
        // Errors are kept in both kinds of record: 1 among the batters and 1 among the pitchers
        // make 2 for the team.
        line.SetErrors(batter.GetRecord(BType::BError) + pitcher.GetRecord(PType::PError));
    }
    return true;
}

bool GameLoader::ApplyGameRecord(GameResult* gResult) {
    if (!gResult) return false;
    gResult->mvpPlayerTID = mvpPlayerID;
    gResult->winPitcherTID = winPitcherID;
    gResult->losePitcherTID = losePitcherID;
    gResult->savePitcherTID = savePitcherID;
    return true;
}

bool GameLoader::ApplyGameSituation(GameResult* gResult) {
    if (!gResult || !gameSituation) return false;
    // The pointer itself is handed over, so the result and the loader share one log, unlike the
    // clones made when resuming.
    gResult->gameSituation = gameSituation;
    return true;
}

bool GameLoader::ApplyTeamRecord(std::shared_ptr<TeamRecord>& teamRecord, xTeamLoadInfo& teamData) {
    // A side counts as the user's when it came with streak values; the other side gets no streak
    // records at all.
    const bool isUser = !teamData.streakRecords.empty();
    teamRecord = std::make_shared<TeamRecord>(teamData.userID, teamData.teamTID, isUser);
    TeamRecord& team = *teamRecord;
    // Has to run before the loops below, which find players by the orders it writes. With an empty
    // player list it logs an error and the loops simply find nobody.
    SetPlayerOrder(teamData);
    PlayerList& players = teamData.players;

    for (int slot = 0; slot <= 8; ++slot) {
        // Orders count up from 1 until one is missing. A slot with a starter and one substitute
        // gives orders 1 and 2, and the failed search for 3 ends it.
        for (int order = 1; xPlayerData* player = GetBatter(slot, order, players); ++order) {
            auto record = team.MakeBatterRecord(player->uniqueID, player->cardTID, teamData.teamTID);
            record->SetGamePlay(static_cast<uint8_t>(slot), static_cast<uint8_t>(order));
            record->SetBaseInfo(static_cast<uint8_t>(player->batter_pos));
        }
    }
    for (int order = 1; xPlayerData* player = GetPitcher(order, players); ++order) {
        auto record = team.MakePitcherRecord(player->uniqueID, player->cardTID, teamData.teamTID);
        record->SetGamePlay(static_cast<uint8_t>(order));
        record->SetBaseInfo(static_cast<uint8_t>(order == 1 ? PlayerPosition::SP : PlayerPosition::RP));
    }

    int lastTID = 0;
    std::shared_ptr<BatterRecord> batter;
    for (const xPlayerRecord& value : teamData.batterRecords) {
        // Unlike Recorder above, a miss is not remembered: each further value of an unknown card
        // searches again and logs again.
        if (value.cardTID != lastTID || !batter) {
            lastTID = value.cardTID;
            batter = team.FindBatterRecord(0, value.cardTID);
            // A player of the side without a batting place batted all the same: the pitcher
            // without a designated hitter, in the ninth place.
            if (!batter) {
                if (const xPlayerData* player = GetPlayer(value.cardTID, players)) {
                    // Ends one past the highest order in the ninth place, whatever the sequence of
                    // the records: orders 1 and 2 there give 3, and an unused place gives 1.
                    int order = 1;
                    for (const auto& other : team.batterRecords)
                        if (other && other->lineup == 8 && other->order >= order) order = other->order + 1;
                    batter = team.MakeBatterRecord(player->uniqueID, player->cardTID, teamData.teamTID);
                    batter->SetGamePlay(8, static_cast<uint8_t>(order));
                    batter->SetBaseInfo(static_cast<uint8_t>(PlayerPosition::P));
                }
            }
        }
        if (!batter) {
            engine::Log::Error(engine::Format("[RECORD] batter.({0}) find is failed!", value.cardTID));
            continue;
        }
        if (IsBatterType(value.recordType, value.cardTID))
            batter->SetRecord(static_cast<BType>(value.recordType), value.recordValue);
    }

    lastTID = 0;
    std::shared_ptr<PitcherRecord> pitcher;
    for (const xPlayerRecord& value : teamData.pitcherRecords) {
        if (value.cardTID != lastTID || !pitcher) {
            lastTID = value.cardTID;
            pitcher = team.FindPitcherRecord(0, value.cardTID);
            // Covers a listed player who has pitching values but got no order from SetPlayerOrder,
            // for example one whose pitcher slot lies outside 0 to 4. He is entered as a starter
            // with order 1.
            if (!pitcher) {
                if (const xPlayerData* player = GetPlayer(value.cardTID, players)) {
                    pitcher = team.MakePitcherRecord(player->uniqueID, player->cardTID, teamData.teamTID);
                    pitcher->SetGamePlay(1);
                    pitcher->SetBaseInfo(static_cast<uint8_t>(PlayerPosition::SP));
                }
            }
        }
        if (!pitcher) {
            engine::Log::Error(engine::Format("[RECORD] pitcher.({0}) find is failed!", value.cardTID));
            continue;
        }
        if (IsPitcherType(value.recordType, value.cardTID))
            pitcher->SetRecord(static_cast<PType>(value.recordType), value.recordValue);
    }

    if (isUser) {
        // Each listed player gets a record up front, even with no values, so the search below
        // misses just those cards that are not in the list.
        for (const xPlayerData& player : players) team.MakeStreakRecord(player.uniqueID, player.cardTID, teamData.teamTID);
        lastTID = 0;
        std::shared_ptr<StreakRecord> streak;
        for (const xStreakRecord& value : teamData.streakRecords) {
            if (value.cardTID != lastTID || !streak) {
                lastTID = value.cardTID;
                streak = team.FindStreakRecord(0, value.cardTID);
            }
            if (!streak) {
                engine::Log::Error(engine::Format("[RECORD] streak.({0}) find is failed!", value.cardTID));
                continue;
            }
            if (IsStreakType(value.recordType, value.cardTID))
                streak->SetRecord(static_cast<SType>(value.recordType), value.recordValue);
        }
    }
    return true;
}

// Expects the slots as loaded. Incoming players take over the slot of the player they replace, so
// on a second run over the same side a substitute would look like a starter.
bool GameLoader::SetPlayerOrder(xTeamLoadInfo& teamInfo) {
    PlayerList& players = teamInfo.players;
    if (players.empty()) {
        engine::Log::Error("!!!--ERROR--!!!");
        return false;
    }
    auto isIncoming = [&teamInfo](int cardTID) {
        for (const xChangeData& change : teamInfo.changeDatas)
            if (change.inCardTID == cardTID) return true;
        return false;
    };
    auto hasPitched = [&teamInfo](int cardTID) {
        for (const xPlayerRecord& value : teamInfo.pitcherRecords)
            if (value.cardTID == cardTID) return true;
        return false;
    };
    // Only the nine batting slots bat; the starter is the first lineup pitcher who pitched without
    // coming in as a substitute.
    bool starter = false;
    for (xPlayerData& player : players) {
        player.batter_order = player.batter_idx >= 0 && player.batter_idx <= 8 ? 1 : 0;
        player.pitcher_order = 0;
        if (!starter && player.pitcher_idx >= 0 && player.pitcher_idx <= 4 && hasPitched(player.cardTID) &&
            !isIncoming(player.cardTID)) {
            player.pitcher_order = 1;
            starter = true;
        }
    }
    // Changes are followed in list order, each building on the last: A in slot 2 has order 1, B
    // replacing him gets slot 2 and order 2, and C replacing B gets order 3. Both the batting and
    // the pitching part can apply to one change.
    for (const xChangeData& change : teamInfo.changeDatas) {
        xPlayerData* in = GetPlayer(change.inCardTID, players);
        xPlayerData* out = GetPlayer(change.outCardTID, players);
        // A change naming a card outside the player list is skipped, and the orders around it stay
        // as they are.
        if (!in || !out) continue;
        // A player who already has a batting order keeps his slot, even if a later change brings
        // him in again.
        if (out->batter_order >= 1 && in->batter_order < 1) {
            in->batter_idx = out->batter_idx;
            in->batter_pos = out->batter_pos;
            in->batter_order = out->batter_order + 1;
        }
        // Someone leaving with neither order is taken for the first pitcher, which covers a side
        // where the loop above found no starter. His replacement then gets order 2.
        if (out->batter_order < 1 && out->pitcher_order < 1) out->pitcher_order = 1;
        if (out->pitcher_order >= 1 && in->pitcher_order < 1) {
            in->pitcher_idx = out->pitcher_idx;
            in->pitcher_pos = out->pitcher_pos;
            in->pitcher_order = out->pitcher_order + 1;
        }
    }
    return true;
}

// The result points into the caller's vector and is valid until that vector grows or is
// reallocated.
xPlayerData* GameLoader::GetBatter(int lineup, int order, PlayerList& players) {
    for (xPlayerData& player : players)
        if (player.batter_idx == lineup && player.batter_order == order) return &player;
    return nullptr;
}

// Order 0 marks players who did not pitch, so a walk over the pitchers has to start at 1.
xPlayerData* GameLoader::GetPitcher(int order, PlayerList& players) {
    for (xPlayerData& player : players)
        if (player.pitcher_order == order) return &player;
    return nullptr;
}

xPlayerData* GameLoader::GetPlayer(int cardTID, PlayerList& players) {
    for (xPlayerData& player : players)
        if (player.cardTID == cardTID) return &player;
    return nullptr;
}

} // namespace Match
