// The messages that close a turn or a half inning of a network match: score, inning change,
// situation log, play pattern and emoticon.
#include "app/Log.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/records/GameRecorder.h"
#include "match/team/Team.h"
#include "net/GProtocol.h"
#include "net/MatchBodyCheck.h"
#include "net/MatchProtocol.h"

#include <array>

namespace Match {

using BodyCheck::Defined;

namespace {

// Packs the messages sent around the end of a turn, along with pauses, substitutions and fielding
// errors, and applies the peer's or server's score, inning change, situation log and emoticons.
// Local score only grows: incoming totals are compared with GameInfo and the difference is added,
// while a lower total is refused. Both score handlers finish the scoring before they change the
// game state. Situation entries are read and checked as a whole before they join the local log.
constexpr const char* kTag = "[PROTOCOL]";

} // namespace

void MatchProtocol::OnSend_N_MATCH_SITUATION() {
    // Only the client controlling the defence sends the log, and an empty log sends nothing.
    if (!isDefenseControl() || !gameMgr->sendSituation || gameMgr->sendSituation->count() == 0) return;
    const GameSituation& situations = *gameMgr->sendSituation;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(situations.count()));
    for (const auto& entry : situations.lstInfo) {
        // The count is already in the body, so leaving out a null entry would make the reader
        // expect more entries than follow. The whole message is dropped instead, before Send.
        if (!entry) {
            Vark::Log::Error(kTag, "!!!--ERROR--!!!");
            return;
        }
        Net::GProtocol::OnPack_MATCH_SITUATION_ENTRY(pw, *entry, 1);
    }
    Send(10079, "N_MATCH_SITUATION", pw);
}

void MatchProtocol::OnSend_N_MATCH_PLAYPATTERN(const UserPlayPattern* pattern) {
    Net::PacketWriter pw;
    Net::GProtocol::OnPack_USER_PLAYPATTERN(pw, pattern);
    Send(10087, "N_MATCH_PLAYPATTERN", pw);
}

void MatchProtocol::OnSend_N_MATCH_PAUSE(bool pause, bool bAway, bool bDecease) {
    Net::PacketWriter pw;
    // The wire order differs from the parameter order: bDecease, pause, then the side as a byte, 1
    // for away and 0 for home.
    pw.Serialize(bDecease);
    pw.Serialize(pause);
    pw.Serialize(static_cast<uint8_t>(bAway ? 1 : 0));
    Send(10069, "N_MATCH_PAUSE", pw);
}

void MatchProtocol::OnSend_N_MATCH_PLAYER_CHANGE(bool bAway, const std::vector<ChangeData>& lstDatas) {
    // The current inning is taken once and repeated in every entry, so two changes in inning 7
    // both carry 7. It is 0 when there is no match information.
    const int inning = gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->inning() : 0;
    Net::PacketWriter pw;
    pw.Serialize(bAway);
    pw.Serialize(static_cast<uint8_t>(lstDatas.size()));
    for (const ChangeData& data : lstDatas) {
        pw.Serialize(static_cast<uint8_t>(inning));
        pw.Serialize(static_cast<int32_t>(data.outCardTID));
        pw.Serialize(static_cast<int32_t>(data.inCardTID));
    }
    Send(10071, "N_MATCH_PLAYER_CHANGE", pw);
}

void MatchProtocol::OnSend_N_MATCH_EMOTICON(int emoticonID, bool isAttackTeam) {
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(emoticonID));
    pw.Serialize(isAttackTeam);
    Send(10076, "N_MATCH_EMOTICON", pw);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_ERROR(int errorCardTID) {
    // Only the side that controls the defence reports its errors; on the other client the call
    // does nothing.
    if (!isDefenseControl()) return;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(errorCardTID));
    Send(10078, "N_MATCH_DEFENDER_ERROR", pw);
}

void MatchProtocol::Recv_E_MATCH_GAME_SCORE(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_GAME_SCORE";
    const uint8_t away = reader.ReadByte();
    const uint8_t home = reader.ReadByte();
    if (!gameMgr || !gameMgr->gameInfo) return;
    GameInfo& info = *gameMgr->gameInfo;
    const bool bottom = info.inningType() == InningType::Bottom;
    // The message carries totals, so the runs of this turn are the batting side's total minus the
    // local one. In a bottom half with 2 home runs locally and 4 received, runs is 2. A difference
    // of 0 is accepted and still leads to the Score state.
    const int runs = (bottom ? home : away) - (bottom ? info.homeScore() : info.awayScore());
    // Runs are only ever added: a score below the local one is not taken.
    if (runs < 0) return Refuse(kName, "score below the local one");
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    info.AddScore(runs, InningType::Max);
    if (const Team* attack = gameMgr->attackTeam()) GameRecorder::OnRunsBattedIn(attack->curBatter(), runs);
    // Only the batting side was brought up to date, so the other side can still differ here. That
    // is logged and play goes on.
    if (info.awayScore() != away) Vark::Log::Error(kTag, "diff away score");
    if (info.homeScore() != home) Vark::Log::Error(kTag, "diff home score");
    gameMgr->SetGameState(GameStateType::Score, true);
}

void MatchProtocol::Recv_E_MATCH_INNING_CHANGE(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_INNING_CHANGE";
    const uint8_t order = reader.ReadByte();
    const uint8_t side = reader.ReadByte();
    reader.ReadByte();
    std::array<int, 6> counts{};
    // The counts arrive as away hits, errors, balls, then the same for home. The cast keeps large
    // values positive: a field read as -1 becomes 65535.
    for (int& count : counts) count = static_cast<uint16_t>(reader.ReadInt16());
    const uint8_t away = reader.ReadByte();
    const uint8_t home = reader.ReadByte();
    if (order > 8) return Refuse(kName, "batting order out of range");
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->awayTeam || !gameMgr->homeTeam) return;
    GameInfo& info = *gameMgr->gameInfo;
    if (away < info.awayScore() || home < info.homeScore()) return Refuse(kName, "score below the local one");
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    // Each side's missing runs are added to its own half: 3 away runs received against 1 local
    // adds 2 to the top. Both totals were tested before, so neither difference is negative.
    if (away != info.awayScore()) info.AddScore(away - info.awayScore(), InningType::Top);
    if (home != info.homeScore()) info.AddScore(home - info.homeScore(), InningType::Bottom);
    (side == 0 ? gameMgr->awayTeam : gameMgr->homeTeam)->SetBattingOrder(order);
    // The pending pitch line is written after the score is corrected and before the inning
    // changes, so it shows the agreed score with the old half inning.
    LogSync();
    gameMgr->SetGameState(GameStateType::ChangeInning, true);
    // Without a gameScore the inning still changes; only the hits, errors and balls are left out.
    if (!info.gameScore) return;
    BaseRecord& awayRecord = *info.gameScore->awayRecord();
    BaseRecord& homeRecord = *info.gameScore->homeRecord();
    awayRecord.SetHits(counts[0]);
    awayRecord.SetErrors(counts[1]);
    awayRecord.SetBalls(counts[2]);
    homeRecord.SetHits(counts[3]);
    homeRecord.SetErrors(counts[4]);
    homeRecord.SetBalls(counts[5]);
}

void MatchProtocol::Recv_E_MATCH_SITUATION(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_SITUATION";
    std::vector<GameSituationInfo> entries(reader.ReadByte());
    for (GameSituationInfo& entry : entries) {
        entry.sequence = reader.ReadInt32();
        entry.cardTID = reader.ReadInt32();
        entry.inning = reader.ReadByte();
        const uint8_t type = reader.ReadByte();
        const uint8_t situation = reader.ReadByte();
        reader.ReadByte();
        const uint8_t position = reader.ReadByte();
        entry.index = reader.ReadByte();
        entry.overall = reader.ReadByte();
        entry.extraValue = reader.ReadByte();
        if (reader.Failed()) break;
        // Tested before the casts below, so no entry holds an undefined enum value. One bad entry
        // refuses the whole message, as nothing has been added to the log yet.
        if (!BodyCheck::Inning(entry.inning) || type > 1) return Refuse(kName, "inning out of range");
        if (situation >= static_cast<int>(GameSituationType::Max) || !Defined<PlayerPosition>(position))
            return Refuse(kName, "enum value out of range");
        entry.inningType = static_cast<InningType>(type);
        entry.situation = static_cast<GameSituationType>(situation);
        entry.position = static_cast<PlayerPosition>(position);
    }
    if (!gameMgr || !gameMgr->gameSituation) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    for (const GameSituationInfo& entry : entries) {
        Vark::Log::Output(kTag, "situation {0} {1} {2}", entry.sequence, entry.cardTID, entry.situation);
        // The log gets its own shared copy, because entries is gone when the method returns.
        // Sorting waits until all copies are in.
        gameMgr->gameSituation->Happend(std::make_shared<GameSituationInfo>(entry));
    }
    gameMgr->gameSituation->Sort();
}

void MatchProtocol::Recv_E_MATCH_EMOTICON(Net::PacketRead& reader) {
    // Reads number, then side flag, the same order OnSend_N_MATCH_EMOTICON writes them.
    const int32_t emoticon = reader.ReadInt32();
    const bool byAttack = reader.ReadBoolean();
    if (!gameMgr || !gameMgr->gameInterface) return;
    Vark::Log::Output(kTag, "Recv - E_MATCH_EMOTICON");
    gameMgr->gameInterface->OnShowEmoticon(emoticon, byAttack);
}

} // namespace Match
