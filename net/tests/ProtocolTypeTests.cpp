// The game-server and login-server message catalogues and the name lookup of a raw id by link.
#include "net/PROTOCOL_TYPE.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ProtocolType, NamesAnIdByTheLinkItCameOn) {
    struct Case {
        SERVER_TYPE server;
        int32_t id;
        const char* name;
    };
    // The same number means different things on different links: 7001 has a name on GSERVER but
    // stays "7001" on ASERVER, and 10001 the other way round. A link without a name for the id,
    // such as BSERVER with 1000, gives the number as text, so a lookup never comes back empty in
    // these cases.
    const Case cases[] = {
        {SERVER_TYPE::GSERVER, 7001, "R_ACCOUNT_LOGIN"},
        {SERVER_TYPE::GSERVER, 7017, "N_ACCOUNT_INGAME_QUIT"},
        {SERVER_TYPE::GSERVER, 7035, "E_SERVER_STATUS"},
        {SERVER_TYPE::GSERVER, 7036, "E_GAMENOTI_UPDATE"},
        {SERVER_TYPE::GSERVER, 7117, "A_TEAMCARD_TRADE"},
        {SERVER_TYPE::GSERVER, 7213, "E_MATCH_MATCHING"},
        {SERVER_TYPE::GSERVER, 7315, "E_VERSUS_USE_EVENT_TICKET"},
        {SERVER_TYPE::GSERVER, 7504, "A_SHOP_BUY"},
        // Ids the catalogue lacks keep their number.
        {SERVER_TYPE::GSERVER, 7011, "7011"},
        {SERVER_TYPE::GSERVER, 10001, "10001"},
        {SERVER_TYPE::ASERVER, 10001, "R_USER_JOIN"},
        {SERVER_TYPE::ASERVER, 7001, "7001"},
        {SERVER_TYPE::LSERVER, 12001, "R_LOGIN_USER_JOIN"},
        {SERVER_TYPE::LSERVER, 12002, "A_LOGIN_USER_JOIN"},
        {SERVER_TYPE::LSERVER, 12003, "12003"},
        {SERVER_TYPE::BSERVER, 1000, "1000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Net::ProtocolName(c.server, c.id), c.name) << c.id;
}

TEST(ProtocolType, EveryGameIdIsUniqueAndInItsRange) {
    std::set<int64_t> seen;
    for (const auto& entry : engine::EnumTableOf<Net::PROTOCOL_TYPE>().ByValue()) {
        // The insert reports false when the value was already there, which names the entry that
        // repeats an id.
        EXPECT_TRUE(seen.insert(entry.value).second) << entry.name;
        // Both ends are included, so an id added above 7505 needs the upper limit raised with it.
        EXPECT_GE(entry.value, 7000) << entry.name;
        EXPECT_LE(entry.value, 7505) << entry.name;
    }
    // Requests and their answers pair up as id and id + 1.
    EXPECT_EQ(static_cast<int>(Net::PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP),
              static_cast<int>(Net::PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP) + 1);
    // The lookup also works the other way, from the spelled name to the value.
    EXPECT_EQ(engine::EnumFromName<Net::PROTOCOL_TYPE>("R_GAME_INFO_SYNC"), Net::PROTOCOL_TYPE::R_GAME_INFO_SYNC);
}

} // namespace
