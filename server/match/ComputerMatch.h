#pragma once
// Server::ComputerMatch: a match of one user against a computer team, played on the user's phone
// and kept here. The user's client reports every turn (10088: the half's runs, count, records,
// new situations, runners, pitchers of record); inning changes (10089) and substitutions (10091)
// are asked for and granted here; the buffs of the mode are bought once (10093). The match
// status reports (10027) move the phases: a new match's Start opens its intro, a continued one's
// IntroComplete gets the kept progress (E_MATCH_INFO) and its batter. Once the kept progress ends
// the game by the match's rules the result (10075), with the scores and records as kept, goes out
// when the client reports that it left the match (Exit), so that the mode scene it went back to
// reads it; until then a report that keeps the final score and count is kept as one more turn
// (the end's records and pitchers of record with it). A refused message changes nothing.
//
//   Server::ComputerMatch game(7, entry, rules, store);
//   matches.OpenComputer(7, account, game);   // the match server seats the user and calls it
#include "net/PacketRead.h"
#include "server/MatchRelay.h"
#include "server/match/MatchLists.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class ComputerMatch {
public:
    static constexpr int kAway = 0;
    static constexpr int kHome = 1;

    using Player = MatchPlayer;
    class Side {
    public:
        int32_t userID = 0;  // 0 the computer
        std::string name;
        int32_t club = 0;
        int32_t uniform = 0;
        uint8_t nation = 0;
        uint8_t starter = 0;  // the starting pitcher's pitching index
        int32_t rankPoint = 0;
        uint8_t tierGrade = 0;
        uint8_t tierLevel = 0;
        std::vector<Player> players;
    };
    // What the entry carries besides the progress.
    class Entry {
    public:
        int32_t subMode = 0;  // Match::GameSubMode
        int32_t stadium = 0;
        int32_t weather = 0;
        int32_t time = 0;
        std::array<Side, 2> sides;  // away, home
    };

    // The progress kept from the reports.
    using Record = MatchRecord;
    using Change = MatchChange;
    class Progress {
    public:
        uint8_t inning = 1;
        uint8_t half = 0;  // 0 top, 1 bottom
        uint8_t outs = 0, strikes = 0, balls = 0;
        uint8_t batterIndex = 0;
        int32_t pitchCount = 0;
        int16_t stamina = 0;  // the pitcher's used stamina x 100
        uint8_t turnResult = 0;
        std::array<std::array<int32_t, 2>, 3> runners{};  // card, charged pitcher
        int32_t win = 0, lose = 0, save = 0;
        std::map<std::pair<int, int>, int> runs;  // (inning, half) -> runs
        std::vector<Record> records;              // latest value per side, kind, card and type
        std::vector<std::array<uint8_t, 12>> situations;  // card, inning, half, type, 0, position, index, overall, extra
        std::vector<Change> changes;
        std::array<uint8_t, 2> orders{};  // each side's batting order at its last report
        int turns = 0;
        bool ended = false;
        bool operator==(const Progress&) const = default;

        std::array<int, 2> Score() const;
        std::vector<uint8_t> Save() const;
        // None when the bytes are not a saved progress.
        static std::optional<Progress> Load(const std::vector<uint8_t>& bytes);
    };

    // The owner's side of it: storing the progress, with the user's reward when it first ends the
    // game (in one transaction), giving the result's rank points, golden balls, most valuable player,
    // streak bonus and streak (zeros before the end); none when nothing could be stored, and the
    // message is then refused.
    using Reward = std::array<int32_t, 5>;
    using Store = std::function<std::optional<Reward>(const Progress&)>;

    // A buff the mode offers before the match: its price and the stats it adds to the user's
    // players it covers (by field position or pitching role, and for batters by batting order
    // when maxOrder is above 0).
    class Buff {
    public:
        int32_t tid = 0;
        int mode = 0;      // Match::E_GAME_MODE
        int costType = 0;  // 0 gold, 1 cash
        int64_t cost = 0;
        int position = 100;  // Buff_Position
        int minOrder = 0;
        int maxOrder = 0;
        std::array<int, 10> stats{};  // by PlayerStat
    };
    // Takes gold and cash from the user's wallet in one go; false when it holds too little or
    // nothing could be stored (nothing is taken then).
    using Charge = std::function<bool(int64_t gold, int64_t cash)>;

    ComputerMatch(int32_t matchId, Entry entry, MatchRelay::Rules rules, Store store);
    // A match continued from its kept progress.
    ComputerMatch(int32_t matchId, Entry entry, MatchRelay::Rules rules, Store store, Progress progress);

    int32_t id() const { return id_; }
    const Progress& progress() const { return progress_; }
    const Entry& entry() const { return entry_; }
    // The user's link has joined: a match with reports is continued (its IntroComplete gets the
    // kept progress), any other waits for its Start.
    void Joined();
    // The buffs of the match's mode and the wallet they are paid from (10093).
    void OfferBuffs(std::vector<Buff> buffs, Charge charge);
    bool buffsBought() const { return buffsBought_; }

    // The bodies of the messages (the client's readers' layouts).
    std::vector<uint8_t> EntryBody() const;
    // The entry (10006) of those sides at that progress; a network match's is one of no progress.
    static std::vector<uint8_t> EntryBody(const Entry& entry, const Progress& progress);
    // A side's batting order by card TID, as the entry names its players to the clients; without
    // a designated hitter the starter bats ninth.
    static std::vector<int32_t> BattingOrder(const Side& side);
    std::vector<uint8_t> ResultBody(const Reward& reward) const;

    // A message of the user's link: the answer to send (id and body) or none. A refusal is logged
    // with its reason and changes nothing.
    class Answer {
    public:
        uint16_t id = 0;
        std::vector<uint8_t> body;
    };
    std::vector<Answer> Handle(uint16_t id, Net::PacketRead& reader);

    // Whether the kept progress ends the game under the rules (after the last report).
    static bool GameOver(const Progress& p, const MatchRelay::Rules& rules);

private:
    int32_t id_;
    Entry entry_;
    MatchRelay::Rules rules_;
    Store store_;
    Progress progress_;
    std::vector<Buff> buffs_;
    Charge charge_;
    bool buffsBought_ = false;
    // The intro was opened (or the match was continued); the continued match waits for its
    // snapshot.
    bool started_ = false;
    bool resumePending_ = false;
    // The reward of the report that ended the game, until the client's Exit.
    std::optional<Reward> heldReward_;

    std::vector<Answer> TurnReport(Net::PacketRead& reader);
    std::vector<Answer> BuyBuffs(Net::PacketRead& reader);
    std::vector<Answer> StatusReport(Net::PacketRead& reader);
    std::vector<uint8_t> SnapshotBody() const;
    std::vector<uint8_t> AdmissionBody() const;
    std::vector<Answer> InningChange(Net::PacketRead& reader);
    std::vector<Answer> PlayerChange(Net::PacketRead& reader);
    std::optional<Reward> Commit(const Progress& next);
    void Refuse(const char* name, const std::string& reason) const;
    bool OnSide(int side, int32_t card) const;
};

} // namespace Server
