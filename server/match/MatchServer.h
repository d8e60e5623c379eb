#pragma once
// Server::MatchServer: many matches on one host, each a MatchRelay. A link that connects plays in
// no match until its R_USER_JOIN names one whose users include it (the owner opens a match with
// its two users once it has paired them); a join naming no open match is refused and the link
// closed. Messages of a seated link go to its match.
//
//   Server::MatchServer matches(host, clock, [&](const std::string& device) { return AccountOf(device); });
//   matches.Open(7, {awayAccount, homeAccount});
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "server/match/ComputerMatch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class MatchServer {
public:
    // The account of a device id; none when it names none.
    using AccountOf = std::function<std::optional<int32_t>(const std::string& deviceId)>;

    MatchServer(ServerHost& host, std::function<double()> clock, AccountOf accountOf);
    MatchServer(const MatchServer&) = delete;
    MatchServer& operator=(const MatchServer&) = delete;

    // A match of two accounts, away first; its relay for the rules and lineups. An id already
    // open gives the open match.
    MatchRelay& Open(int32_t matchId, std::array<int32_t, 2> accounts);
    MatchRelay* Find(int32_t matchId);
    // The entry (10006) each user of the open match gets after his join; none without it.
    void SetEntry(int32_t matchId, std::vector<uint8_t> entry);
    // A match of one account against the computer: only that account's device joins it, and
    // gets the match entry; its reports go to the match, and its answers back. An id already
    // open gives the open match.
    ComputerMatch& OpenComputer(int32_t account, std::unique_ptr<ComputerMatch> match);
    ComputerMatch* FindComputer(int32_t matchId);
    // Whether a link plays the computer match now.
    bool ComputerSeated(int32_t matchId) const;
    // Forgets the match; its links are closed.
    void Drop(int32_t matchId);
    // The watch over every match; run after the host's step.
    void Watch();

private:
    class Match {
    public:
        std::array<int32_t, 2> accounts{};
        std::unique_ptr<MatchRelay> relay;
        std::vector<uint8_t> entry;
    };

    ServerHost& host_;
    std::function<double()> clock_;
    AccountOf accountOf_;
    std::map<int32_t, Match> matches_;
    class Computer {
    public:
        int32_t account = 0;
        int link = -1;
        std::unique_ptr<ComputerMatch> match;
    };
    std::map<int32_t, Computer> computers_;
    std::map<int, int32_t> computerOf_;
    // Links that connected and have not joined a match.
    std::vector<int> waiting_;
    std::map<int, int32_t> matchOf_;

    void OnUserJoin(int link, Net::PacketRead& reader);
    void Route(uint16_t id, int link, Net::PacketRead& reader);
    void Refuse(int link, const char* reason);
    void JoinComputer(int link, Computer& computer, const std::string& device);
};

} // namespace Server
