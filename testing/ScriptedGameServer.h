#pragma once
// Scripted login, game and match servers on loopback ports, on the relay's transport: each
// request id gets fixed answers (its own answer first, then the pushes that follow it), and what
// the client sent is kept in order. Stepped between the client's frames in one thread.
#include "net/SERVER_TYPE.h"
#include "server/ServerHost.h"

#include "engine/core/Engine.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class ScriptedGameServer {
public:
    using Bytes = std::vector<uint8_t>;
    struct Reply {
        uint16_t id;
        Bytes body;
    };
    struct Request {
        SERVER_TYPE server;
        uint16_t id;
        Bytes body;
    };

    bool Start() { return login.Start() && game.Start() && match.Start(); }

    // The replies the server of that kind sends when the request arrives; then, when `close`,
    // it closes the link (a link lost after those replies).
    void Script(SERVER_TYPE server, uint16_t request, std::vector<Reply> replies, bool close = false) {
        Server::ServerHost& host = Host(server);
        host.On(request, [this, server, request, replies = std::move(replies), close, &host](int link, Net::PacketRead& r) {
            requests.push_back({server, request, r.ReadBytes(r.Remaining())});
            for (const Reply& reply : replies) host.Send(link, reply.id, reply.body);
            if (close) host.Close(link);
        });
    }
    // The server of that kind closes every link it admits.
    void CloseOnJoin(SERVER_TYPE server) {
        Server::ServerHost& host = Host(server);
        host.OnJoin([&host](int link) { host.Close(link); });
    }
    // The server steps of one client frame.
    void Step() {
        login.Step();
        game.Step();
        match.Step();
    }
    // Whether a request of that id arrived.
    bool Got(uint16_t id) const { return Last(id) != nullptr; }

    // Client frames and server steps, with short real pauses, until the predicate holds.
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return false;
            engine::Engine::Frame();
            login.Step();
            game.Step();
            match.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    // The last request of that id, or none.
    const Request* Last(uint16_t id) const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    }

    Server::ServerHost& Host(SERVER_TYPE server) {
        return server == SERVER_TYPE::LSERVER ? login : server == SERVER_TYPE::ASERVER ? match : game;
    }

    Server::ServerHost login;
    Server::ServerHost game;
    Server::ServerHost match;
    std::vector<Request> requests;
};

} // namespace testing_support
