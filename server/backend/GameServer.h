#pragma once
// Server::GameServer: the game-server link's dispatch. Each message id has one handler, called
// with the link's session inside one database transaction: the handler returns true to commit
// and false to roll back (its queued answers go out either way). A request before sign-in is
// refused with one line unless its handler is registered as open; a body shorter than the
// handler reads is refused with one line and rolled back. When a refused request has a
// byte-result answer, that answer goes out with `kRefused`.
//
//   game.On(7027, [&](Server::Session& s, Net::PacketRead& r) {
//       Net::PacketWriter w;
//       w.Serialize(int32_t{0});
//       game.Send(s, 7028, w.Body());
//       return true;
//   });
#include "server/ServerHost.h"
#include "server/backend/Session.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Server {

class Db;

class GameServer {
public:
    using Handler = std::function<bool(Session&, Net::PacketRead&)>;
    using SessionHandler = std::function<void(Session&)>;
    // The byte result of a refused request.
    static constexpr uint8_t kRefused = 255;

    GameServer(ServerHost& host, Db& db);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // A handler for signed-in sessions; `failureAnswer`: the byte-result answer sent when the
    // request is refused before the handler runs or its body is short.
    void On(uint16_t id, Handler handler, std::optional<uint16_t> failureAnswer = std::nullopt);
    // A handler that also serves links that have not signed in (the sign-in itself).
    void OnOpen(uint16_t id, Handler handler, std::optional<uint16_t> failureAnswer = std::nullopt);
    // Called when a session's link is gone (lost, closed or replaced), before it is forgotten.
    void OnLeave(SessionHandler handler) { leave_.push_back(std::move(handler)); }

    void Send(const Session& session, uint16_t id, std::span<const uint8_t> body);
    // A byte-result answer with nothing after the result.
    void SendResult(const Session& session, uint16_t id, uint8_t result);
    // Sends what is queued, then closes the link; the leave handlers run at once.
    void Close(Session& session);

    Session* Find(int link);
    // The signed-in session of the account, if any.
    Session* FindAccount(int32_t account);
    // Marks the session signed in as the account.
    void SignIn(Session& session, int32_t account);
    std::vector<Session*> Sessions();
    ServerHost& host() { return host_; }

private:
    class Entry {
    public:
        Handler handler;
        std::optional<uint16_t> failureAnswer;
        bool open = false;
    };

    ServerHost& host_;
    Db& db_;
    std::map<int, std::unique_ptr<Session>> sessions_;
    std::map<int32_t, int> byAccount_;
    std::map<uint16_t, Entry> entries_;
    std::vector<SessionHandler> leave_;

    void Register(uint16_t id, Handler handler, std::optional<uint16_t> failureAnswer, bool open);
    void Dispatch(uint16_t id, int link, Net::PacketRead& reader);
    void Leave(int link);
};

} // namespace Server
