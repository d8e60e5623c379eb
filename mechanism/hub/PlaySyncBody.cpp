/*
 * Serializes plays into the byte bodies that PacketHandler decodes on the other side. Each builder
 * appends its fields to a PacketWriter and returns the finished body. No field names or tags are
 * written, so a field's meaning rests on its position alone, and the order and widths must change
 * together with the reader and the size constants. The casts fix the width of a field, one byte
 * for roles and bases and four for motion parameters.
 */
#include "mechanism/hub/PlaySyncBody.h"

#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DThrowRoundingInfo.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/RunnerAI.h"
#include "net/PacketWriter.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Vark::Mechanism {

namespace {

// A missing player is sent as role 0 instead of being dereferenced, so the body keeps its length.
uint8_t RoleByte(const DPlayer* player) { return player ? static_cast<uint8_t>(player->DefenseRole()) : 0; }
uint8_t RoleByte(const engine::Ref<DPlayer>& player) { return RoleByte(player.Get()); }
uint8_t RoleByte(E_PLAYER_POSITION role) { return static_cast<uint8_t>(role); }
uint8_t BaseByte(MBaseType base) { return static_cast<uint8_t>(base); }

} // namespace

// The base is written twice to fill the three-byte layout; the reader uses the first copy.
// RunnerIndex adds 246 and keeps the low byte, so role 11 gives 257, sent as 1.
std::vector<uint8_t> PlaySyncBody::RunnerBaseReach(E_PLAYER_POSITION role, MBaseType reachedBase) {
    Net::PacketWriter w;
    w.Serialize(RunnerIndex(role));
    w.Serialize(BaseByte(reachedBase));
    w.Serialize(BaseByte(reachedBase));
    return w.TakeBody();
}

// targetBase goes out without a cast, so its declared type sets its width; it must stay one byte
// to match ReadByte and the 23-byte size.
std::vector<uint8_t> PlaySyncBody::RunnerChangeToBase(const OChangeToBaseInfo& info) {
    Net::PacketWriter w;
    w.Serialize(RunnerIndex(info.runnerRole));
    w.Serialize(static_cast<uint8_t>(info.runState));
    w.Serialize(info.runnerPos.x);
    w.Serialize(info.runnerPos.y);
    w.Serialize(info.runnerPos.z);
    w.Serialize(info.targetBase);
    w.Serialize(info.eventTime);
    w.Serialize(info.endTime);
    return w.TakeBody();
}

std::vector<uint8_t> PlaySyncBody::DefenderRunToBase(const DRunToBaseInfo& info) {
    Net::PacketWriter w;
    w.Serialize(RoleByte(info.Player));
    w.Serialize(BaseByte(info.Base));
    w.Serialize(info.StartTime);
    w.Serialize(info.Time);
    w.Serialize(info.Start_Pos.x);
    w.Serialize(info.Start_Pos.z);
    w.Serialize(info.End_Pos.x);
    w.Serialize(info.End_Pos.z);
    w.Serialize(static_cast<int32_t>(info.MoveType));
    return w.TakeBody();
}

// Time lands in the record's fThrowStartTime and RealReachTime in its fBallReachTime. A throw or
// catch without motion info sends parameter 0. The closing false marks a plain throw.
std::vector<uint8_t> PlaySyncBody::DefenderThrow(const DThrowInfo& info, const DThrowCatchInfo& catchInfo) {
    Net::PacketWriter w;
    w.Serialize(RoleByte(info.Player));
    w.Serialize(RoleByte(info.TargetPlayer));
    w.Serialize(BaseByte(info.TargetBase));
    w.Serialize(info.TargetPos.x);
    w.Serialize(info.TargetPos.y);
    w.Serialize(info.TargetPos.z);
    w.Serialize(info.Time);
    w.Serialize(info.BallStartTime);
    w.Serialize(info.RealReachTime);
    w.Serialize(info.WaitTime);
    w.Serialize(info.LHAngle);
    w.Serialize(info.Speed);
    w.Serialize(info.throwWide);
    w.Serialize(info.throwBound);
    w.Serialize(info.OnBaseCatch);
    w.Serialize(catchInfo.RunCatch);
    w.Serialize(static_cast<int32_t>(info.MotionInfo ? info.MotionInfo->ParameterValue : 0));
    w.Serialize(static_cast<int32_t>(catchInfo.MotionInfo ? catchInfo.MotionInfo->ParameterValue : 0));
    w.Serialize(false);
    return w.TakeBody();
}

// Fills the same 52 bytes as DefenderThrow, with zeros in the fields a rounding throw does not
// use. The time must stay the fourth float, after the three of the target position, to arrive as
// fThrowStartTime. The closing true becomes isRounding and tells the two kinds apart.
std::vector<uint8_t> PlaySyncBody::DefenderThrowRounding(const DThrowRoundingInfo& info) {
    Net::PacketWriter w;
    w.Serialize(RoleByte(info.throwPlayer));
    w.Serialize(RoleByte(info.targetPlayer));
    w.Serialize(uint8_t{0});
    for (int i = 0; i < 3; ++i) w.Serialize(0.0f);
    w.Serialize(info.time);
    for (int i = 0; i < 5; ++i) w.Serialize(0.0f);
    for (int i = 0; i < 4; ++i) w.Serialize(false);
    w.Serialize(static_cast<int32_t>(info.motionParam));
    w.Serialize(int32_t{0});
    w.Serialize(true);
    return w.TakeBody();
}

// The runner's role is sent whole, unlike in the runner bodies, because the reader casts this byte
// without adding 10. Without a target runner it is 0.
std::vector<uint8_t> PlaySyncBody::DefenderTag(const DTagInfo& info, BASE_TAG_TYPE tagType) {
    Net::PacketWriter w;
    w.Serialize(RoleByte(info.Player));
    w.Serialize(BaseByte(info.Base));
    w.Serialize(static_cast<uint8_t>(tagType));
    w.Serialize(info.TargetRunner ? RoleByte(info.TargetRunner->playerRole()) : uint8_t{0});
    w.Serialize(info.StartTime);
    w.Serialize(info.Time);
    w.Serialize(static_cast<int32_t>(info.motionInfo ? info.motionInfo->ParameterValue : 0));
    return w.TakeBody();
}

std::vector<uint8_t> PlaySyncBody::FormationBehav(const DFieldFormationBehaviour& behav) {
    Net::PacketWriter w;
    w.Serialize(RoleByte(behav.Player));
    w.Serialize(static_cast<uint8_t>(behav.actionType));
    w.Serialize(behav.startTime);
    w.Serialize(behav.endTime);
    w.Serialize(behav.endPos.x);
    w.Serialize(behav.endPos.z);
    return w.TakeBody();
}

} // namespace Vark::Mechanism
