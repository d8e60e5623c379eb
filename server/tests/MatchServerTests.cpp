// Many matches on one host: a link joins the match its R_USER_JOIN names when its user is one of
// that match's two; every other join is refused and its link closed, and a match's events reach
// only its own links.
#include "server/match/MatchServer.h"
#include "testing/RelayFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using testing_support::Bytes;
using testing_support::RelayClient;
using Server::MatchRelay;

class MatchServerTest : public testing_support::HostFixture {
protected:
    void StepServer() override {
        host.Step();
        matches.Watch();
    }
    static std::vector<uint16_t> Ids(RelayClient& client) { return client.TakeIds(); }

    // Device "device-N" is account N.
    Server::MatchServer matches{host, [this] { return now; }, [](const std::string& device) -> std::optional<int32_t> {
                                    if (device.rfind("device-", 0) != 0) return std::nullopt;
                                    return std::stoi(device.substr(7));
                                }};
};

TEST_F(MatchServerTest, EachUserJoinsHisOwnMatchAndNoOther) {
    matches.Open(7, {1, 2});
    matches.Open(8, {3, 4});
    struct Case {
        const char* what;
        std::string device;
        int32_t match;
        bool seated;
    };
    const Case cases[] = {
        {"a match that is not open", "device-1", 9, false},
        {"a match one is not in", "device-3", 7, false},
        {"a device of no account", "someone", 7, false},
        {"the away user of 7", "device-1", 7, true},
        {"the home user of 8", "device-4", 8, true},
        {"the away user of 7 again", "device-1", 7, false},
        {"the home user of 7", "device-2", 7, true},
    };
    std::map<std::string, RelayClient*> seated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RelayClient& client = Join();
        ASSERT_EQ(client.accepted, true);
        engine::Log::Clear();
        client.Send(10001, testing_support::JoinBody(c.device, c.match));
        Settle();
        const std::vector<RelayClient::Message> got = client.Take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].id, 10002);
        ASSERT_FALSE(got[0].body.empty());
        EXPECT_EQ(got[0].body[0], c.seated ? 0 : 1);
        int lines = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            lines += entry.text.find("R_USER_JOIN from link") != std::string::npos;
        EXPECT_EQ(lines, c.seated ? 0 : 1);
        if (c.seated) seated[c.device] = &client;
        else EXPECT_TRUE(StepUntil([&] { return client.closed; }));
    }
    ASSERT_EQ(seated.size(), 3u);
    MatchRelay& seven = *matches.Find(7);
    MatchRelay& eight = *matches.Find(8);
    EXPECT_TRUE(seven.LinkOf(MatchRelay::kAway) && seven.LinkOf(MatchRelay::kHome));
    EXPECT_FALSE(eight.LinkOf(MatchRelay::kAway));
    EXPECT_TRUE(eight.LinkOf(MatchRelay::kHome));

    // Match 7 loads: its two users get its events, the user of match 8 nothing.
    for (const char* device : {"device-1", "device-2"}) seated[device]->Send(10025, {3});
    Settle();
    for (const char* device : {"device-1", "device-2"}) {
        const std::vector<uint16_t> ids = Ids(*seated[device]);
        EXPECT_NE(std::find(ids.begin(), ids.end(), 10030), ids.end()) << device;
        EXPECT_NE(std::find(ids.begin(), ids.end(), 10026), ids.end()) << device;
    }
    EXPECT_TRUE(seated["device-4"]->Take().empty());
    EXPECT_EQ(seven.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::Loading);
    EXPECT_EQ(eight.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::Init);

    // A lost link leaves its own match only.
    seated["device-4"]->Close();
    ASSERT_TRUE(StepUntil([&] { return !eight.LinkOf(MatchRelay::kHome); }));
    EXPECT_TRUE(seven.LinkOf(MatchRelay::kAway) && seven.LinkOf(MatchRelay::kHome));
}

} // namespace
