/*
 * Decodes a play-sync body in two stages: a Read method fills a record field by field, and the
 * matching On method passes it to MPlaySetter only if the body was long enough. The reader is a
 * cursor, so the order and width of the reads are the wire format and must match what PlaySyncBody
 * writes. Bytes are cast to enums here without a range check; MPlaySetter does that check before
 * applying the record. No state is kept between calls.
 */
#include "mechanism/hub/PacketHandler.h"

#include "app/Log.h"
#include "mechanism/hub/MPlaySetter.h"
#include "net/PacketRead.h"

#include "engine/core/Exception.h"

namespace Vark::Mechanism {

namespace {

constexpr const char* kTag = "[PacketHandler]";

// A body shorter than its layout.
template <class R>
std::optional<R> Checked(const Net::PacketRead& reader, R record, const char* kind) {
    // A read past the end throws and leaves the record half filled. The catch blocks swallow that
    // exception, so Failed() is the one test that keeps a partial record from reaching
    // MPlaySetter.
    if (!reader.Failed()) return record;
    Log::Error(kTag, "{0} body dropped: {1} bytes, shorter than its layout", kind, reader.Size());
    return std::nullopt;
}

// Undoes PlaySyncBody::RunnerIndex, which sends the role minus 10: index 0 gives role 10, the
// batter, and index 2 gives role 12.
E_PLAYER_POSITION RunnerPosition(uint8_t index) { return static_cast<E_PLAYER_POSITION>(index + 10); }

} // namespace

// The reader must stand at the start of the body, since the handlers read from its current
// position. An unknown type returns without a log line and leaves the reader untouched.
void PacketHandler::OnReceive(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader) {
    switch (type) {
    case MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH: OnRunnerBaseReach(reader); break;
    case MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE: OnRunnerChangeToBase(reader); break;
    case MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE: OnDefenderRunToBase(reader); break;
    case MECHANISM_PACKET_TYPE::DEFENDER_THROW: OnDefenderThrow(reader); break;
    case MECHANISM_PACKET_TYPE::DEFENDER_TAG: OnDefenderTag(reader); break;
    case MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV: OnDefenderFormationBehav(reader); break;
    default: break;
    }
}

// The sender writes three bytes, the runner index and then the base twice. Only the first two are
// read, and the repeated base stays unread in the body. The record keeps both the raw index and
// the role derived from it.
std::optional<EventRunnerBaseReach> PacketHandler::ReadRunnerBaseReach(Net::PacketRead& reader) {
    EventRunnerBaseReach record;
    try {
        record.attackerRole = reader.ReadByte();
        record.position = RunnerPosition(record.attackerRole);
        record.reachBase = static_cast<MBaseType>(reader.ReadByte());
    } catch (const engine::IndexOutOfRangeException&) {
        // short: reported below
    }
    return Checked(reader, record, "Base reach");
}

// The target base is a single byte between the position and the two times: 1 + 1 + 12 + 1 + 8 = 23
// bytes. Reading it at another width would shift both times.
std::optional<EventRunnerChangeToBase> PacketHandler::ReadRunnerChangeToBase(Net::PacketRead& reader) {
    EventRunnerChangeToBase record;
    try {
        record.attackerRole = reader.ReadByte();
        record.position = RunnerPosition(record.attackerRole);
        record.runState = static_cast<runDirection>(reader.ReadByte());
        record.attackPos.x = reader.ReadFloat();
        record.attackPos.y = reader.ReadFloat();
        record.attackPos.z = reader.ReadFloat();
        record.targetBase = reader.ReadByte();
        record.eventTime = reader.ReadFloat();
        record.endTime = reader.ReadFloat();
    } catch (const engine::IndexOutOfRangeException&) {
        // short: reported below
    }
    return Checked(reader, record, "Change to base");
}

// Start and end points carry x and z only, with no height on the wire. Two bytes, six floats and a
// 32-bit move type make 30 bytes.
std::optional<EventDefenderRunToBase> PacketHandler::ReadDefenderRunToBase(Net::PacketRead& reader) {
    EventDefenderRunToBase record;
    try {
        record.playerRole = static_cast<E_PLAYER_POSITION>(reader.ReadByte());
        record.TargetBase = static_cast<MBaseType>(reader.ReadByte());
        record.fStartTime = reader.ReadFloat();
        record.fEndTime = reader.ReadFloat();
        record.fStartPosX = reader.ReadFloat();
        record.fStartPosZ = reader.ReadFloat();
        record.fEndPosX = reader.ReadFloat();
        record.fEndPosZ = reader.ReadFloat();
        record.MoveType = reader.ReadInt32();
    } catch (const engine::IndexOutOfRangeException&) {
        // short: reported below
    }
    return Checked(reader, record, "Run to base");
}

// Serves both the plain and the rounding throw, which share one 52-byte layout: 3 role and base
// bytes, 9 floats, 4 flags, two 32-bit motion parameters and the closing isRounding byte. That
// byte comes last, so a body cut just before it is dropped rather than taken for a plain throw.
std::optional<EventDefenderThrow> PacketHandler::ReadDefenderThrow(Net::PacketRead& reader) {
    EventDefenderThrow record;
    try {
        record.throwPlayerRole = static_cast<E_PLAYER_POSITION>(reader.ReadByte());
        record.throwTargetRole = static_cast<E_PLAYER_POSITION>(reader.ReadByte());
        record.targetBase = static_cast<MBaseType>(reader.ReadByte());
        record.targetPosition.x = reader.ReadFloat();
        record.targetPosition.y = reader.ReadFloat();
        record.targetPosition.z = reader.ReadFloat();
        record.fThrowStartTime = reader.ReadFloat();
        record.fBallStartTime = reader.ReadFloat();
        record.fBallReachTime = reader.ReadFloat();
        record.WaitTime = reader.ReadFloat();
        record.fThrowAngle = reader.ReadFloat();
        record.fThrowSpeed = reader.ReadFloat();
        record.bThrowWide = reader.ReadBoolean();
        record.bThrowBound = reader.ReadBoolean();
        record.bOnBaseCatch = reader.ReadBoolean();
        record.bTargetRunCatch = reader.ReadBoolean();
        record.motionParameter = reader.ReadInt32();
        record.catchMotionParameter = reader.ReadInt32();
        record.isRounding = reader.ReadBoolean();
    } catch (const engine::IndexOutOfRangeException&) {
        // short: reported below
    }
    return Checked(reader, record, "Throw");
}

// The tagged runner arrives as its full role, not as an index, so RunnerPosition must not be
// applied to it. The 16-bit read leaves two bytes of the body unread, which is harmless only while
// the motion parameter is the last field; a field added after it would start two bytes early.
std::optional<EventDefenderTag> PacketHandler::ReadDefenderTag(Net::PacketRead& reader) {
    EventDefenderTag record;
    try {
        record.tagPlayer = static_cast<E_PLAYER_POSITION>(reader.ReadByte());
        record.tagBase = static_cast<MBaseType>(reader.ReadByte());
        record.tagType = static_cast<BASE_TAG_TYPE>(reader.ReadByte());
        record.tagTargetPlayer = static_cast<E_PLAYER_POSITION>(reader.ReadByte());
        record.startTime = reader.ReadFloat();
        record.endTime = reader.ReadFloat();
        // Written as 32 bits; the low 16 are read.
        record.motionParameter = reader.ReadInt16();
    } catch (const engine::IndexOutOfRangeException&) {
        // short: reported below
    }
    return Checked(reader, record, "Tag");
}

// The position is the sender's end position without its height. Two bytes and four floats make 18
// bytes.
std::optional<EventFormationBehav> PacketHandler::ReadDefenderFormationBehav(Net::PacketRead& reader) {
    EventFormationBehav record;
    try {
        record.defenseRole = reader.ReadByte();
        record.actionType = reader.ReadByte();
        record.startTime = reader.ReadFloat();
        record.endTime = reader.ReadFloat();
        record.posX = reader.ReadFloat();
        record.posZ = reader.ReadFloat();
    } catch (const engine::IndexOutOfRangeException&) {
        // short: reported below
    }
    return Checked(reader, record, "Formation behaviour");
}

// This and the handlers below act only on a complete record; for a short body the reader has
// already logged the drop, so nothing more is reported here.
void PacketHandler::OnRunnerBaseReach(Net::PacketRead& reader) {
    if (auto record = ReadRunnerBaseReach(reader)) MPlaySetter::OnRunnerBaseReach(*record);
}

void PacketHandler::OnRunnerChangeToBase(Net::PacketRead& reader) {
    if (auto record = ReadRunnerChangeToBase(reader)) MPlaySetter::OnRunnerChangeToBase(*record);
}

void PacketHandler::OnDefenderRunToBase(Net::PacketRead& reader) {
    if (auto record = ReadDefenderRunToBase(reader)) MPlaySetter::OnDefenderRunToBase(*record);
}

void PacketHandler::OnDefenderThrow(Net::PacketRead& reader) {
    if (auto record = ReadDefenderThrow(reader)) MPlaySetter::OnDefenderThrow(*record);
}

void PacketHandler::OnDefenderTag(Net::PacketRead& reader) {
    if (auto record = ReadDefenderTag(reader)) MPlaySetter::OnDefenderTag(*record);
}

void PacketHandler::OnDefenderFormationBehav(Net::PacketRead& reader) {
    if (auto record = ReadDefenderFormationBehav(reader)) MPlaySetter::OnDefenderFormationBehaviour(*record);
}

} // namespace Vark::Mechanism
