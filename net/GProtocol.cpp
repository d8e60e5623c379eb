#include "net/GProtocol.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <utility>

namespace Net {

namespace {

std::vector<GProtocol::Sent>& Recorded() {
    static std::vector<GProtocol::Sent> messages;
    return messages;
}

} // namespace

void GProtocol::OnSend_N_MATCH_STATUS(Match::MatchStatus status) {
    Record({SERVER_TYPE::ASERVER, 10027, "N_MATCH_STATUS", {static_cast<int64_t>(status)}});
}

void GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT() { Record({SERVER_TYPE::GSERVER, 7017, "N_ACCOUNT_INGAME_QUIT", {}}); }

void GProtocol::Record(Sent message) {
    engine::Log::Info(engine::Format("[PROTOCOL] send {0}({1}) to {2}", message.name, message.id, message.server));
    Recorded().push_back(std::move(message));
}

const std::vector<GProtocol::Sent>& GProtocol::sent() { return Recorded(); }

void GProtocol::Reset() { Recorded().clear(); }

} // namespace Net
