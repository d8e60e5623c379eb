// The packers of the progress bodies, byte by byte.
#include "match/game/GameManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/UserPlayPattern.h"
#include "net/GProtocol.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Net::GProtocol;
using Net::PacketWriter;

// Drives the packers straight into a PacketWriter and compares the body taken from it, with no
// queue, lock or answer involved. The tests go from nothing to pack, through one pitcher, to a
// filled pattern, and find later blocks by offsets computed from the counts written before them.
// The shared game manager supplies the keeper for the situations and the owner of the team.
class GProtocolPackTest : public engine::EngineFixture {
protected:
    Match::GameManager gm;
};

TEST_F(GProtocolPackTest, MissingPatternTeamAndSituationsWriteOnlyTheirCounts) {
    PacketWriter pw;
    GProtocol::OnPack_USER_PLAYPATTERN(pw, nullptr);
    GProtocol::OnPack_MATCH_PLAYER_STAMINA(pw, nullptr);
    EXPECT_TRUE(GProtocol::OnPack_MATCH_SITUATION(pw, *gm.gameKeeper));
    // Two of the zeros are the pattern's, for zones and directions; the staminas and the
    // situations add one each.
    EXPECT_EQ(pw.TakeBody(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(GProtocolPackTest, StaminaGoesWholeAndInHundredthsTruncated) {
    Match::Team team(&gm);
    auto pitcher = std::make_shared<Match::Player>(nullptr, false);
    // Times 100 this is 1234.5, so rounding would give 1235 where truncation gives 1234.
    pitcher->useStaminaTotal = 12.345f;
    team.pitchers.push_back(pitcher);
    PacketWriter pw;
    GProtocol::OnPack_MATCH_PLAYER_STAMINA(pw, &team);
    // 1234 = 0x04D2.
    EXPECT_EQ(pw.TakeBody(), (std::vector<uint8_t>{1, 0, 0, 0, 0, 12, 0xD2, 0x04}));
}

TEST_F(GProtocolPackTest, PatternCarriesItsZonesAndBothDirections) {
    UserPlayPattern upp;
    upp.GetHotColdData(true, false).total[8] = 300;
    upp.GetHotColdData(true, false).count[8] = 2;
    upp.directionHitBall()[1].direction = {1, 2, 3};
    PacketWriter pw;
    GProtocol::OnPack_USER_PLAYPATTERN(pw, &upp);
    const std::vector<uint8_t> body = pw.TakeBody();
    const size_t zones = body[0];
    // A zone takes 38 bytes: two flags and nine pairs of 16-bit total and count. With one zone the
    // body is 1 + 38 + 1 + 14 = 54 bytes. This asserts because the offsets below index into the
    // body.
    ASSERT_EQ(body.size(), 1 + zones * 38 + 1 + 2 * 7);
    // The zone asked for is the last one appended.
    const size_t zone = 1 + (zones - 1) * 38;
    EXPECT_EQ(body[zone], 1);
    EXPECT_EQ(body[zone + 1], 0);
    // Pair 8 starts 8 * 4 = 32 bytes after the two flags; 300 is 0x012C, low byte first.
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + static_cast<long>(zone + 2 + 32), body.begin() + static_cast<long>(zone + 38)),
              (std::vector<uint8_t>{0x2C, 0x01, 2, 0}));
    const size_t directions = 1 + zones * 38;
    EXPECT_EQ(body[directions], 2);
    EXPECT_EQ(std::vector<uint8_t>(body.end() - 7, body.end()), (std::vector<uint8_t>{1, 1, 0, 2, 0, 3, 0}));
}

} // namespace
