#pragma once
// Net::GProtocol: the request and notice writers of the game and match servers. Until the links
// carry them, each writer records the message it would send.
#include "app/GameMode.h"
#include "match/game/FieldType.h"
#include "match/game/MatchStatus.h"
#include "match/xrecord/xChangeData.h"
#include "match/xrecord/xPlayerData.h"
#include "match/xrecord/xPlayerRecord.h"
#include "match/xrecord/xStreakRecord.h"
#include "match/xrecord/xTeamLoadData.h"
#include "model/ShopTypes.h"
#include "model/UserTeamData.h"
#include "tables/E_GAME_MODE.h"
#include "net/GameKeeper.h"
#include "net/NetworkRecords.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "net/SERVER_TYPE.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GoodsData;
class ItemUnits;
class PlayerBase;
class UserPlayPattern;
namespace Match {
class DataLoader;
class DataManager;
class GameLoader;
class GameSituation;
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

    // ---- shop, profile, modes and versus, match-server join, entry and result ----
    // Requests lock their id and raise the waiting overlay unless said; answers release both.
    // Every reader decodes the whole body before it changes the model: a body that breaks its
    // layout is refused whole (one error line naming the message) and gives Failed.

    // R_SHOP_LIST (7501): empty body.
    static Result OnSend_R_SHOP_LIST();
    // A_SHOP_LIST (7502), byte result; on 0 the goods store is refilled in arrival order.
    static Result OnRecv_A_SHOP_LIST(PacketRead& pr);
    // R_SHOP_BUY (7503): buy type, shop uid, the buy option's index.
    static Result OnSend_R_SHOP_BUY(ShopBuyType buyType, int32_t shopUID, uint8_t slotIdx);
    // A_SHOP_BUY (7504), byte result: none handed out unless 0; then the price taken from the
    // wallet and the purchase's money, cards and items added to the model and the package.
    static Result OnRecv_A_SHOP_BUY(PacketRead& pr, std::shared_ptr<RewardPackageList>& buyList);
    // One 88-byte goods entry: buy type Shop, slot size Large.
    static std::shared_ptr<GoodsData> OnRead_GOODS_DATA(PacketRead& pr);

    // R_USER_JOIN (10001) on the match list: device id, match id, sub-mode.
    static Result OnSend_R_USER_JOIN(const std::string& deviceID, int32_t matchID, Match::GameSubMode mode);
    // A_USER_JOIN (10002), byte result; the rest of a successful body is read and dropped.
    static Result OnRecv_A_USER_JOIN(PacketRead& pr);
    // E_PLAYER_STATUS (10026): read and dropped.
    static void OnRecv_E_PLAYER_STATUS(PacketRead& pr);
    // N_MATCH_STATUS (10027) to the match server: the status byte; no lock, no overlay. Also
    // recorded (see Record).
    static Result OnSend_N_MATCH_STATUS(Match::MatchStatus status);
    // E_NETWORKMATCH_MATCH_ENTER (10006): the rules, both teams and the progress so far into a
    // new DataLoader and GameLoader applied to the current match set-up (GameData); the game
    // loader is kept, with isContinue, only when the set-up took the match data. A set-up that
    // refused the match data is left empty with its game number, as the pairing made it. True
    // when the set-up took it.
    static bool OnRecv_E_NETWORKMATCH_MATCH_ENTER(PacketRead& pr, bool isContinue);
    // Its body into the loaders (throws on a short body or a value outside its enum); the
    // game type it names.
    static int OnRead_E_NETWORKMATCH_MATCH_ENTER(PacketRead& pr, Match::DataLoader& loader, Match::GameLoader& game);
    // E_MATCH_GAME_RESULT (10075): the result and reward into the set-up; then the match link
    // is closed. False when the body was refused.
    static bool OnRecv_E_MATCH_GAME_RESULT(PacketRead& pr, Match::DataManager& dataMgr);
    // Sub-readers of the entry and the result; each hands out what it read.
    static Match::xTeamLoadData OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(PacketRead& pr);
    // Without a designated hitter the player whose pitcher index is `starter` bats ninth as P.
    static std::vector<Match::xPlayerData> OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(PacketRead& pr, bool isWithDH,
                                                                                         int starter);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(PacketRead& pr);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(PacketRead& pr);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(PacketRead& pr);
    static std::vector<Match::xPlayerData> OnRead_E_MATCH_GAME_RESULT_P_LIST(PacketRead& pr);
    // Sorted by sequence number.
    static std::vector<Match::xChangeData> OnRead_E_MATCH_PLAYER_CHANGE_LIST(PacketRead& pr);
    static std::vector<Match::xPlayerRecord> OnRead_E_MATCH_PLAYER_RECORD(PacketRead& pr);
    static std::vector<Match::xStreakRecord> OnRead_E_MATCH_PLAYER_STREAK_RECORD(PacketRead& pr);
    // Sorted by sequence, also when empty.
    static std::shared_ptr<Match::GameSituation> OnRead_E_MATCH_GAME_SITUATION(PacketRead& pr);
    static std::vector<Match::xPlayerData> OnRead_A_USER_JOIN_P_LIST(PacketRead& pr, int32_t statKey);
    static std::vector<Match::xPlayerData> OnRead_A_MATCH_PLAYER_LIST_QUICK(PacketRead& pr);
    // Play-pattern blocks into the pattern, made when none: int16 values for the match
    // server's block, int32 for the USER_PLAYPATTERN readers.
    static void OnRead_A_MATCH_PLAYPATTERN(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp);
    static void OnRead_USER_PLAYPATTERN(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp);
    static void OnRead_USER_PLAYPATTERN_ZONE(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp);
    static void OnRead_USER_PLAYPATTERN_PATH(PacketRead& pr, std::shared_ptr<UserPlayPattern>& upp);

    // ---- queues, pairing, ranking battle info, rewards, tickets, buffs ----
    // R_VERSUS_ACTION_AI_Q_JOIN (7301): the mode byte (0 basic mode, 1 ranking battle against
    // the computer).
    static Result OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE mode);
    // A_VERSUS_ACTION_AI_Q_JOIN (7302), byte result, the continue mode always read; result 1
    // continues the unfinished match of sub-mode 0 or 1 (set-up, mode triple, continue request).
    static Result OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(PacketRead& pr);
    // R_VERSUS_ACTION_Q_JOIN (7305): the mode byte (2 ranking battle against users).
    static Result OnSend_R_VERSUS_ACTION_Q_JOIN(Match::E_GAME_MODE mode);
    // Reads A_VERSUS_ACTION_Q_JOIN (7306); the continue mode only with result 1 (sub-mode 2).
    static Result OnRecv_R_VERSUS_ACTION_Q_JOIN(PacketRead& pr);
    // R_VERSUS_ACTION_MATCH_CONTINUE (7309): the sub-mode as int32.
    static Result OnSend_R_VERSUS_ACTION_MATCH_CONTINUE(Match::GameSubMode continueMode);
    // A_VERSUS_ACTION_MATCH_CONTINUE (7310), 16-bit result: the match id into the current set-up,
    // then the match server connected and joined.
    static Result OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE(PacketRead& pr);
    static Result OnSend_R_VERSUS_ACTION_AI_Q_CANCEL();
    static Result OnRecv_A_VERSUS_ACTION_AI_Q_CANCEL(PacketRead& pr);
    static Result OnSend_R_VERSUS_ACTION_Q_CANCEL();
    static Result OnRecv_A_VERSUS_ACTION_Q_CANCEL(PacketRead& pr);
    // E_VERSUS_Q_JOIN_CANCEL (7314): byte result; no lock, no overlay.
    static Result OnRecv_E_VERSUS_Q_JOIN_CANCEL(PacketRead& pr);
    // E_MATCH_MATCHING (7213): a new set-up for sub-mode 0 to 2, the match server connected; once
    // connected the mode triple is set and the match joined. The match id is handed out.
    static void OnRecv_E_MATCH_MATCHING(PacketRead& pr, int32_t& matchID);
    // R_RANKING_BATTLE_INFO (7311): empty body.
    static Result OnSend_R_RANKING_BATTLE_INFO();
    // A_RANKING_BATTLE_INFO (7312), byte result; the whole body applied whatever the result.
    // The user's own entry keeps the server's rank and is not doubled by a listed copy.
    static Result OnRecv_A_RANKING_BATTLE_INFO(PacketRead& pr);
    // E_EVENT_VERSUS_REWARD (7313): into the ranking battle match's reward; cards into the
    // inventory. False when the body was refused.
    static bool OnRecv_E_EVENT_VERSUS_REWARD(PacketRead& pr);
    // E_VERSUS_USE_EVENT_TICKET (7315): the tickets left after the play; always OK unless refused.
    static Result OnRecv_E_VERSUS_USE_EVENT_TICKET(PacketRead& pr);
    // R_BUY_VERSUS_BUFF (10093) on the match list; more than 255 buffs are refused (Failed, no
    // lock taken).
    static Result OnSend_R_BUY_VERSUS_BUFF(int32_t matchID, Match::E_GAME_MODE gameMode,
                                           const std::vector<int32_t>& lstBuffTID);
    // A_BUY_VERSUS_BUFF (10094), byte result named "A_BUY_VERSUS_BUFF": the in-match stats by card
    // uid, handed out only on success, and the price taken from the wallet.
    using BuffStats = std::map<int32_t, Match::xPlayerStat>;
    static Result OnRecv_A_BUY_VERSUS_BUFF(PacketRead& pr, std::unique_ptr<BuffStats>& dic);

    // ---- profile ----
    // R_USER_INFO (7027): empty body.
    static Result OnSend_R_USER_INFO();
    // A_USER_INFO (7028), no result field: ranking and points, every record zeroed, then the two
    // record lists (16 and 17 values per game type), the second's values last.
    static Result OnRecv_A_USER_INFO(PacketRead& pr);
    // R_TEAM_NAME_CHECK (7004): the name; no overlay.
    static Result OnSend_R_TEAM_NAME_CHECK(const std::string& accountName);
    // A_TEAM_NAME_CHECK (7005), byte result: the name on success, else the empty text.
    static Result OnRecv_A_TEAM_NAME_CHECK(PacketRead& pr, std::string& teamName);
    static Result OnSend_R_TEAM_NAME_UPDATE(const std::string& accountName);
    // A_TEAM_NAME_UPDATE (7020): name, the new gold and cash totals, the change count.
    static Result OnRecv_A_TEAM_NAME_UPDATE(PacketRead& pr);
    // Nation, picture and club ids go as their low byte.
    static Result OnSend_R_TEAM_NATION_UPDATE(int32_t nationID);
    static Result OnRecv_A_TEAM_NATION_UPDATE(PacketRead& pr);
    static Result OnSend_R_USER_PROFILE_UPDATE(int32_t profileID);
    static Result OnRecv_A_USER_PROFILE_UPDATE(PacketRead& pr);
    static Result OnSend_R_TEAMGROUP_UPDATE(int32_t teamGroupID);
    static Result OnRecv_A_TEAMGROUP_UPDATE(PacketRead& pr);

    // ---- sign-in road, initial loads, game-info sync, notices, team and card messages ----
    // Requests take their id's lock (Locked while it is held) and, where they show it, the
    // waiting overlay; a request that is not sent releases both. Answers free the lock, read
    // their result and, on 0, decode the whole body before applying it: a malformed body is
    // refused with one logged line, the model unchanged, and gives Failed.

    static Result OnSend_R_LOGIN_USER_JOIN(const std::string& accountID, const std::string& userID,
                                           const std::string& clientVersion, uint8_t marketType,
                                           const std::string& DID, const std::string& deviceName,
                                           const std::string& connectIP, uint8_t language, uint8_t pushOption,
                                           uint8_t nightPush, double deviceTime, int32_t version);
    // The game server's address and port, empty and 0 unless the join succeeded.
    static Result OnRecv_A_LOGIN_USER_JOIN(PacketRead& reader, std::string& address, uint16_t& port);
    static Result OnSend_R_ACCOUNT_LOGIN(int32_t gameIndex, uint8_t isNewAccount, uint8_t isWhiteListAccount,
                                         const std::string& deviceID);
    static Result OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader);
    static Result OnSend_R_ACCOUNT_CREATE();
    // Turns the user-info box notice on whatever the result.
    static Result OnRecv_A_ACCOUNT_CREATE(PacketRead& reader);
    static Result OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader, uint8_t& logoutType);
    static Result OnRecv_E_SERVER_STATUS(PacketRead& reader, uint8_t& serverState);
    // The device id; the line it logs shows the id masked, the id being the account's credential.
    static std::string GetDeviceID(SERVER_TYPE server);
    // Sends nothing.
    static Result OnSend_N_COMMAND_CHEAT(const std::string& msg);

    static Result OnRecv_E_LOAD_GAMEINFO(PacketRead& reader);
    // OK for load flag 1, else server code 10000; the items are applied either way.
    static Result OnRecv_E_LOAD_ITEMINFO(PacketRead& reader);
    static Result OnRecv_E_LOAD_TEAMINFO(PacketRead& reader);
    static Result OnRecv_E_USER_GOLDENBALL_UPDATE(PacketRead& reader);
    static Result OnRecv_E_GAME_EVENTITEM_INFO(PacketRead& reader, std::shared_ptr<RewardPackageList>& package);
    // The reward lists (money, cards, items) into the package; each a byte count of entries.
    static void OnRead_A_MONEY_INFO(PacketRead& reader, RewardPackageList& package);
    static void OnRead_A_PLAYER_INFO(PacketRead& reader, RewardPackageList& package);
    static void OnRead_A_ITEM_INFO(PacketRead& reader, RewardPackageList& package);
    static Result OnSend_R_GAME_INFO_SYNC();
    static Result OnRecv_A_GAME_INFO_SYNC(PacketRead& reader, uint8_t& serverState,
                                          std::shared_ptr<MainToDoListData>& todo);
    // The notification list: per entry kind, count and delay into the notification model.
    static void OnRead_GAMENOTI(PacketRead& reader);
    // E_GAMENOTI_UPDATE: the notification list, then the badges and the top bar's notice mark.
    static void OnRecv_E_GAMENOTI_UPDATE(PacketRead& reader);
    static void OnRecv_E_BROADCAST_MESSAGE(PacketRead& reader);
    static void OnRecv_E_BROADCAST_NOTICE(PacketRead& reader);

    static Result OnSend_R_TEAMGROUP_CREATE(uint8_t teamGroupID, uint8_t nationTID);
    static Result OnRecv_A_TEAMGROUP_CREATE(PacketRead& reader);
    static Result OnSend_R_TEAMCARD_LINEUP_SWAP(int32_t destPlayerUID, uint8_t destLineUpIndex,
                                                uint8_t destLineUpPosition, int32_t srcPlayerUID,
                                                uint8_t srcLineUpIndex, uint8_t srcLineUpPosition);
    // Failed when the server accepted the swap but the roster refused it.
    static Result OnRecv_A_TEAMCARD_LINEUP_SWAP(PacketRead& reader);
    // Failed for no list or one longer than a byte can count.
    static Result OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(const std::vector<std::shared_ptr<PlayerBase>>* lineupList);
    static Result OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(PacketRead& reader);
    static Result OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(int32_t playerUID, uint8_t destLineUpPosition,
                                                         int32_t srcPlayerUID, uint8_t srcLineUpPosition);
    static Result OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(PacketRead& reader);
    static Result OnSend_R_TEAMCARD_ENCHANT(int32_t playerUID);
    static Result OnRecv_A_TEAMCARD_ENCHANT(PacketRead& reader, int32_t& lvupPlayerUID);
    static Result OnSend_R_TEAMCARD_RANKUP(int32_t playerUID);
    static Result OnRecv_A_TEAMCARD_RANKUP(PacketRead& reader, int32_t& rankupPlayerUID);
    static Result OnSend_R_TEAMCARD_LOCK(int32_t uID, bool isLock);
    static Result OnRecv_A_TEAMCARD_LOCK(PacketRead& reader, bool& isLock, std::shared_ptr<PlayerBase>& player);
    static Result OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(uint8_t lineupType);
    // The uids of the cards that were in the lineup before and are in it again.
    static Result OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(PacketRead& reader, std::vector<int32_t>& remainRosterPlayerUID);
    // The uids above 0, in order; Failed for no list or more such uids than a byte can count.
    static Result OnSend_R_TEAMCARD_TRADE(const std::vector<int32_t>* lst);
    static Result OnRecv_A_TEAMCARD_TRADE(PacketRead& reader, std::shared_ptr<ItemUnits>& tradeItems);
    static Result OnSend_R_TEAMCARD_INVENTORY_EXTEND();
    static Result OnRecv_A_TEAMCARD_INVENTORY_EXTEND(PacketRead& reader);
    static Result OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD();
    static Result OnRecv_A_TEAMCARD_TOTAL_PLAY_RECORD(PacketRead& reader);
    static Result OnSend_R_ITEM_GOLDENBALLBOX_OPEN();
    static Result OnRecv_A_ITEM_GOLDENBALLBOX_OPEN(PacketRead& reader, std::shared_ptr<RewardPackageList>& rewardList,
                                                   int32_t& tierExp);
    static Result OnSend_R_GAME_USER_TEAM_INFO(int32_t gameIndex);
    static Result OnRecv_A_GAME_USER_TEAM_INFO(PacketRead& reader, std::shared_ptr<User::UserTeamData>& userTeamInfo);
    static void OnRead_PLAYER_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& card);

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
