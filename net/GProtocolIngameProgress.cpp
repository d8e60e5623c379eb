// The game server's in-game progress writers (ids given by the caller), the inning-change answer
// reader and the in-match quit notice.
#include "app/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/records/GameRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"

namespace Net {

namespace {

constexpr const char* kTag = "[INGAME]";

// Keeps the low eight bits without a range check: 255 stays 255, 256 becomes 0 and -1 becomes 255.
uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

Match::GameManager* Manager() { return Match::Instance::gameMgr; }
// Null when there is no manager or the manager has no keeper. A non-null result therefore also
// means Manager() is set, which is why the senders below test only the keeper before using `gm`.
Match::GameKeeper* Keeper() {
    Match::GameManager* gm = Manager();
    return gm ? gm->gameKeeper.get() : nullptr;
}

// Starts an unencrypted packet. A sender that returns without calling Queued drops what it wrote,
// as only Queued hands the packet to the send queue.
PacketWriter Begin(uint16_t id) { return NetworkManager::Inst().PacketEx(id, PACKET_ENCRYPT_TYPE::pET_NONE); }

Result Queued(PacketWriter& pw, const char* name) {
    // The line is written before the send is tried, so it appears in the log even when the queue
    // does not take the packet.
    Vark::Log::Output("[PROTOCOL]", "Send - {0}", name);
    return pw.SendPacketEx() ? Result::OK(name) : Result::Failed(name);
}

// Away pitchers, home pitchers, away batters, home batters, then the user team's streaks.
void PackRecords(PacketWriter& pw, const Match::GameKeeper& keeper) {
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper.awayData.pitchers);
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper.homeData.pitchers);
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper.awayData.batters);
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper.homeData.batters);
    GProtocol::OnPack_MATCH_PLAYER_STREAK_RECORD(pw, keeper.userTeamData().streaks);
}

// The three runners, the decision pitchers, the play pattern, the situations and both staminas;
// false when a situation the count promises is missing.
bool PackTail(PacketWriter& pw, const Match::GameKeeper& keeper, const Match::GameManager& gm) {
    // Every base is written, two int32 values each, so this block is always 24 bytes and the
    // fields after it keep their place.
    for (int base = 1; base <= 3; ++base) {
        const Match::GameKeeper::xRunnerData runner = keeper.GetRunnerData(base);
        pw.Serialize(static_cast<int32_t>(runner.cardTID));
        pw.Serialize(static_cast<int32_t>(runner.pitcherTID));
    }
    pw.Serialize(static_cast<int32_t>(keeper.winPitcherID()));
    pw.Serialize(static_cast<int32_t>(keeper.losePitcherID()));
    pw.Serialize(static_cast<int32_t>(keeper.savePitcherID()));
    GProtocol::OnPack_USER_PLAYPATTERN(pw, gm.userPlayPattern.get());
    // The only step here that can fail. The packet is then partly filled, so the callers return
    // Failed without queuing it, and the keeper's data stays because Report is not reached.
    if (!GProtocol::OnPack_MATCH_SITUATION(pw, keeper)) return false;
    GProtocol::OnPack_MATCH_PLAYER_STAMINA(pw, gm.awayTeam.get());
    GProtocol::OnPack_MATCH_PLAYER_STAMINA(pw, gm.homeTeam.get());
    return true;
}

// Logs what went and clears the kept turn data; failure keeps it for the next attempt.
Result Report(PacketWriter& pw, Match::GameKeeper& keeper, const char* name) {
    Result result = Queued(pw, name);
    if (!result.isOK()) return result;
    keeper.LOG_GameTurnEnd();
    keeper.LOG_GameRecords();
    keeper.LOG_GameSituations();
    // Reset comes after the three LOG_ calls, so they run while the turn data is still there, and
    // only once the packet has been queued.
    keeper.Reset();
    return result;
}

// The shared exit when there is no keeper. The log line does not say which message it was; the
// name is found only in the returned Result.
Result NoMatch(const char* name) {
    Vark::Log::Error(kTag, "!!!--ERROR--!!!");
    return Result::Failed(name);
}

} // namespace

// Sends the finished turn as a one-way notice: no lock is taken, and success depends only on the
// queue taking the packet. Inning, half and score come before the records here, whereas the
// highlight message below puts them after.
Result GProtocol::OnSend_N_INGAME_TURNEND(uint16_t id) {
    constexpr const char* kName = "N_INGAME_TURNEND";
    Match::GameManager* gm = Manager();
    Match::GameKeeper* keeper = Keeper();
    if (!keeper) return NoMatch(kName);
    PacketWriter pw = Begin(id);
    pw.Serialize(Byte(keeper->playInning()));
    pw.Serialize(Byte(static_cast<int>(keeper->playInningType())));
    pw.Serialize(static_cast<int16_t>(keeper->playInningScore()));
    // Two fixed zero bytes are part of the layout; dropping them would shift every field that
    // follows.
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(static_cast<uint8_t>(0));
    PackRecords(pw, *keeper);
    pw.Serialize(static_cast<int32_t>(keeper->pitchCount()));
    pw.Serialize(Byte(keeper->batterIndex()));
    pw.Serialize(Byte(keeper->outCount()));
    pw.Serialize(Byte(keeper->strikeCount()));
    pw.Serialize(Byte(keeper->ballCount()));
    if (!PackTail(pw, *keeper, *gm)) return Result::Failed(kName);
    return Report(pw, *keeper, kName);
}

Result GProtocol::OnSend_N_INGAME_HIGHLIGHT_SKIPPED(uint16_t id) {
    constexpr const char* kName = "N_INGAME_HIGHLIGHT_SKIPPED";
    Match::GameManager* gm = Manager();
    Match::GameKeeper* keeper = Keeper();
    if (!keeper) return NoMatch(kName);
    // The scoreboard is optional, unlike the keeper. Without it the message still goes out, with
    // zeros for all inning scores.
    const Match::GameScoreboard* board = gm->gameInfo ? gm->gameInfo->gameScore.get() : nullptr;
    PacketWriter pw = Begin(id);
    // Writes 24 int16 scores, all top halves and then all bottom halves. The bottom of inning 3 is
    // thus entry 12 + 3 = 15. The count is fixed at 12 innings however many were played.
    for (Match::InningType half : {Match::InningType::Top, Match::InningType::Bottom})
        for (int inning = 1; inning <= 12; ++inning)
            pw.Serialize(static_cast<int16_t>(board ? board->GetInningScore(inning, half) : 0));
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(static_cast<uint8_t>(0));
    PackRecords(pw, *keeper);
    pw.Serialize(Byte(keeper->playInning()));
    pw.Serialize(Byte(static_cast<int>(keeper->playInningType())));
    pw.Serialize(static_cast<int16_t>(keeper->playInningScore()));
    // Away comes before home, as in the stamina block. A missing team or pitcher is written as 0
    // so that its slot stays filled.
    for (const Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) {
        const auto pitcher = team ? team->pitcher() : nullptr;
        pw.Serialize(static_cast<int32_t>(pitcher ? pitcher->pitchCount : 0));
    }
    // A second loop, because both pitch counts must come before both batting orders; merging the
    // loops would interleave them and change the layout.
    for (const Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()})
        pw.Serialize(Byte(team ? team->curBattingOrder : 0));
    pw.Serialize(Byte(keeper->outCount()));
    pw.Serialize(Byte(keeper->strikeCount()));
    pw.Serialize(Byte(keeper->ballCount()));
    if (!PackTail(pw, *keeper, *gm)) return Result::Failed(kName);
    return Report(pw, *keeper, kName);
}

// Needs no keeper, so it does not go through NoMatch: without a manager or recorder it sends a
// hold condition of 0. Every field type other than Home takes the away recorder. Nothing is reset
// afterwards, as the message carries no turn data.
Result GProtocol::OnSend_N_INGAME_HOLDCONDITION(uint16_t id, FieldType fieldType) {
    constexpr const char* kName = "N_INGAME_HOLDCONDITION";
    Match::GameManager* gm = Manager();
    const Match::TeamRecorder* recorder = nullptr;
    if (gm && gm->gameRecorder)
        recorder = fieldType == FieldType::Home ? gm->gameRecorder->homeTeam.get() : gm->gameRecorder->awayTeam.get();
    PacketWriter pw = Begin(id);
    pw.Serialize(Byte(static_cast<int>(fieldType)));
    pw.Serialize(static_cast<int32_t>(recorder ? recorder->holdCondition : 0));
    return Queued(pw, kName);
}

// The value goes out as given, with no check against the match state.
Result GProtocol::OnSend_N_INGAME_PLAYTYPE_CHANGE(uint16_t id, uint8_t playType) {
    PacketWriter pw = Begin(id);
    pw.Serialize(playType);
    return Queued(pw, "N_INGAME_PLAYTYPE_CHANGE");
}

Result GProtocol::OnSend_R_INGAME_INNING_CHANGE(uint16_t id) {
    constexpr const char* kName = "R_INGAME_INNING_CHANGE";
    Match::GameKeeper* keeper = Keeper();
    // This test comes before the lock, so leaving here has nothing to release.
    if (!keeper) return NoMatch(kName);
    if (!Packet::Lock(id)) return Result::Locked(kName);
    PacketWriter pw = Begin(id);
    // The half goes first and the inning second, the reverse of the turn-end message. The answer
    // reader takes them in this same order.
    pw.Serialize(Byte(static_cast<int>(keeper->playInningType())));
    pw.Serialize(Byte(keeper->playInning()));
    Result result = Queued(pw, kName);
    // No answer will come for a packet that was not queued, so the lock is given back here. The
    // overlay is raised only after success, so there is none to take down.
    if (!result.isOK()) {
        Packet::Unlock(id);
        return result;
    }
    Packet::RaiseOverlay(id);
    return result;
}

Result GProtocol::OnRead_A_INGAME_INNING_CHANGE(uint16_t requestID, PacketRead& reader) {
    // The release and the unpause both come before the result is read, so an error answer also
    // frees the request and lets the inning change go on.
    Packet::Release(requestID);
    Match::GameKeeper::UnPauseInningChange();
    Result result(reader);
    if (!result.isOK()) return result;
    const Match::GameKeeper* keeper = Keeper();
    // The match can be gone by the time the answer arrives. This check comes after the result
    // check, so a server error is reported in preference to this one.
    if (!keeper) return Result(0, 1001);
    const uint8_t type = reader.ReadByte();
    const uint8_t inning = reader.ReadByte();
    // The server's half and inning are compared with the keeper's current ones. A mismatch is only
    // logged: the keeper is not changed and the result stays OK.
    if (inning != keeper->playInning() || type != static_cast<int>(keeper->playInningType()))
        engine::Log::Error(engine::Format("[INGAME] Protocol Type : {0} error!", requestID));
    return result;
}

// Queues a packet with no fields and takes no lock. It does not look at the keeper, so it can be
// sent without a match.
Result GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT() {
    PacketWriter pw = Begin(7017);
    return Queued(pw, "N_ACCOUNT_INGAME_QUIT");
}

} // namespace Net
