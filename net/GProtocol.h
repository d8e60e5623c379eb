#pragma once
// Net::GProtocol: the request and notice writers of the game and match servers. Until the links
// carry them, each writer records the message it would send.
#include "match/game/FieldType.h"
#include "match/game/MatchStatus.h"
#include "net/GameKeeper.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "net/SERVER_TYPE.h"

#include <cstdint>
#include <string>
#include <vector>

class UserPlayPattern;
namespace Match {
class GameSituationInfo;
class Team;
} // namespace Match

namespace Net {

class PacketRead;

class GProtocol {
public:
    GProtocol() = delete;

    // One message as it would go out: the server kind, its id, its name and its values.
    class Sent {
    public:
        SERVER_TYPE server = SERVER_TYPE::SERVER_MAX;
        int32_t id = 0;
        std::string name;
        std::vector<int64_t> values;
        bool operator==(const Sent&) const = default;
    };

    // N_MATCH_STATUS (10027) to the match server.
    static void OnSend_N_MATCH_STATUS(Match::MatchStatus status);

    // ---- packers of the progress bodies; each appends to the writer ----
    // Count byte, then the keeper's situations not yet reported; false (logged) when one the count
    // promises is missing, the body then being incomplete.
    static bool OnPack_MATCH_SITUATION(PacketWriter& pw, const Match::GameKeeper& keeper);
    // One situation entry; the fifth byte is 0 in the progress reports and 1 in the network
    // match's situation notice.
    static void OnPack_MATCH_SITUATION_ENTRY(PacketWriter& pw, const Match::GameSituationInfo& info, uint8_t fifth);
    // Count byte, then per record the card, the type and the value as a byte.
    template <class Type>
    static void OnPack_MATCH_PLAYER_RECORD(PacketWriter& pw, const Match::GameKeeper::EntryList<Type>& records) {
        pw.Serialize(static_cast<uint8_t>(records.size()));
        for (const auto& record : records) {
            pw.Serialize(static_cast<int32_t>(record.cardTID));
            pw.Serialize(static_cast<uint8_t>(record.type));
            pw.Serialize(static_cast<uint8_t>(record.value));
        }
    }
    // Count byte, then per record the card, the type, the ongoing and the best run.
    static void OnPack_MATCH_PLAYER_STREAK_RECORD(PacketWriter& pw,
                                                  const Match::GameKeeper::EntryList<StreakRecord::Type>& records);
    // The zones and directions of the pattern; none gives two zero counts.
    static void OnPack_USER_PLAYPATTERN(PacketWriter& pw, const UserPlayPattern* upp);
    // Per pitcher of the team the card and the used stamina, whole and in hundredths; none gives
    // one zero count.
    static void OnPack_MATCH_PLAYER_STAMINA(PacketWriter& pw, const Match::Team* team);

    static void Record(Sent message);
    // The messages recorded, oldest first; Reset forgets them.
    static const std::vector<Sent>& sent();
    static void Reset();

    // ---- the game server's in-game progress, under the id the caller gives, no cipher ----
    // The kept turn of the running match; once queued the keeper's turn data is logged and
    // cleared, otherwise kept. Failed without a match keeper.
    static Result OnSend_N_INGAME_TURNEND(uint16_t id);
    // The 24 half-inning scores, then the kept turn as the turn end carries it.
    static Result OnSend_N_INGAME_HIGHLIGHT_SKIPPED(uint16_t id);
    // The side and the hold condition of its team recorder.
    static Result OnSend_N_INGAME_HOLDCONDITION(uint16_t id, FieldType fieldType);
    static Result OnSend_N_INGAME_PLAYTYPE_CHANGE(uint16_t id, uint8_t playType);
    // Locks the id (game list) and raises the waiting overlay; the half, then the inning.
    static Result OnSend_R_INGAME_INNING_CHANGE(uint16_t id);
    // Frees the request's lock and overlay and the keeper's inning-change hold, then reads the
    // 16-bit result; a mismatching inning is only logged.
    static Result OnRead_A_INGAME_INNING_CHANGE(uint16_t requestID, PacketRead& reader);
    // N_ACCOUNT_INGAME_QUIT (7017), empty, to the game server.
    static Result OnSend_N_ACCOUNT_INGAME_QUIT();
};

} // namespace Net
