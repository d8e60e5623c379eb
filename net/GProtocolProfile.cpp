/*
 * Sends the user-info and profile-change requests and turns their answers into changes of the
 * RecordManager, UserInfo and UserTeamManager singletons. A send method passes its request id to
 * Codec::Request, and the matching receive method releases the same id before it reads a byte.
 * Fields are decoded into locals first, and the shared model is touched after the decode has
 * succeeded, so a malformed packet leaves it as it was. The four change answers share
 * ChangeAnswer, which runs a decode step and then an apply step.
 */
#include "net/GProtocol.h"

#include "model/RecordManager.h"
#include "model/RecordUtility.h"
#include "model/UserInfo.h"
#include "model/UserRecord.h"
#include "model/UserTeamManager.h"
#include "net/GProtocolCodec.h"
#include "net/Packet.h"
#include "scenes/MainTopUI.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace Net {

namespace {

// Each id is used twice, to send the request and to release it when the answer comes; both uses
// must name the same constant or the request stays locked.
constexpr uint16_t kUserInfo = 7027;
constexpr uint16_t kNameCheck = 7004;
constexpr uint16_t kNameUpdate = 7019;
constexpr uint16_t kNationUpdate = 7021;
constexpr uint16_t kProfileUpdate = 7023;
constexpr uint16_t kClubUpdate = 7029;

using RecordType = UserRecord::Type;
using GameType = RecordManager::GameType;

// One record entry: the game type and its values, value 1 at index 0.
struct RecordEntry {
    GameType gameType = GameType::BasicMode;
    std::array<int32_t, 17> values{};
    // True for an entry with 17 values, which also sets the first-place count and the ERA.
    bool second = false;
};

// Reads one entry: the game type, then valueCount numbers in wire order. The count must be 16 or
// 17, as the array has room for 17; with 16 the last value stays 0.
RecordEntry ReadRecordEntry(PacketRead& pr, int valueCount) {
    RecordEntry entry;
    entry.gameType = Codec::ReadEnum8<GameType>(pr, "gameType");
    if (entry.gameType == GameType::Max) Codec::Refuse("gameType Max");
    for (int i = 0; i < valueCount; ++i) {
        const int32_t value = pr.ReadInt32();
        // Counts of games, outs and plays: never below 0.
        if (value < 0) Codec::Refuse("record value " + std::to_string(i + 1) + " is " + std::to_string(value));
        entry.values[static_cast<size_t>(i)] = value;
    }
    entry.second = valueCount == 17;
    return entry;
}

void Apply(const RecordEntry& entry) {
    RecordManager& records = RecordManager::Inst();
    const auto game = static_cast<uint8_t>(entry.gameType);
    // Value numbers start at 1, as in the wire order: v(1) is values[0] and v(17) is values[16].
    auto v = [&entry](int n) { return entry.values[static_cast<size_t>(n - 1)]; };
    // Records are stored as float, which holds whole numbers exactly up to 16777216; a larger
    // count may be rounded.
    auto set = [&](RecordType type, float value) { records.SetUserRecordByType(game, static_cast<int>(type), value); };
    set(RecordType::TotalWin, static_cast<float>(v(1)));
    set(RecordType::TotalLose, static_cast<float>(v(2)));
    set(RecordType::NowWin, static_cast<float>(v(3)));
    set(RecordType::MaxWin, static_cast<float>(v(4)));
    set(RecordType::Save, static_cast<float>(v(5)));
    set(RecordType::Hold, static_cast<float>(v(6)));
    set(RecordType::Hit, static_cast<float>(v(10)));
    set(RecordType::Homerun, static_cast<float>(v(11)));
    set(RecordType::Steel, static_cast<float>(v(12)));
    // A 16-value entry must not reach these setters: its v(17) is a filler 0. The ERA takes wins
    // plus losses as its games, so 10 wins and 5 losses give 15, capped at 2147483647.
    if (entry.second) {
        set(RecordType::Rank1stCnt, static_cast<float>(v(17)));
        // Wins and losses near the int limit must not wrap when added.
        const int64_t games = std::min<int64_t>(int64_t{v(1)} + v(2), std::numeric_limits<int32_t>::max());
        set(RecordType::P_ERA, Manage::Record::Utility::ERA(static_cast<int32_t>(games), v(9), v(7)));
    }
    set(RecordType::B_Avg, Manage::Record::Utility::AVG(v(10), Manage::Record::Utility::AB(v(13), v(14), v(15), v(16))));
}

// The new totals of a paid change.
struct Wallet {
    int64_t gold = 0;
    int64_t cash = 0;
};
// Gold comes first, then cash, 8 bytes each. The change answers place these 16 bytes between the
// new value and the change counter.
Wallet ReadWallet(PacketRead& pr) {
    Wallet wallet;
    wallet.gold = pr.ReadInt64();
    wallet.cash = pr.ReadInt64();
    return wallet;
}
// Sets balances instead of subtracting a price, so applying the same answer twice gives the same
// wallet.
void Apply(const Wallet& wallet) {
    UserInfo::Inst().SetMoney(MoneyType::Gold, wallet.gold);
    UserInfo::Inst().SetMoney(MoneyType::Cash, wallet.cash);
}

// A change answer: its request's lock released and the overlay lowered, the result read, and on
// success `decode` then `apply`.
Result ChangeAnswer(PacketRead& pr, uint16_t request, const char* name, const std::function<void()>& decode,
                    const std::function<void()>& apply) {
    // Done before the decode, so that a malformed answer still frees the request to be sent again.
    Packet::Release(request, SERVER_TYPE::GSERVER);
    Result result;
    if (!Codec::Decode(name, [&] {
            result = Codec::ByteResult(pr);
            // The fields after the result byte are read on success alone; a server refusal is a
            // good decode with nothing more to read.
            if (result.isServerOK()) decode();
        }))
        return Result::Failed(name);
    // Runs once the whole answer has been read, so a packet cut off after the name cannot change
    // the wallet. A server refusal skips this and reaches the caller as its own result, unlike a
    // failed decode.
    if (result.isServerOK()) apply();
    return result;
}

} // namespace

Result GProtocol::OnSend_R_USER_INFO() { return Codec::Request(kUserInfo, SERVER_TYPE::GSERVER, true, {}); }

// This answer has no result byte: if it decodes, it counts as success.
Result GProtocol::OnRecv_A_USER_INFO(PacketRead& pr) {
    Packet::Release(kUserInfo, SERVER_TYPE::GSERVER);
    int32_t rankingPoint = 0;
    int32_t ranking = 0;
    std::vector<RecordEntry> entries;
    if (!Codec::Decode("A_USER_INFO", [&] {
            rankingPoint = pr.ReadInt32();
            ranking = pr.ReadInt32();
            // Two lists follow each other, each with its own byte count: first entries of 16
            // values, then entries of 17. Counts of 2 and 1 give two short entries and one long
            // one; a count of 0 is an empty list.
            for (int valueCount : {16, 17}) {
                const int count = pr.ReadByte();
                for (int i = 0; i < count; ++i) entries.push_back(ReadRecordEntry(pr, valueCount));
            }
            // An entry longer than its list's values leaves bytes behind.
            if (pr.Remaining() > 0) Codec::Refuse(std::to_string(pr.Remaining()) + " bytes past the record lists");
        }))
        return Result::Failed("A_USER_INFO");
    RecordManager& records = RecordManager::Inst();
    records.SetRankingPoint(rankingPoint);
    records.SetRanking(ranking);
    // Clears the old records first, so a game type missing from the answer does not keep stale
    // values. The entries are then applied in wire order, and a later one for the same game type
    // overwrites the earlier.
    records.ResetRecords();
    for (const RecordEntry& entry : entries) Apply(entry);
    return Result::OK();
}

Result GProtocol::OnSend_R_TEAM_NAME_CHECK(const std::string& accountName) {
    return Codec::Request(kNameCheck, SERVER_TYPE::GSERVER, false, [&](PacketWriter& pw) { pw.Serialize(accountName); });
}

Result GProtocol::OnRecv_A_TEAM_NAME_CHECK(PacketRead& pr, std::string& teamName) {
    Packet::Release(kNameCheck, SERVER_TYPE::GSERVER);
    // Cleared up front, so the caller sees an empty name after a failed decode or a server
    // refusal.
    teamName.clear();
    Result result;
    std::string name;
    if (!Codec::Decode("A_TEAM_NAME_CHECK", [&] {
            result = Codec::ByteResult(pr);
            if (result.isServerOK()) name = Codec::ReadText(pr);
        }))
        return Result::Failed("A_TEAM_NAME_CHECK");
    teamName = std::move(name);
    return result;
}

Result GProtocol::OnSend_R_TEAM_NAME_UPDATE(const std::string& accountName) {
    return Codec::Request(kNameUpdate, SERVER_TYPE::GSERVER, true, [&](PacketWriter& pw) { pw.Serialize(accountName); });
}

Result GProtocol::OnRecv_A_TEAM_NAME_UPDATE(PacketRead& pr) {
    std::string name;
    Wallet wallet;
    int32_t changes = 0;
    // The locals are captured by reference and shared by both steps; ChangeAnswer runs them before
    // it returns, so they are still alive.
    return ChangeAnswer(
        pr, kNameUpdate, "A_TEAM_NAME_UPDATE",
        [&] {
            name = Codec::ReadText(pr);
            wallet = ReadWallet(pr);
            changes = pr.ReadInt32();
        },
        [&] {
            Apply(wallet);
            // Without an account the name is dropped, but the wallet and the counter are still
            // updated.
            if (UserInfo::Inst().account) UserInfo::Inst().account->accountName = name;
            UserInfo::Inst().SetNameChangeCount(changes);
            // Comes last, so that the top bar is redrawn from the new values.
            MainTopUI::Refresh();
        });
}

Result GProtocol::OnSend_R_TEAM_NATION_UPDATE(int32_t nationID) {
    // The id travels as one byte: 0 to 255 arrive unchanged, while 300 would arrive as 44.
    return Codec::Request(kNationUpdate, SERVER_TYPE::GSERVER, true,
                          [nationID](PacketWriter& pw) { pw.Serialize(static_cast<uint8_t>(nationID & 0xFF)); });
}

Result GProtocol::OnRecv_A_TEAM_NATION_UPDATE(PacketRead& pr) {
    uint8_t nation = 0;
    Wallet wallet;
    int32_t changes = 0;
    return ChangeAnswer(
        pr, kNationUpdate, "A_TEAM_NATION_UPDATE",
        [&] {
            nation = pr.ReadByte();
            wallet = ReadWallet(pr);
            changes = pr.ReadInt32();
        },
        [&] {
            Apply(wallet);
            UserInfo::Inst().ChangenationTID(nation);
            UserInfo::Inst().SetNationChangeCount(changes);
            MainTopUI::Refresh();
        });
}

Result GProtocol::OnSend_R_USER_PROFILE_UPDATE(int32_t profileID) {
    return Codec::Request(kProfileUpdate, SERVER_TYPE::GSERVER, true,
                          [profileID](PacketWriter& pw) { pw.Serialize(static_cast<uint8_t>(profileID & 0xFF)); });
}

Result GProtocol::OnRecv_A_USER_PROFILE_UPDATE(PacketRead& pr) {
    uint8_t profile = 0;
    // Carries the new profile id alone, with no wallet and no change counter, so neither is
    // touched here.
    return ChangeAnswer(
        pr, kProfileUpdate, "A_USER_PROFILE_UPDATE", [&] { profile = pr.ReadByte(); },
        [&] { UserInfo::Inst().ChangeProfileUID(profile); });
}

Result GProtocol::OnSend_R_TEAMGROUP_UPDATE(int32_t teamGroupID) {
    return Codec::Request(kClubUpdate, SERVER_TYPE::GSERVER, true,
                          [teamGroupID](PacketWriter& pw) { pw.Serialize(static_cast<uint8_t>(teamGroupID & 0xFF)); });
}

Result GProtocol::OnRecv_A_TEAMGROUP_UPDATE(PacketRead& pr) {
    uint8_t club = 0;
    Wallet wallet;
    int32_t changes = 0;
    return ChangeAnswer(
        pr, kClubUpdate, "A_TEAMGROUP_UPDATE",
        [&] {
            club = pr.ReadByte();
            wallet = ReadWallet(pr);
            changes = pr.ReadInt32();
        },
        [&] {
            Apply(wallet);
            UserInfo::Inst().SetTeamChangeCount(changes);
            UserTeamManager::Inst().SetTeamGroupTID(club);
            MainTopUI::Refresh();
        });
}

} // namespace Net
