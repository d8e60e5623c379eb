/*
 * Ties each link to a session and routes its messages to the registered handlers. The host's join
 * and leave callbacks create and remove sessions; Dispatch finds session and entry, checks the
 * sign-in and runs the handler in a transaction. `sessions_` owns the sessions, while `byAccount_`
 * maps an account to a link number, so an account lookup goes through both.
 */
#include "server/backend/GameServer.h"

#include "server/backend/Db.h"

#include "net/PacketWriter.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Server {

GameServer::GameServer(ServerHost& host, Db& db) : host_(host), db_(db) {
    host_.OnJoin([this](int link) {
        auto session = std::make_unique<Session>();
        session->link = link;
        sessions_[link] = std::move(session);
    });
    host_.OnLeave([this](int link) { Leave(link); });
}

void GameServer::On(uint16_t id, Handler handler, std::optional<uint16_t> failureAnswer) {
    Register(id, std::move(handler), failureAnswer, false);
}

void GameServer::OnOpen(uint16_t id, Handler handler, std::optional<uint16_t> failureAnswer) {
    Register(id, std::move(handler), failureAnswer, true);
}

void GameServer::Register(uint16_t id, Handler handler, std::optional<uint16_t> failureAnswer, bool open) {
    // Registering an id again replaces its entry; the host's callback holds just the id and looks
    // the entry up for each message.
    entries_[id] = Entry{std::move(handler), failureAnswer, open};
    host_.On(id, [this, id](int link, Net::PacketRead& reader) { Dispatch(id, link, reader); });
}

void GameServer::Dispatch(uint16_t id, int link, Net::PacketRead& reader) {
    Session* session = Find(link);
    auto it = entries_.find(id);
    if (!session || it == entries_.end()) return;
    const Entry& entry = it->second;
    auto refuse = [&](const std::string& why) {
        engine::Log::Error(engine::Format("[GAME] message {0} from link {1} refused: {2}", id, link, why));
        if (entry.failureAnswer) SendResult(*session, *entry.failureAnswer, kRefused);
    };
    if (!entry.open && !session->SignedIn()) return refuse("not signed in");
    bool commit = false;
    {
        // Both catch blocks return without a commit, so leaving this scope rolls back what the
        // handler wrote.
        Db::Transaction tx(db_);
        try {
            commit = entry.handler(*session, reader);
        } catch (const engine::IndexOutOfRangeException&) {
            refuse("short body");
            return;
        } catch (const engine::Exception& bad) {
            refuse(bad.Message());
            return;
        }
        // A handler that returns false rolls back without a refusal: it has chosen its own answer.
        // A failed commit is refused like a bad request.
        if (commit && !tx.Commit()) refuse("the change could not be stored");
    }
}

void GameServer::Send(const Session& session, uint16_t id, std::span<const uint8_t> body) { host_.Send(session.link, id, body); }

void GameServer::SendResult(const Session& session, uint16_t id, uint8_t result) {
    Net::PacketWriter w;
    w.Serialize(result);
    Send(session, id, w.Body());
}

void GameServer::Close(Session& session) {
    // The link number is copied first because Leave destroys the session; the caller's reference
    // is dead afterwards. Should the host report the same leave too, the second Leave finds no
    // session and returns.
    const int link = session.link;
    host_.Close(link);
    Leave(link);
}

Session* GameServer::Find(int link) {
    auto it = sessions_.find(link);
    return it == sessions_.end() ? nullptr : it->second.get();
}

Session* GameServer::FindAccount(int32_t account) {
    auto it = byAccount_.find(account);
    return it == byAccount_.end() ? nullptr : Find(it->second);
}

void GameServer::SignIn(Session& session, int32_t account) {
    if (session.SignedIn()) byAccount_.erase(session.account);
    session.account = account;
    // A later sign-in to the same account takes over this entry.
    byAccount_[account] = session.link;
}

// The pointers come in ascending link order and stay owned by `sessions_`; each is valid until its
// session leaves.
std::vector<Session*> GameServer::Sessions() {
    std::vector<Session*> out;
    for (auto& [link, session] : sessions_) out.push_back(session.get());
    return out;
}

void GameServer::Leave(int link) {
    auto it = sessions_.find(link);
    if (it == sessions_.end()) return;
    // Taken out of the map before the handlers run, so they no longer find this session by link or
    // account, yet it stays alive until they are done.
    std::unique_ptr<Session> session = std::move(it->second);
    sessions_.erase(it);
    for (const SessionHandler& handler : leave_) handler(*session);
    auto owner = byAccount_.find(session->account);
    // If links 3 and 5 both signed in as account 7, the entry says 5; when link 3 leaves, it must
    // stay.
    if (owner != byAccount_.end() && owner->second == link) byAccount_.erase(owner);
}

} // namespace Server
