/*
 * Builds a table from message id to a small lambda that runs one packet reader and folds its
 * answer into a common Outcome, so a caller can treat readers with different signatures alike.
 * Values a reader hands out through reference parameters land in locals of the lambda and are
 * dropped when it returns. What a caller can still compare is the Outcome, the bytes left in the
 * packet, the client's model and the log. CodecRefused reads that shared log rather than the
 * Outcome, so the log has to be cleared before a read and searched before the next one.
 */
#pragma once
// The client's readers of the game and login servers' answers and events (Net::GProtocol), by
// message id, and what each hands back.
#include "fuzz/FuzzTarget.h"

#include "match/loading/DataLoader.h"
#include "match/loading/GameLoader.h"
#include "model/ItemUnits.h"
#include "model/PlayerBase.h"
#include "model/UserTeamData.h"
#include "net/GProtocol.h"
#include "net/GProtocolCodec.h"
#include "net/NetworkRecords.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv3fuzz {

using Net::GProtocol;
using Net::PacketRead;
using Net::Result;

// What a reader hands back: its result when it has one.
struct Outcome {
    // False for a reader that returns void; ok and failed then stay false and carry no verdict.
    // GameMessage therefore asks for failed only when this is set, and its cut-body check, which
    // needs ok, is skipped for such readers.
    bool hasResult = false;
    bool ok = false;
    // Not the opposite of ok: it is set only when the client code is kFailed, so a Result that is
    // not OK for another reason leaves both false. GameMessage holds the model to be unchanged
    // whenever this is set.
    bool failed = false;
};

// The braces fill Outcome by position, so reordering its fields would swap their meaning here and
// in the lambdas that build one by hand.
inline Outcome Of(const Result& r) { return {true, r.isOK(), r.client() == Result::kFailed}; }
inline Outcome None() { return {}; }

using Reader = std::function<Outcome(PacketRead&)>;

// The map is built on the first call and lives until the program ends, so an iterator from one
// call can be compared with end() from another. An id without an entry is one GameMessage skips
// without reading the body.
inline const std::map<uint16_t, Reader>& GameReaders() {
    static const std::map<uint16_t, Reader> readers = [] {
        // Filled by assignment: a second entry for the same id would silently replace the first.
        std::map<uint16_t, Reader> r;
        r[7002] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_ACCOUNT_LOGIN(p)); };
        r[7003] = [](PacketRead& p) { uint8_t t = 0; return Of(GProtocol::OnRecv_E_ACCOUNT_LOGOUT(p, t)); };
        r[7005] = [](PacketRead& p) { std::string n; return Of(GProtocol::OnRecv_A_TEAM_NAME_CHECK(p, n)); };
        r[7007] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_ACCOUNT_CREATE(p)); };
        r[7008] = [](PacketRead& p) { return Of(GProtocol::OnRecv_E_LOAD_GAMEINFO(p)); };
        r[7009] = [](PacketRead& p) { return Of(GProtocol::OnRecv_E_LOAD_ITEMINFO(p)); };
        r[7010] = [](PacketRead& p) { return Of(GProtocol::OnRecv_E_LOAD_TEAMINFO(p)); };
        // The reader returns nothing, so a refusal of this body shows only in the log.
        r[7015] = [](PacketRead& p) { GProtocol::OnRecv_E_BROADCAST_MESSAGE(p); return None(); };
        r[7016] = [](PacketRead& p) { GProtocol::OnRecv_E_BROADCAST_NOTICE(p); return None(); };
        r[7020] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAM_NAME_UPDATE(p)); };
        r[7022] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAM_NATION_UPDATE(p)); };
        r[7024] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_USER_PROFILE_UPDATE(p)); };
        r[7026] = [](PacketRead& p) {
            uint8_t state = 0;
            // Starts null on each call, so nothing from an earlier body can reach the reader
            // through it.
            std::shared_ptr<Net::MainToDoListData> todo;
            return Of(GProtocol::OnRecv_A_GAME_INFO_SYNC(p, state, todo));
        };
        r[7028] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_USER_INFO(p)); };
        r[7030] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMGROUP_UPDATE(p)); };
        r[7031] = [](PacketRead& p) { return Of(GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(p)); };
        r[7032] = [](PacketRead& p) {
            std::shared_ptr<Net::RewardPackageList> package;
            return Of(GProtocol::OnRecv_E_GAME_EVENTITEM_INFO(p, package));
        };
        r[7034] = [](PacketRead& p) {
            std::shared_ptr<User::UserTeamData> team;
            return Of(GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(p, team));
        };
        r[7035] = [](PacketRead& p) { uint8_t s = 0; return Of(GProtocol::OnRecv_E_SERVER_STATUS(p, s)); };
        r[7036] = [](PacketRead& p) { GProtocol::OnRecv_E_GAMENOTI_UPDATE(p); return None(); };
        r[7101] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMGROUP_CREATE(p)); };
        r[7103] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(p)); };
        r[7105] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(p)); };
        r[7107] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(p)); };
        r[7109] = [](PacketRead& p) { int32_t uid = 0; return Of(GProtocol::OnRecv_A_TEAMCARD_ENCHANT(p, uid)); };
        r[7111] = [](PacketRead& p) { int32_t uid = 0; return Of(GProtocol::OnRecv_A_TEAMCARD_RANKUP(p, uid)); };
        r[7113] = [](PacketRead& p) {
            bool lock = false;
            std::shared_ptr<PlayerBase> card;
            return Of(GProtocol::OnRecv_A_TEAMCARD_LOCK(p, lock, card));
        };
        r[7115] = [](PacketRead& p) {
            std::vector<int32_t> kept;
            return Of(GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(p, kept));
        };
        r[7117] = [](PacketRead& p) {
            std::shared_ptr<ItemUnits> items;
            return Of(GProtocol::OnRecv_A_TEAMCARD_TRADE(p, items));
        };
        r[7119] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND(p)); };
        r[7121] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_TEAMCARD_TOTAL_PLAY_RECORD(p)); };
        r[7302] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(p)); };
        r[7304] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_CANCEL(p)); };
        r[7306] = [](PacketRead& p) { return Of(GProtocol::OnRecv_R_VERSUS_ACTION_Q_JOIN(p)); };
        r[7308] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_VERSUS_ACTION_Q_CANCEL(p)); };
        r[7312] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_RANKING_BATTLE_INFO(p)); };
        r[7313] = [](PacketRead& p) {
            // This reader answers with a bool instead of a Result; false counts as failed, so here
            // ok and failed are always opposites.
            const bool took = GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(p);
            return Outcome{true, took, !took};
        };
        r[7314] = [](PacketRead& p) { return Of(GProtocol::OnRecv_E_VERSUS_Q_JOIN_CANCEL(p)); };
        r[7315] = [](PacketRead& p) { return Of(GProtocol::OnRecv_E_VERSUS_USE_EVENT_TICKET(p)); };
        r[7402] = [](PacketRead& p) {
            std::shared_ptr<Net::RewardPackageList> rewards;
            int32_t exp = 0;
            return Of(GProtocol::OnRecv_A_ITEM_GOLDENBALLBOX_OPEN(p, rewards, exp));
        };
        r[7502] = [](PacketRead& p) { return Of(GProtocol::OnRecv_A_SHOP_LIST(p)); };
        r[7504] = [](PacketRead& p) {
            std::shared_ptr<Net::RewardPackageList> bought;
            return Of(GProtocol::OnRecv_A_SHOP_BUY(p, bought));
        };
        r[10094] = [](PacketRead& p) {
            std::unique_ptr<GProtocol::BuffStats> stats;
            return Of(GProtocol::OnRecv_A_BUY_VERSUS_BUFF(p, stats));
        };
        // The match server's entry, into loaders of its own: the decode alone, as the set-up does it.
        r[10006] = [](PacketRead& p) {
            // Both loaders last for one call, so a body read again with its last byte cut starts
            // from new ones.
            Match::DataLoader loader;
            Match::GameLoader game;
            // The reading happens inside the callback, which fills the loaders by reference;
            // Decode's bool is the only verdict, since OnRead's own return is not used.
            const bool read = Net::Codec::Decode("E_NETWORKMATCH_MATCH_ENTER", [&] {
                GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER(p, loader, game);
            });
            return Outcome{true, read, !read};
        };
        // The one id here at or above 12000, the bound from which GameMessage sets the packet's
        // server type to LSERVER; the others get GSERVER.
        r[12002] = [](PacketRead& p) {
            std::string address;
            uint16_t port = 0;
            const Result result = GProtocol::OnRecv_A_LOGIN_USER_JOIN(p, address, port);
            // Checked here because Outcome has no place for the address and port. On failure both
            // must still hold their starting values, empty and 0; a port of 80 beside a failed
            // result would trip it.
            ORV3_FUZZ_CHECK(result.isOK() || (address.empty() && port == 0), "a failed join handed out an address");
            return Of(result);
        };
        return r;
    }();
    return readers;
}

// A body the codec refused since the log was last cleared: its one line.
inline bool CodecRefused() {
    // Both marks must stand in the same line: a "[GProtocol]" line without " refused" does not
    // count, nor does a refusal logged under another tag. Rewording that log line would make
    // refusals go unseen here.
    for (const std::string& line : engine::Log::Lines())
        if (line.find("[GProtocol]") != std::string::npos && line.find(" refused") != std::string::npos) return true;
    return false;
}

} // namespace orv3fuzz
