#include "server/match/MatchServer.h"

#include "net/PacketWriter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Server {

namespace {

constexpr uint16_t kUserJoin = 10001;
constexpr size_t kWaitingCap = 64;  // links that may wait for their join at once

} // namespace

MatchServer::MatchServer(ServerHost& host, std::function<double()> clock, AccountOf accountOf)
    : host_(host), clock_(std::move(clock)), accountOf_(std::move(accountOf)) {
    host_.Admit([this](int) { return waiting_.size() < kWaitingCap; });
    host_.OnJoin([this](int link) { waiting_.push_back(link); });
    host_.OnLeave([this](int link) {
        std::erase(waiting_, link);
        const auto it = matchOf_.find(link);
        if (it == matchOf_.end()) return;
        if (MatchRelay* relay = Find(it->second)) relay->Leave(link);
        matchOf_.erase(it);
    });
    // The ids every relay handles: one relay, never used, names them.
    MatchRelay names(host_, clock_, true);
    for (uint16_t id : names.Ids()) {
        if (id == kUserJoin) host_.On(id, [this](int link, Net::PacketRead& r) { OnUserJoin(link, r); });
        else host_.On(id, [this, id](int link, Net::PacketRead& r) { Route(id, link, r); });
    }
}

MatchRelay& MatchServer::Open(int32_t matchId, std::array<int32_t, 2> accounts) {
    Match& match = matches_[matchId];
    if (match.relay) return *match.relay;
    match.accounts = accounts;
    match.relay = std::make_unique<MatchRelay>(host_, clock_, true);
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
    if (matchOf_.count(link)) return Route(kUserJoin, link, reader);
    const std::vector<uint8_t> body = reader.ReadBytes(reader.Remaining());
    Net::PacketRead peek(kUserJoin, body);
    peek.ReadStringA();
    const int32_t matchId = peek.ReadInt32();
    MatchRelay* relay = Find(matchId);
    std::erase(waiting_, link);
    if (!relay) return Refuse(link, "no such match");
    matchOf_[link] = matchId;
    relay->Connected(link);
    Net::PacketRead join(kUserJoin, body);
    relay->Handle(kUserJoin, link, join);
    if (!relay->Holds(link)) matchOf_.erase(link);
}

void MatchServer::Route(uint16_t id, int link, Net::PacketRead& reader) {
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
