#pragma once
// Server::Backend: the local game backend. It owns the database, the catalogue, the login, game
// and match servers, the clock and the random source (its own, never the engine's) and the game
// sessions, and steps them all without threads. The services register their handlers and
// their schemas while it is built; Start opens the database and listens.
//
//   Server::Backend backend({.dataDir = dir});
//   if (!backend.Start()) return 1;
//   for (;;) backend.Step();
#include "server/ServerHost.h"
#include "server/backend/Catalogue.h"
#include "server/backend/Db.h"
#include "server/backend/GameServer.h"

#include "net/PacketWriter.h"

#include "engine/core/FolderLock.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace Server {

class TeamCache;

class Backend {
public:
    // One part of the game-info sync answer (7026), with its count: events, free goods, special
    // goods, recommended goods. A part without a writer goes as its empty form.
    using SyncWriter = std::function<void(const Session&, Net::PacketWriter&)>;
    struct SyncWriters {
        SyncWriter events;
        SyncWriter freeGoods;
        SyncWriter specialGoods;
        SyncWriter recommendedGoods;
    };
    struct Options {
        // The folder of the database file; empty keeps the data in memory.
        std::string dataDir;
        // The address the servers listen on; the login server names it as the game server's
        // (127.0.0.1 for 0.0.0.0).
        std::string address = "127.0.0.1";
        int loginPort = 0;
        int gamePort = 0;
        int matchPort = 0;
        // Seconds, never going back; empty: the monotonic clock. The backend's time continues
        // from the last stored value after a restart.
        std::function<double()> clock;
        // The backend's time at start instead of the stored one (stored at once); empty: stored.
        std::optional<double> startTime;
        uint64_t seed = 1;
    };
    static constexpr const char* kDbFile = "backend.s3db";
    // Held while the backend runs on a data folder.
    static constexpr const char* kLockFile = "backend.lock";

    explicit Backend(Options options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Locks the data folder, opens the database, reads the catalogue and listens; false (logged,
    // see Failure) on any failure.
    bool Start();
    // Why Start failed; empty after a success.
    const std::string& Failure() const { return failure_; }
    // One pass over the login, game and match servers.
    void Step();
    // A server has a connection to accept or bytes it has not read.
    bool Unread() const { return login_.Unread() || gameHost_.Unread() || match_.Unread(); }
    // Closes every link and checkpoints the database.
    void Stop();

    // A schema of a service, run at open; call while the backend is built.
    void AddSchema(std::string schema) { schemas_.push_back(std::move(schema)); }
    // Called once per step, after the servers (timers of the services).
    void OnStep(std::function<void()> tick) { ticks_.push_back(std::move(tick)); }

    // Keeps a service's state for the backend's lifetime.
    void Keep(std::shared_ptr<void> owned) { kept_.push_back(std::move(owned)); }
    SyncWriters& sync() { return sync_; }

    // The backend's time in seconds.
    double Now() const;
    engine::RandomGenerator& random() { return random_; }
    Db& db() { return db_; }
    // The teams the team requests keep between requests.
    TeamCache& teams() { return *teams_; }
    Catalogue& catalogue() { return catalogue_; }
    const Catalogue& catalogue() const { return catalogue_; }
    GameServer& game() { return game_; }
    ServerHost& loginHost() { return login_; }
    ServerHost& gameHost() { return gameHost_; }
    ServerHost& matchHost() { return match_; }
    const Options& options() const { return options_; }
    // The game server's address as the login server gives it.
    std::string AnnouncedAddress() const { return options_.address == "0.0.0.0" ? "127.0.0.1" : options_.address; }
    int LoginPort() const { return login_.Port(); }
    int GamePort() const { return gameHost_.Port(); }
    int MatchPort() const { return match_.Port(); }

private:
    Options options_;
    engine::FolderLock lock_;
    // Before the database: its watch calls the cache until the connection is gone.
    std::unique_ptr<TeamCache> teams_;
    Db db_;
    Catalogue catalogue_;
    ServerHost login_;
    ServerHost gameHost_;
    ServerHost match_;
    GameServer game_;
    engine::RandomGenerator random_;
    std::vector<std::string> schemas_;
    std::vector<std::function<void()>> ticks_;
    SyncWriters sync_;
    std::vector<std::shared_ptr<void>> kept_;
    double clockBase_ = 0;
    double clockStart_ = 0;
    double lastStored_ = 0;
    bool started_ = false;
    std::string failure_;

    double Clock() const;
    void StoreClock();
};

} // namespace Server
