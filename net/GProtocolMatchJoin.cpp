/*
 * Reads the match server's packets: the join reply, the entry into a match, the play patterns and
 * the final result. The OnRead functions each take one section from the shared reader and leave it
 * at the start of the next, so they must run in packet order and consume even the fields nobody
 * keeps. The two large handlers, for entering a match and for its result, decode into local loader
 * objects first and touch the DataManager only once the whole packet has been read. The entry
 * handler then adds the rules from the play-setting tables, while the result handler fills in the
 * rewards and team ids and disconnects from the server.
 */
#include "net/GProtocol.h"

#include "app/GameData.h"
#include "app/Log.h"
#include "match/live/GameSituation.h"
#include "match/loading/DataLoader.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "model/UserPlayPattern.h"
#include "model/Utility.h"
#include "net/GProtocolBlock.h"
#include "net/GProtocolCodec.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "tables/PlaySettingDefineTBL.h"
#include "tables/PlaySettingTypeTBL.h"
#include "tables/PlayerStat.h"
#include "tables/UniformListTBL.h"

#include <algorithm>
#include <array>

namespace Net {

namespace {

// Used to send the join request and again to release it when the reply arrives; both must use the
// same id.
constexpr uint16_t kUserJoin = 10001;
constexpr uint16_t kMatchStatus = 10027;

// The stat layer the match entry's ten stat bytes go to.
constexpr int kEntryStatKey = 0;

PlayerPosition Position(int value, const char* field) { return Codec::AsEnum<PlayerPosition>(value, field); }
PlayerPosition ReadPosition(PacketRead& pr, const char* field) { return Position(pr.ReadByte(), field); }

// The pitching position and index, then the batting position and index.
void ReadLineup(PacketRead& pr, Match::xPlayerData& player) {
    // Four bytes in all. The match result list calls this directly, the join lists through
    // ReadStaminaAndLineup.
    player.pitcher_pos = ReadPosition(pr, "pitcher_pos");
    player.pitcher_idx = pr.ReadByte();
    player.batter_pos = ReadPosition(pr, "batter_pos");
    player.batter_idx = pr.ReadByte();
}

// Stamina used, (ignored), condition, then the lineup bytes.
void ReadStaminaAndLineup(PacketRead& pr, Match::xPlayerData& player) {
    // Takes 7 bytes with the lineup. The dropped byte between stamina and condition must still be
    // read.
    player.useStamina = pr.ReadByte();
    pr.ReadByte();
    player.condition = Codec::ReadEnum8<ConditionState>(pr, "condition");
    ReadLineup(pr, player);
}

// uid, card, stamina, (ignored), condition, stamina value, four position bytes, rank, level, ten
// stats.
constexpr size_t kEntryPlayerSize = 4 + 4 + 1 + 1 + 1 + 2 + 4 + 1 + 1 + 10;

// One zone entry of a play-pattern block, read before it is applied.
struct Zone {
    // Nine cells for one pitcher-or-batter and left-or-right combination; total[i] and count[i]
    // belong to the same cell.
    bool isPitcher = false;
    bool isLeft = false;
    std::array<int, 9> total{};
    std::array<int, 9> count{};
};
// The index comes straight from the packet and is not checked until ApplyPath.
struct Path {
    int index = 0;
    std::array<int, 3> values{};
};
// Holds a whole block, so that reading is finished before a UserPlayPattern is changed.
struct Pattern {
    std::vector<Zone> zones;
    std::vector<Path> paths;
};

// The packet alternates total and count cell by cell, not nine of one and then nine of the other.
// A zone takes 38 bytes in the narrow form (2 flags and 18 int16) and 74 in the wide one.
Zone ReadZone(PacketRead& pr, bool wide) {
    Zone zone;
    zone.isPitcher = pr.ReadByte() == 1;
    zone.isLeft = pr.ReadByte() == 1;
    for (size_t cell = 0; cell < 9; ++cell) {
        zone.total[cell] = wide ? pr.ReadInt32() : pr.ReadInt16();
        zone.count[cell] = wide ? pr.ReadInt32() : pr.ReadInt16();
    }
    return zone;
}

// 7 bytes in the narrow form, 13 in the wide one: the index byte and three values.
Path ReadPath(PacketRead& pr, bool wide) {
    Path path;
    path.index = pr.ReadByte();
    for (int& value : path.values) value = wide ? pr.ReadInt32() : pr.ReadInt16();
    return path;
}

// A whole block: the zones, then the directions; int32 values when `wide`.
Pattern ReadPattern(PacketRead& pr, bool wide) {
    Pattern pattern;
    // A one-byte count, so the reserve is for 255 entries at most. Zero is fine and leaves the
    // list empty.
    const int zones = pr.ReadByte();
    pattern.zones.reserve(static_cast<size_t>(zones));
    for (int i = 0; i < zones; ++i) pattern.zones.push_back(ReadZone(pr, wide));
    const int paths = pr.ReadByte();
    pattern.paths.reserve(static_cast<size_t>(paths));
    for (int i = 0; i < paths; ++i) pattern.paths.push_back(ReadPath(pr, wide));
    return pattern;
}

void ApplyZone(const Zone& zone, UserPlayPattern& upp) {
    upp.SetHotColdCount(zone.isPitcher, zone.isLeft, zone.total, zone.count);
}

// A direction index the pattern has no entry for is logged and skipped.
void ApplyPath(const Path& path, UserPlayPattern& upp) {
    UserPlayPattern::DirectionList& list = upp.directionHitBall();
    // The bounds test comes before the indexing below. With 5 entries, index 4 is stored and index
    // 5 is skipped; the other directions of the block still apply.
    if (path.index < 0 || static_cast<size_t>(path.index) >= list.size()) {
        Vark::Log::Error("[GProtocol]", "play pattern direction index {0} skipped", path.index);
        return;
    }
    list[static_cast<size_t>(path.index)].direction = path.values;
}

// Creates the pattern if the caller has none, even for an empty block. An existing one is updated
// in place, and directions the block does not name keep their values.
void Apply(const Pattern& pattern, std::shared_ptr<UserPlayPattern>& upp) {
    if (!upp) upp = std::make_shared<UserPlayPattern>();
    for (const Zone& zone : pattern.zones) ApplyZone(zone, *upp);
    for (const Path& path : pattern.paths) ApplyPath(path, *upp);
}

// Nothing is kept, but the 5 bytes per skill must be consumed or the next section would start in
// the wrong place.
void ReadTeamSkills(PacketRead& pr) {
    const int count = pr.ReadByte();
    for (int i = 0; i < count; ++i) {
        pr.ReadInt32();
        pr.ReadByte();
    }
}

// Consumes 22 bytes per entry: 1 + 4 + 4 + 2 + 2 + 1 + 8. Like the skills, the history is read
// only to move past it.
void ReadMatchHistory(PacketRead& pr) {
    const int count = pr.ReadByte();
    for (int i = 0; i < count; ++i) {
        pr.ReadByte();
        pr.ReadInt32();
        pr.ReadInt32();
        pr.ReadInt16();
        pr.ReadInt16();
        pr.ReadByte();
        pr.ReadDouble();
    }
}

} // namespace

Result GProtocol::OnSend_R_USER_JOIN(const std::string& deviceID, int32_t matchID, Match::GameSubMode mode) {
    return Codec::Request(kUserJoin, SERVER_TYPE::ASERVER, true, [&](PacketWriter& pw) {
        pw.SerializeA(deviceID);
        pw.Serialize(matchID);
        pw.Serialize(static_cast<int32_t>(mode));
    });
}

Result GProtocol::OnRecv_A_USER_JOIN(PacketRead& pr) {
    // Comes before the decode, so the request is released whether the reply is accepted, refused
    // or malformed.
    Packet::Release(kUserJoin, SERVER_TYPE::ASERVER);
    Result result;
    const bool decoded = Codec::Decode("A_USER_JOIN", [&] {
        result = Codec::ByteResult(pr);
        // Leaves only the lambda. A refused join is not read beyond its result code; an accepted
        // one has 36 more bytes, which are consumed and not kept.
        if (!result.isServerOK()) return;
        pr.ReadByte();
        for (int i = 0; i < 8; ++i) pr.ReadInt32();
        for (int i = 0; i < 3; ++i) pr.ReadByte();
    });
    // Tested before the result code, because a code that was read as OK counts for nothing if the
    // rest of the body failed.
    if (!decoded) return Result::Failed("A_USER_JOIN");
    if (!result.isServerOK())
        Vark::Log::Error("[GProtocol]", "Failed OnRecv_A_USER_JOIN : Return Code {0}", result.server());
    return result;
}

// Reads the 10 bytes of the packet inside Decode and changes no state.
void GProtocol::OnRecv_E_PLAYER_STATUS(PacketRead& pr) {
    Codec::Decode("E_PLAYER_STATUS", [&] {
        pr.ReadInt32();
        pr.ReadByte();
        pr.ReadInt32();
        pr.ReadByte();
    });
}

Result GProtocol::OnSend_N_MATCH_STATUS(Match::MatchStatus status) {
    // Recorded before the send, so the record does not depend on whether the notice goes out. The
    // status is widened to int64 for the record and sent as a single byte.
    Record({SERVER_TYPE::ASERVER, kMatchStatus, "N_MATCH_STATUS", {static_cast<int64_t>(status)}});
    return Codec::Notice(kMatchStatus, SERVER_TYPE::ASERVER,
                         [status](PacketWriter& pw) { pw.Serialize(static_cast<uint8_t>(status)); });
}

Match::xTeamLoadData GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(PacketRead& pr) {
    Match::xTeamLoadData team;
    team.userID = pr.ReadInt32();
    team.teamName = Codec::ReadText(pr);
    team.teamGroupNo = pr.ReadInt32();
    team.teamUniformTID = pr.ReadInt32();
    // Four int32 values are passed over so that countryCode is read from the right byte.
    for (int i = 0; i < 4; ++i) pr.ReadInt32();
    team.countryCode = pr.ReadByte();
    team.starter = pr.ReadByte();
    team.userStatus = pr.ReadByte();
    team.rank = pr.ReadInt32();
    team.rankPoint = pr.ReadInt32();
    team.userTierGrade = pr.ReadByte();
    team.userTierLv = pr.ReadByte();
    // The packet names one uniform; the table supplies its away and home versions. If the table
    // has no row, those two ids keep their defaults.
    if (const UniformListData* uniform = UniformListTBL::GetData(team.teamUniformTID)) {
        team.awayUniformTID = uniform->awayTID;
        team.homeUniformTID = uniform->homeTID;
    }
    return team;
}

// Needs the DH rule and the team's starter, so the caller must have read both team headers before
// it comes here.
std::vector<Match::xPlayerData> GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(PacketRead& pr, bool isWithDH,
                                                                                          int starter) {
    const int count = pr.ReadByte();
    // Takes the whole list as one block, at 29 bytes a player: 9 players need 261 bytes. The reads
    // in the loop must add up to kEntryPlayerSize, or each following player shifts.
    Codec::Block list(pr, static_cast<size_t>(count) * kEntryPlayerSize);
    std::vector<Match::xPlayerData> players(static_cast<size_t>(count));
    for (Match::xPlayerData& player : players) {
        player.uniqueID = list.i32();
        player.cardTID = list.i32();
        player.useStamina = list.u8();
        list.Skip(1);
        player.condition = Codec::AsEnum<ConditionState>(list.u8(), "condition");
        player.nStaminaValue = list.i16();
        player.pitcher_pos = Position(list.u8(), "pitcher_pos");
        player.pitcher_idx = list.u8();
        player.batter_pos = Position(list.u8(), "batter_pos");
        player.batter_idx = list.u8();
        player.cardRank = list.u8();
        player.cardLv = list.u8();
        // Without a designated hitter the starting pitcher bats ninth.
        if (!isWithDH && player.pitcher_idx == starter) {
            player.batter_pos = PlayerPosition::P;
            // Batting indexes start at zero, so 8 is the ninth place. This overwrites the batting
            // position and index just read from the packet.
            player.batter_idx = 8;
        }
        // The reference points into the player's own stat map, so the loop below fills the stored
        // layer directly.
        Match::xPlayerStat& stat = player.addStats.emplace(kEntryStatKey, Match::xPlayerStat(kEntryStatKey)).first->second;
        // The range from B_Contact to P_Mental must span ten values, one for each stat byte
        // counted in kEntryPlayerSize. A new stat inside the range would change the number of
        // bytes read.
        for (int type = static_cast<int>(PlayerStat::B_Contact); type <= static_cast<int>(PlayerStat::P_Mental); ++type)
            stat.Set(type, list.u8());
    }
    return players;
}

void GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(PacketRead& pr) { ReadTeamSkills(pr); }
void GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(PacketRead& pr) { ReadMatchHistory(pr); }
// The block's length depends on the counts inside it, so it is parsed in full and the result
// dropped.
void GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(PacketRead& pr) { ReadPattern(pr, false); }

// An entry holds only the card id and the four lineup bytes, 8 in all; the other player fields
// keep their defaults.
std::vector<Match::xPlayerData> GProtocol::OnRead_E_MATCH_GAME_RESULT_P_LIST(PacketRead& pr) {
    const int count = pr.ReadByte();
    std::vector<Match::xPlayerData> players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.cardTID = pr.ReadInt32();
        ReadLineup(pr, player);
        players.push_back(std::move(player));
    }
    return players;
}

std::vector<Match::xChangeData> GProtocol::OnRead_E_MATCH_PLAYER_CHANGE_LIST(PacketRead& pr) {
    const int count = pr.ReadByte();
    // 13 bytes per change: the sequence number, the inning byte and the two card ids.
    Codec::Block list(pr, static_cast<size_t>(count) * 13);
    std::vector<Match::xChangeData> changes(static_cast<size_t>(count));
    for (Match::xChangeData& change : changes) {
        change.seqNO = list.i32();
        change.inning = list.u8();
        change.outCardTID = list.i32();
        change.inCardTID = list.i32();
    }
    // Compare gives a signed result, so "less than zero" turns it into the ordering the sort
    // needs. A stable sort keeps changes that compare equal in packet order.
    std::stable_sort(changes.begin(), changes.end(), [](const Match::xChangeData& a, const Match::xChangeData& b) {
        return Match::xChangeData::Compare(a, b) < 0;
    });
    return changes;
}

std::vector<Match::xPlayerRecord> GProtocol::OnRead_E_MATCH_PLAYER_RECORD(PacketRead& pr) {
    const int count = pr.ReadByte();
    // 6 bytes per record: the card id, the type byte and the value byte.
    Codec::Block list(pr, static_cast<size_t>(count) * 6);
    std::vector<Match::xPlayerRecord> records(static_cast<size_t>(count));
    for (Match::xPlayerRecord& record : records) {
        record.cardTID = list.i32();
        record.recordType = list.u8();
        record.recordValue = list.u8();
    }
    return records;
}

std::vector<Match::xStreakRecord> GProtocol::OnRead_E_MATCH_PLAYER_STREAK_RECORD(PacketRead& pr) {
    const int count = pr.ReadByte();
    std::vector<Match::xStreakRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Match::xStreakRecord record;
        record.cardTID = pr.ReadInt32();
        record.recordType = pr.ReadByte();
        // Both streak lengths are read unsigned, so values above 32767 stay positive.
        record.recordValue.ongoing = pr.ReadUInt16();
        record.recordValue.maximum = pr.ReadUInt16();
        records.push_back(record);
    }
    return records;
}

std::shared_ptr<Match::GameSituation> GProtocol::OnRead_E_MATCH_GAME_SITUATION(PacketRead& pr) {
    const int count = pr.ReadByte();
    // 16 bytes per situation, including the one skipped before the position.
    Codec::Block list(pr, static_cast<size_t>(count) * 16);
    auto situations = std::make_shared<Match::GameSituation>(count);
    for (int i = 0; i < count; ++i) {
        auto info = std::make_shared<Match::GameSituationInfo>();
        info->sequence = list.i32();
        info->cardTID = list.i32();
        info->inning = list.u8();
        info->inningType = Codec::AsEnum<Match::InningType>(list.u8(), "inningType");
        info->situation = Codec::AsEnum<Match::GameSituationType>(list.u8(), "situation");
        list.Skip(1);
        info->position = Position(list.u8(), "position");
        info->index = list.u8();
        info->overall = list.u8();
        info->extraValue = list.u8();
        situations->Happend(info);
    }
    // Sorted once, after the last entry is in; the packet's order is not relied on.
    situations->Sort();
    return situations;
}

// An entry is 17 bytes: two ids, the 7 bytes of ReadStaminaAndLineup and two bytes that are
// dropped.
std::vector<Match::xPlayerData> GProtocol::OnRead_A_USER_JOIN_P_LIST(PacketRead& pr, int32_t /*statKey*/) {
    const int count = pr.ReadByte();
    std::vector<Match::xPlayerData> players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = pr.ReadInt32();
        player.cardTID = pr.ReadInt32();
        ReadStaminaAndLineup(pr, player);
        pr.ReadByte();
        pr.ReadByte();
        players.push_back(std::move(player));
    }
    return players;
}

// Differs from the join list in its layout: an int32 and a byte are dropped before the stamina,
// and nothing follows the lineup. That makes 20 bytes per entry.
std::vector<Match::xPlayerData> GProtocol::OnRead_A_MATCH_PLAYER_LIST_QUICK(PacketRead& pr) {
    const int count = pr.ReadByte();
    std::vector<Match::xPlayerData> players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = pr.ReadInt32();
        player.cardTID = pr.ReadInt32();
        pr.ReadInt32();
        pr.ReadByte();
        ReadStaminaAndLineup(pr, player);
        players.push_back(std::move(player));
    }
    return players;
}

// The block is read in full before Apply starts, so a read that throws neither creates nor changes
// the caller's pattern. This packet uses int16 values.
void GProtocol::OnRead_A_MATCH_PLAYPATTERN(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp) {
    Apply(ReadPattern(pr, false), upp);
}

// Same layout as the match version but with int32 values; mixing up the flag would misread each
// value in the block.
void GProtocol::OnRead_USER_PLAYPATTERN(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp) {
    Apply(ReadPattern(pr, true), upp);
}

void GProtocol::OnRead_USER_PLAYPATTERN_ZONE(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp) {
    // A single zone with no count in front. It is read before the pattern is created, so a failed
    // read leaves a null pointer null.
    const Zone zone = ReadZone(pr, true);
    if (!upp) upp = std::make_shared<UserPlayPattern>();
    ApplyZone(zone, *upp);
}

void GProtocol::OnRead_USER_PLAYPATTERN_PATH(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp) {
    const Path path = ReadPath(pr, true);
    if (!upp) upp = std::make_shared<UserPlayPattern>();
    ApplyPath(path, *upp);
}

// Fills the two loaders section by section and returns the game type, which the caller uses to
// choose the rules. It touches no shared state, so after an exception the caller can simply drop
// both loaders.
int GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER(PacketRead& pr, Match::DataLoader& loader, Match::GameLoader& game) {
    pr.ReadByte();
    const int gameType = pr.ReadInt32();
    pr.ReadInt32();
    pr.ReadInt32();
    game.playType = Codec::ReadEnum32<Match::PlayType>(pr, "playType");
    pr.ReadInt32();
    loader.stadiumTID = pr.ReadInt32();
    loader.weatherTID = pr.ReadInt32();
    loader.timeTID = pr.ReadInt32();
    pr.ReadByte();
    game.playInningType = Codec::ReadEnum32<Match::InningType>(pr, "playInningType");
    game.playInning = pr.ReadByte();
    pr.ReadByte();
    pr.ReadByte();

    loader.awayTeamData = OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(pr);
    loader.homeTeamData = OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(pr);
    // The home team's group decides the DH rule for both sides. It has to be known before the
    // player lists, which use it to place the starting pitcher in the batting order.
    loader.isWithDH = Manage::Utility::IsWithDHFromTeamGroupTID(loader.homeTeamData.teamGroupNo);
    loader.awayTeamData.players =
        OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(pr, loader.isWithDH, loader.awayTeamData.starter);
    loader.homeTeamData.players =
        OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(pr, loader.isWithDH, loader.homeTeamData.starter);
    game.awayTeamInfo.changeDatas = OnRead_E_MATCH_PLAYER_CHANGE_LIST(pr);
    game.homeTeamInfo.changeDatas = OnRead_E_MATCH_PLAYER_CHANGE_LIST(pr);
    // Batters come before pitchers in this packet; the match result has them the other way round.
    game.awayTeamInfo.batterRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
    game.awayTeamInfo.pitcherRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
    game.homeTeamInfo.batterRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
    game.homeTeamInfo.pitcherRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
    // Two skill lists, two histories and one pattern are consumed here only to reach the game
    // situation behind them.
    OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(pr);
    OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(pr);
    OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(pr);
    OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(pr);
    OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(pr);
    game.gameSituation = OnRead_E_MATCH_GAME_SITUATION(pr);
    return gameType;
}

bool GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(PacketRead& pr, bool isContinue) {
    // A copy of the shared pointer, which keeps this set-up alive to the end of the call even if
    // GameData gets another.
    std::shared_ptr<Match::DataManager> dataMgr = GameData::matchDataMgr;
    Match::DataLoader loader;
    auto game = std::make_shared<Match::GameLoader>();
    int gameType = 0;
    const bool decoded =
        Codec::Decode("E_NETWORKMATCH_MATCH_ENTER", [&] { gameType = OnRead_E_NETWORKMATCH_MATCH_ENTER(pr, loader, *game); });
    // Only the local loaders have been filled so far, so a malformed packet leaves the set-up as
    // it was.
    if (!decoded) return false;
    if (!dataMgr) {
        Vark::Log::Error("[GProtocol]", "E_NETWORKMATCH_MATCH_ENTER without a match set-up");
        return false;
    }

    using Define = PlaySettingDefineTBL::GameMode;
    int playSetting = 0;
    switch (gameType) {
    // Types 0 and 1 share the basic AI module and rules; type 2 is played over the network under
    // the ranking event's rules.
    case 0:
    case 1:
        game->isNetMode = true;
        dataMgr->SetModuleType(Match::PlayModuleType::Basic_AI);
        playSetting = PlaySettingDefineTBL::Inst().GetPlaySettingType(Define::BasicMode);
        break;
    case 2:
        game->isNetMode = true;
        dataMgr->SetModuleType(Match::PlayModuleType::NetPlay);
        playSetting = PlaySettingDefineTBL::Inst().GetPlaySettingType(Define::Event_Ranking_User);
        break;
    default:
        Vark::Log::Error("[OnRecv_E_NETWORKMATCH_MATCH_ENTER]", "Invalid GameType : {0}", gameType);
        break;
    }
    // Taken before ApplyMatchData, since the refusal path below needs it after the set-up has been
    // reset.
    loader.gameNo = dataMgr->setInfo ? dataMgr->setInfo->gameNo : 0;
    loader.gameRule = Match::BallCountRule::Normal;
    loader.startInning = 1;
    // If the table has no row for the setting, the loader keeps its own defaults for the inning,
    // tie-break and called-game rules.
    if (const PlaySettingTypeTBL::PlaySettingData* rules = PlaySettingTypeTBL::Inst().GetData(playSetting)) {
        loader.endInning = rules->endInning;
        loader.extendedInning = rules->extenedInning;
        loader.isTieBreak = rules->isTieBreak;
        loader.tieBreakStartInning = rules->tieBreakInning;
        loader.tieBreak2BRunner = rules->tieBreak2BR;
        loader.isCalledGame = rules->isCalledGame;
        loader.calledGameScoreGap = rules->calledGameScoreGap;
        loader.calledGameInning = rules->calledGameInning;
    }
    if (!loader.ApplyMatchData(dataMgr.get())) {
        // Nothing of the refused entry stays in the set-up.
        Vark::Log::Error("[GProtocol]", "E_NETWORKMATCH_MATCH_ENTER not taken by the set-up : match {0}", loader.gameNo);
        dataMgr->Initialize();
        // Written back after Initialize, so the set-up still knows which match it was meant for.
        dataMgr->setInfo->gameNo = loader.gameNo;
        return false;
    }
    // Must be set before the next line, which moves the loader away and leaves this pointer null.
    game->isContinue = isContinue;
    dataMgr->ApplyGameLoader(std::move(game));
    return true;
}

// Collects the result in a local GameLoader and plain variables, then passes it to the set-up. It
// returns false on a malformed packet, and in that case the rewards, the result count and the
// connection are left alone.
bool GProtocol::OnRecv_E_MATCH_GAME_RESULT(PacketRead& pr, Match::DataManager& dataMgr) {
    auto game = std::make_shared<Match::GameLoader>();
    int inningType = 0;
    int inning = 0;
    int rankPoint = 0;
    int goldenBalls = 0;
    int bonusPoint = 0;
    int streakWin = 0;
    const bool decoded = Codec::Decode("E_MATCH_GAME_RESULT", [&] {
        for (int i = 0; i < 4; ++i) pr.ReadByte();
        inningType = static_cast<int>(Codec::ReadEnum8<Match::InningType>(pr, "inningType"));
        inning = pr.ReadByte();
        pr.ReadByte();
        pr.ReadByte();
        // A count of score entries, not of innings: each entry names its own inning and side, so
        // the two teams' scores can come in any order.
        const int scores = pr.ReadInt16();
        for (int i = 0; i < scores; ++i) {
            Match::xInningScore score;
            score.inning = pr.ReadByte();
            const int side = pr.ReadByte();
            score.score = static_cast<uint16_t>(pr.ReadInt16());
            // Side 0 away, 1 home; any other is dropped.
            if (side == 0) game->awayTeamInfo.inningScore.push_back(score);
            else if (side == 1) game->homeTeamInfo.inningScore.push_back(score);
        }
        game->awayTeamInfo.players = OnRead_E_MATCH_GAME_RESULT_P_LIST(pr);
        game->homeTeamInfo.players = OnRead_E_MATCH_GAME_RESULT_P_LIST(pr);
        game->awayTeamInfo.changeDatas = OnRead_E_MATCH_PLAYER_CHANGE_LIST(pr);
        game->homeTeamInfo.changeDatas = OnRead_E_MATCH_PLAYER_CHANGE_LIST(pr);
        // Pitchers first here, unlike the match entry. Swapping these calls would raise no error,
        // since both lists have the same layout, but would mix up the records.
        game->awayTeamInfo.pitcherRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
        game->awayTeamInfo.batterRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
        game->homeTeamInfo.pitcherRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
        game->homeTeamInfo.batterRecords = OnRead_E_MATCH_PLAYER_RECORD(pr);
        game->winPitcherID = pr.ReadInt32();
        game->losePitcherID = pr.ReadInt32();
        game->savePitcherID = pr.ReadInt32();
        game->gameSituation = OnRead_E_MATCH_GAME_SITUATION(pr);
        rankPoint = pr.ReadInt32();
        goldenBalls = pr.ReadInt32();
        game->mvpPlayerID = pr.ReadInt32();
        bonusPoint = pr.ReadInt32();
        streakWin = pr.ReadInt32();
    });
    if (!decoded) return false;
    // The reward object is optional; without it these four values are dropped and the result is
    // still applied.
    if (dataMgr.gameReward) {
        dataMgr.gameReward->Set_RankPoint(rankPoint);
        dataMgr.gameReward->Set_GoldenBalls(goldenBalls);
        dataMgr.gameReward->SetStreakWinBonusPoint(bonusPoint);
        dataMgr.gameReward->SetStreakWin(streakWin);
    }
    if (dataMgr.teamMgr) {
        // The result packet carries no team or user ids, so they are filled in from the set-up. A
        // side without a team object keeps its default userID.
        game->homeTeamInfo.teamTID = dataMgr.homeTeamTID();
        game->awayTeamInfo.teamTID = dataMgr.awayTeamTID();
        if (std::shared_ptr<Match::TeamInfo> home = dataMgr.teamMgr->homeTeam()) game->homeTeamInfo.userID = home->userCode;
        if (std::shared_ptr<Match::TeamInfo> away = dataMgr.teamMgr->awayTeam()) game->awayTeamInfo.userID = away->userCode;
    }
    game->playInning = inning;
    game->playInningType = static_cast<Match::InningType>(inningType);
    // Comes after the ids and the inning have been filled in, because this call hands the finished
    // loader to the set-up.
    game->ApplyMatchResult(&dataMgr);
    // Counts only results that were decoded and applied, so a change in this number means a new
    // result is in place.
    ++dataMgr.resultsRead;
    // Comes last, when nothing more is needed from the match server. Without a NetworkManager
    // instance the step is skipped and the result still counts as read.
    if (NetworkManager* net = NetworkManager::Instance()) net->Disconnect(SERVER_TYPE::ASERVER);
    return true;
}

} // namespace Net
