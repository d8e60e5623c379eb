// The club and card messages: club creation, lineup swaps and batting order, level-up and
// rank-up, lock, automatic lineup, release, inventory extension, career records, the golden-ball
// box and another user's team.
#include "net/GProtocol.h"
#include "net/GProtocolCodec.h"
#include "net/Packet.h"

#include "app/Log.h"
#include "engine/core/Log.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"

#include <algorithm>
#include <set>

namespace Net {

using Codec::Body;

namespace {

// Common path of this file's requests. The body writes the fields and returns false when it
// cannot, as for a null list.
Result Send(PROTOCOL_TYPE id, const std::function<bool(PacketWriter&)>& body) {
    return Codec::Request(static_cast<uint16_t>(id), SERVER_TYPE::GSERVER, true, PACKET_ENCRYPT_TYPE::pET_NONE, body);
}

// A byte count; a longer list cannot be counted and is refused.
bool FitsByteCount(size_t count, const char* name) {
    // 255 is the largest count one byte holds; 256 would be written as 0 and the entries after it
    // misread.
    if (count <= 0xFF) return true;
    engine::Log::Error(engine::Format("[Packet] {0}: {1} entries, at most 255 fit", name, count));
    return false;
}

// One added stat of an upgraded card, as listed at the end of an Upgrade.
struct AddStat {
    PlayerBase::StatusCategory category;
    PlayerStat stat;
    uint8_t value;
};

// Reads a byte count and that many stats. The 7 is the size of one entry, 4+1+1+1 bytes, and must
// follow the reads below.
std::vector<AddStat> DecodeAddStats(Body& b) {
    std::vector<AddStat> stats(static_cast<size_t>(b.Count8(7)));
    for (AddStat& s : stats) {
        // Read and dropped, to bring the reader to the category byte.
        b.Int32();
        s.category = b.EnumByte<PlayerBase::StatusCategory>();
        s.stat = b.EnumByte<PlayerStat>();
        s.value = b.Byte();
    }
    return stats;
}

// An item used up by the upgrade: the uid of the owned item and how many of it go.
struct Material {
    int32_t uid, count;
};

// Level-up and rank-up share one layout: card, step, costs, materials, then (for a card the
// roster holds) its added stats.
struct Upgrade {
    int32_t uid = 0;
    // The new level for a level-up, the new rank for a rank-up; ApplyUpgrade's rankUp flag decides
    // which.
    uint8_t step = 0;
    int32_t gold = 0, cash = 0;
    std::vector<Material> materials;
    std::vector<AddStat> stats;
    // Whether the roster held the card while decoding; stats are read only then.
    bool known = false;
};

// Reads an upgrade without changing anything. The roster is consulted midway, because whether the
// card is held decides if a stat list is read.
Upgrade DecodeUpgrade(Body& b) {
    Upgrade u;
    u.uid = b.Int32();
    u.step = b.Byte();
    u.gold = b.Int32();
    u.cash = b.Int32();
    // A material is four 4-byte numbers, 16 bytes, of which the first and third are kept. The
    // other two must still be read, or the next material would start too early.
    u.materials.resize(static_cast<size_t>(b.Count8(16)));
    for (Material& m : u.materials) {
        m.uid = b.Int32();
        b.Int32();
        m.count = b.Int32();
        b.Int32();
    }
    // Must come after the uid is read and before the stats. For a card the roster lacks, the stats
    // stay empty and the rest of the upgrade still applies.
    u.known = Codec::UserRoster().FindCard(u.uid) != nullptr;
    if (u.known) u.stats = DecodeAddStats(b);
    return u;
}

// Returns the step that carries out a decoded upgrade. It owns the upgrade but refers to outUID,
// so the caller's variable must live until the step has run.
Codec::Apply ApplyUpgrade(Upgrade u, bool rankUp, int32_t& outUID) {
    return [u = std::move(u), rankUp, &outUID] {
        UserInfo& user = UserInfo::Inst();
        // Costs and materials are taken first and do not depend on the card: they go even if the
        // roster lacks it.
        user.UseMoney(MoneyType::Gold, u.gold);
        user.UseMoney(MoneyType::Cash, u.cash);
        for (const Material& m : u.materials) ItemManager::Inst().UseItem(m.uid, m.count);
        if (std::shared_ptr<PlayerBase> card = Codec::UserRoster().FindCard(u.uid)) {
            if (card->playerUpgrade) {
                // A rank-up sets level 1 together with the new rank, while a level-up changes the
                // level alone. A level 10, rank 2 card with step 3 becomes level 1, rank 3 by
                // rank-up; with step 11 it becomes level 11, rank 2 by level-up.
                if (rankUp)
                    card->playerUpgrade->SetCardUpgradeData(1, u.step);
                else
                    card->playerUpgrade->SetCardLevel(u.step);
            }
            // Outside the playerUpgrade test, so a card without upgrade data still gets its stats.
            for (const AddStat& s : u.stats) card->AddPlayerAddStat(s.category, s.stat, s.value);
        }
        // Set even if the card was not found; the callers put 0 there beforehand, which stays if
        // this step never runs.
        outUID = u.uid;
    };
}

// Which list of the roster holds the card: the lineup when it is there, else the inventory.
RosterType ListOf(const Roster& roster, int32_t uid) {
    // A card in neither list also gives Inven, so this does not prove that the roster holds it.
    return roster.FindCard(uid, RosterType::Lineup) ? RosterType::Lineup : RosterType::Inven;
}

} // namespace

Result GProtocol::OnSend_R_TEAMGROUP_CREATE(uint8_t teamGroupID, uint8_t nationTID) {
    return Send(PROTOCOL_TYPE::R_TEAMGROUP_CREATE, [&](PacketWriter& w) {
        w.Serialize(teamGroupID);
        w.Serialize(nationTID);
        return true;
    });
}

// Sets up the new club from the answer: club, nation and team list first, then the starting cards,
// which are built into the inventory and moved to their lineup slots.
Result GProtocol::OnRecv_A_TEAMGROUP_CREATE(PacketRead& reader) {
    struct Start {
        int32_t uid, tid;
        PlayerPosition position;
        uint8_t index;
    };
    return Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMGROUP_CREATE, "A_TEAMGROUP_CREATE", [](Body& b) -> Codec::Apply {
        const uint8_t club = b.Byte();
        const uint8_t nation = b.Byte();
        // One starting card takes 4+4+1+1+1 = 11 bytes; the last byte is read and not kept.
        std::vector<Start> cards(static_cast<size_t>(b.Count8(11)));
        for (Start& c : cards) {
            c.uid = b.Int32();
            c.tid = b.Int32();
            c.position = b.EnumByte<PlayerPosition>();
            c.index = b.Byte();
            b.Byte();
        }
        return [club, nation, cards = std::move(cards)] {
            UserTeamManager& team = UserTeamManager::Inst();
            team.SetTeamGroupTID(club);
            UserInfo::Inst().ChangenationTID(nation);
            // The team list id is not sent; it is derived from the club.
            team.SetTeamListTID(Manage::Utility::GetTeamTIDFromTeamGroupTID(club));
            Roster& roster = Codec::UserRoster();
            for (const Start& c : cards) {
                // A new card starts unlocked at level 1, rank 1. If none is built, these settings
                // are skipped.
                if (std::shared_ptr<PlayerBase> card = roster.BuildToInven(c.uid, c.tid)) {
                    card->isLock = false;
                    if (card->playerUpgrade) card->playerUpgrade->SetCardUpgradeData(1, 1);
                }
                // Comes after the build because the move takes the card out of the inventory by
                // its uid.
                roster.MoveInvenToLineup(c.uid, c.index, c.position);
            }
        };
    });
}

Result GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(int32_t destPlayerUID, uint8_t destLineUpIndex,
                                                uint8_t destLineUpPosition, int32_t srcPlayerUID,
                                                uint8_t srcLineUpIndex, uint8_t srcLineUpPosition) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP, [&](PacketWriter& w) {
        w.Serialize(destPlayerUID);
        w.Serialize(destLineUpIndex);
        w.Serialize(destLineUpPosition);
        w.Serialize(srcPlayerUID);
        w.Serialize(srcLineUpIndex);
        w.Serialize(srcLineUpPosition);
        return true;
    });
}

Result GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(PacketRead& reader) {
    // Starts true and changes only if the apply step runs. A server refusal or malformed answer
    // therefore returns its own result, and a swap the roster rejects becomes a failure although
    // the server said OK.
    bool swapped = true;
    Result result = Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP, "A_TEAMCARD_LINEUP_SWAP",
                                  [&swapped](Body& b) -> Codec::Apply {
                                      const int32_t uidA = b.Int32();
                                      // The two bytes after each uid are passed over: the swap
                                      // goes by uid and by the list the roster has the card in.
                                      b.Skip(2);
                                      const int32_t uidB = b.Int32();
                                      b.Skip(2);
                                      return [&swapped, uidA, uidB] {
                                          Roster& roster = Codec::UserRoster();
                                          // Both lists are looked up before anything moves, so a
                                          // lineup card can trade places with an inventory card,
                                          // or two cards within one list.
                                          swapped = roster.SwapPlayer(uidA, ListOf(roster, uidA), uidB,
                                                                      ListOf(roster, uidB));
                                      };
                                  });
    return swapped ? result : Result::Failed("A_TEAMCARD_LINEUP_SWAP");
}

Result GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(const std::vector<std::shared_ptr<PlayerBase>>* lineupList) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_BATTER_ORDER, [&](PacketWriter& w) {
        // The null test must stand first, as the size is read from the same pointer. A list over
        // 255 entries is not sent either.
        if (!lineupList || !FitsByteCount(lineupList->size(), "R_TEAMCARD_LINEUP_BATTER_ORDER")) return false;
        w.Serialize(static_cast<uint8_t>(lineupList->size()));
        for (const std::shared_ptr<PlayerBase>& card : *lineupList) {
            // An empty place is still written, with uid 0, tid 0, position Max and slot 0, so that
            // the entries match the count sent before them.
            w.Serialize(static_cast<int32_t>(card ? card->cardUID : 0));
            w.Serialize(static_cast<int32_t>(card ? card->cardTID() : 0));
            w.Serialize(static_cast<uint8_t>(card ? card->position() : PlayerPosition::Max));
            w.Serialize(static_cast<uint8_t>(card ? card->slotIndex() : 0));
            // Closes the entry at 11 bytes, the entry size the answer uses too.
            w.Serialize(static_cast<uint8_t>(0));
        }
        return true;
    });
}

// Decodes the new batting order, refuses contradictions, and then hands the roster a sorted list
// of card copies.
Result GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(PacketRead& reader) {
    struct Order {
        int32_t uid;
        uint8_t batterIndex;
    };
    return Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_LINEUP_BATTER_ORDER, "A_TEAMCARD_LINEUP_BATTER_ORDER",
                         [](Body& b) -> Codec::Apply {
                             // Of the 11 bytes per entry, the uid and the batting index are kept;
                             // the 4-byte number and the two single bytes are read to stay in
                             // step.
                             std::vector<Order> order(static_cast<size_t>(b.Count8(11)));
                             for (Order& o : order) {
                                 o.uid = b.Int32();
                                 b.Int32();
                                 b.Byte();
                                 o.batterIndex = b.Byte();
                                 b.Byte();
                             }
                             // Two of the user's cards for one slot, or one card twice, is no order.
                             std::set<int32_t> uids;
                             std::set<int> slots;
                             for (const Order& o : order) {
                                 // Cards the roster lacks take no part in the checks: an unknown
                                 // card in slot 3 does not clash with an own card in slot 3.
                                 if (!Codec::UserRoster().FindCard(o.uid)) continue;
                                 if (!uids.insert(o.uid).second)
                                     Codec::Refuse(engine::Format("card {0} listed twice", o.uid));
                                 if (!slots.insert(o.batterIndex).second)
                                     Codec::Refuse(engine::Format("batting slot {0} given twice", o.batterIndex));
                             }
                             // Carries the decoded order by value and looks the cards up again
                             // when it runs.
                             return [order = std::move(order)] {
                                 Roster& roster = Codec::UserRoster();
                                 Roster::CardList copies;
                                 for (const Order& o : order) {
                                     std::shared_ptr<PlayerBase> card = roster.FindCard(o.uid);
                                     if (!card) continue;
                                     // The new index goes on a freshly built copy with the same
                                     // uid and tid, so the roster's own cards keep their old order
                                     // until the swap below has the whole list.
                                     std::shared_ptr<PlayerBase> copy = PlayerFactory::BuildNewCard(o.uid, card->cardTID());
                                     // A card that is gone or cannot be built is left out, and the
                                     // others still go on.
                                     if (!copy) continue;
                                     copy->batterIndex = o.batterIndex;
                                     copies.push_back(std::move(copy));
                                 }
                                 // Puts the copies in batting order whatever the packet's order
                                 // was: indexes 3, 1, 2 become 1, 2, 3.
                                 std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& c) {
                                     return Manage::Utility::CompareToBatterIndex(*a, *c) < 0;
                                 });
                                 roster.SwapBatterOrderToLineup(copies);
                             };
                         });
}

Result GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(int32_t playerUID, uint8_t destLineUpPosition,
                                                         int32_t srcPlayerUID, uint8_t srcLineUpPosition) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_POSITION_SWAP, [&](PacketWriter& w) {
        w.Serialize(playerUID);
        w.Serialize(destLineUpPosition);
        w.Serialize(srcPlayerUID);
        w.Serialize(srcLineUpPosition);
        return true;
    });
}

Result GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(PacketRead& reader) {
    // As in the lineup swap, true means no roster swap has failed, so an answer that never applies
    // keeps its own result.
    bool swapped = true;
    Result result = Codec::Answer(
        reader, PROTOCOL_TYPE::R_TEAMCARD_LINEUP_POSITION_SWAP, "A_TEAMCARD_LINEUP_POSITION_SWAP",
        [&swapped](Body& b) -> Codec::Apply {
            const int32_t dstUID = b.Int32();
            const PlayerPosition dstPosition = b.EnumByte<PlayerPosition>();
            const int32_t srcUID = b.Int32();
            const PlayerPosition srcPosition = b.EnumByte<PlayerPosition>();
            return [&swapped, dstUID, dstPosition, srcUID, srcPosition] {
                Roster& roster = Codec::UserRoster();
                // If either position is Max, the two lineup cards are swapped whole; with two real
                // positions SwapPosition is used. Mind the argument order: SwapPlayer gets the
                // destination first, SwapPosition the source.
                swapped = dstPosition == PlayerPosition::Max || srcPosition == PlayerPosition::Max
                              ? roster.SwapPlayer(dstUID, RosterType::Lineup, srcUID, RosterType::Lineup)
                              : roster.SwapPosition(srcUID, dstUID);
            };
        });
    return swapped ? result : Result::Failed("A_TEAMCARD_LINEUP_POSITION_SWAP");
}

Result GProtocol::OnSend_R_TEAMCARD_ENCHANT(int32_t playerUID) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_ENCHANT, [&](PacketWriter& w) {
        w.Serialize(playerUID);
        return true;
    });
}

Result GProtocol::OnRecv_A_TEAMCARD_ENCHANT(PacketRead& reader, int32_t& lvupPlayerUID) {
    // The caller reads 0 as no card levelled up; the apply step overwrites it with the card's uid.
    lvupPlayerUID = 0;
    // The upgrade is decoded at once and applied later; false picks the level-up branch.
    return Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_ENCHANT, "A_TEAMCARD_ENCHANT",
                         [&](Body& b) { return ApplyUpgrade(DecodeUpgrade(b), false, lvupPlayerUID); });
}

Result GProtocol::OnSend_R_TEAMCARD_RANKUP(int32_t playerUID) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_RANKUP, [&](PacketWriter& w) {
        w.Serialize(playerUID);
        return true;
    });
}

Result GProtocol::OnRecv_A_TEAMCARD_RANKUP(PacketRead& reader, int32_t& rankupPlayerUID) {
    // Zero until the upgrade applies, as for the level-up.
    rankupPlayerUID = 0;
    // Same layout and steps as the level-up; true makes the step byte a rank and puts the level
    // back to 1.
    return Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_RANKUP, "A_TEAMCARD_RANKUP",
                         [&](Body& b) { return ApplyUpgrade(DecodeUpgrade(b), true, rankupPlayerUID); });
}

Result GProtocol::OnSend_R_TEAMCARD_LOCK(int32_t uID, bool isLock) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_LOCK, [&](PacketWriter& w) {
        w.Serialize(uID);
        // The request sends the flag as a 4-byte 0 or 1, while the answer returns it in one byte.
        w.Serialize(static_cast<int32_t>(isLock ? 1 : 0));
        return true;
    });
}

// Writes its two outputs in the apply step alone, so after a failure the caller's variables keep
// what they held before.
Result GProtocol::OnRecv_A_TEAMCARD_LOCK(PacketRead& reader, bool& isLock, std::shared_ptr<PlayerBase>& player) {
    return Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_LOCK, "A_TEAMCARD_LOCK", [&](Body& b) -> Codec::Apply {
        const int32_t uid = b.Int32();
        const bool locked = b.Byte() != 0;
        // uid and locked are copied because they end with the decode; the references reach the
        // caller's own variables.
        return [&, uid, locked] {
            isLock = locked;
            player = Codec::UserRoster().FindCard(uid);
            // player is null if the roster lacks the card; isLock still reports the server's state
            // then.
            if (player) player->isLock = locked;
        };
    });
}

Result GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(uint8_t lineupType) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_OPTIMIZE, [&](PacketWriter& w) {
        w.Serialize(lineupType);
        return true;
    });
}

// Replaces the whole lineup with the server's choice and reports which of the earlier lineup cards
// are still in it.
Result GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(PacketRead& reader, std::vector<int32_t>& remainRosterPlayerUID) {
    struct Place {
        int32_t uid;
        PlayerPosition position;
        uint8_t index;
    };
    // The list is only appended to later, so entries from an earlier call must go first.
    remainRosterPlayerUID.clear();
    Result result = Codec::Answer(
        reader, PROTOCOL_TYPE::R_TEAMCARD_LINEUP_OPTIMIZE, "A_TEAMCARD_LINEUP_OPTIMIZE", [&](Body& b) -> Codec::Apply {
            b.Byte();
            // One place takes 4+4+2+1+1+1 = 13 bytes; uid, position and index are kept.
            std::vector<Place> places(static_cast<size_t>(b.Count8(13)));
            const int most = Codec::UserRoster().lineupMaxCount();
            // Checked before the lineup is emptied: a list that cannot fit must not cost the user
            // the lineup already in place.
            if (static_cast<int>(places.size()) > most)
                Codec::Refuse(engine::Format("{0} lineup cards, at most {1}", places.size(), most));
            std::set<int32_t> uids;
            for (Place& p : places) {
                p.uid = b.Int32();
                b.Int32();
                b.Skip(2);
                p.position = b.EnumByte<PlayerPosition>();
                p.index = b.Byte();
                b.Byte();
                // A card listed twice would be moved out of the inventory once and then be missing
                // for its second place.
                if (!uids.insert(p.uid).second) Codec::Refuse(engine::Format("card {0} listed twice", p.uid));
            }
            return [&, places = std::move(places)] {
                Roster& roster = Codec::UserRoster();
                // A copy, taken before the next line empties the lineup; afterwards there would be
                // nothing left to compare with.
                const Roster::CardList before = roster.GetMainRosterPlayers();
                // Frees the lineup slots, so that a card which changes its place does not meet the
                // former holder of the new one.
                roster.MoveInvenAll();
                for (const Place& p : places) {
                    const bool stays = std::any_of(before.begin(), before.end(),
                                                   [&](const auto& card) { return card && card->cardUID == p.uid; });
                    // Counts as remaining even in another slot: with 1, 2, 3 before and 2, 3, 4
                    // now, the list is 2, 3.
                    if (stays) remainRosterPlayerUID.push_back(p.uid);
                    roster.MoveInvenToLineup(p.uid, p.index, p.position);
                }
            };
        });
    Vark::Log::Output("", "[ OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE ] Return Value = {0}", result.server());
    return result;
}

// Sends the uids of the cards to release; entries of 0 or below are treated as empty and left out.
Result GProtocol::OnSend_R_TEAMCARD_TRADE(const std::vector<int32_t>* lst) {
    return Send(PROTOCOL_TYPE::R_TEAMCARD_TRADE, [&](PacketWriter& w) {
        if (!lst) return false;
        // Counted with the same test as the writing loop, so count and entries agree: 5, 0, 7 is
        // sent as 2, 5, 7. The byte limit applies to this count and not to the list's length.
        const auto count = static_cast<size_t>(std::count_if(lst->begin(), lst->end(), [](int32_t uid) { return uid > 0; }));
        if (!FitsByteCount(count, "R_TEAMCARD_TRADE")) return false;
        w.Serialize(static_cast<uint8_t>(count));
        for (int32_t uid : *lst)
            if (uid > 0) w.Serialize(uid);
        return true;
    });
}

Result GProtocol::OnRecv_A_TEAMCARD_TRADE(PacketRead& reader, std::shared_ptr<ItemUnits>& tradeItems) {
    // Replaced by a new, empty list right away, so the caller gets a usable object even if the
    // answer fails.
    tradeItems = std::make_shared<ItemUnits>();
    Result result = Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_TRADE, "A_TEAMCARD_TRADE", [&](Body& b) -> Codec::Apply {
        Codec::RewardLists lists;
        lists.DecodeItems(b);
        // An item the client cannot hold refuses the whole answer: the cards stay with their items.
        for (const auto& item : lists.items)
            if (!ItemTBL::GetData(item.tid)) Codec::Refuse("unknown item " + std::to_string(item.tid));
        // The released cards follow the items, 4 bytes per uid.
        std::vector<int32_t> released(static_cast<size_t>(b.Count8(4)));
        for (int32_t& uid : released) uid = b.Int32();
        return [&, lists = std::move(lists), released = std::move(released)] {
            for (const auto& item : lists.items) {
                // The item goes into the inventory here; the next line lists it again for the
                // caller.
                ItemManager::Inst().AddItem(item.uid, item.tid, item.count, 0, 0, item.effect);
                tradeItems->Add(std::make_shared<ItemUnitEx>(item.tid, item.count));
            }
            Roster& roster = Codec::UserRoster();
            // Removes the cards the server names, not the ones that were requested.
            for (int32_t uid : released) roster.RemoveCard(uid);
        };
    });
    Vark::Log::Output("", "[ OnRecv_A_TEAMCARD_TRADE ] Return Value = {0}", result.server());
    return result;
}

Result GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND() { return Send(PROTOCOL_TYPE::R_TEAMCARD_INVENTORY_EXTEND, {}); }

// Takes the cost in the currency the answer names and sets the new inventory size.
Result GProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND(PacketRead& reader) {
    return Codec::Answer(reader, PROTOCOL_TYPE::R_TEAMCARD_INVENTORY_EXTEND, "A_TEAMCARD_INVENTORY_EXTEND",
                         [](Body& b) -> Codec::Apply {
                             const MoneyType type = b.EnumByte<MoneyType>();
                             const int32_t cost = b.Int32();
                             const int32_t newMax = b.Int32();
                             return [type, cost, newMax] {
                                 UserInfo::Inst().UseMoney(type, cost);
                                 // newMax is the new total and replaces the old one; it is not an
                                 // amount to add.
                                 UserInfo::Inst().SetPlayerInvenMaxCount(newMax);
                             };
                         });
}

Result GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD() { return Send(PROTOCOL_TYPE::R_TEAMCARD_TOTAL_PLAY_RECORD, {}); }

Result GProtocol::OnRecv_A_TEAMCARD_TOTAL_PLAY_RECORD(PacketRead& reader) {
    // Numbers per career. With the uid an entry takes 4 + 4 * 18 = 76 bytes.
    constexpr size_t kValues = 18;
    struct Career {
        int32_t uid;
        std::array<int32_t, kValues> values;
    };
    // This answer is decoded through Codec::Event, which is not given the request id, so the
    // release is done here by hand.
    Packet::Release(static_cast<uint16_t>(PROTOCOL_TYPE::R_TEAMCARD_TOTAL_PLAY_RECORD), SERVER_TYPE::GSERVER);
    return Codec::Event(reader, "A_TEAMCARD_TOTAL_PLAY_RECORD", [](Body& b) -> Codec::Apply {
        std::vector<Career> careers(static_cast<size_t>(b.Count8(4 + 4 * kValues)));
        for (Career& c : careers) {
            c.uid = b.Int32();
            for (int32_t& v : c.values) v = b.Int32();
        }
        return [careers = std::move(careers)] {
            Roster& roster = Codec::UserRoster();
            for (const Career& c : careers) {
                std::shared_ptr<PlayerBase> card = roster.FindCard(c.uid);
                // A card the roster lacks is logged and passed over; its numbers were already
                // read, so the entries after it are unaffected.
                if (!card) {
                    Vark::Log::Warning(
                        "", "[Packet] A_TEAMCARD_TOTAL_PLAY_RECORD - PlayerCard is Null...!! CardUID ({0})", c.uid);
                    continue;
                }
                // The total record is created when a card first needs it; later answers write into
                // the same one.
                if (!card->gameTotalRecord) card->gameTotalRecord = std::make_unique<GameTotalRecord>(*card);
                GameTotalRecord& record = *card->gameTotalRecord;
                // Value j goes to the record type numbered j, so the order of PitcherRecord::Type
                // and BatterRecord::Type must match the wire order. The card decides which of the
                // two applies, and a missing record object skips the value.
                for (size_t j = 0; j < kValues; ++j) {
                    if (card->isPitcher()) {
                        if (record.pitcherRecord)
                            record.pitcherRecord->SetRecord(static_cast<PitcherRecord::Type>(j), c.values[j]);
                    } else if (record.batterRecord) {
                        record.batterRecord->SetRecord(static_cast<BatterRecord::Type>(j), c.values[j]);
                    }
                }
            }
        };
    });
}

Result GProtocol::OnSend_R_ITEM_GOLDENBALLBOX_OPEN() { return Send(PROTOCOL_TYPE::R_ITEM_GOLDENBALLBOX_OPEN, {}); }

Result GProtocol::OnRecv_A_ITEM_GOLDENBALLBOX_OPEN(PacketRead& reader, std::shared_ptr<RewardPackageList>& rewardList,
                                                   int32_t& tierExp) {
    // Stays null until the apply step, so a null list tells the caller that no box was opened.
    rewardList.reset();
    tierExp = 0;
    return Codec::Answer(
        reader, static_cast<uint16_t>(PROTOCOL_TYPE::R_ITEM_GOLDENBALLBOX_OPEN), SERVER_TYPE::GSERVER,
        "A_ITEM_GOLDENBALLBOX_OPEN", Codec::ResultForm::NamedByte, [&](Body& b) -> Codec::Apply {
            // The plain numbers come first, then cards and items. There is no money list here:
            // gold arrives as a single number and is added by hand below.
            const int32_t usedBalls = b.Int32();
            const int32_t addExp = b.Int32();
            const int32_t gold = b.Int32();
            const int32_t nextBoxTID = b.Int32();
            Codec::RewardLists lists;
            lists.DecodeCards(b);
            lists.DecodeItems(b);
            return [&, usedBalls, addExp, gold, nextBoxTID, lists = std::move(lists)] {
                rewardList = std::make_shared<RewardPackageList>();
                UserInfo& user = UserInfo::Inst();
                user.Use_GoldenBalls(usedBalls);
                user.AddAccountPoint(addExp);
                tierExp = addExp;
                user.AddMoney(MoneyType::Gold, gold);
                // Only reports the gold in the package; the line before it has already paid it
                // out.
                rewardList->getMoneys.rewardGold = gold;
                user.Set_GoldenBallBoxTID(nextBoxTID);
                // The package's itemTID carries the id of the next box, the same one stored for
                // the user.
                rewardList->itemTID = nextBoxTID;
                // Handles the cards and items, with the package created above as its target.
                lists.Apply(*rewardList);
            };
        });
}

Result GProtocol::OnSend_R_GAME_USER_TEAM_INFO(int32_t gameIndex) {
    return Send(PROTOCOL_TYPE::R_GAME_USER_TEAM_INFO, [&](PacketWriter& w) {
        w.Serialize(gameIndex);
        return true;
    });
}

// Builds a detached picture of a user's team from the answer; the user's own roster and account
// are not changed.
Result GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(PacketRead& reader, std::shared_ptr<User::UserTeamData>& userTeamInfo) {
    struct Shown {
        int32_t tid;
        uint8_t rank, level;
        PlayerPosition position;
        uint8_t index;
    };
    // Created before decoding, so the caller gets an empty team instead of null when the answer
    // fails.
    userTeamInfo = std::make_shared<User::UserTeamData>();
    return Codec::Answer(reader, PROTOCOL_TYPE::R_GAME_USER_TEAM_INFO, "A_GAME_USER_TEAM_INFO",
                         [&](Body& b) -> Codec::Apply {
                             const int32_t accountID = b.Int32();
                             const int32_t ranking = b.Int32();
                             const int32_t rankPoint = b.Int32();
                             std::string name = b.Text();
                             const int64_t exp = b.Int64();
                             const uint8_t club = b.Byte();
                             const int32_t profile = b.Int32();
                             const uint8_t nation = b.Byte();
                             // A shown card takes 4+1+1+1+1 = 8 bytes and has no uid.
                             std::vector<Shown> cards(static_cast<size_t>(b.Count8(8)));
                             for (Shown& c : cards) {
                                 c.tid = b.Int32();
                                 c.rank = b.Byte();
                                 c.level = b.Byte();
                                 c.position = b.EnumByte<PlayerPosition>();
                                 c.index = b.Byte();
                             }
                             const int modes = b.Count8(1 + 9 * 4);
                             // The mode entries are passed over unread, 1 + 9 * 4 = 37 bytes each:
                             // 2 modes skip 74 bytes. Their number alone is used later.
                             b.Skip(static_cast<size_t>(modes) * (1 + 9 * 4));
                             return [&, accountID, ranking, rankPoint, name = std::move(name), exp, club, profile,
                                     nation, cards = std::move(cards), modes] {
                                 User::UserTeamData& team = *userTeamInfo;
                                 for (const Shown& c : cards) {
                                     // Built from the tid alone, as the answer gives no uid; a
                                     // card that cannot be built is left out of the lineup.
                                     std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(c.tid);
                                     if (!card) continue;
                                     // The packet has rank before level, while this call takes
                                     // level first.
                                     if (card->playerUpgrade) card->playerUpgrade->SetCardUpgradeData(c.level, c.rank);
                                     // Position and index are set before AddCard, so the lineup
                                     // receives a finished card.
                                     card->SetPosition(c.position);
                                     card->SetIndex(c.index);
                                     team.lstLineup.AddCard(card);
                                 }
                                 User::BasicModeData mode;
                                 // With at least one mode the ranking and points are filled in,
                                 // and the win count is passed back as it stands; with 0 modes the
                                 // defaults remain.
                                 for (int i = 0; i < modes; ++i)
                                     mode.SetBasicModeData(ranking, rankPoint, mode.winTotalCount);
                                 team.SetTeamGroupTID(club);
                                 team.SetAccountData(User::Account(accountID, name, profile, nation, exp));
                                 team.SetBasicModeData(mode);
                             };
                         });
}

// Reads a uid and a tid from the reader and builds that card without adding it to the roster. The
// result of Codec::Event is not passed on, so a null card is the caller's only sign of failure.
void GProtocol::OnRead_PLAYER_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& card) {
    card.reset();
    Codec::Event(reader, "PLAYER_CARD", [&card](Body& b) -> Codec::Apply {
        const int32_t uid = b.Int32();
        const int32_t tid = b.Int32();
        // card refers to the caller's pointer, which was emptied above and is filled only when
        // this step runs.
        return [&card, uid, tid] { card = PlayerFactory::BuildNewCard(uid, tid); };
    });
}

} // namespace Net
