/*
 * Writes parts of the match progress messages into a PacketWriter and keeps a list of the messages
 * handed to Record. The order and integer width of the Serialize calls are the body's layout, so
 * neither can change without its reader. Lists go out as a count byte and then their entries,
 * which limits them to 255 entries. The message list is shared by the whole process and has no
 * lock; Record appends to it, sent exposes it and Reset empties it.
 */
#include "net/GProtocol.h"

#include "app/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/live/GameSituationInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/UserPlayPattern.h"

#include <utility>

namespace Net {

namespace {

// Built on the first call, so it is ready even for code that runs during static initialisation.
std::vector<GProtocol::Sent>& Recorded() {
    static std::vector<GProtocol::Sent> messages;
    return messages;
}

} // namespace

bool GProtocol::OnPack_MATCH_SITUATION(PacketWriter& pw, const Match::GameKeeper& keeper) {
    const int count = keeper.situationCount();
    pw.Serialize(static_cast<uint8_t>(count));
    for (int i = 0; i < count; ++i) {
        const Match::GameSituationInfo* info = keeper.GetSituation(i);
        // The count is already written, so with entry 1 of 3 missing the writer holds count 3 and
        // just entry 0; the caller has to discard it.
        if (!info) {
            Vark::Log::Error("[INGAME]", "!!!--ERROR--!!!");
            return false;
        }
        OnPack_MATCH_SITUATION_ENTRY(pw, *info, 0);
    }
    return true;
}

void GProtocol::OnPack_MATCH_SITUATION_ENTRY(PacketWriter& pw, const Match::GameSituationInfo& info, uint8_t fifth) {
    pw.Serialize(static_cast<int32_t>(info.cardTID));
    pw.Serialize(static_cast<uint8_t>(info.inning));
    pw.Serialize(static_cast<uint8_t>(info.inningType));
    pw.Serialize(static_cast<uint8_t>(info.situation));
    pw.Serialize(fifth);
    pw.Serialize(static_cast<uint8_t>(info.position));
    pw.Serialize(static_cast<uint8_t>(info.index));
    pw.Serialize(static_cast<uint8_t>(info.overall));
    pw.Serialize(static_cast<uint8_t>(info.extraValue));
}

void GProtocol::OnPack_MATCH_PLAYER_STREAK_RECORD(PacketWriter& pw,
                                                  const Match::GameKeeper::EntryList<StreakRecord::Type>& records) {
    pw.Serialize(static_cast<uint8_t>(records.size()));
    for (const auto& record : records) {
        // The record keeps both runs in one value; FromPacked splits it, and each goes out as its
        // own int16.
        const StreakRecord::Value value = StreakRecord::Value::FromPacked(static_cast<uint32_t>(record.value));
        pw.Serialize(static_cast<int32_t>(record.cardTID));
        pw.Serialize(static_cast<uint8_t>(record.type));
        pw.Serialize(static_cast<int16_t>(value.ongoing));
        pw.Serialize(static_cast<int16_t>(value.maximum));
    }
}

void GProtocol::OnPack_USER_PLAYPATTERN(PacketWriter& pw, const UserPlayPattern* upp) {
    // Zones and directions each start with a count, so a reader needs both zeros to stay aligned.
    if (!upp) {
        pw.Serialize(static_cast<uint8_t>(0));
        pw.Serialize(static_cast<uint8_t>(0));
        return;
    }
    const UserPlayPattern::HotColdList& zones = upp->GetHotColdData();
    pw.Serialize(static_cast<uint8_t>(zones.size()));
    for (const UserPlayPattern::LocationHotCold& zone : zones) {
        pw.Serialize(zone.isPitcher);
        pw.Serialize(zone.isLeft);
        // Total and count alternate cell by cell; they are not written as two separate arrays.
        for (int cell = 0; cell < 9; ++cell) {
            pw.Serialize(static_cast<int16_t>(zone.total[static_cast<size_t>(cell)]));
            pw.Serialize(static_cast<int16_t>(zone.count[static_cast<size_t>(cell)]));
        }
    }
    const UserPlayPattern::DirectionList& directions = upp->directionHitBall();
    pw.Serialize(static_cast<uint8_t>(directions.size()));
    for (size_t i = 0; i < directions.size(); ++i) {
        pw.Serialize(static_cast<uint8_t>(i));
        for (int value : directions[i].direction) pw.Serialize(static_cast<int16_t>(value));
    }
}

void GProtocol::OnPack_MATCH_PLAYER_STAMINA(PacketWriter& pw, const Match::Team* team) {
    if (!team) {
        pw.Serialize(static_cast<uint8_t>(0));
        return;
    }
    pw.Serialize(static_cast<uint8_t>(team->pitchers.size()));
    for (const auto& pitcher : team->pitchers) {
        // An empty slot still writes a full entry, with card 0 and no stamina, because the count
        // byte includes it.
        const float used = pitcher ? pitcher->useStaminaTotal : 0.0f;
        pw.Serialize(static_cast<int32_t>(pitcher ? pitcher->cardTID() : 0));
        pw.Serialize(static_cast<uint8_t>(static_cast<int>(used)));
        // Both forms cut off the fraction: 12.5 goes out as 12 and 1250. The int16 holds
        // hundredths up to 327.67.
        pw.Serialize(static_cast<int16_t>(static_cast<int>(used * 100.0f)));
    }
}

void GProtocol::Record(Sent message) {
    engine::Log::Info(engine::Format("[PROTOCOL] send {0}({1}) to {2}", message.name, message.id, message.server));
    Recorded().push_back(std::move(message));
}

// Returns the live list, not a copy: a later Record or Reset changes it and can invalidate
// references to its elements.
const std::vector<GProtocol::Sent>& GProtocol::sent() { return Recorded(); }

void GProtocol::Reset() { Recorded().clear(); }

} // namespace Net
