#pragma once
// What the shop, reward and ranking services share: the backend, its database and game server,
// the catalogue's shop part and the backend's clock in whole seconds.
#include "server/backend/Backend.h"
#include "server/game/ShopCatalogue.h"

#include "net/PROTOCOL_TYPE.h"

#include <cstdint>

namespace Server {

constexpr uint16_t Id(Net::PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }

class ServiceRoad {
protected:
    explicit ServiceRoad(Backend& backend) : b(backend), db(backend.db()), game(backend.game()) {}

    const ShopCatalogue& c() const { return b.catalogue().shop; }
    int64_t Now() const { return static_cast<int64_t>(b.Now()); }

    Backend& b;
    Db& db;
    GameServer& game;
};

} // namespace Server
