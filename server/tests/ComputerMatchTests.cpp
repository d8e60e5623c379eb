// Matches against the computer with the game's own codec over real sockets: the queue finds the
// computer at once, the match server seats the user and sends the entry his loader accepts, every
// turn report is kept, inning changes hold the client until answered, substitutions are granted,
// buffs are bought once, and the result, sent once the client has left the match, carries the
// scores and records the client reported; refusals change nothing.
#include "server/match/ComputerMatch.h"
#include "server/match/MatchCatalogue.h"
#include "server/backend/AccountService.h"
#include "testing/BackendFixture.h"

#include "app/GameData.h"
#include "app/GameMode.h"
#include "match/changes/ChangeData.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/loading/DataLoader.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModule.h"
#include "match/records/GameReward.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "net/GameKeeper.h"
#include "net/MatchBodyCheck.h"
#include "net/MatchProtocol.h"
#include "net/tests/WireBytes.h"
#include "tables/E_GAME_MODE.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::BackendUser;
using codec_test::Bytes;
using Server::ComputerMatch;
using Net::PROTOCOL_TYPE;

class ComputerMatchTest : public testing_support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        Vark::Mechanism::Instance::Initialize();
        Match::Instance::matchProtocol = &protocol;
    }
    void TearDown() override {
        Match::GameKeeper::onSendInningChange = {};
        Match::Instance::matchProtocol = nullptr;
        GameData::matchDataMgr.reset();
        Vark::Mechanism::Instance::Destroy();
        BackendFixture::TearDown();
    }

    // A signed-in account with its club and starting lineup.
    BackendUser& ClubUser(const std::string& device) {
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        Unlock();
        Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1);
        Flush(user);
        auto created = Await(user.game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
        EXPECT_TRUE(created && !created->body.empty() && created->body[0] == 0);
        return user;
    }
    int32_t AccountOf(const BackendUser& user) {
        const std::array<uint8_t, 32> hash = Server::AccountService::DeviceHash(user.device);
        return static_cast<int32_t>(
            backend->db().Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1", std::span<const uint8_t>(hash)));
    }

    // The queue answer's result as the codec reads it, and the match of the pairing event.
    int AskComputer(BackendUser& user, Match::E_GAME_MODE mode = Match::E_GAME_MODE::E_BASIC_VERSUS) {
        Unlock();
        Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(mode);
        Flush(user);
        auto answer = Await(user.game, 7302);
        if (!answer) return -1;
        Net::PacketRead reader = Reader(*answer);
        return Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(reader).server();
    }
    std::optional<int32_t> Paired(BackendUser& user, int32_t subMode = 0) {
        auto event = Await(user.game, 7213);
        if (!event) return std::nullopt;
        Net::PacketRead reader(event->id, event->body);
        const int32_t match = reader.ReadInt32();
        EXPECT_EQ(reader.ReadInt32(), subMode);
        EXPECT_EQ(reader.ReadStringA(), "127.0.0.1");
        EXPECT_EQ(reader.ReadUInt16(), backend->MatchPort());
        return match;
    }
    // The match link's join and the entry read into a fresh set-up; false when either fails.
    bool Join(BackendUser& user, int32_t match, bool isContinue = false) {
        setUp = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        setUp->setInfo->gameNo = match;
        GameData::matchDataMgr = setUp;
        if (!Connect(user.match, backend->MatchPort())) return Failed("match connect");
        Unlock();
        Net::GProtocol::OnSend_R_USER_JOIN(user.device, match, Match::GameSubMode::Basic_AI);
        Flush(user);
        auto joined = Await(user.match, 10002);
        if (!joined) return Failed("A_USER_JOIN");
        Net::PacketRead joinReader = Reader(*joined, SERVER_TYPE::ASERVER);
        if (!Net::GProtocol::OnRecv_A_USER_JOIN(joinReader).isOK()) return Failed("join refused");
        auto entry = Await(user.match, 10006);
        if (!entry) return Failed("no entry");
        Net::PacketRead entryReader = Reader(*entry, SERVER_TYPE::ASERVER);
        Net::GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(entryReader, isContinue);
        if (!setUp->gameLoader) return Failed("the entry was not read");
        return true;
    }

    // The client's match for its reports: the sides' user codes and the rules of the entry.
    void StartMatch(int32_t account) {
        gm.gameInfo->Reset(*setUp->setInfo);
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        for (bool away : {true, false}) {
            auto team = std::make_unique<Match::Team>(&gm);
            team->teamInfo = std::make_shared<Match::TeamInfo>();
            team->teamInfo->myTeam = away;
            team->userCode = away ? account : 0;
            (away ? gm.awayTeam : gm.homeTeam) = std::move(team);
        }
        Match::GameKeeper::onSendInningChange = [this] { return protocol.OnSend_R_MATCH_INGAME_INNING_CHANGE(); };
    }
    // The sides the entry built, as the reports name their cards.
    void ReadSides() {
        for (bool away : {true, false}) {
            const std::shared_ptr<Match::TeamInfo> team = away ? setUp->teamMgr->awayTeam() : setUp->teamMgr->homeTeam();
            Match::xTeamLoadData& data = away ? loaded.awayTeamData : loaded.homeTeamData;
            data.players.clear();
            data.starter = team->starter;
            for (const auto& card : team->players) {
                Match::xPlayerData p;
                p.cardTID = card->cardTID();
                p.pitcher_idx = card->pitcherIndex;
                p.batter_idx = card->batterIndex;
                p.batter_pos = card->batterPosition;
                data.players.push_back(p);
            }
        }
    }
    // A lineup card of the side in the entry: a batter or the starting pitcher.
    int32_t Card(bool away, bool pitcher) const {
        const Match::xTeamLoadData& team = away ? awayData() : homeData();
        for (const Match::xPlayerData& p : team.players)
            if (pitcher ? p.pitcher_idx == team.starter : (p.batter_idx >= 0 && p.batter_idx <= 8 && p.batter_pos != PlayerPosition::P))
                return p.cardTID;
        return 0;
    }
    const Match::xTeamLoadData& awayData() const { return loaded.awayTeamData; }
    const Match::xTeamLoadData& homeData() const { return loaded.homeTeamData; }

    // One turn: the half's runs, a batter record of the batting side and a pitcher record of the
    // other, a situation and the outs, reported; the expected records follow.
    void Turn(BackendUser& user, int runs, int outs, int value) {
        Match::GameInfo& info = *gm.gameInfo;
        const bool top = info.inningType() == Match::InningType::Top;
        if (runs > 0) info.AddScore(runs, Match::InningType::Max);
        info.SetOutCount(outs);
        const int32_t batter = Card(top, false), pitcher = Card(!top, true);
        gm.gameKeeper->AddRecord(top ? account : 0, 0, batter, BatterRecord::Type::Hit1, value);
        gm.gameKeeper->AddRecord(top ? 0 : account, 0, pitcher, PitcherRecord::Type::Outs, value);
        expected[{top ? 0 : 1, false, batter, static_cast<int>(BatterRecord::Type::Hit1)}] = value;
        expected[{top ? 1 : 0, true, pitcher, static_cast<int>(PitcherRecord::Type::Outs)}] = value;
        auto situation = std::make_shared<Match::GameSituationInfo>();
        situation->cardTID = batter;
        situation->inning = static_cast<uint8_t>(info.inning());
        situation->inningType = info.inningType();
        situation->situation = Match::GameSituationType::HIT;
        situation->position = PlayerPosition::CF;
        gm.gameSituation->lstInfo.push_back(situation);
        ++situations;
        ASSERT_TRUE(protocol.OnSend_N_MATCH_INGAME_TURNEND().isOK());
        Flush(user);
    }
    // The stored progress of the match.
    ComputerMatch::Progress Stored(int32_t match) {
        auto q = backend->db().Query("SELECT progress FROM computer_matches WHERE match = ?1", match);
        EXPECT_TRUE(q.Next());
        return ComputerMatch::Progress::Load(q.Blob(0)).value_or(ComputerMatch::Progress{});
    }
    bool StoredTurns(int32_t match, int turns) {
        return StepUntil([&] { return Stored(match).turns == turns; });
    }

    Match::GameManager gm;
    Match::MatchProtocol protocol{&gm};
    std::shared_ptr<Match::DataManager> setUp;
    Match::DataLoader loaded;
    int32_t account = 0;
    int situations = 0;
    // (side, pitcher, card, type) -> value
    std::map<std::tuple<int, bool, int32_t, int>, int> expected;
};

TEST_F(ComputerMatchTest, ABasicMatchIsKeptTurnByTurnAndEndsWithTheClientsScoresAndRecords) {
    BackendUser& user = ClubUser("device-computer");
    account = AccountOf(user);
    ASSERT_EQ(AskComputer(user), 0);
    const std::optional<int32_t> match = Paired(user);
    ASSERT_TRUE(match);
    ASSERT_TRUE(Join(user, *match));
    // The entry: the user away with his lineup, the computer home, both accepted by the loader.
    ASSERT_TRUE(setUp->teamMgr && setUp->teamMgr->awayTeam() && setUp->teamMgr->homeTeam());
    EXPECT_EQ(setUp->teamMgr->awayTeam()->userCode, account);
    EXPECT_EQ(setUp->teamMgr->homeTeam()->userCode, 0);
    EXPECT_FALSE(setUp->gameLoader->isContinue);
    ReadSides();
    StartMatch(account);
    const int64_t pointsBefore = backend->db().Scalar(backend->catalogue().Common(2),
                                                      "SELECT points FROM ranking_points WHERE account = ?1 AND event = 0", account);

    // Runs per half, top first: the home side leads after the top of the ninth, which ends it.
    const int runs[17] = {1, 0, 0, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    const int32_t matchId = *match;
    int turns = 0;
    for (int half = 0; half < 17; ++half) {
        const int inning = half / 2 + 1;
        const int bottom = half % 2;
        // Two turns a half: the runs come in the first, the third out in the second.
        Turn(user, runs[half], 1, half + 1);
        ASSERT_TRUE(StoredTurns(matchId, ++turns)) << "turn " << turns;
        EXPECT_EQ((Stored(matchId).runs[{inning, bottom}]), runs[half]);
        Turn(user, 0, 3, half + 2);
        ASSERT_TRUE(StoredTurns(matchId, ++turns)) << "turn " << turns;
        if (gm.gameInfo->IsGameEnd()) break;
        Settle(5);
        ASSERT_FALSE(std::any_of(user.match.inbox.begin(), user.match.inbox.end(), [](const auto& m) { return m.id == 10075; }))
            << "result before the end, half " << half;
        // The inning change holds the client until the answer.
        gm.gameInfo->ChangeInning();
        ASSERT_TRUE(Match::GameKeeper::OnSend_INGAME_INNING_CHANGE().isOK());
        EXPECT_TRUE(Match::GameKeeper::IsPauseInningChange());
        Flush(user);
        auto answer = Await(user.match, 10090);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(Match::GameKeeper::IsPauseInningChange());
        Net::PacketRead reader = Reader(*answer, SERVER_TYPE::ASERVER);
        ASSERT_TRUE(protocol.OnRecv_A_MATCH_INGAME_INNING_CHANGE(reader).isOK());
        EXPECT_FALSE(Match::GameKeeper::IsPauseInningChange());
        EXPECT_EQ(gm.gameInfo->inning(), inning + bottom);
        EXPECT_EQ(Stored(matchId).inning, gm.gameInfo->inning());

        // A substitution in the fourth inning: granted and kept.
        if (half == 6) {
            const int32_t out = Card(true, false);
            int32_t in = 0;
            for (const auto& p : awayData().players)
                if (p.pitcher_idx < 0 && (p.batter_idx < 0 || p.batter_idx > 8)) in = p.cardTID;
            ASSERT_NE(in, 0);
            ASSERT_TRUE(protocol.OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType::Away, {Match::ChangeData(4, in, out)}).isOK());
            Flush(user);
            auto granted = Await(user.match, 10092);
            ASSERT_TRUE(granted);
            Net::PacketRead changes = Reader(*granted, SERVER_TYPE::ASERVER);
            EXPECT_EQ(changes.ReadByte(), 0);
            EXPECT_EQ(changes.ReadByte(), 0);
            const std::vector<Match::ChangeData> list = Match::BodyCheck::ReadChanges(changes);
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0].inCardTID, in);
            EXPECT_EQ(list[0].outCardTID, out);
            Net::Packet::Unlock(10091, SERVER_TYPE::ASERVER);
            ASSERT_EQ(Stored(matchId).changes.size(), 1u);
        }
    }
    ASSERT_TRUE(gm.gameInfo->IsGameEnd());
    EXPECT_EQ(gm.gameInfo->inning(), 9);
    // The closing report keeps the score and the count: kept as a turn with its records.
    Turn(user, 0, 3, 40);
    ASSERT_TRUE(StoredTurns(matchId, ++turns));

    // The result waits for the client's Exit (its mode scene is back), other statuses aside.
    Settle(5);
    const auto resultIn = [&] {
        return std::any_of(user.match.inbox.begin(), user.match.inbox.end(), [](const auto& m) { return m.id == 10075; });
    };
    EXPECT_FALSE(resultIn());
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::Start);
    Flush(user);
    Settle(5);
    EXPECT_FALSE(resultIn());
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::Exit);
    Flush(user);

    // The result: scores per inning and records as the client kept them, then the reward.
    auto result = Await(user.match, 10075);
    ASSERT_TRUE(result);
    {
        Net::PacketRead r = Reader(*result, SERVER_TYPE::ASERVER);
        r.ReadBytes(4);
        EXPECT_EQ(r.ReadByte(), 0);
        EXPECT_EQ(r.ReadByte(), 9);
        r.ReadBytes(2);
        std::array<int, 2> score{};
        for (int n = r.ReadInt16(); n > 0; --n) {
            const int inning = r.ReadByte();
            const int side = r.ReadByte();
            const int runs = r.ReadInt16();
            EXPECT_EQ(runs, gm.gameInfo->gameScore->GetInningScore(inning, side == 0 ? Match::InningType::Top : Match::InningType::Bottom))
                << inning << " " << side;
            score[static_cast<size_t>(side)] += runs;
        }
        EXPECT_EQ(score[0], gm.gameInfo->awayScore());
        EXPECT_EQ(score[1], gm.gameInfo->homeScore());
        Net::GProtocol::OnRead_E_MATCH_GAME_RESULT_P_LIST(r);
        Net::GProtocol::OnRead_E_MATCH_GAME_RESULT_P_LIST(r);
        const auto awayChanges = Net::GProtocol::OnRead_E_MATCH_PLAYER_CHANGE_LIST(r);
        EXPECT_EQ(awayChanges.size(), 1u);
        EXPECT_TRUE(Net::GProtocol::OnRead_E_MATCH_PLAYER_CHANGE_LIST(r).empty());
        std::map<std::tuple<int, bool, int32_t, int>, int> got;
        for (auto [side, pitcher] : {std::pair{0, true}, {0, false}, {1, true}, {1, false}})
            for (const Match::xPlayerRecord& rec : Net::GProtocol::OnRead_E_MATCH_PLAYER_RECORD(r))
                got[{side, pitcher, rec.cardTID, rec.recordType}] = rec.recordValue;
        EXPECT_EQ(got, expected);
        r.ReadBytes(12);
        EXPECT_EQ(Net::GProtocol::OnRead_E_MATCH_GAME_SITUATION(r)->count(), situations);
    }
    Net::PacketRead reader = Reader(*result, SERVER_TYPE::ASERVER);
    ASSERT_TRUE(Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(reader, *setUp));
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT status FROM matches WHERE id = ?1", matchId), 1);
    // The reward as the reward service stored it.
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT points FROM ranking_points WHERE account = ?1 AND event = 0", account),
              std::max<int64_t>(0, pointsBefore + setUp->gameReward->rankPoint));
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT stored FROM goldenball_box WHERE account = ?1", account),
              setUp->gameReward->goldenBalls);

    // A report after the result changes nothing; a second Exit sends nothing more.
    const std::string before = TablesDigest();
    Turn(user, 1, 1, 99);
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::Exit);
    Flush(user);
    Settle();
    EXPECT_EQ(TablesDigest(), before);
    EXPECT_FALSE(resultIn());
}

// Each refusal answers its failure where the message has an answer and leaves every table as it was.
TEST_F(ComputerMatchTest, RefusedMessagesChangeNothing) {
    BackendUser& user = ClubUser("device-refused");
    BackendUser& other = ClubUser("device-other");
    account = AccountOf(user);
    ASSERT_EQ(AskComputer(user), 0);
    const std::optional<int32_t> match = Paired(user);
    ASSERT_TRUE(match);

    // Another account's join of the match is refused and its link closed.
    {
        const std::string before = TablesDigest();
        ASSERT_TRUE(Connect(other.match, backend->MatchPort()));
        other.match.Send(10001, testing_support::JoinBody(other.device, *match, 0));
        auto refused = Await(other.match, 10002);
        ASSERT_TRUE(refused && !refused->body.empty());
        EXPECT_EQ(refused->body[0], 1);
        EXPECT_TRUE(StepUntil([&] { return other.match.closed; }));
        EXPECT_EQ(TablesDigest(), before);
    }
    ASSERT_TRUE(Join(user, *match));
    const int32_t in = [&] {
        for (const auto& card : setUp->teamMgr->awayTeam()->players)
            if (card->pitcherIndex < 0 && (card->batterIndex < 0 || card->batterIndex > 8)) return card->cardTID();
        return 0;
    }();
    const int32_t out = [&] {
        for (const auto& card : setUp->teamMgr->awayTeam()->players)
            if (card->batterIndex == 0) return card->cardTID();
        return 0;
    }();
    ASSERT_NE(in, 0);
    ASSERT_NE(out, 0);

    // A turn report body: runs, stamina, pitch count, order, game, result, outs, strikes, balls,
    // four record lists, situations, runners, pitchers of record, stamina list.
    const auto report = [&](int32_t game, int outs, int32_t recordCard, int32_t runnerOnFirstAndSecond = 0) {
        Bytes b;
        b.u8(0).i16(0).i32(3).u8(1).i32(game).u8(0).u8(static_cast<uint8_t>(outs)).u8(0).u8(0);
        b.u8(0).u8(0).u8(0);
        if (recordCard) b.u8(1).i32(recordCard).u8(1).u8(1);
        else b.u8(0);
        b.u8(0).i32(runnerOnFirstAndSecond).i32(0).i32(runnerOnFirstAndSecond).i32(0).zeros(8).zeros(12).u8(0);
        return b.out;
    };
    struct Case {
        const char* name;
        uint16_t id;
        std::vector<uint8_t> body;
        int answer;  // the answer's id, 0 for none
    };
    const Case cases[] = {
        {"another match's report", 10088, report(*match + 1, 1, 0), 0},
        {"outs out of range", 10088, report(*match, 5, 0), 0},
        {"a record of a card the side does not play", 10088, report(*match, 1, 999999), 0},
        {"one runner on two bases", 10088, report(*match, 1, 0, out), 0},
        {"a short report", 10088, Bytes().u8(1).i16(0).out, 0},
        {"an inning change skipping a half", 10089, Bytes().i32(*match).u8(0).u8(2).out, 10090},
        {"an inning change before three outs", 10089, Bytes().i32(*match).u8(1).u8(1).out, 10090},
        {"an inning change of another match", 10089, Bytes().i32(*match + 1).u8(1).u8(1).out, 10090},
        {"a change of an unknown card", 10091, Bytes().u8(0).u8(1).u8(1).i32(out).i32(999999).out, 10092},
        {"a change of the other side's card", 10091, Bytes().u8(1).u8(1).u8(1).i32(out).i32(in).out, 10092},
        {"a change of side 2", 10091, Bytes().u8(2).u8(1).u8(1).i32(out).i32(in).out, 10092},
    };
    for (const Case& c : cases) {
        const std::string before = TablesDigest();
        user.match.Send(c.id, c.body, c.id == 10088 ? PACKET_ENCRYPT_TYPE::pET_AES : PACKET_ENCRYPT_TYPE::pET_NONE);
        if (c.answer != 0) {
            auto answer = Await(user.match, static_cast<uint16_t>(c.answer));
            ASSERT_TRUE(answer) << c.name;
            EXPECT_EQ(answer->body, std::vector<uint8_t>{1}) << c.name;
        } else {
            Settle();
        }
        EXPECT_EQ(TablesDigest(), before) << c.name;
        EXPECT_FALSE(user.match.closed) << c.name;
    }
    // The same link still plays: a sound report is kept.
    user.match.Send(10088, report(*match, 1, 0), PACKET_ENCRYPT_TYPE::pET_AES);
    EXPECT_TRUE(StoredTurns(*match, 1));
}

// The buffs of the basic mode are bought once a match from the wallet: the answer lists the stats
// they add to each covered card of the user's lineup (the batters in their order, the starting
// pitchers) and the gold and cash taken, as the store took them; a refusal takes nothing.
TEST_F(ComputerMatchTest, BuffsAreBoughtOnceAndListTheCardsTheyCover) {
    BackendUser& user = ClubUser("device-buffs");
    account = AccountOf(user);
    ASSERT_EQ(AskComputer(user), 0);
    const std::optional<int32_t> match = Paired(user);
    ASSERT_TRUE(match);
    ASSERT_TRUE(Join(user, *match));
    const auto gold = [&] { return backend->db().Scalar(-1, "SELECT gold FROM wallets WHERE account = ?1", account); };
    const auto cash = [&] { return backend->db().Scalar(-1, "SELECT cash FROM wallets WHERE account = ?1", account); };
    ASSERT_TRUE(backend->db().Run("UPDATE wallets SET gold = 5000, cash = 100 WHERE account = ?1", account));
    // Buff 1: batters 1-9 contact and power +3 (3000 gold); 4: starting pitchers control +4,
    // stuff +2 (3000 gold); 2: batters 3-5 power +6 (30 cash).
    const auto buy = [&](int32_t game, int mode, const std::vector<int32_t>& ids) {
        Bytes b;
        b.i32(game).u8(static_cast<uint8_t>(mode)).u8(static_cast<uint8_t>(ids.size()));
        for (int32_t id : ids) b.i32(id);
        user.match.Send(10093, b.out);
        return Await(user.match, 10094);
    };
    struct Refusal {
        const char* what;
        int32_t game;
        int mode;
        std::vector<int32_t> ids;
        uint8_t code;
    };
    const Refusal refusals[] = {
        {"more gold than the wallet holds", *match, 0, {1, 4}, 1},
        {"another match", *match + 1, 0, {1}, 2},
        {"another mode", *match, 1, {101}, 2},
        {"a buff of another mode", *match, 0, {101}, 2},
        {"a buff named twice", *match, 0, {1, 1}, 2},
        {"no buff", *match, 0, {}, 2},
    };
    for (const Refusal& r : refusals) {
        auto answer = buy(r.game, r.mode, r.ids);
        ASSERT_TRUE(answer) << r.what;
        EXPECT_EQ(answer->body, std::vector<uint8_t>{r.code}) << r.what;
        EXPECT_EQ(gold(), 5000) << r.what;
        EXPECT_EQ(cash(), 100) << r.what;
    }

    ASSERT_TRUE(backend->db().Run("UPDATE wallets SET gold = 10000 WHERE account = ?1", account));
    auto bought = buy(*match, 0, {1, 4, 2});
    ASSERT_TRUE(bought);
    Net::PacketRead reader = Reader(*bought, SERVER_TYPE::ASERVER);
    std::unique_ptr<Net::GProtocol::BuffStats> stats;
    ASSERT_TRUE(Net::GProtocol::OnRecv_A_BUY_VERSUS_BUFF(reader, stats).isOK());
    ASSERT_TRUE(stats);
    EXPECT_EQ(gold(), 4000);
    EXPECT_EQ(cash(), 70);
    std::map<int32_t, std::vector<int>> expectedStats;
    for (const auto& card : setUp->teamMgr->awayTeam()->players) {
        std::vector<int> add(10, 0);
        if (card->batterIndex >= 0 && card->batterIndex <= 8 && card->batterPosition != PlayerPosition::P) {
            add[0] += 3;
            add[1] += 3;
            if (card->batterIndex >= 2 && card->batterIndex <= 4) add[1] += 6;
        }
        if (card->pitcherIndex >= 0 && card->pitcherPosition == PlayerPosition::SP) {
            add[5] += 4;
            add[6] += 2;
        }
        if (add != std::vector<int>(10, 0)) expectedStats[card->cardUID] = add;
    }
    ASSERT_FALSE(expectedStats.empty());
    std::map<int32_t, std::vector<int>> got;
    for (const auto& [uid, stat] : *stats) got[uid] = stat.addStats;
    EXPECT_EQ(got, expectedStats);

    // Once a match.
    auto again = buy(*match, 0, {3});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, std::vector<uint8_t>{2});
    EXPECT_EQ(gold(), 4000);
}

// A cancel drops the match found but not yet played; one being played or left after a report
// stays, to be continued.
TEST_F(ComputerMatchTest, ACancelDropsOnlyAMatchNotYetPlayed) {
    BackendUser& user = ClubUser("device-cancel");
    account = AccountOf(user);
    const auto cancel = [&]() -> int {
        Unlock();
        Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL();
        Flush(user);
        auto answer = Await(user.game, 7304);
        if (!answer) return -1;
        Net::PacketRead reader = Reader(*answer);
        return Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_CANCEL(reader).server();
    };
    EXPECT_EQ(cancel(), 1) << "nothing found yet";
    ASSERT_EQ(AskComputer(user), 0);
    const std::optional<int32_t> dropped = Paired(user);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(cancel(), 0);
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT status FROM matches WHERE id = ?1", *dropped), 2);
    EXPECT_EQ(cancel(), 1);
    // The dropped match seats nobody.
    ASSERT_TRUE(Connect(user.match, backend->MatchPort()));
    user.match.Send(10001, testing_support::JoinBody(user.device, *dropped, 0));
    auto refused = Await(user.match, 10002);
    ASSERT_TRUE(refused && !refused->body.empty());
    EXPECT_EQ(refused->body[0], 1);

    ASSERT_EQ(AskComputer(user), 0);
    const std::optional<int32_t> played = Paired(user);
    ASSERT_TRUE(played);
    ASSERT_TRUE(Join(user, *played));
    EXPECT_EQ(cancel(), 1) << "the match is being played";
    ReadSides();
    StartMatch(account);
    Turn(user, 0, 1, 1);
    ASSERT_TRUE(StoredTurns(*played, 1));
    user.match.Close();
    Settle();
    const std::string before = TablesDigest();
    EXPECT_EQ(cancel(), 1) << "the match has a report";
    EXPECT_EQ(TablesDigest(), before);
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT status FROM matches WHERE id = ?1", *played), 0);
    EXPECT_EQ(AskComputer(user), 1) << "it is continued";
}

// A ranking battle against the computer takes one event ticket with its match and tells the
// tickets left (7315); the basic mode takes none; without a ticket the queue answers 4 and
// changes nothing.
TEST_F(ComputerMatchTest, ARankingBattleTakesOneTicketAndWithoutOneIsRefused) {
    BackendUser& user = ClubUser("device-ticket");
    account = AccountOf(user);
    const auto tickets = [&] {
        return backend->db().Scalar(-1, "SELECT coalesce(sum(count), 0) FROM items WHERE account = ?1 AND tid = 701", account);
    };
    const int64_t before = tickets();
    ASSERT_GE(before, 1) << "a new account's tickets";
    ASSERT_EQ(AskComputer(user, Match::E_GAME_MODE::E_EVENT_RANKING_AI), 0);
    ASSERT_TRUE(Paired(user, 1));
    EXPECT_EQ(tickets(), before - 1);
    auto told = Await(user.game, 7315);
    ASSERT_TRUE(told);
    Net::PacketRead reader(told->id, told->body);
    reader.ReadInt32();
    EXPECT_EQ(reader.ReadInt32(), 701);
    EXPECT_EQ(reader.ReadInt32(), before - 1);

    ASSERT_EQ(AskComputer(user), 0);
    ASSERT_TRUE(Paired(user, 0));
    EXPECT_EQ(tickets(), before - 1) << "the basic mode takes none";

    ASSERT_TRUE(backend->db().Run("DELETE FROM items WHERE account = ?1 AND tid = 701", account));
    const std::string digest = TablesDigest();
    EXPECT_EQ(AskComputer(user, Match::E_GAME_MODE::E_EVENT_RANKING_AI), 4);
    Settle();
    EXPECT_EQ(TablesDigest(), digest);
}

// A computer team whose rows bat two players in one place is refused at the queue, logged, and
// no match is opened.
TEST_F(ComputerMatchTest, AComputerTeamThatFillsABattingPlaceTwiceIsRefused) {
    std::ifstream shipped(std::string(ORV3_SOURCE_DIR) + "/TBL/BasicModeAITeamTBL");
    ASSERT_TRUE(shipped);
    std::string broken;
    for (std::string line; std::getline(shipped, line);) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 9u) << line;
        // Every batter first, with and without a DH.
        for (size_t order : {4u, 6u})
            if (cells[order] != "0") cells[order] = "1";
        for (size_t i = 0; i < cells.size(); ++i) broken += (i ? "," : "") + cells[i];
        broken += "\n";
    }
    PutTable("BasicModeAITeamTBL", broken);
    ASSERT_TRUE(RestartBackend());
    BackendUser& user = ClubUser("device-broken-team");
    engine::Log::Clear();
    const std::string before = TablesDigest();
    EXPECT_EQ(AskComputer(user), 2);
    EXPECT_TRUE(LogContains("leaves a batting place empty or fills it twice"));
    EXPECT_TRUE(LogContains("R_VERSUS_ACTION_AI_Q_JOIN from link"));
    EXPECT_EQ(TablesDigest(), before);
    Settle();
    EXPECT_FALSE(std::any_of(user.game.inbox.begin(), user.game.inbox.end(), [](const auto& m) { return m.id == 7213; }));
}

// A match left after its first report is continued: the queue says so, the continue names it, and
// the entry brings its progress, also after a restart.
TEST_F(ComputerMatchTest, AnUnfinishedMatchIsContinuedWithItsProgress) {
    BackendUser& user = ClubUser("device-continue");
    account = AccountOf(user);
    ASSERT_EQ(AskComputer(user), 0);
    const std::optional<int32_t> match = Paired(user);
    ASSERT_TRUE(match);
    ASSERT_TRUE(Join(user, *match));
    ReadSides();
    StartMatch(account);
    Turn(user, 2, 3, 5);
    ASSERT_TRUE(StoredTurns(*match, 1));
    user.match.Close();
    Settle();

    for (bool restart : {false, true}) {
        if (restart) {
            ASSERT_TRUE(RestartBackend());
            ResetModel();
            ASSERT_TRUE(SignIn(user));
        }
        // The queue answers 1 with the sub-mode; the codec then asks to continue it.
        ASSERT_EQ(AskComputer(user), 1) << restart;
        Flush(user);
        auto continued = Await(user.game, 7310);
        ASSERT_TRUE(continued);
        Net::PacketRead reader(continued->id, continued->body);
        ASSERT_EQ(reader.ReadInt16(), 0);
        EXPECT_EQ(reader.ReadInt32(), *match);
        ASSERT_TRUE(Join(user, *match, true)) << restart;
        EXPECT_TRUE(setUp->gameLoader->isContinue);
        EXPECT_EQ(setUp->gameLoader->playInning, 1);
        const auto& records = setUp->gameLoader->awayTeamInfo.batterRecords;
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].recordValue, 5);
        EXPECT_EQ(setUp->gameLoader->gameSituation->count(), 1);
        user.match.Close();
        Settle();
    }
}

// The game ends where the client's match ends it, under the basic mode's rules.
TEST(ComputerMatchRules, TheGameEndsWhereTheClientsScoreboardEndsIt) {
    Server::MatchRelay::Rules rules;
    rules.endInning = 9;
    rules.extendedInning = 12;
    rules.calledGame = true;
    rules.calledGameGap = 10;
    rules.calledGameInning = 5;
    struct Case {
        int inning, half, outs, away, home;
        bool over;
    };
    const Case cases[] = {
        {8, 1, 3, 0, 5, false},  {9, 0, 2, 0, 5, false}, {9, 0, 3, 0, 5, true},   {9, 0, 3, 5, 0, false},
        {9, 1, 0, 3, 4, true},   {9, 1, 3, 4, 4, false}, {9, 1, 3, 5, 4, true},   {12, 1, 3, 4, 4, true},
        {11, 1, 3, 4, 4, false}, {5, 0, 3, 0, 11, true}, {4, 0, 3, 0, 11, false}, {5, 1, 1, 0, 11, true},
        {5, 1, 3, 11, 0, true},  {5, 0, 3, 0, 10, false}, {5, 1, 2, 11, 0, false},
    };
    for (const Case& c : cases) {
        ComputerMatch::Progress p;
        p.inning = static_cast<uint8_t>(c.inning);
        p.half = static_cast<uint8_t>(c.half);
        p.outs = static_cast<uint8_t>(c.outs);
        p.runs[{1, 0}] = c.away;
        p.runs[{1, 1}] = c.home;
        EXPECT_EQ(ComputerMatch::GameOver(p, rules), c.over) << c.inning << " " << c.half << " " << c.outs << " " << c.away << "-" << c.home;
    }
}

TEST(ComputerMatchRules, KeptProgressReadsBackAndABrokenOneIsRefused) {
    ComputerMatch::Progress p;
    p.inning = 4;
    p.half = 1;
    p.outs = 2;
    p.pitchCount = 51;
    p.runners[1] = {2501036, 2401001};
    p.runs[{1, 0}] = 2;
    p.records.push_back({1, true, 2401001, 3, 7});
    p.situations.push_back({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    p.changes.push_back({0, 1, 4, 11, 12});
    p.turns = 9;
    const std::vector<uint8_t> saved = p.Save();
    EXPECT_EQ(ComputerMatch::Progress::Load(saved), p);
    std::vector<uint8_t> cut(saved.begin(), saved.end() - 3);
    EXPECT_FALSE(ComputerMatch::Progress::Load(cut));
    std::vector<uint8_t> longer = saved;
    longer.push_back(0);
    EXPECT_FALSE(ComputerMatch::Progress::Load(longer));
    std::vector<uint8_t> version = saved;
    version[0] = 9;
    EXPECT_FALSE(ComputerMatch::Progress::Load(version));
}

} // namespace

namespace {

// The rows the matches read from the shipped tables: the rules of each mode as the client's entry
// reader takes them, the tiers, and the computer teams of every matching row.
class MatchCatalogueTest : public testing_support::TableFixture {};

TEST_F(MatchCatalogueTest, TheShippedTablesGiveEveryModeItsRulesAndEveryTierAComputerTeam) {
    Server::MatchCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load());
    struct Case {
        int mode;
        int endInning, extendedInning;
        bool called;
        int gap, from;
    };
    for (const Case& c : {Case{0, 9, 12, true, 10, 5}, Case{2, 9, 10, false, 0, 0}}) {
        const Server::MatchRelay::Rules rules = catalogue.RulesOf(c.mode);
        EXPECT_EQ(rules.endInning, c.endInning) << c.mode;
        EXPECT_EQ(rules.extendedInning, c.extendedInning) << c.mode;
        EXPECT_EQ(rules.calledGame, c.called) << c.mode;
        EXPECT_EQ(rules.calledGameGap, c.gap) << c.mode;
        EXPECT_EQ(rules.calledGameInning, c.from) << c.mode;
    }
    // A mode without a row plays by the relay's defaults.
    EXPECT_EQ(catalogue.RulesOf(7).extendedInning, Server::MatchRelay::Rules{}.extendedInning);
    EXPECT_EQ(catalogue.TierOf(0).grade, 1);
    EXPECT_EQ(catalogue.TierOf(0).level, 1);
    for (const Server::Matchmaker::Tier& row : catalogue.matching) {
        const auto teams = catalogue.computerTeams.find({row.opponentGrade, row.opponentLevel});
        ASSERT_NE(teams, catalogue.computerTeams.end()) << row.userGrade << "-" << row.userLevel;
        // Each team bats every place once under both rules (the starter ninth without a DH).
        std::map<int, std::array<std::array<int, 9>, 2>> places;
        for (const auto& player : teams->second) {
            EXPECT_TRUE(catalogue.teams.count(player.teamTID)) << player.teamTID;
            auto& team = places[player.teamTID];
            if (player.orderWithDH >= 1 && player.orderWithDH <= 9) ++team[0][static_cast<size_t>(player.orderWithDH - 1)];
            if (player.orderWithoutDH >= 1 && player.orderWithoutDH <= 9) ++team[1][static_cast<size_t>(player.orderWithoutDH - 1)];
        }
        for (const auto& [team, rules] : places)
            for (int dh : {0, 1})
                EXPECT_EQ(rules[static_cast<size_t>(dh)], (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}))
                    << "team " << team << (dh == 0 ? " with" : " without") << " a DH";
    }
}

} // namespace
