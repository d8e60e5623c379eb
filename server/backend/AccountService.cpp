/*
 * Answers the account messages: the login host's join, and the game server's login, creation, name
 * check and profile views, backed by the database. A device is known by the SHA-256 of its id.
 * Join looks the hash up and tells the client where the game server listens; Login matches it
 * against the stored one and keeps it in the session. An unknown device may then send the create
 * message, which takes its identity from that kept hash. Both ways meet in SignIn, followed by
 * result 0 and the three loads.
 */
#include "server/backend/AccountService.h"

#include "server/backend/Backend.h"
#include "server/backend/Schema.h"

#include "net/GProtocolCodec.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "tables/ItemEffectType.h"
#include "tables/MoneyType.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Server {

namespace {

using Net::PacketWriter;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_LX;

constexpr uint16_t Id(PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }
constexpr uint16_t Id(PROTOCOL_TYPE_LX id) { return static_cast<uint16_t>(id); }
constexpr double kDay = 86400;
// The characters a name may not hold, beside the slang words.
constexpr std::string_view kForbiddenCharacters = " @#$%^&*({})-+=~!";

// Characters of a UTF-8 text.
size_t Characters(const std::string& text) {
    // Counts every byte except the continuation bytes 10xxxxxx: é is C3 A9, where C3 counts and A9
    // does not, giving 1.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
}

// A control character, or U+FFFD where the text that arrived was damaged.
bool HasControlOrDamage(const std::string& text) {
    // Works on code points, since the bytes 0x80 to 0x9F also occur inside ordinary UTF-8
    // characters and a byte test would refuse those.
    for (char32_t c : engine::CodePoints(text))
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == engine::kReplacementCharacter) return true;
    return false;
}

class AccountRoad {
public:
    explicit AccountRoad(Backend& backend) : b(backend), db(backend.db()), game(backend.game()) {}

    void Register() {
        b.loginHost().On(Id(PROTOCOL_TYPE_LX::R_LOGIN_USER_JOIN), [this](int link, Net::PacketRead& r) { Join(link, r); });
        // Login and Create test SignedIn() themselves. NameCheck, Sync and UserInfo use s.account
        // without a test, so they need a session that has one.
        game.OnOpen(Id(PROTOCOL_TYPE::R_ACCOUNT_LOGIN), [this](Session& s, Net::PacketRead& r) { return Login(s, r); },
                    Id(PROTOCOL_TYPE::A_ACCOUNT_LOGIN));
        game.OnOpen(Id(PROTOCOL_TYPE::R_ACCOUNT_CREATE), [this](Session& s, Net::PacketRead&) { return Create(s); },
                    Id(PROTOCOL_TYPE::A_ACCOUNT_CREATE));
        game.On(Id(PROTOCOL_TYPE::R_TEAM_NAME_CHECK), [this](Session& s, Net::PacketRead& r) { return NameCheck(s, r); },
                Id(PROTOCOL_TYPE::A_TEAM_NAME_CHECK));
        game.On(Id(PROTOCOL_TYPE::N_ACCOUNT_INGAME_QUIT), [](Session&, Net::PacketRead&) { return true; });
        game.On(Id(PROTOCOL_TYPE::R_GAME_INFO_SYNC), [this](Session& s, Net::PacketRead&) { return Sync(s); });
        game.On(Id(PROTOCOL_TYPE::R_USER_INFO), [this](Session& s, Net::PacketRead&) { return UserInfo(s); });
        game.On(Id(PROTOCOL_TYPE::R_GAME_USER_TEAM_INFO), [this](Session& s, Net::PacketRead& r) { return TeamView(s, r); },
                Id(PROTOCOL_TYPE::A_GAME_USER_TEAM_INFO));
    }

    // Reads s.account, so it has to run after SignIn. Login and Create also send their result
    // before it.
    void SendLoads(const Session& s) {
        SendGameInfo(s);
        SendItems(s);
        SendTeam(s);
    }

private:
    Backend& b;
    Db& db;
    GameServer& game;

    // 12001: the account of the device, if any, and where the game server listens.
    void Join(int link, Net::PacketRead& r) {
        std::string device;
        std::string clientVersion;
        try {
            // The second text is not used but must be read, as the version lies behind it. A body
            // that cannot be read still gets a refusal as its answer.
            device = Net::Codec::ReadTextA(r);
            Net::Codec::ReadTextA(r);
            clientVersion = Net::Codec::ReadTextA(r);
        } catch (const engine::Exception& bad) {
            return RefuseJoin(link, bad.Message());
        }
        if (device.empty()) return RefuseJoin(link, "no device id");
        if (!AccountService::ClientVersionSupported(clientVersion))
            return RefuseJoin(link, engine::Format("client version '{0}' is older than {1}", clientVersion,
                                                   AccountService::kMinClientVersion),
                              AccountService::kOldClient);
        const auto hash = AccountService::DeviceHash(device);
        // 0 means the device has no account; the answer then carries 0 as the account id and 1 as
        // the flag after it.
        const int64_t account = db.Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1", std::span<const uint8_t>(hash));
        PacketWriter w;
        w.Serialize(uint8_t{0});
        w.Serialize(static_cast<int32_t>(account));
        w.Serialize(static_cast<uint8_t>(account == 0 ? 1 : 0));
        w.Serialize(uint8_t{0});
        w.SerializeA(b.AnnouncedAddress());
        // The cast keeps the 16 bits of a port above 32767: 40000 goes as -25536 and is 40000
        // again when taken as unsigned.
        w.Serialize(static_cast<int16_t>(b.GamePort()));
        w.Serialize(int32_t{0});
        b.loginHost().Send(link, Id(PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN), w.Body());
    }

    // The reason goes to the log only; the client gets the one-byte code, and the link stays open.
    void RefuseJoin(int link, const std::string& why, uint8_t code = GameServer::kRefused) {
        engine::Log::Error(engine::Format("[LOGIN] join from link {0} refused: {1}", link, why));
        PacketWriter w;
        w.Serialize(code);
        b.loginHost().Send(link, Id(PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN), w.Body());
    }

    bool Refuse(Session& s, uint16_t answer, const std::string& why) {
        engine::Log::Error(engine::Format("[GAME] link {0}: {1}", s.link, why));
        game.SendResult(s, answer, GameServer::kRefused);
        return false;
    }

    // 7001: the flags the client echoes are ignored; the stored hash decides.
    bool Login(Session& s, Net::PacketRead& r) {
        const int32_t gameIndex = r.ReadInt32();
        r.ReadByte();
        r.ReadByte();
        const std::string device = Net::Codec::ReadTextA(r);
        const uint16_t answer = Id(PROTOCOL_TYPE::A_ACCOUNT_LOGIN);
        if (s.SignedIn()) return Refuse(s, answer, "account login on a signed-in link");
        if (device.empty()) return Refuse(s, answer, "account login without a device id");
        const auto hash = AccountService::DeviceHash(device);
        int32_t account = 0;
        // A client that names an account must come from the device stored with it; one that sends
        // 0 is looked up by its device. An unknown id and a wrong device get the same answer.
        if (gameIndex != 0) {
            Db::Rows row = db.Query("SELECT device_hash FROM accounts WHERE id = ?1", gameIndex);
            if (!row.Next() || !AccountService::SameHash(row.Blob(0), hash))
                return Refuse(s, answer, engine::Format("account login to account {0} refused: the device does not match", gameIndex));
            account = gameIndex;
        } else {
            account = static_cast<int32_t>(db.Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1", std::span<const uint8_t>(hash)));
        }
        // Kept even when no account was found, because Create takes the device from the session
        // and refuses a link without it.
        s.deviceHash = hash;
        s.hasDevice = true;
        if (account == 0) {
            game.SendResult(s, answer, AccountService::kNewAccount);
            return true;
        }
        SignIn(s, account);
        game.SendResult(s, answer, 0);
        SendLoads(s);
        return true;
    }

    void SignIn(Session& s, int32_t account) {
        // Keeps one link per account. The search comes before game.SignIn, while the account can
        // still be found on its earlier link. That link is sent the logout reason first and closed
        // after it.
        if (Session* old = game.FindAccount(account); old && old != &s) {
            engine::Log::Info(engine::Format("[GAME] account {0} signed in on link {1}; link {2} logged out", account,
                                             s.link, old->link));
            PacketWriter w;
            w.Serialize(AccountService::kLogoutOtherLogin);
            game.Send(*old, Id(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT), w.Body());
            game.Close(*old);
        }
        game.SignIn(s, account);
        db.Run("UPDATE accounts SET last_login = ?2 WHERE id = ?1", account, b.Now());
    }

    // 7006: the account of the link's device, its wallet and gifts; the loads go with the answer.
    bool Create(Session& s) {
        const uint16_t answer = Id(PROTOCOL_TYPE::A_ACCOUNT_CREATE);
        if (s.SignedIn()) return Refuse(s, answer, "account create on a signed-in link");
        if (!s.hasDevice) return Refuse(s, answer, "account create before the account login");
        // The device comes from Login, not from this message, so a link can create an account only
        // for the device it announced.
        std::span<const uint8_t> hash(s.deviceHash);
        // Looked up again because two links of one device can both be told it is new; once the
        // first has created the account, the second is refused here.
        if (db.Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1", hash) != 0)
            return Refuse(s, answer, "account create for a device that has an account");
        const Catalogue& c = b.catalogue();
        const double now = b.Now();
        // Seven columns take six values: ?6, the present time, fills both `created` and
        // `last_login`.
        if (!db.Run("INSERT INTO accounts(device_hash, inven_max, name_changes, team_changes, nation_changes, created, last_login)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6)",
                    hash, c.StartInventory(), c.Common(15), c.Common(16), c.Common(17), now))
            return Refuse(s, answer, "account create failed");
        // Read before the inserts below, which would replace the last id.
        const int32_t account = static_cast<int32_t>(db.LastInsertId());
        // `&&` stops at the first failure, and the gifts after it are skipped too. The wallet row
        // has to come before the gifts, since Give raises its balances with UPDATE, which changes
        // nothing where there is no row.
        bool stored = db.Run("INSERT INTO wallets(account, golden_ball, golden_ball_time) VALUES(?1, ?2, ?3)", account,
                             c.Common(3), now) &&
                      db.Run("INSERT INTO goldenball_box(account) VALUES(?1)", account);
        for (const Catalogue::Gift& gift : c.gifts) stored = stored && Give(account, gift);
        if (!stored) return Refuse(s, answer, "account create failed");
        engine::Log::Info(engine::Format("[GAME] account {0} created on link {1}", account, s.link));
        SignIn(s, account);
        game.SendResult(s, answer, 0);
        SendLoads(s);
        return true;
    }

    bool Give(int32_t account, const Catalogue::Gift& gift) {
        const Catalogue::Item* item = b.catalogue().FindItem(gift.itemTID);
        if (!item) {
            engine::Log::Error(engine::Format("[GAME] gift item {0} is not in the item table", gift.itemTID));
            // Counts as given, so a gift missing from the item table is logged but does not stop
            // the account from being created.
            return true;
        }
        // Currencies and experience are added to a balance, the rest becomes an inventory row: a
        // Gold gift of 500 raises wallets.gold by 500 and adds nothing to `items`.
        switch (static_cast<ItemEffectType>(item->effectType)) {
        case ItemEffectType::Gold: return db.Run("UPDATE wallets SET gold = gold + ?2 WHERE account = ?1", account, gift.count);
        case ItemEffectType::Cash: return db.Run("UPDATE wallets SET cash = cash + ?2 WHERE account = ?1", account, gift.count);
        case ItemEffectType::GoldenBall:
            return db.Run("UPDATE wallets SET golden_ball = golden_ball + ?2 WHERE account = ?1", account, gift.count);
        case ItemEffectType::AccountExp: return db.Run("UPDATE accounts SET exp = exp + ?2 WHERE id = ?1", account, gift.count);
        default:
            return db.Run("INSERT INTO items(account, tid, count) VALUES(?1, ?2, ?3)", account, gift.itemTID, gift.count);
        }
    }

    // 7004: the name's length, characters and slang, then whether another account has it.
    bool NameCheck(Session& s, Net::PacketRead& r) {
        const std::string name = Net::Codec::ReadText(r);
        const uint16_t answer = Id(PROTOCOL_TYPE::A_TEAM_NAME_CHECK);
        // Only a check: the name is neither stored nor reserved here, so another account can take
        // it before it is used. It is sent back only when it passed.
        const uint8_t result = AccountService::CheckName(b, s.account, name);
        PacketWriter w;
        w.Serialize(result);
        if (result == 0) w.Serialize(name);
        game.Send(s, answer, w.Body());
        return true;
    }

    struct Wallet {
        int64_t gold = 0, cash = 0, goldenBall = 0;
        double goldenBallTime = 0;
    };
    Wallet WalletOf(int32_t account) {
        Wallet wallet;
        Db::Rows row = db.Query("SELECT gold, cash, golden_ball, golden_ball_time FROM wallets WHERE account = ?1", account);
        if (row.Next()) wallet = {row.Int(0), row.Int(1), row.Int(2), row.Real(3)};
        return wallet;
    }

    // Seconds to the next golden ball; 0 when full.
    int32_t GoldenBallWait(const Wallet& wallet) const {
        const Catalogue& c = b.catalogue();
        // Common(5) is in minutes and Common(4) is the count at which the wait ends. A period of 0
        // has to return early, because fmod by 0 gives no number.
        const double period = static_cast<double>(c.Common(5)) * 60;
        if (wallet.goldenBall >= c.Common(4) || period <= 0) return 0;
        // Time runs in whole periods from goldenBallTime: with a period of 600 s and 1450 s gone,
        // 250 s of the third period have passed and 350 are left. On an exact multiple the answer
        // is the full 600, not 0. A stored time ahead of the clock counts as nothing elapsed.
        const double left = period - std::fmod(std::max(0.0, b.Now() - wallet.goldenBallTime), period);
        return static_cast<int32_t>(std::ceil(left));
    }

    void SendGameInfo(const Session& s) {
        Db::Rows a = db.Query("SELECT name, exp, team_group, profile_uid, nation, name_changes, nation_changes,"
                              " team_changes, inven_max FROM accounts WHERE id = ?1",
                              s.account);
        if (!a.Next()) return;
        const Wallet wallet = WalletOf(s.account);
        const double now = b.Now();
        // The order of the calls is the message layout, and the casts fix each field's type, so a
        // field moved or recast here changes what the client has to read.
        PacketWriter w;
        w.Serialize(s.account);
        w.Serialize(a.Text(0));
        w.Serialize(wallet.gold);
        w.Serialize(wallet.cash);
        w.Serialize(wallet.goldenBall);
        w.Serialize(a.Int(1));
        w.Serialize(uint8_t{0});
        w.Serialize(uint8_t{0});
        w.Serialize(static_cast<uint8_t>(a.Int(2)));
        // The day number modulo 7, then the seconds to the next day: now = 90000 is day 1, 3600 s
        // in, with 82800 left. Exactly at the change of day the second value is 86400, not 0.
        w.Serialize(static_cast<uint8_t>(static_cast<int64_t>(std::floor(now / kDay)) % 7));
        w.Serialize(static_cast<int32_t>(std::ceil(kDay - std::fmod(now, kDay))));
        w.Serialize(GoldenBallWait(wallet));
        w.Serialize(static_cast<int32_t>(a.Int(3)));
        w.Serialize(static_cast<uint8_t>(a.Int(4)));
        // Positions in the SELECT above: name, nation and team changes, then inven_max. Reordering
        // the SELECT reorders the message.
        for (int column : {5, 6, 7, 8}) w.Serialize(static_cast<int32_t>(a.Int(column)));
        w.Serialize(uint8_t{0});
        w.Serialize(int32_t{0});
        w.Serialize(int32_t{0});
        Db::Rows box = db.Query("SELECT box_tid, stored FROM goldenball_box WHERE account = ?1", s.account);
        const bool hasBox = box.Next();
        w.Serialize(static_cast<int32_t>(hasBox ? box.Int(0) : 0));
        w.Serialize(static_cast<int32_t>(hasBox ? box.Int(1) : 0));
        game.Send(s, Id(PROTOCOL_TYPE::E_LOAD_GAMEINFO), w.Body());
    }

    void SendItems(const Session& s) {
        PacketWriter w;
        w.Serialize(uint8_t{1});
        // Queried separately but with the same condition as the rows, so the number announced
        // matches the rows that follow.
        const int64_t count = db.Scalar(0, "SELECT count(*) FROM items WHERE account = ?1", s.account);
        w.Serialize(static_cast<int16_t>(count));
        for (Db::Rows row = db.Query("SELECT uid, tid, count, expire, effect FROM items WHERE account = ?1 ORDER BY uid", s.account);
             row.Next();)
            for (int column = 0; column < 5; ++column) w.Serialize(static_cast<int32_t>(row.Int(column)));
        game.Send(s, Id(PROTOCOL_TYPE::E_LOAD_ITEMINFO), w.Body());
    }

    // Three lists in one message, each behind its own count: all cards, the lineup, then the
    // stats. The lineup is the cards with slot >= 0; one with a negative slot is left out of the
    // second list.
    void SendTeam(const Session& s) {
        PacketWriter w;
        w.Serialize(uint8_t{1});
        w.Serialize(static_cast<int16_t>(db.Scalar(0, "SELECT count(*) FROM cards WHERE account = ?1", s.account)));
        for (Db::Rows row = db.Query("SELECT uid, tid, rank, level, lock FROM cards WHERE account = ?1 ORDER BY uid", s.account);
             row.Next();) {
            w.Serialize(static_cast<int32_t>(row.Int(0)));
            w.Serialize(static_cast<int32_t>(row.Int(1)));
            for (int column : {2, 3, 4}) w.Serialize(static_cast<uint8_t>(row.Int(column)));
        }
        w.Serialize(static_cast<uint8_t>(db.Scalar(0, "SELECT count(*) FROM cards WHERE account = ?1 AND slot >= 0", s.account)));
        for (Db::Rows row = db.Query("SELECT uid, position, slot FROM cards WHERE account = ?1 AND slot >= 0 ORDER BY slot", s.account);
             row.Next();) {
            w.Serialize(static_cast<int32_t>(row.Int(0)));
            w.Serialize(int32_t{0});
            w.Serialize(static_cast<uint8_t>(row.Int(1)));
            w.Serialize(static_cast<uint8_t>(row.Int(2)));
            w.Serialize(uint8_t{0});
        }
        // The account is reached by joining `cards`, as the condition needs cards.account. Count
        // and rows share this text so that they cannot drift apart.
        const std::string stats = "FROM card_stats JOIN cards ON cards.uid = card_stats.card WHERE cards.account = ?1";
        w.Serialize(static_cast<int16_t>(db.Scalar(0, "SELECT count(*) " + stats, s.account)));
        for (Db::Rows row = db.Query("SELECT card, category, stat, value " + stats + " ORDER BY card, category, stat", s.account);
             row.Next();) {
            w.Serialize(static_cast<int32_t>(row.Int(0)));
            for (int column : {1, 2, 3}) w.Serialize(static_cast<uint8_t>(row.Int(column)));
        }
        game.Send(s, Id(PROTOCOL_TYPE::E_LOAD_TEAMINFO), w.Body());
    }

    // The ranking points of the account's latest event (the start value before any) and its place.
    std::pair<int32_t, int32_t> Ranking(int32_t account) {
        Db::Rows row = db.Query("SELECT event, points FROM ranking_points WHERE account = ?1 ORDER BY event DESC LIMIT 1", account);
        // No event yet: the start value, with 0 as the place, which no ranked account gets.
        if (!row.Next()) return {b.catalogue().Common(2), 0};
        const int64_t event = row.Int(0);
        const int64_t points = row.Int(1);
        // Equal points share a place: for 50, 40, 40 and 30 the places are 1, 2, 2 and 4.
        const int64_t ahead = db.Scalar(0, "SELECT count(*) FROM ranking_points WHERE event = ?1 AND points > ?2", event, points);
        return {static_cast<int32_t>(points), static_cast<int32_t>(ahead + 1)};
    }

    // 7025: the server state, then the parts the services write (empty lists by default).
    bool Sync(Session& s) {
        PacketWriter w;
        w.Serialize(uint8_t{0});
        w.Serialize(uint8_t{0});
        w.Serialize(int32_t{0});
        const Backend::SyncWriters& parts = b.sync();
        // A registered writer puts its part straight into `w` and has to write it complete;
        // otherwise `empty` writes the part with no entries. No label goes between the parts, so
        // their order must stay as it is.
        auto part = [&](const Backend::SyncWriter& writer, auto empty) {
            if (writer)
                writer(s, w);
            else
                empty();
        };
        part(parts.events, [&] { w.Serialize(uint8_t{0}); });
        part(parts.freeGoods, [&] {
            w.Serialize(int32_t{0});
            w.Serialize(uint8_t{0});
            w.Serialize(int32_t{0});
        });
        part(parts.specialGoods, [&] { w.Serialize(uint8_t{0}); });
        part(parts.recommendedGoods, [&] { w.Serialize(uint8_t{0}); });
        const auto [points, ranking] = Ranking(s.account);
        w.Serialize(points);
        w.Serialize(ranking);
        game.Send(s, Id(PROTOCOL_TYPE::A_GAME_INFO_SYNC), w.Body());
        return true;
    }

    // 7027: every stored game type in the second record list (17 values each).
    bool UserInfo(Session& s) {
        const auto [points, ranking] = Ranking(s.account);
        PacketWriter w;
        w.Serialize(points);
        w.Serialize(ranking);
        w.Serialize(uint8_t{0});
        std::string columns = "game_type";
        // Gives game_type, v1, v2 and so on up to kUserRecordValues. game_type is column 0, so
        // value i is column i and the loop over the values starts at 1.
        for (int i = 1; i <= Schema::kUserRecordValues; ++i) columns += ", v" + std::to_string(i);
        const std::string sql = "SELECT " + columns + " FROM user_records WHERE account = ?1 ORDER BY game_type";
        w.Serialize(static_cast<uint8_t>(db.Scalar(0, "SELECT count(*) FROM user_records WHERE account = ?1", s.account)));
        for (Db::Rows row = db.Query(sql, s.account); row.Next();) {
            w.Serialize(static_cast<uint8_t>(row.Int(0)));
            for (int i = 1; i <= Schema::kUserRecordValues; ++i) w.Serialize(static_cast<int32_t>(row.Int(i)));
        }
        game.Send(s, Id(PROTOCOL_TYPE::A_USER_INFO), w.Body());
        return true;
    }

    // 7033: another user's view: name, club, picture, nation, tier and the lineup's cards, no uids.
    bool TeamView(Session& s, Net::PacketRead& r) {
        const int32_t other = r.ReadInt32();
        const uint16_t answer = Id(PROTOCOL_TYPE::A_GAME_USER_TEAM_INFO);
        Db::Rows a = db.Query("SELECT name, exp, team_group, profile_uid, nation FROM accounts WHERE id = ?1", other);
        if (!a.Next()) return Refuse(s, answer, engine::Format("team view of unknown account {0}", other));
        const auto [points, ranking] = Ranking(other);
        PacketWriter w;
        w.Serialize(uint8_t{0});
        w.Serialize(other);
        // Place before points, the reverse of Sync and UserInfo.
        w.Serialize(ranking);
        w.Serialize(points);
        w.Serialize(a.Text(0));
        w.Serialize(a.Int(1));
        w.Serialize(static_cast<uint8_t>(a.Int(2)));
        w.Serialize(static_cast<int32_t>(a.Int(3)));
        w.Serialize(static_cast<uint8_t>(a.Int(4)));
        w.Serialize(static_cast<uint8_t>(db.Scalar(0, "SELECT count(*) FROM cards WHERE account = ?1 AND slot >= 0", other)));
        for (Db::Rows row = db.Query("SELECT tid, rank, level, position, slot FROM cards WHERE account = ?1 AND slot >= 0 ORDER BY slot", other);
             row.Next();) {
            w.Serialize(static_cast<int32_t>(row.Int(0)));
            for (int column : {1, 2, 3, 4}) w.Serialize(static_cast<uint8_t>(row.Int(column)));
        }
        w.Serialize(uint8_t{0});
        game.Send(s, answer, w.Body());
        return true;
    }
};

} // namespace

uint8_t AccountService::CheckName(Backend& backend, int32_t account, const std::string& name) {
    // The database lookup comes last, and the first test that fails gives the code. Length is
    // counted in characters, so accented letters do not use up the limit faster.
    const size_t length = Characters(name);
    if (length < kNameMin || length > kNameMax) return kNameLength;
    // The byte search works on UTF-8 because the forbidden characters are ASCII, and ASCII bytes
    // never occur inside a longer character.
    if (name.find_first_of(kForbiddenCharacters) != std::string::npos || HasControlOrDamage(name) ||
        backend.catalogue().HasSlang(name))
        return kNameForbidden;
    // The account's own row is left out, so its present name is not refused as taken.
    if (backend.db().Scalar(0, "SELECT id FROM accounts WHERE name = ?1 AND id <> ?2", name, account) != 0)
        return kNameTaken;
    return 0;
}

void AccountService::Register(Backend& backend) {
    // The handlers hold a bare pointer to this object, so the backend is given a share in it;
    // without that it would be destroyed when Register returns.
    auto road = std::make_shared<AccountRoad>(backend);
    road->Register();
    backend.Keep(road);
}

// A temporary will do, since it registers no handler and holds only references.
void AccountService::SendLoads(Backend& backend, const Session& session) { AccountRoad(backend).SendLoads(session); }

bool AccountService::ClientVersionSupported(std::string_view version) {
    // Dotted decimal parts compared in turn; a missing part counts as 0.
    auto parts = [](std::string_view text, std::vector<long>& out) {
        size_t start = 0;
        // `<=` lets the loop look once more after a trailing dot, so "1." and an empty text both
        // give an empty part and are refused.
        while (start <= text.size()) {
            const size_t dot = std::min(text.find('.', start), text.size());
            const std::string_view part = text.substr(start, dot - start);
            if (part.empty() || part.size() > 6 ||
                !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            out.push_back(std::stol(std::string(part)));
            start = dot + 1;
        }
        return true;
    };
    std::vector<long> given;
    std::vector<long> least;
    if (!parts(version, given) || !parts(kMinClientVersion, least)) return false;
    // Padded to equal length first, or "1.2" would compare below "1.2.0". Parts compare as
    // numbers, so 1.10 is newer than 1.9.
    given.resize(std::max(given.size(), least.size()), 0);
    least.resize(given.size(), 0);
    return given >= least;
}

std::array<uint8_t, 32> AccountService::DeviceHash(std::string_view deviceID) {
    std::array<uint8_t, 32> hash{};
    unsigned int size = 0;
    EVP_Digest(deviceID.data(), deviceID.size(), hash.data(), &size, EVP_sha256(), nullptr);
    return hash;
}

bool AccountService::SameHash(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    // Sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both. Its time does
    // not depend on where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Server
