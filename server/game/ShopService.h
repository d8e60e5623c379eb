#pragma once
// The shop on the game server: the goods list (7501/7502), purchases (7503/7504) of goods, of the
// day's free goods and of special offers, each in one transaction, and the free-goods and
// recommended-goods parts of the game-info sync.
namespace Server {

class Backend;

class ShopService {
public:
    static void Register(Backend& backend);
};

} // namespace Server
