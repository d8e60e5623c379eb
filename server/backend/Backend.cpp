#include "server/backend/Backend.h"

#include "server/backend/AccountService.h"
#include "server/backend/Schema.h"
#include "server/game/ProfileService.h"
#include "server/game/RankingService.h"
#include "server/game/RewardService.h"
#include "server/game/ShopService.h"
#include "server/game/TeamCache.h"
#include "server/game/TeamService.h"
#include "server/match/MatchService.h"

#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <chrono>

namespace Server {

namespace {

// How often the clock is stored while running, in backend seconds.
constexpr double kClockStoreInterval = 60;

ServerHost::Options Host(const Backend::Options& options, int port) {
    ServerHost::Options host;
    host.address = options.address;
    host.port = port;
    return host;
}

double Monotonic() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Backend::Backend(Options options)
    : options_(std::move(options)), login_(Host(options_, options_.loginPort)), gameHost_(Host(options_, options_.gamePort)),
      match_(Host(options_, options_.matchPort)),
      game_(gameHost_, db_), random_(options_.seed) {
    teams_ = std::make_unique<TeamCache>(db_);
    AddSchema(Schema::Accounts());
    // The services, one line each.
    AccountService::Register(*this);
    ShopService::Register(*this);
    RewardService::Register(*this);
    RankingService::Register(*this);
    MatchService::Register(*this);
    TeamService::Register(*this);
    ProfileService::Register(*this);
}

Backend::~Backend() { Stop(); }

double Backend::Clock() const { return options_.clock ? options_.clock() : Monotonic(); }

double Backend::Now() const { return clockBase_ + (Clock() - clockStart_); }

bool Backend::Start() {
    if (started_) return true;
    failure_.clear();
    std::string path = ":memory:";
    if (!options_.dataDir.empty()) {
        try {
            engine::Fs::CreateDirectory(options_.dataDir);
        } catch (const std::exception& e) {
            failure_ = engine::Format("cannot create {0}: {1}", options_.dataDir, e.what());
            engine::Log::Error("[BACKEND] " + failure_);
            return false;
        }
        // One backend per folder: a second one would write the same store.
        std::string why;
        const std::string lockPath = options_.dataDir + "/" + kLockFile;
        const engine::FolderLock::Result locked = lock_.Acquire(lockPath, why);
        if (locked != engine::FolderLock::Result::Held) {
            failure_ = locked == engine::FolderLock::Result::Busy
                           ? engine::Format("the data folder {0} is in use by another backend ({1} is held)",
                                            options_.dataDir, lockPath)
                           : why;
            engine::Log::Error("[BACKEND] " + failure_);
            return false;
        }
        path = options_.dataDir + "/" + kDbFile;
    }
    if (!db_.Open(path, Schema::kVersion, schemas_)) {
        failure_ = db_.Failure();
        lock_.Release();
        return false;
    }
    if (!catalogue_.Load()) {
        failure_ = "the catalogue could not be read";
        db_.Close();
        lock_.Release();
        return false;
    }
    clockStart_ = Clock();
    {
        Db::Rows stored = db_.Query("SELECT value FROM meta WHERE key = 'clock'");
        clockBase_ = stored.Next() ? stored.Real(0) : 0;
    }
    lastStored_ = clockBase_;
    if (options_.startTime) {
        clockBase_ = *options_.startTime;
        StoreClock();
    }
    if (!login_.Start() || !gameHost_.Start() || !match_.Start()) {
        failure_ = "a server could not listen";
        Stop();
        return false;
    }
    started_ = true;
    engine::Log::Info(engine::Format("[BACKEND] login {0}, game {1}, match {2}; data {3}", LoginPort(), GamePort(),
                                     MatchPort(), path));
    return true;
}

void Backend::Step() {
    login_.Step();
    gameHost_.Step();
    match_.Step();
    for (const auto& tick : ticks_) tick();
    if (started_ && Now() - lastStored_ >= kClockStoreInterval) StoreClock();
}

void Backend::StoreClock() {
    lastStored_ = Now();
    db_.Run("INSERT INTO meta(key, value) VALUES('clock', ?1) ON CONFLICT(key) DO UPDATE SET value = ?1", lastStored_);
}

void Backend::Stop() {
    if (started_) StoreClock();
    started_ = false;
    login_.Stop();
    gameHost_.Stop();
    match_.Stop();
    db_.Close();
    lock_.Release();
}

} // namespace Server
