/*
 * Shares one host between many matches and passes each link's messages to the match it joined. A
 * new link is kept in waiting_; its join moves it to computerOf_ for a match against the computer
 * or to matchOf_ for a relay, and Route reads these maps for later messages. The owner has to open
 * a match before its users join, because a join that names an unknown id is refused and the link
 * closed. When a link leaves, the constructor's callback takes it out of all three.
 */
#include "server/match/MatchServer.h"

#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketWriter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Server {

namespace {

constexpr uint16_t kUserJoin = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_USER_JOIN);
constexpr size_t kWaitingCap = 64;  // links that may wait for their join at once
constexpr uint16_t kMatchEnter = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::E_NETWORKMATCH_MATCH_ENTER);
// What a computer match hears from its user: turn reports, inning and player changes, buffs and
// the match status.
constexpr uint16_t kComputerIds[] = {static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::N_MATCH_STATUS),
                                      static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND),
                                      static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE),
                                      static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE),
                                      static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_BUY_VERSUS_BUFF)};

} // namespace

MatchServer::MatchServer(ServerHost& host, std::function<double()> clock, AccountOf accountOf)
    : host_(host), clock_(std::move(clock)), accountOf_(std::move(accountOf)) {
    // Only links that have not joined count here, so seated players do not use up the cap. With 64
    // waiting, the next link is turned away until one joins or leaves.
    host_.Admit([this](int) { return waiting_.size() < kWaitingCap; });
    host_.OnJoin([this](int link) { waiting_.push_back(link); });
    host_.OnLeave([this](int link) {
        std::erase(waiting_, link);
        if (const auto seat = computerOf_.find(link); seat != computerOf_.end()) {
            // The seat is freed only if the match still names this link. The value -1 marks it
            // free, so the account can join again with a new link.
            if (const auto c = computers_.find(seat->second); c != computers_.end() && c->second.link == link) c->second.link = -1;
            computerOf_.erase(seat);
        }
        const auto it = matchOf_.find(link);
        if (it == matchOf_.end()) return;
        // The relay hears of the leave before the entry is erased, because the match id is read
        // from that entry.
        if (MatchRelay* relay = Find(it->second)) relay->Leave(link);
        matchOf_.erase(it);
    });
    // The ids every relay handles: one relay, never used, names them.
    MatchRelay names(host_, clock_, true);
    for (uint16_t id : names.Ids()) {
        // The join has its own handler because the link belongs to no match yet; the other ids can
        // be routed by the link's seat.
        if (id == kUserJoin) host_.On(id, [this](int link, Net::PacketRead& r) { OnUserJoin(link, r); });
        else host_.On(id, [this, id](int link, Net::PacketRead& r) { Route(id, link, r); });
    }
    // Ids the relay names were registered above, so only the remaining ones are added and none of
    // these is registered a second time.
    const std::vector<uint16_t> relayed = names.Ids();
    for (uint16_t id : kComputerIds)
        if (std::find(relayed.begin(), relayed.end(), id) == relayed.end())
            host_.On(id, [this, id](int link, Net::PacketRead& r) { Route(id, link, r); });
}

ComputerMatch& MatchServer::OpenComputer(int32_t account, std::unique_ptr<ComputerMatch> match) {
    // The lookup creates an empty record for a new id. If the id already holds a match, that one
    // stays and the match passed in is destroyed with the parameter, so callers must go on with
    // the returned reference.
    Computer& computer = computers_[match->id()];
    if (computer.match) return *computer.match;
    computer.account = account;
    computer.match = std::move(match);
    return *computer.match;
}

ComputerMatch* MatchServer::FindComputer(int32_t matchId) {
    const auto it = computers_.find(matchId);
    return it == computers_.end() ? nullptr : it->second.match.get();
}

bool MatchServer::ComputerSeated(int32_t matchId) const {
    const auto it = computers_.find(matchId);
    return it != computers_.end() && it->second.link >= 0;
}

// Only the match's own account, and one link of it at a time; the entry follows the answer.
void MatchServer::JoinComputer(int link, Computer& computer, const std::string& device) {
    const std::optional<int32_t> account = accountOf_ ? accountOf_(device) : std::nullopt;
    // Without an account lookup, or with a device it does not know, account is empty and the join
    // is refused.
    if (!account || *account != computer.account) return Refuse(link, "not a user of the match");
    if (computer.link >= 0 && computer.link != link) return Refuse(link, "the place is taken");
    if (computer.match->progress().ended) return Refuse(link, "the match is over");
    // The seat is kept in both directions, the link in the match and the match id under the link;
    // leaving and Drop have to clear both.
    computer.link = link;
    computerOf_[link] = computer.match->id();
    // Joined runs before EntryBody, so the entry sent below is built from the match as it stands
    // after the join.
    computer.match->Joined();
    Net::PacketWriter pw;
    // The first byte is the result, 0 here and 1 in Refuse. A fixed body of zeros follows, so the
    // whole answer is 2 + 8 * 4 + 3 = 37 bytes.
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(static_cast<uint8_t>(0));
    for (int i = 0; i < 8; ++i) pw.Serialize(static_cast<int32_t>(0));
    for (int i = 0; i < 3; ++i) pw.Serialize(static_cast<uint8_t>(0));
    host_.Send(link, kUserJoin + 1, pw.Body());
    const std::vector<uint8_t> entry = computer.match->EntryBody();
    host_.Send(link, kMatchEnter, entry);
}

MatchRelay& MatchServer::Open(int32_t matchId, std::array<int32_t, 2> accounts) {
    Match& match = matches_[matchId];
    if (match.relay) return *match.relay;
    match.accounts = accounts;
    match.relay = std::make_unique<MatchRelay>(host_, clock_, true);
    // The callback holds the match id and looks the match up at each call, so it keeps no
    // reference into the map. With accounts {11, 22}, a device of account 22 gets side 1 and a
    // device of account 33 gets none.
    match.relay->SetSeating([this, matchId](const std::string& device, int32_t named) -> std::optional<int> {
        const auto it = matches_.find(matchId);
        const std::optional<int32_t> account = accountOf_ ? accountOf_(device) : std::nullopt;
        if (named != matchId || it == matches_.end() || !account) return std::nullopt;
        for (int side = 0; side < 2; ++side)
            if (it->second.accounts[static_cast<size_t>(side)] == *account) return side;
        return std::nullopt;
    });
    return *match.relay;
}

void MatchServer::SetEntry(int32_t matchId, std::vector<uint8_t> entry) {
    // An id that is not open is ignored, so Open has to come first.
    if (const auto it = matches_.find(matchId); it != matches_.end()) it->second.entry = std::move(entry);
}

MatchRelay* MatchServer::Find(int32_t matchId) {
    const auto it = matches_.find(matchId);
    return it == matches_.end() ? nullptr : it->second.relay.get();
}

void MatchServer::Drop(int32_t matchId) {
    for (auto it = matchOf_.begin(); it != matchOf_.end();) {
        if (it->second != matchId) {
            ++it;
            continue;
        }
        host_.Close(it->first);
        it = matchOf_.erase(it);
    }
    matches_.erase(matchId);
    if (const auto it = computers_.find(matchId); it != computers_.end()) {
        if (it->second.link >= 0) {
            // The seat is removed before the close, so a leave reported for this link no longer
            // finds it.
            computerOf_.erase(it->second.link);
            host_.Close(it->second.link);
        }
        computers_.erase(it);
    }
}

void MatchServer::Watch() {
    for (auto& [id, match] : matches_) match.relay->Watch();
}

void MatchServer::Refuse(int link, const char* reason) {
    engine::Log::Error(engine::Format("[MATCH] R_USER_JOIN from link {0} refused : {1}", link, reason));
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(1));
    host_.Send(link, kUserJoin + 1, pw.Body());
    host_.Close(link);
}

// The join names its match: the match's relay seats the user or refuses him.
void MatchServer::OnUserJoin(int link, Net::PacketRead& reader) {
    // A second join on a link already in a relay is left to that relay to answer.
    if (matchOf_.count(link)) return Route(kUserJoin, link, reader);
    if (computerOf_.count(link)) {
        engine::Log::Error(engine::Format("[MATCH] R_USER_JOIN from link {0} dropped : already joined", link));
        reader.ReadBytes(reader.Remaining());
        return;
    }
    // The body is copied because it is read twice: here for the device and match id, then from its
    // start by the relay.
    const std::vector<uint8_t> body = reader.ReadBytes(reader.Remaining());
    Net::PacketRead peek(kUserJoin, body);
    const std::string device = peek.ReadStringA();
    const int32_t matchId = peek.ReadInt32();
    // The link stops waiting whatever the outcome, which frees its place under the cap.
    std::erase(waiting_, link);
    if (const auto computer = computers_.find(matchId); computer != computers_.end())
        return JoinComputer(link, computer->second, device);
    MatchRelay* relay = Find(matchId);
    if (!relay) return Refuse(link, "no such match");
    // The link is entered before the relay judges the join and taken out again if the relay does
    // not hold it afterwards.
    matchOf_[link] = matchId;
    relay->Connected(link);
    Net::PacketRead join(kUserJoin, body);
    relay->Handle(kUserJoin, link, join);
    if (!relay->Holds(link)) {
        matchOf_.erase(link);
        return;
    }
    // The entry follows the answer.
    if (const std::vector<uint8_t>& entry = matches_[matchId].entry; !entry.empty()) host_.Send(link, kMatchEnter, entry);
}

void MatchServer::Route(uint16_t id, int link, Net::PacketRead& reader) {
    if (const auto seat = computerOf_.find(link); seat != computerOf_.end()) {
        const auto computer = computers_.find(seat->second);
        // Other ids reach this point because the handlers are registered for the whole host, not
        // for one kind of match.
        const bool ours = std::find(std::begin(kComputerIds), std::end(kComputerIds), id) != std::end(kComputerIds);
        if (computer == computers_.end() || !ours) {
            // Status reports and the rest of the network match's notices have no use here.
            reader.ReadBytes(reader.Remaining());
            return;
        }
        // One message can bring several answers; they go back to the same link in the order the
        // match gives them.
        for (const ComputerMatch::Answer& answer : computer->second.match->Handle(id, reader))
            host_.Send(link, answer.id, answer.body);
        return;
    }
    const auto it = matchOf_.find(link);
    MatchRelay* relay = it == matchOf_.end() ? nullptr : Find(it->second);
    if (!relay) {
        engine::Log::ErrorOnce(engine::Format("[MATCH] message {0} from link {1} before its join : dropped", id, link));
        reader.ReadBytes(reader.Remaining());
        return;
    }
    relay->Handle(id, link, reader);
}

} // namespace Server
