// The initial loads, the wallet and reward events, the game-info sync, the notification list and
// the broadcasts.
#include "net/GProtocol.h"
#include "net/GProtocolCodec.h"
#include "net/Packet.h"

#include "app/ConditionTimer.h"
#include "app/Log.h"
#include "common/ScreenCalls.h"
#include "engine/core/Exception.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/RecordManager.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/BroadCastBase.h"
#include "scenes/GameNotiIconUIManager.h"
#include "scenes/GameNotiManager.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattleManager.h"
#include "tables/GameCommonTBL.h"
#include "ui/boxes/BroadCastManager.h"

namespace Net {

using Codec::Body;

namespace Codec {

// Creates the roster on first use, so the loads and reward events can add cards whatever ran
// earlier. UserTeamManager keeps ownership; callers get a reference that holds only while
// team.roster is not replaced.
Roster& UserRoster() {
    UserTeamManager& team = UserTeamManager::Inst();
    if (!team.roster) team.roster = std::make_unique<Roster>();
    return *team.roster;
}

// Only fills the money list and leaves the user's balance alone until Apply. The 9 given to Count8
// is the size of one entry: one type byte and an eight-byte amount. A new field in the loop must
// change that number too.
void RewardLists::DecodeMoney(Body& b) {
    const int count = b.Count8(9);
    for (int i = 0; i < count; ++i) {
        const MoneyType type = b.EnumByte<MoneyType>();
        money.push_back({type, b.Int64()});
    }
}

// One card takes 11 bytes: two four-byte ids, then rank, level and lock at one byte each. Rank
// comes before level here, while SetCardUpgradeData takes the level first.
void RewardLists::DecodeCards(Body& b) {
    const int count = b.Count8(11);
    for (int i = 0; i < count; ++i) {
        Card card{};
        card.uid = b.Int32();
        card.tid = b.Int32();
        card.rank = b.Byte();
        card.level = b.Byte();
        card.lock = b.Byte();
        cards.push_back(card);
    }
}

// Four int32 fields make the 16 bytes per entry given to Count8.
void RewardLists::DecodeItems(Body& b) {
    const int count = b.Count8(16);
    for (int i = 0; i < count; ++i) {
        Item item{};
        item.uid = b.Int32();
        item.tid = b.Int32();
        item.count = b.Int32();
        item.effect = b.Int32();
        items.push_back(item);
    }
}

// Hands the decoded lists to the user's managers and notes the same gains in the package. It adds
// rather than sets, so a second call on the same lists would credit everything twice.
void RewardLists::Apply(RewardPackageList& package) const {
    UserInfo& user = UserInfo::Inst();
    for (const Money& m : money) {
        user.AddMoney(m.type, m.amount);
        // The package totals add up over entries: gold entries of 100 and 50 raise rewardGold by
        // 150. A type other than these three is still credited to the user but has no total here.
        if (m.type == MoneyType::Gold) package.getMoneys.rewardGold += m.amount;
        if (m.type == MoneyType::Cash) package.getMoneys.rewardCash += m.amount;
        if (m.type == MoneyType::GoldenBall) package.getMoneys.rewardGoldenball += m.amount;
    }
    Roster& roster = UserRoster();
    for (const Card& c : cards) {
        std::shared_ptr<PlayerBase> card = roster.BuildToInven(c.uid, c.tid);
        // A card the roster could not build is left out of the package as well, and the remaining
        // cards still go through.
        if (!card) continue;
        card->isLock = c.lock == 1;
        if (card->playerUpgrade) card->playerUpgrade->SetCardUpgradeData(c.level, c.rank);
        package.getPlayers.AddCard(card);
    }
    // ItemManager gets the uid and the effect; the package entry carries just the tid and the
    // count.
    for (const Item& item : items) {
        ItemManager::Inst().AddItem(item.uid, item.tid, item.count, 0, 0, item.effect);
        package.getItems.Add(std::make_shared<ItemUnitEx>(item.tid, item.count));
    }
}

} // namespace Codec

namespace {

// The load flag's result: OK for 1, else the unknown-error server code.
Result LoadFlagResult(uint8_t loadFlag) { return loadFlag == 1 ? Result::OK() : Result(10000, Result::kOK); }

// One card entry of the team load, kept as plain values so that no card object is built while the
// packet is still being read.
struct LoadCard {
    int32_t uid, tid;
    uint8_t rank, level, lock;
};
// The three fields kept from an 11-byte lineup entry; the decoder drops the other two.
struct LoadLineup {
    int32_t uid;
    PlayerPosition position;
    uint8_t index;
};
// One added stat for a card, 7 bytes in the packet: the uid, then category, stat and value at one
// byte each.
struct LoadAddStat {
    int32_t uid;
    PlayerBase::StatusCategory category;
    PlayerStat stat;
    uint8_t value;
};

} // namespace

// The decode lambda copies the packet into a local struct and changes no manager. The writes sit
// in the closure it returns, so a decode that throws has no closure to hand over and the user's
// data stays as it was.
Result GProtocol::OnRecv_E_LOAD_GAMEINFO(PacketRead& reader) {
    return Codec::Event(reader, "E_LOAD_GAMEINFO", [](Body& b) -> Codec::Apply {
        // The members have no initial values, so each one must be assigned below before the
        // closure moves the struct away.
        struct {
            int32_t accountID;
            std::string name;
            int64_t gold, cash, goldenBall, exp;
            uint8_t teamGroupTID, dayOfWeek, nationTID;
            int32_t conditionTime, goldenballTime, profileUID, nameChanges, nationChanges, teamChanges, invenMax;
            int32_t boxTID, stored;
        } g;
        // The reads follow the packet's field order, not the struct's: nationTID, for one, comes
        // after the three int32 fields. Moving a line shifts the fields that follow it.
        g.accountID = b.Int32();
        g.name = b.Text();
        g.gold = b.Int64();
        g.cash = b.Int64();
        g.goldenBall = b.Int64();
        g.exp = b.Int64();
        b.Skip(2);
        g.teamGroupTID = b.Byte();
        g.dayOfWeek = b.Byte();
        g.conditionTime = b.Int32();
        g.goldenballTime = b.Int32();
        g.profileUID = b.Int32();
        g.nationTID = b.Byte();
        g.nameChanges = b.Int32();
        g.nationChanges = b.Int32();
        g.teamChanges = b.Int32();
        g.invenMax = b.Int32();
        // Steps over one byte and two four-byte fields; without it boxTID would start nine bytes
        // too early.
        b.Skip(1 + 4 + 4);
        g.boxTID = b.Int32();
        g.stored = b.Int32();
        return [g = std::move(g)] {
            UserTeamManager& team = UserTeamManager::Inst();
            team.SetTeamGroupTID(g.teamGroupTID);
            // The packet carries only the team group; the team list id is worked out from it.
            team.SetTeamListTID(Manage::Utility::GetTeamTIDFromTeamGroupTID(g.teamGroupTID));
            UserInfo& user = UserInfo::Inst();
            user.SetAccountInfo(g.accountID, g.name, g.profileUID, g.nationTID, g.exp);
            // These are full balances, unlike the amounts that RewardLists::Apply passes to
            // AddMoney.
            user.SetMoneyWithoutSave(MoneyType::Gold, g.gold);
            user.SetMoneyWithoutSave(MoneyType::Cash, g.cash);
            user.SetMoneyWithoutSave(MoneyType::GoldenBall, g.goldenBall);
            user.SetNameChangeCount(g.nameChanges);
            user.SetTeamChangeCount(g.teamChanges);
            user.SetNationChangeCount(g.nationChanges);
            user.SetPlayerInvenMaxCount(g.invenMax);
            user.SetGoldenballUpdateTime(g.goldenballTime);
            user.Set_GoldenBallBoxTID(g.boxTID);
            user.Set_StoredGoldenBalls(g.stored);
            Manage::Utility::dayOfWeek = g.dayOfWeek;
            ConditionTimer::Inst().OnStart(g.conditionTime);
        };
    });
}

Result GProtocol::OnRecv_E_LOAD_ITEMINFO(PacketRead& reader) {
    struct Item {
        int32_t uid, tid, count, expire, effect;
    };
    // Lives outside the lambda because the result is worked out from it after Event has returned.
    uint8_t loadFlag = 0;
    const Result result = Codec::Event(reader, "E_LOAD_ITEMINFO", [&loadFlag](Body& b) -> Codec::Apply {
        loadFlag = b.Byte();
        std::vector<Item> items(static_cast<size_t>(b.Count16(20)));
        // A braced list is evaluated from left to right, so the five reads land in uid, tid,
        // count, expire and effect order. Arguments of an ordinary function call would give no
        // such guarantee.
        for (Item& item : items) item = {b.Int32(), b.Int32(), b.Int32(), b.Int32(), b.Int32()};
        return [items = std::move(items)] {
            for (const Item& item : items)
                ItemManager::Inst().AddItem(item.uid, item.tid, item.count, 0, item.expire, item.effect);
        };
    });
    // An Event failure wins over the flag. The flag is looked at only here, so it decides what the
    // caller is told, not whether the items are added.
    return result.isOK() ? LoadFlagResult(loadFlag) : result;
}

// Reads three lists, the cards, the lineup and the added stats, before the roster is touched. As
// in the item load, the leading flag only shapes the returned result.
Result GProtocol::OnRecv_E_LOAD_TEAMINFO(PacketRead& reader) {
    uint8_t loadFlag = 0;
    const Result result = Codec::Event(reader, "E_LOAD_TEAMINFO", [&loadFlag](Body& b) -> Codec::Apply {
        loadFlag = b.Byte();
        std::vector<LoadCard> cards(static_cast<size_t>(b.Count16(11)));
        for (LoadCard& c : cards) {
            c.uid = b.Int32();
            c.tid = b.Int32();
            c.rank = b.Byte();
            c.level = b.Byte();
            c.lock = b.Byte();
        }
        // The lineup count is one byte, where the card and stat counts take two. An entry is 11
        // bytes, of which the second int32 and the last byte are read and dropped to keep the next
        // entry aligned.
        std::vector<LoadLineup> lineup(static_cast<size_t>(b.Count8(11)));
        for (LoadLineup& l : lineup) {
            l.uid = b.Int32();
            b.Int32();
            l.position = b.EnumByte<PlayerPosition>();
            l.index = b.Byte();
            b.Byte();
        }
        std::vector<LoadAddStat> stats(static_cast<size_t>(b.Count16(7)));
        for (LoadAddStat& s : stats) {
            s.uid = b.Int32();
            s.category = b.EnumByte<PlayerBase::StatusCategory>();
            s.stat = b.EnumByte<PlayerStat>();
            s.value = b.Byte();
        }
        return [cards = std::move(cards), lineup = std::move(lineup), stats = std::move(stats)] {
            Roster& roster = Codec::UserRoster();
            for (const LoadCard& c : cards) {
                std::shared_ptr<PlayerBase> card = roster.BuildToInven(c.uid, c.tid);
                if (!card) continue;
                // Any non-zero byte locks the card here, while the reward path accepts only 1.
                card->isLock = c.lock != 0;
                if (card->playerUpgrade) card->playerUpgrade->SetCardUpgradeData(c.level, c.rank);
            }
            // The cards must be in the inventory first: both the lineup move and the stat lookup
            // find them by uid. A stat whose uid matches no card is skipped.
            for (const LoadLineup& l : lineup) roster.MoveInvenToLineup(l.uid, l.index, l.position);
            for (const LoadAddStat& s : stats)
                if (std::shared_ptr<PlayerBase> card = roster.FindCard(s.uid))
                    card->AddPlayerAddStat(s.category, s.stat, s.value);
        };
    });
    return result.isOK() ? LoadFlagResult(loadFlag) : result;
}

Result GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(PacketRead& reader) {
    return Codec::Event(reader, "E_USER_GOLDENBALL_UPDATE", [](Body& b) -> Codec::Apply {
        const int32_t balls = b.Int32();
        return [balls] {
            UserInfo& user = UserInfo::Inst();
            user.SetMoney(MoneyType::GoldenBall, balls);
            // Asked after the new balance is set, so the answer can reflect it. The charge time
            // restarts only while the balls are not full, and is the table value times 60: a value
            // of 10 gives 600.
            if (!user.isGoldenballFullCharge())
                user.SetGoldenballUpdateTime(GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_CHARGE_TIME) *
                                             60);
        };
    });
}

// Replaces the caller's package with a new one, but only inside the closure, so a decode that
// throws leaves the old pointer in place.
Result GProtocol::OnRecv_E_GAME_EVENTITEM_INFO(PacketRead& reader, std::shared_ptr<RewardPackageList>& package) {
    return Codec::Event(reader, "E_GAME_EVENTITEM_INFO", [&package](Body& b) -> Codec::Apply {
        const int count = b.Count8(16);
        // The first list is not used, but it has to be passed to reach the money list: a count of
        // 3 skips 48 bytes.
        b.Skip(static_cast<size_t>(count) * 16);
        Codec::RewardLists lists;
        lists.DecodeMoney(b);
        lists.DecodeCards(b);
        lists.DecodeItems(b);
        return [&package, lists = std::move(lists)] {
            package = std::make_shared<RewardPackageList>();
            lists.Apply(*package);
        };
    });
}

namespace {

// One sub-reader: decode its list, then apply it; a malformed list applies nothing.
void ReadRewards(PacketRead& reader, RewardPackageList& package, const char* name,
                 void (Codec::RewardLists::*decode)(Body&)) {
    // A fresh set per call. The chosen decoder fills one of the three lists, and Apply simply
    // loops over the two empty ones.
    Codec::RewardLists lists;
    Body body(reader);
    try {
        (lists.*decode)(body);
    } catch (const engine::Exception& bad) {
        // The error stops here: the caller gets no result to check, and the package and the user's
        // data keep their values.
        Codec::LogRefused(name, bad.what());
        return;
    }
    // Stands outside the try block, so an exception from the managers is not logged as a refused
    // list.
    lists.Apply(package);
}

} // namespace

// Adds to a package the caller already has, so one package can be passed through the money, player
// and item readers in turn to collect them all.
void GProtocol::OnRead_A_MONEY_INFO(PacketRead& reader, RewardPackageList& package) {
    ReadRewards(reader, package, "A_MONEY_INFO", &Codec::RewardLists::DecodeMoney);
}

void GProtocol::OnRead_A_PLAYER_INFO(PacketRead& reader, RewardPackageList& package) {
    ReadRewards(reader, package, "A_PLAYER_INFO", &Codec::RewardLists::DecodeCards);
}

void GProtocol::OnRead_A_ITEM_INFO(PacketRead& reader, RewardPackageList& package) {
    ReadRewards(reader, package, "A_ITEM_INFO", &Codec::RewardLists::DecodeItems);
}

// Sends no body. OnRecv_A_GAME_INFO_SYNC releases the request under the same id and server type,
// so the two must stay in step.
Result GProtocol::OnSend_R_GAME_INFO_SYNC() {
    return Codec::Request(static_cast<uint16_t>(PROTOCOL_TYPE::R_GAME_INFO_SYNC), SERVER_TYPE::GSERVER, false,
                          PACKET_ENCRYPT_TYPE::pET_NONE, {});
}

namespace {

// An entry takes 22 bytes in the packet; the int32 after eventUID is read but not kept.
struct SyncEvent {
    int32_t eventUID;
    uint8_t isCurrent, playType;
    int32_t matchTime, graceTime, rewardTime;
};

// The to-do notice of a current event, by play type and the period it is in.
std::optional<ModePlayNotiData> ModeNotice(const SyncEvent& e) {
    if (e.playType != 1 && e.playType != 2) return std::nullopt;
    const bool network = e.playType == 2;
    // Match time is tested first, so a running match hides the reward period. Type 2 with
    // matchTime 300 gives notice 7 with 300; type 1 with no match or grace time and rewardTime 60
    // gives notice 6 with 60. A grace period gives no notice.
    if (e.matchTime > 0) return ModePlayNotiData(network ? 7 : 8, e.matchTime, 0);
    if (e.graceTime == 0 && e.rewardTime >= 1) return ModePlayNotiData(network ? 5 : 6, e.rewardTime, 0);
    return std::nullopt;
}

// The entry size used to check the goods count. OnRead_GOODS_DATA does the reading, so a change to
// its layout must be matched here.
constexpr size_t kGoodsEntryBytes = 88;

} // namespace

Result GProtocol::OnRecv_A_GAME_INFO_SYNC(PacketRead& reader, uint8_t& serverState,
                                          std::shared_ptr<MainToDoListData>& todo) {
    // Done before decoding, so that a malformed reply releases the request too.
    Packet::Release(static_cast<uint16_t>(PROTOCOL_TYPE::R_GAME_INFO_SYNC), SERVER_TYPE::GSERVER);
    // The caller gets an empty list object even when decoding fails or the reply stops at state 1.
    todo = std::make_shared<MainToDoListData>();
    return Codec::Event(reader, "A_GAME_INFO_SYNC", [&](Body& b) -> Codec::Apply {
        const uint8_t state = b.Byte();
        // State 1 ends the decode: the rest of the body is not read, and only serverState is
        // written.
        if (state == 1) return [&serverState, state] { serverState = state; };
        b.Skip(1 + 4);
        std::vector<SyncEvent> events(static_cast<size_t>(b.Count8(22)));
        for (SyncEvent& e : events) {
            e.eventUID = b.Int32();
            b.Int32();
            e.isCurrent = b.Byte();
            e.playType = b.Byte();
            e.matchTime = b.Int32();
            e.graceTime = b.Int32();
            e.rewardTime = b.Int32();
        }
        MainToDoListData record;
        const int32_t freeTID = b.Int32();
        // Read into locals first because the order in which constructor arguments are evaluated is
        // not fixed. With a single read left inside the call, the fields cannot swap. The special
        // goods below do the same.
        const uint8_t received = b.Byte();
        record.freeGoodsNotiData = FreeGoodsNotiData(freeTID, received == 1, b.Int32());
        const int specials = b.Count8(13);
        for (int i = 0; i < specials; ++i) {
            const uint8_t order = b.Byte();
            const int32_t tid = b.Int32();
            const int32_t remainCount = b.Int32();
            record.lstUserSpecialGoodsNotiData.emplace_back(order, tid, remainCount, b.Int32());
        }
        const int goods = b.Count8(kGoodsEntryBytes);
        for (int i = 0; i < goods; ++i) record.lstRecommandGoodsData.push_back(OnRead_GOODS_DATA(b.reader()));
        const int32_t rankingPoint = b.Int32();
        const int32_t ranking = b.Int32();
        for (const SyncEvent& e : events)
            if (e.isCurrent == 1)
                if (auto notice = ModeNotice(e)) record.lstModePlayNotiData.push_back(*notice);
        return [&, state, events = std::move(events), record = std::move(record), rankingPoint, ranking] {
            serverState = state;
            RankingBattleManager& rb = RankingBattleManager::Inst();
            for (const SyncEvent& e : events) {
                // Past events are left out. If several are current, the last one's values remain
                // in the manager, though each can have its own notice.
                if (e.isCurrent != 1) continue;
                rb.SetEventUID(e.eventUID);
                rb.SetPlayType(e.playType);
                rb.SetMatchTime(static_cast<float>(e.matchTime));
                rb.SetGracePeriodTime(static_cast<float>(e.graceTime));
                rb.SetRewardTime(static_cast<float>(e.rewardTime));
                rb.SetTime(static_cast<float>(e.rewardTime));
            }
            *todo = record;
            RecordManager::Inst().SetRankingPoint(rankingPoint);
            RecordManager::Inst().SetRanking(ranking);
        };
    });
}

namespace {

struct Noti {
    GameNotiType type;
    int32_t value, remainSec;
};

// Shared by both notification handlers; 9 bytes per entry, one for the type and two int32 values.
std::vector<Noti> DecodeNoti(Body& b) {
    std::vector<Noti> list(static_cast<size_t>(b.Count8(9)));
    for (Noti& n : list) {
        n.type = b.EnumByte<GameNotiType>();
        n.value = b.Int32();
        n.remainSec = b.Int32();
    }
    return list;
}

void ApplyNoti(const std::vector<Noti>& list) {
    for (const Noti& n : list) GameNotiManager::Inst().UpdateNotification(n.type, n.value, n.remainSec);
}

} // namespace

void GProtocol::OnRead_GAMENOTI(PacketRead& reader) {
    Codec::Event(reader, "GAMENOTI", [](Body& b) -> Codec::Apply {
        return [list = DecodeNoti(b)] { ApplyNoti(list); };
    });
}

void GProtocol::OnRecv_E_GAMENOTI_UPDATE(PacketRead& reader) {
    const Result result = Codec::Event(reader, "E_GAMENOTI_UPDATE", [](Body& b) -> Codec::Apply {
        return [list = DecodeNoti(b)] { ApplyNoti(list); };
    });
    // A refused packet changed nothing, so there is nothing to redraw. On success the list has
    // been applied by now and the icons read the new values.
    if (!result.isOK()) return;
    GameNotiIconUIManager::Inst().Refresh();
    MainTopUI::RefreshNoti();
}

void GProtocol::OnRecv_E_BROADCAST_MESSAGE(PacketRead& reader) {
    Codec::Event(reader, "E_BROADCAST_MESSAGE", [](Body& b) -> Codec::Apply {
        BroadCastBase announcement;
        announcement.broadcastType = b.Int32();
        std::string text = b.Text();
        const int32_t valueA = b.Int32();
        const int32_t valueB = b.Int32();
        const int64_t valueC = b.Int64();
        // The stored order differs from the packet order: the int64 is read last but goes in
        // second. The locals above keep the reads in packet order.
        announcement.extraValues = {std::move(text), valueC, valueA, valueB};
        return [announcement = std::move(announcement)] { BroadCastManager::Inst().Push(announcement); };
    });
}

void GProtocol::OnRecv_E_BROADCAST_NOTICE(PacketRead& reader) {
    Codec::Event(reader, "E_BROADCAST_NOTICE", [](Body& b) -> Codec::Apply {
        // The text is read to check the packet's form and then dropped; the empty Apply changes
        // nothing.
        b.Text();
        return {};
    });
}

} // namespace Net
