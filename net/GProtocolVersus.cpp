/*
 * Sends the versus queue, ranking battle and buff purchase requests and applies the replies and
 * events that come back for them. A handler first reads its whole packet into locals inside
 * Codec::Decode and touches game state only once that succeeds. A join reply with result 1 leads
 * to a continue request, whose reply carries a match server; a matching event carries one
 * directly. Both paths end in ConnectAndJoin, which connects to ASERVER and sends the user join
 * from the connection callback. The match set-up must exist before that, because its setInfo
 * carries the match number into the join.
 */
#include "net/GProtocol.h"

#include "app/GameData.h"
#include "app/Log.h"
#include "match/loading/DataManager.h"
#include "match/records/GameReward.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocolCodec.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "tables/PlayerStat.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"

#include <algorithm>
#include <optional>

namespace Net {

namespace {

// Each id is used twice, by the Codec::Request that sends and by the Packet::Release in the
// matching reply handler, so the two must name the same id and server type. The buff purchase goes
// to ASERVER, the rest to GSERVER.
constexpr uint16_t kAIQueueJoin = 7301;
constexpr uint16_t kAIQueueCancel = 7303;
constexpr uint16_t kQueueJoin = 7305;
constexpr uint16_t kQueueCancel = 7307;
constexpr uint16_t kMatchContinue = 7309;
constexpr uint16_t kRankingInfo = 7311;
constexpr uint16_t kBuyBuff = 10093;

using Match::E_GAME_MODE;
using Match::GameMode;
using Match::GameSubMode;

// The match set-up and mode triple of the three sub-modes a queue or a pairing names.
struct SubModeRow {
    GameMode mode;
    E_GAME_MODE gameMode;
};
// The one place that decides which sub-mode numbers are valid: 2, for example, gives
// RankingBattleMatch with E_EVENT_RANKING_NETWORK, while 3 or -1 gives nullopt. The same number is
// later cast to GameSubMode, so the cases have to stay in step with that enumeration.
std::optional<SubModeRow> RowOf(int subMode) {
    switch (subMode) {
    case 0: return SubModeRow{GameMode::BasicMatch, E_GAME_MODE::E_BASIC_VERSUS};
    case 1: return SubModeRow{GameMode::RankingBattleMatch, E_GAME_MODE::E_EVENT_RANKING_AI};
    case 2: return SubModeRow{GameMode::RankingBattleMatch, E_GAME_MODE::E_EVENT_RANKING_NETWORK};
    default: return std::nullopt;
    }
}

// Returns null for a number RowOf does not know, so the cast to GameSubMode is reached only for 0,
// 1 and 2. Sub-mode 0 is built by the basic match manager, 1 and 2 by the ranking battle one.
std::shared_ptr<Match::DataManager> CreateSetUp(int subMode) {
    const std::optional<SubModeRow> row = RowOf(subMode);
    if (!row) return nullptr;
    const auto sub = static_cast<GameSubMode>(subMode);
    if (row->mode == GameMode::BasicMatch)
        return Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Create_MatchDataManager(row->mode, sub);
    return RankingBattleMatchManager::Create_MatchDataManager(row->mode, sub);
}

// A match server the client may connect to: a port, and a host name or IPv4 text of letters,
// digits, dots and hyphens.
bool ValidMatchServer(const std::string& address, uint16_t port) {
    // Port 0 counts as no port, and a text of 253 characters passes where 254 does not.
    if (port == 0 || address.empty() || address.size() > 253) return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    });
}

// Does nothing for an unknown sub-mode, leaving the previous mode in GameData.
void SetModeTriple(int subMode) {
    if (const std::optional<SubModeRow> row = RowOf(subMode))
        GameData::OnMatchMode(row->mode, static_cast<GameSubMode>(subMode), row->gameMode);
}

// Connects to the match server and, once connected, joins the match of the set-up; `before`
// runs first in the callback.
void ConnectAndJoin(const std::shared_ptr<Match::DataManager>& setUp, const std::string& address, uint16_t port,
                    std::function<void()> before) {
    NetworkManager* net = NetworkManager::Instance();
    if (!net || !setUp) return;
    // The address has to be stored first, because the connect call below is given only the server
    // type.
    net->UpdateAddress(SERVER_TYPE::ASERVER, address, port);
    // The callback holds the set-up weakly, so a pending connection does not keep it alive. Some
    // other owner must hold it until the connection completes; otherwise the join is dropped with
    // the log line below.
    std::weak_ptr<Match::DataManager> weak = setUp;
    net->ConnectToServerEx(
        [weak, before = std::move(before)](const NetworkResult& connected) {
            // A failed connection ends here, before `before` runs and before any join is sent.
            if (!connected.bResult) return;
            std::shared_ptr<Match::DataManager> dataMgr = weak.lock();
            if (!dataMgr) {
                engine::Log::Error("[GProtocol] match server joined without its match set-up");
                return;
            }
            // An empty std::function throws when called, and the continue path passes one, hence
            // the test.
            if (before) before();
            // gameNo is read when the connection completes, not when it is requested, so callers
            // store the match number in setInfo before calling. Without a setInfo the join goes
            // out with 0.
            GProtocol::OnSend_R_USER_JOIN(GProtocol::GetDeviceID(SERVER_TYPE::ASERVER), dataMgr->setInfo ? dataMgr->setInfo->gameNo : 0,
                                          dataMgr->gameSubMode);
        },
        SERVER_TYPE::ASERVER);
}

// A continued match of the queue: its set-up and mode triple for a known sub-mode, then the
// continue request whatever the sub-mode.
void ContinueMatch(int continueMode, std::initializer_list<int> known) {
    // `known` differs by queue: the AI queue accepts 0 and 1, the other queue only 2. A sub-mode
    // that is valid in RowOf can therefore still be refused here.
    if (std::find(known.begin(), known.end(), continueMode) != known.end()) {
        CreateSetUp(continueMode);
        SetModeTriple(continueMode);
        // Sub-mode 0 is the basic match, so the ranking battle manager is flagged only for the
        // others.
        if (continueMode != 0) RankingBattleMatchManager::Inst().SetContinue(true);
    } else {
        Vark::Log::Error("[GProtocol]", "Invalid GameSubMode : {0}", continueMode);
    }
    GProtocol::OnSend_R_VERSUS_ACTION_MATCH_CONTINUE(static_cast<GameSubMode>(continueMode));
}

using RewardLists = Codec::RewardLists;

// Cards, items and money in that order, each a byte count of entries.
RewardLists ReadRewards(PacketRead& pr) {
    // Both callers run this inside their decode step, so rewards are applied only after the whole
    // packet has been read. The versus reward event calls it twice in a row on the same reader, so
    // the lists must be consumed completely and in this order.
    Codec::Body body(pr);
    RewardLists lists;
    lists.DecodeCards(body);
    lists.DecodeItems(body);
    lists.DecodeMoney(body);
    return lists;
}

// The card into the inventory: its lock and its level and rank.
void BuildIntoInventory(const RewardLists::Card& card) {
    // Without a roster the card is skipped silently, and likewise when BuildToInven gives back no
    // card.
    Roster* roster = UserTeamManager::Inst().roster.get();
    if (!roster) return;
    if (Roster::Card built = roster->BuildToInven(card.uid, card.tid)) {
        // The lock arrives as a number; any value other than zero means locked.
        built->isLock = card.lock != 0;
        if (built->playerUpgrade) built->playerUpgrade->SetCardUpgradeData(card.level, card.rank);
    }
}

} // namespace

Result GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(E_GAME_MODE mode) {
    // The mode travels as one byte here, whereas the continue request sends its sub-mode as four.
    return Codec::Request(kAIQueueJoin, SERVER_TYPE::GSERVER, true,
                          [mode](PacketWriter& pw) { pw.Serialize(static_cast<uint8_t>(mode)); });
}

Result GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(PacketRead& pr) {
    // Released before decoding, so it happens on every path, including a reply that cannot be
    // read.
    Packet::Release(kAIQueueJoin, SERVER_TYPE::GSERVER);
    Result result;
    int continueMode = 0;
    if (!Codec::Decode("A_VERSUS_ACTION_AI_Q_JOIN", [&] {
            result = Codec::ByteResult(pr);
            // This reply is read with the sub-mode after the result whatever the result is, unlike
            // the other queue's reply, which is read with it only for result 1.
            continueMode = pr.ReadInt32();
        }))
        return Result::Failed("A_VERSUS_ACTION_AI_Q_JOIN");
    Vark::Log::Error("[GProtocol]", "OnRecv_A_VERSUS_ACTION_AI_Q_JOIN : {0}", result.server());
    // Only result 1 continues a match; any other code is simply returned to the caller.
    if (result.server() == 1) ContinueMatch(continueMode, {0, 1});
    return result;
}

Result GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(E_GAME_MODE mode) {
    return Codec::Request(kQueueJoin, SERVER_TYPE::GSERVER, true,
                          [mode](PacketWriter& pw) { pw.Serialize(static_cast<uint8_t>(mode)); });
}

Result GProtocol::OnRecv_R_VERSUS_ACTION_Q_JOIN(PacketRead& pr) {
    Packet::Release(kQueueJoin, SERVER_TYPE::GSERVER);
    Result result;
    int continueMode = 0;
    if (!Codec::Decode("A_VERSUS_ACTION_Q_JOIN", [&] {
            result = Codec::ByteResult(pr);
            // The sub-mode is read only after result 1. Reading it unconditionally would run into
            // data this handler does not expect for other results.
            if (result.server() == 1) continueMode = pr.ReadInt32();
        }))
        return Result::Failed("A_VERSUS_ACTION_Q_JOIN");
    Vark::Log::Error("[GProtocol]", "OnRecv_R_VERSUS_ACTION_Q_JOIN : {0}", result.server());
    if (result.server() == 1) ContinueMatch(continueMode, {2});
    return result;
}

Result GProtocol::OnSend_R_VERSUS_ACTION_MATCH_CONTINUE(GameSubMode continueMode) {
    return Codec::Request(kMatchContinue, SERVER_TYPE::GSERVER, true,
                          [continueMode](PacketWriter& pw) { pw.Serialize(static_cast<int32_t>(continueMode)); });
}

Result GProtocol::OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE(PacketRead& pr) {
    Packet::Release(kMatchContinue, SERVER_TYPE::GSERVER);
    Result result;
    int32_t matchID = 0;
    std::string address;
    uint16_t port = 0;
    if (!Codec::Decode("A_VERSUS_ACTION_MATCH_CONTINUE", [&] {
            result = Result(pr);
            // A refused result ends the reading early but still counts as decoded, so the server's
            // own code reaches the caller instead of a generic decode failure.
            if (!result.isServerOK()) return;
            matchID = pr.ReadInt32();
            address = Codec::ReadTextA(pr);
            // The port is read as a signed 16-bit number and cast back to its unsigned value:
            // 40000 arrives as -25536 and becomes 40000 again.
            port = static_cast<uint16_t>(pr.ReadInt16());
        }))
        return Result::Failed("A_VERSUS_ACTION_MATCH_CONTINUE");
    if (!result.isServerOK()) {
        Vark::Log::Error("[GProtocol]", "Failed OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE : Return Code {0}",
                         result.server());
        return result;
    }
    // Checked before anything is stored, so a bad address leaves the set-up's gameNo unchanged.
    // The caller gets a failure even though the server's result was good.
    if (!ValidMatchServer(address, port)) {
        Vark::Log::Error("[OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE]", "invalid match server : {0}:{1}", address, port);
        return Result::Failed("A_VERSUS_ACTION_MATCH_CONTINUE");
    }
    // No set-up is built here; the current one in GameData is used. ContinueMatch has already set
    // the mode triple before sending the request, which is why no `before` step is passed.
    if (std::shared_ptr<Match::DataManager> setUp = GameData::matchDataMgr) {
        if (setUp->setInfo) setUp->setInfo->gameNo = matchID;
        ConnectAndJoin(setUp, address, port, {});
    }
    return result;
}

Result GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL() {
    // The request has no body; the reply handler below hands the result byte back and leaves any
    // further action to the caller.
    return Codec::Request(kAIQueueCancel, SERVER_TYPE::GSERVER, true, {});
}

Result GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_CANCEL(PacketRead& pr) {
    Packet::Release(kAIQueueCancel, SERVER_TYPE::GSERVER);
    Result result;
    if (!Codec::Decode("A_VERSUS_ACTION_AI_Q_CANCEL", [&] { result = Codec::ByteResult(pr); }))
        return Result::Failed("A_VERSUS_ACTION_AI_Q_CANCEL");
    return result;
}

Result GProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL() { return Codec::Request(kQueueCancel, SERVER_TYPE::GSERVER, true, {}); }

Result GProtocol::OnRecv_A_VERSUS_ACTION_Q_CANCEL(PacketRead& pr) {
    Packet::Release(kQueueCancel, SERVER_TYPE::GSERVER);
    Result result;
    if (!Codec::Decode("A_VERSUS_ACTION_Q_CANCEL", [&] { result = Codec::ByteResult(pr); }))
        return Result::Failed("A_VERSUS_ACTION_Q_CANCEL");
    return result;
}

// A server event rather than a reply, so there is no request to release; the same holds for the
// other E_ handlers here.
Result GProtocol::OnRecv_E_VERSUS_Q_JOIN_CANCEL(PacketRead& pr) {
    Result result;
    if (!Codec::Decode("E_VERSUS_Q_JOIN_CANCEL", [&] { result = Codec::ByteResult(pr); }))
        return Result::Failed("E_VERSUS_Q_JOIN_CANCEL");
    return result;
}

void GProtocol::OnRecv_E_MATCH_MATCHING(PacketRead& pr, int32_t& matchID) {
    int32_t id = 0;
    int subMode = 0;
    std::string address;
    uint16_t port = 0;
    if (!Codec::Decode("E_MATCH_MATCHING", [&] {
            id = pr.ReadInt32();
            subMode = pr.ReadInt32();
            address = Codec::ReadTextA(pr);
            port = static_cast<uint16_t>(pr.ReadInt16());
        }))
        return;
    // Written once the packet is decoded, so the caller receives the match number even if the
    // sub-mode or address is refused below. After a failed decode its variable keeps its old
    // value.
    matchID = id;
    // The sub-mode and the address are both checked before CreateSetUp, so a refused event builds
    // no set-up.
    if (!RowOf(subMode)) {
        Vark::Log::Error("[OnRecv_E_MATCH_MATCHING]", "invalid GameSubMode type : {0}", subMode);
        return;
    }
    if (!ValidMatchServer(address, port)) {
        Vark::Log::Error("[OnRecv_E_MATCH_MATCHING]", "invalid match server : {0}:{1}", address, port);
        return;
    }
    std::shared_ptr<Match::DataManager> setUp = CreateSetUp(subMode);
    if (!setUp) return;
    if (setUp->setInfo) setUp->setInfo->gameNo = id;
    // The mode triple is switched only after the connection succeeds, so a failed one leaves the
    // current mode in place. subMode is captured by value because the callback can outlive this
    // function.
    ConnectAndJoin(setUp, address, port, [subMode] { SetModeTriple(subMode); });
}

Result GProtocol::OnSend_R_RANKING_BATTLE_INFO() { return Codec::Request(kRankingInfo, SERVER_TYPE::GSERVER, true, {}); }

Result GProtocol::OnRecv_A_RANKING_BATTLE_INFO(PacketRead& pr) {
    Packet::Release(kRankingInfo, SERVER_TYPE::GSERVER);
    // Holds one ranking row until the whole packet is read; its fields follow the order in which
    // they are read.
    struct Listed {
        int32_t accountID;
        uint8_t teamTID;
        uint8_t nationTID;
        int32_t profileUID;
        std::string name;
        int32_t rankingPoint;
    };
    Result result;
    int32_t eventUID = 0, seasonNo = 0, remainTime = 0, matchTime = 0, graceTime = 0, rewardTime = 0;
    uint8_t playType = 0, continued = 0;
    int32_t streakWin = 0, ranking = 0, rankingPoint = 0, nextEventTime = 0;
    int32_t ticketTID = 0, ticketCost = 0, ticketCount = 0;
    std::vector<Listed> listed;
    RewardLists rewards;
    // The reads follow the packet's layout, so moving, adding or dropping one shifts every value
    // after it. Locals hold everything until the end, so a broken packet cannot leave the manager
    // half updated.
    if (!Codec::Decode("A_RANKING_BATTLE_INFO", [&] {
            result = Codec::ByteResult(pr);
            eventUID = pr.ReadInt32();
            seasonNo = pr.ReadInt32();
            remainTime = pr.ReadInt32();
            matchTime = pr.ReadInt32();
            graceTime = pr.ReadInt32();
            rewardTime = pr.ReadInt32();
            playType = pr.ReadByte();
            streakWin = pr.ReadInt32();
            ranking = pr.ReadInt32();
            rankingPoint = pr.ReadInt32();
            nextEventTime = pr.ReadInt32();
            continued = pr.ReadByte();
            ticketTID = pr.ReadInt32();
            ticketCost = pr.ReadInt32();
            ticketCount = pr.ReadInt32();
            // The count is a single byte, so at most 255 rows are reserved and read; 0 leaves the
            // list empty.
            const int count = pr.ReadByte();
            listed.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                Listed entry;
                entry.accountID = pr.ReadInt32();
                entry.teamTID = pr.ReadByte();
                entry.nationTID = pr.ReadByte();
                entry.profileUID = pr.ReadInt32();
                entry.name = Codec::ReadText(pr);
                entry.rankingPoint = pr.ReadInt32();
                listed.push_back(std::move(entry));
            }
            rewards = ReadRewards(pr);
        }))
        return Result::Failed("A_RANKING_BATTLE_INFO");

    RankingBattleManager& rb = RankingBattleManager::Inst();
    rb.SetEventUID(eventUID);
    rb.SetSeasonNo(seasonNo);
    rb.SetTime(static_cast<float>(remainTime));
    rb.SetMatchTime(static_cast<float>(matchTime));
    rb.SetGracePeriodTime(static_cast<float>(graceTime));
    rb.SetRewardTime(static_cast<float>(rewardTime));
    rb.SetStreakWin(streakWin);
    rb.SetPlayType(playType);
    // Cleared before the rows are added, so a repeated reply replaces the list instead of
    // extending it.
    rb.ResetRankingList();
    const User::Account* own = UserInfo::Inst().account.get();
    // The account may be absent; then no own entry is added, and no listed row is skipped in the
    // loop below.
    if (own) {
        rb.AddRankingInfo(*own, rankingPoint);
        rb.userRanking->SetRanking(ranking);
    }
    rb.SetNextEventTime(static_cast<float>(nextEventTime));
    rb.SetContinue(continued);
    rb.SetTicketInfo(ticketTID, ticketCost, ticketCount);
    // The user's own entry comes from the account; a listed copy of it is not added again.
    for (Listed& entry : listed) {
        if (own && entry.accountID == own->accountID) continue;
        rb.AddRankingInfo(entry.accountID, std::move(entry.name), entry.profileUID, entry.nationTID, entry.rankingPoint,
                          entry.teamTID);
    }
    // The loop moved only the names out, so the vector still has its size. With 100 other rows
    // plus the user's, numbering within the list cannot express a server rank of 250, so that rank
    // is written again afterwards. With no rows, the rank set earlier stands.
    if (!listed.empty()) {
        rb.SetRanking();
        // The list is numbered among its entries; the user's own rank is the server's.
        if (rb.userRanking) rb.userRanking->SetRanking(ranking);
    }
    rb.ResetReward();
    for (const RewardLists::Card& card : rewards.cards) {
        // Rank comes before level here, while SetCardUpgradeData in BuildIntoInventory takes level
        // first. Each card goes both to the reward list and into the inventory.
        rb.AddRewardPlayer(card.uid, card.tid, card.rank, card.level, card.lock);
        BuildIntoInventory(card);
    }
    rb.SetRewardItemCount(static_cast<int>(rewards.items.size()));
    for (const RewardLists::Item& item : rewards.items) rb.AddRewardItem(item.tid, item.count);
    for (const RewardLists::Money& entry : rewards.money) rb.AddRewardMoney(entry.type, entry.amount);
    return result;
}

// Returns false only when the packet cannot be decoded. A reward that arrives without a ranking
// match still returns true, since its cards have already gone into the inventory.
bool GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(PacketRead& pr) {
    RewardLists rewards;
    RewardLists bonus;
    if (!Codec::Decode("E_EVENT_VERSUS_REWARD", [&] {
            // The first byte is not used but must be read to reach the reward lists.
            pr.ReadByte();
            rewards = ReadRewards(pr);
            bonus = ReadRewards(pr);
        }))
        return false;
    // The cards are the user's whatever screen shows the reward.
    for (const RewardLists* lists : {&rewards, &bonus})
        for (const RewardLists::Card& card : lists->cards) BuildIntoInventory(card);
    std::shared_ptr<Match::DataManager> setUp = RankingBattleMatchManager::Inst().matchDataMgr;
    if (!setUp || !setUp->gameReward) {
        engine::Log::Error("[GProtocol] E_EVENT_VERSUS_REWARD without a ranking battle match");
        return true;
    }
    // Normal and bonus rewards go through separate calls, so a bonus card or item is not mixed
    // into the normal lists.
    Match::GameReward& reward = *setUp->gameReward;
    for (const RewardLists::Card& c : rewards.cards) reward.AddRewardPlayer(c.uid, c.tid, c.rank, c.level, c.lock);
    reward.SetRewardItemCount(static_cast<int>(rewards.items.size()));
    for (const RewardLists::Item& item : rewards.items) reward.AddRewardItem(item.tid, item.count);
    for (const RewardLists::Money& entry : rewards.money) reward.SetRewardMoney(entry.type, entry.amount);
    for (const RewardLists::Card& c : bonus.cards) reward.AddBonusRewardPlayer(c.uid, c.tid, c.rank, c.level, c.lock);
    reward.SetBonusRewardItemCount(static_cast<int>(bonus.items.size()));
    for (const RewardLists::Item& item : bonus.items) reward.AddBonusRewardItem(item.tid, item.count);
    for (const RewardLists::Money& entry : bonus.money) reward.SetBonusRewardMoney(entry.type, entry.amount);
    return true;
}

Result GProtocol::OnRecv_E_VERSUS_USE_EVENT_TICKET(PacketRead& pr) {
    int32_t ticketTID = 0;
    int32_t remaining = 0;
    if (!Codec::Decode("E_VERSUS_USE_EVENT_TICKET", [&] {
            // Unused, but read so that the ticket id and the remaining count come from the right
            // position.
            pr.ReadInt32();
            ticketTID = pr.ReadInt32();
            remaining = pr.ReadInt32();
        }))
        return Result::Failed("E_VERSUS_USE_EVENT_TICKET");
    // The value is the number of tickets left after the play: both the event's ticket and the
    // owned ticket item take it.
    RankingBattleManager& rb = RankingBattleManager::Inst();
    // Another event's ticket leaves ticketInfo alone. For the matching one the cost is kept and
    // the count replaced, not reduced: cost 3 with 4 remaining is stored as 3 and 4.
    if (rb.ticketInfo && rb.ticketInfo->ticketTID == ticketTID)
        rb.SetTicketInfo(ticketTID, rb.ticketInfo->ticketCost, remaining);
    if (ItemManager::ItemPtr item = ItemManager::Inst().GetItemByTID(ticketTID)) item->itemCount(remaining);
    // Refreshed last, after both counts have been updated.
    MainTopUI::Refresh();
    return Result::OK();
}

Result GProtocol::OnSend_R_BUY_VERSUS_BUFF(int32_t matchID, E_GAME_MODE gameMode, const std::vector<int32_t>& lstBuffTID) {
    // The count is sent as one byte, so 256 ids would be announced as 0 while 256 still followed.
    // The list is refused before anything is sent; an empty list passes and sends a count of 0.
    if (lstBuffTID.size() > 255) {
        engine::Log::Error("[GProtocol] R_BUY_VERSUS_BUFF refused: " + std::to_string(lstBuffTID.size()) +
                           " buffs do not fit the count byte");
        return Result::Failed("R_BUY_VERSUS_BUFF");
    }
    // The writer captures the arguments by reference, so it may run only during this call.
    return Codec::Request(kBuyBuff, SERVER_TYPE::ASERVER, true, [&](PacketWriter& pw) {
        pw.Serialize(matchID);
        pw.Serialize(static_cast<uint8_t>(gameMode));
        pw.Serialize(static_cast<uint8_t>(lstBuffTID.size()));
        for (int32_t tid : lstBuffTID) pw.Serialize(tid);
    });
}

Result GProtocol::OnRecv_A_BUY_VERSUS_BUFF(PacketRead& pr, std::unique_ptr<BuffStats>& dic) {
    Packet::Release(kBuyBuff, SERVER_TYPE::ASERVER);
    // Cleared first, so the caller finds a null pointer after any failure and never the stats of
    // an earlier purchase.
    dic.reset();
    Result result;
    auto stats = std::make_unique<BuffStats>();
    int32_t gold = 0;
    int32_t cash = 0;
    if (!Codec::Decode("A_BUY_VERSUS_BUFF", [&] {
            result = Codec::ByteResult(pr, "A_BUY_VERSUS_BUFF");
            // A refused purchase is read no further; gold and cash stay 0 and the function returns
            // before using them.
            if (!result.isServerOK()) return;
            const int count = pr.ReadByte();
            for (int i = 0; i < count; ++i) {
                const int32_t cardUID = pr.ReadInt32();
                const PlayerStat stat = Codec::ReadEnum8<PlayerStat>(pr, "statType");
                // Max is not accepted as a stat, so it is refused before it can be used as an
                // index into the card's stats.
                if (stat == PlayerStat::Max) Codec::Refuse("statType Max");
                const int value = pr.ReadByte();
                // A card may appear in several entries. The first creates its stats, later ones
                // add to them: 5 and then 3 for the same stat of one card gives 8, while a
                // different stat is added to its own current value.
                auto found = stats->find(cardUID);
                if (found == stats->end()) {
                    Match::xPlayerStat entry(PlayerBase::Status::AddInGame);
                    entry.Set(static_cast<int>(stat), value);
                    stats->emplace(cardUID, entry);
                } else {
                    found->second.Set(static_cast<int>(stat), found->second.Get(static_cast<int>(stat)) + value);
                }
            }
            gold = pr.ReadInt32();
            cash = pr.ReadInt32();
        }))
        return Result::Failed("A_BUY_VERSUS_BUFF");
    if (!result.isServerOK()) return result;
    // Money changes only after the whole reply has been decoded and accepted.
    UserInfo::Inst().UseMoney(MoneyType::Gold, gold);
    UserInfo::Inst().UseMoney(MoneyType::Cash, cash);
    // Ownership of the stats passes to the caller only on success, so a non-null `dic` means the
    // purchase went through.
    dic = std::move(stats);
    return result;
}

} // namespace Net
