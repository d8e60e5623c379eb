// Whole batted-ball paths over a spread of launches in each shipped stadium, folded bit for bit
// into one digest per stadium: any change to an arc, bounce, roll, mark or time shows.
#include "ball/BallPhysics.h"
#include "ball/tests/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using engine::Vector3;

class Digest {
public:
    void Add(uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            value_ ^= (bits >> (8 * i)) & 0xffu;
            value_ *= 0x100000001b3ull;
        }
    }
    void Add(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Add(bits);
    }
    void Add(bool b) { Add(static_cast<uint32_t>(b)); }
    void Add(int i) { Add(static_cast<uint32_t>(i)); }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

struct StadiumPaths {
    const char* stadium;
    int arcs, rolls, overFence, fenceContacts;
    uint64_t digest;
};

const StadiumPaths kPaths[] = {
    {"Stadium_Harborview", 1298, 188, 18, 156, 0x8c0ffe7426667e79ull},
    {"Stadium_CedarHill", 1298, 189, 16, 156, 0xe1a84cd1ca04f19eull},
    {"Stadium_Stonegate", 1302, 188, 20, 153, 0x3650ac26cef43c23ull},
};

class BallPathDigestTest : public ball_test::BallFlightFixture {
protected:
    void AddPath(Digest& d, StadiumPaths& counts) const {
        d.Add(ball->GetLiveTime());
        d.Add(ball->GetFenceImpactTime());
        d.Add(ball->GetFenceImpactForce());
        for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
            const BallBounceItem& arc = *ball->GetBallBounceItem(i);
            d.Add(arc.IsUsed);
            if (!arc.IsUsed) continue;
            ++counts.arcs;
            counts.overFence += arc.IsOverFence() ? 1 : 0;
            counts.fenceContacts += arc.GetFenceCollision() ? 1 : 0;
            d.Add(arc.GetStartTime());
            d.Add(arc.GetEndTime());
            d.Add(arc.GetImpactTime());
            d.Add(arc.GetStartPos());
            d.Add(arc.GetImpactPos());
            d.Add(arc.GetRealPickImpactPos());
            d.Add(arc.GetImpactInVector());
            d.Add(arc.GetImpactOutVector());
            d.Add(arc.GetImpactLHDegree());
            d.Add(arc.GetImpactLRDegree());
            d.Add(arc.GetForce());
            d.Add(arc.GetMaxTime());
            d.Add(static_cast<int>(arc.GetImapctMeshAttribute()));
            d.Add(arc.GetTargetID());
            d.Add(arc.GetFenceCollision());
            d.Add(arc.IsOverFence());
            d.Add(arc.IsOutFence());
            if (arc.IsOverFence()) {
                d.Add(arc.GetHomeRunPos());
                d.Add(arc.GetHomeRunTime());
            }
        }
        for (int j = 0; j < BallPhysicsUtil::cfBallRollCount; ++j) {
            const BallRollItem& roll = *ball->GetBallRollItem(j);
            d.Add(roll.GetUseItem());
            if (!roll.GetUseItem()) continue;
            ++counts.rolls;
            d.Add(roll.GetStartTime());
            d.Add(roll.GetEndTime());
            d.Add(roll.GetStartPos());
            d.Add(roll.GetImpactPos());
            d.Add(roll.GetForce());
            d.Add(roll.GetImpactForce());
            d.Add(roll.GetImpactLRDegree());
            d.Add(roll.GetCollision());
            d.Add(static_cast<int>(roll.GetImpactMeshAttribute()));
        }
    }
};

TEST_F(BallPathDigestTest, PathsStayBitForBitTheSame) {
    for (const StadiumPaths& expected : kPaths) {
        SCOPED_TRACE(expected.stadium);
        LoadStadium(expected.stadium);
        Digest digest;
        StadiumPaths seen{expected.stadium, 0, 0, 0, 0, 0};
        // Exit speeds 20 to 48 m/s, grounders to pop-ups, foul line to foul line.
        for (float speed = 20; speed <= 48; speed += 7)
            for (float lh = -15; lh <= 60; lh += 15)
                for (float lr = -50; lr <= 50; lr += 20) {
                    ASSERT_TRUE(Launch(speed, lh, lr, true, Vector3(0, 1, 0.5f)));
                    AddPath(digest, seen);
                }
        EXPECT_EQ(seen.arcs, expected.arcs);
        EXPECT_EQ(seen.rolls, expected.rolls);
        EXPECT_EQ(seen.overFence, expected.overFence);
        EXPECT_EQ(seen.fenceContacts, expected.fenceContacts);
        EXPECT_EQ(digest.Value(), expected.digest) << std::hex << "0x" << digest.Value();
    }
}

} // namespace
