// The progress of a match against the computer kept on the match server: the ciphered turn
// report, the inning-change and player-change requests and their answers.
#include "app/GameData.h"
#include "app/Log.h"
#include "match/acts/GameAct.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/loading/DataManager.h"
#include "match/team/Team.h"
#include "net/GProtocol.h"
#include "net/GameKeeper.h"
#include "net/MatchBodyCheck.h"
#include "net/MatchProtocol.h"
#include "net/Packet.h"

#include "engine/core/Exception.h"

namespace Match {

using Net::GProtocol;

namespace {

// Reports match progress to the server and applies its answers, working on gameMgr and its
// gameKeeper. The turn report goes out without a lock, while the inning-change and player-change
// requests each lock their own id, which the matching OnRecv method frees before it reads
// anything. An answer opens with a result code, and only after code 0 is the rest read and applied
// to gameInfo or the change act. The order of the Serialize calls is the message layout, so moving
// one of them changes what the server reads.
constexpr const char* kTag = "[INGAME]";

// Falls back to 0 when the match data or its setInfo is missing, so the senders still write the
// field and the layout stays the same.
int GameNumber() {
    const auto& data = GameData::matchDataMgr;
    return data && data->setInfo ? data->setInfo->gameNo : 0;
}

// Counts and values go as single bytes.
uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

// The card goes before the pitcher. Nothing marks the base, so the reader can tell the runners
// apart only by the order of the calls.
void PackRunner(Net::PacketWriter& pw, const GameKeeper::xRunnerData& runner) {
    pw.Serialize(static_cast<int32_t>(runner.cardTID));
    pw.Serialize(static_cast<int32_t>(runner.pitcherTID));
}

// The count goes first so that the reader knows how many pairs follow: an empty list is the single
// byte 0, two players give 2 and then two pairs.
void PackStamina(Net::PacketWriter& pw, const std::vector<GameKeeper::xPlayerValue>& values) {
    pw.Serialize(Byte(static_cast<int>(values.size())));
    for (const auto& value : values) {
        pw.Serialize(static_cast<int32_t>(value.cardTID));
        pw.Serialize(Byte(value.statValue));
    }
}

// The server's result code, the answer's first field.
Net::Result AnswerResult(const char* name, uint8_t code) {
    if (code == 0) return Net::Result::OK(name);
    Net::Result result = Net::Result::Failed(name);
    result.SetServerResult(code);
    return result;
}

// A request in flight locks its own id on the match list; a second one is refused until the
// answer frees it.
bool LockRequest(uint16_t id, const char* name) {
    // Both callers lock before they build their packet, so a refused request sends nothing.
    if (Net::Packet::Lock(id, SERVER_TYPE::ASERVER)) return true;
    Vark::Log::Warning(kTag, "{0} locked", name);
    return false;
}

} // namespace

// Packs the keeper's whole picture of the turn into one message, then logs it and resets the
// keeper for the next turn. Nothing is sent or reset when the keeper or gameInfo is missing.
Net::Result MatchProtocol::OnSend_N_MATCH_INGAME_TURNEND() {
    constexpr const char* kName = "N_MATCH_INGAME_TURNEND";
    GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper.get() : nullptr;
    if (!keeper || !gameMgr->gameInfo) {
        Vark::Log::Error(kTag, "!!!--ERROR--!!!");
        return Net::Result::Failed(kName);
    }
    Net::PacketWriter pw;
    pw.Serialize(Byte(keeper->playInningScore()));
    // Stamina travels in hundredths with the rest cut off: 57.25 goes as 5725.
    pw.Serialize(static_cast<int16_t>(keeper->pitcherStamina() * 100.0f));
    pw.Serialize(static_cast<int32_t>(keeper->pitchCount()));
    pw.Serialize(Byte(keeper->batterIndex()));
    pw.Serialize(static_cast<int32_t>(GameNumber()));
    pw.Serialize(Byte(static_cast<int>(gameMgr->gameInfo->hitResult())));
    pw.Serialize(Byte(keeper->outCount()));
    pw.Serialize(Byte(keeper->strikeCount()));
    pw.Serialize(Byte(keeper->ballCount()));
    // The four record lists follow in a fixed order, home before away and pitchers before batters
    // within each side.
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper->homeData.pitchers);
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper->homeData.batters);
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper->awayData.pitchers);
    GProtocol::OnPack_MATCH_PLAYER_RECORD(pw, keeper->awayData.batters);
    // A situation that cannot be packed drops the half-built packet; the keeper is not reset on
    // this path, so its data stays.
    if (!GProtocol::OnPack_MATCH_SITUATION(pw, *keeper)) return Net::Result::Failed(kName);
    for (int base = 1; base <= 3; ++base) PackRunner(pw, keeper->GetRunnerData(base));
    pw.Serialize(static_cast<int32_t>(keeper->winPitcherID()));
    pw.Serialize(static_cast<int32_t>(keeper->losePitcherID()));
    pw.Serialize(static_cast<int32_t>(keeper->savePitcherID()));
    PackStamina(pw, keeper->userPitcherStamina());
    Send(10088, kName, pw, true);
    // The logs read the keeper, so they have to run before Reset.
    keeper->LOG_GameTurnEnd();
    keeper->LOG_GameRecords();
    keeper->LOG_GameSituations();
    keeper->Reset();
    return Net::Result::OK(kName);
}

// Asks the server to confirm the keeper's current half and inning. The match itself moves only in
// OnRecv_A_MATCH_INGAME_INNING_CHANGE, if the answer differs from the keeper.
Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_INNING_CHANGE() {
    constexpr const char* kName = "R_MATCH_INGAME_INNING_CHANGE";
    GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper.get() : nullptr;
    if (!keeper) {
        Vark::Log::Error(kTag, "!!!--ERROR--!!!");
        return Net::Result::Failed(kName);
    }
    // Taken after the keeper check, because returning there with the lock held would block later
    // requests with no answer coming to free it.
    if (!LockRequest(10089, kName)) return Net::Result::Locked(kName);
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(GameNumber()));
    pw.Serialize(Byte(static_cast<int>(keeper->playInningType())));
    pw.Serialize(Byte(keeper->playInning()));
    Send(10089, kName, pw);
    keeper->LOG_GameInningChange();
    return Net::Result::OK(kName);
}

// Sends the side, the number of changes and then inning, outgoing card and incoming card for each.
// The inning is the same in every entry, and 0 without gameInfo.
Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas) {
    constexpr const char* kName = "R_MATCH_INGAME_PLAYER_CHANGE";
    if (!LockRequest(10091, kName)) return Net::Result::Locked(kName);
    const int inning = gameMgr && gameMgr->gameInfo ? gameMgr->gameInfo->inning() : 0;
    Net::PacketWriter pw;
    pw.Serialize(Byte(static_cast<int>(side)));
    pw.Serialize(Byte(static_cast<int>(lstDatas.size())));
    for (const ChangeData& data : lstDatas) {
        pw.Serialize(Byte(inning));
        pw.Serialize(static_cast<int32_t>(data.outCardTID));
        pw.Serialize(static_cast<int32_t>(data.inCardTID));
    }
    Send(10091, kName, pw);
    return Net::Result::OK(kName);
}

Net::Result MatchProtocol::OnRecv_A_MATCH_INGAME_INNING_CHANGE(Net::PacketRead& reader) try {
    constexpr const char* kName = "A_MATCH_INGAME_INNING_CHANGE";
    // Unlocking and unpausing come before the first read, so a short body or an error code cannot
    // leave the request locked or the inning change paused.
    Net::Packet::Unlock(10089, SERVER_TYPE::ASERVER);
    GameKeeper::UnPauseInningChange();
    const uint8_t code = reader.ReadByte();
    const Net::Result result = AnswerResult(kName, code);
    GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper.get() : nullptr;
    if (!keeper || !result.isOK() || !gameMgr->gameInfo) return result;
    const uint8_t type = reader.ReadByte();
    const uint8_t inning = reader.ReadByte();
    if (type > 1 || !BodyCheck::Inning(inning)) {
        Refuse(kName, "inning out of range");
        return Net::Result::Failed(kName);
    }
    // The keeper already holds what was asked for, so a matching answer changes nothing. If half
    // or inning differs, SetInning comes last and the server's number stands.
    if (type != static_cast<int>(keeper->playInningType()) || inning != keeper->playInning()) {
        gameMgr->gameInfo->ChangeInning();
        gameMgr->gameInfo->SetInning(inning);
    }
    return result;
} catch (const engine::IndexOutOfRangeException&) {
    // The handler of a function try block cannot see the body's locals, so the name is spelled out
    // instead of using kName.
    Refuse("A_MATCH_INGAME_INNING_CHANGE", "short body");
    return Net::Result::Failed("A_MATCH_INGAME_INNING_CHANGE");
}

Net::Result MatchProtocol::OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) try {
    constexpr const char* kName = "A_MATCH_INGAME_PLAYER_CHANGE";
    Net::Packet::Unlock(10091, SERVER_TYPE::ASERVER);
    const uint8_t code = reader.ReadByte();
    const Net::Result result = AnswerResult(kName, code);
    // The lock is already free here; without these objects the change cannot be applied and only
    // the server's result is returned.
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->gameAct || !gameMgr->gameAct->change ||
        !gameMgr->gameInterface || !gameMgr->awayTeam || !gameMgr->homeTeam)
        return result;
    GameAct::Change& change = *gameMgr->gameAct->change;
    // A refused change empties the pending list and ends the turn instead of waiting for players
    // who will not come.
    if (!result.isOK()) {
        change.Clear();
        Vark::Log::Error(kTag, "[INGAME] OnRecv_A_VERSUS_INGAME_PLAYER_CHANGE error! code : {0}", code);
        gameMgr->SetGameState(GameStateType::TurnEnd, true);
        return result;
    }
    const bool home = reader.ReadByte() != 0;
    const std::vector<ChangeData> changes = BodyCheck::ReadChanges(reader);
    if (!BodyCheck::ChangesValid(changes)) {
        Refuse(kName, "inning out of range");
        return Net::Result::Failed(kName);
    }
    change.ChangePlayer(home ? FieldType::Home : FieldType::Away, changes);
    const Team& side = home ? *gameMgr->homeTeam : *gameMgr->awayTeam;
    // In a simulator match the change is applied for either side, but only one of my own team
    // lifts the pause and moves on to the batter's admission.
    if (gameMgr->gameInfo->isSimulator) {
        if (side.isMyTeam()) {
            gameMgr->gameInterface->OnPause(false);
            gameMgr->SetGameState(GameStateType::BatterAdmission, false);
        }
        return result;
    }
    gameMgr->gameInterface->OnPause(false);
    gameMgr->SetGameState(GameStateType::ChangePlayer, true);
    return result;
} catch (const engine::IndexOutOfRangeException&) {
    Refuse("A_MATCH_INGAME_PLAYER_CHANGE", "short body");
    return Net::Result::Failed("A_MATCH_INGAME_PLAYER_CHANGE");
}

void MatchProtocol::Recv_E_VERSUS_BUFF_SYNC(Net::PacketRead& reader) {
    reader.ReadInt32();
    for (int list = 0; list < 2; ++list) {
        const uint8_t count = reader.ReadByte();
        // Stops at the first failed read, so a large count in a short body does not keep the loop
        // running.
        for (int i = 0; i < count && !reader.Failed(); ++i) {
            reader.ReadInt32();
            reader.ReadByte();
            reader.ReadByte();
        }
    }
}

} // namespace Match
