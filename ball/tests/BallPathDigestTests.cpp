// Whole batted-ball paths over a spread of launches in each shipped stadium, folded bit for bit
// into one digest per stadium: any change to an arc, bounce, roll, mark or time shows.
#include "ball/BallPhysics.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vector3;

// Folds values into a 64-bit FNV-1a hash, one byte at a time. The order counts: the same values
// added in another order give another digest, so any change to what is folded, or when, calls for
// new expected values.
class Digest {
public:
    void Add(uint32_t bits) {
        // The bytes are taken by shifting, lowest first, so the digest does not depend on the byte
        // order of the machine.
        for (int i = 0; i < 4; ++i) {
            value_ ^= (bits >> (8 * i)) & 0xffu;
            value_ *= 0x100000001b3ull;
        }
    }
    void Add(float f) {
        // The bit pattern is folded, not the value, so a difference in the last bit shows and 0
        // and -0 count as different. Copying with memcpy reads the bits without breaking the
        // aliasing rules.
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Add(bits);
    }
    void Add(bool b) { Add(static_cast<uint32_t>(b)); }
    // Without this overload an int would convert equally well to uint32_t, float or bool, and the
    // call would be ambiguous.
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

// Serves both as the expected row and as the running tally, whose digest field stays 0 and is not
// compared. When a digest changes, the counts help to tell small numeric drift from paths that
// bounce, roll or meet the fence differently.
struct StadiumPaths {
    const char* stadium;
    int arcs, rolls, overFence, fenceContacts;
    uint64_t digest;
};

const StadiumPaths kPaths[] = {
    {"stadium_ASH", 1297, 190, 16, 154, 0xf6414a8556b1601bull},
    {"stadium_BAY", 1302, 189, 17, 173, 0xe09446b7e7a713aeull},
    {"stadium_BRK", 1304, 188, 16, 149, 0x9fafe9a68011916full},
};

class BallPathDigestTest : public ball_test::BallFlightFixture {
protected:
    // Folds the path the ball holds at this moment, so it has to be called after each launch and
    // before the next one replaces the path.
    void AddPath(Digest& d, StadiumPaths& counts) const {
        d.Add(ball->GetLiveTime());
        d.Add(ball->GetFenceImpactTime());
        d.Add(ball->GetFenceImpactForce());
        for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
            const BallBounceItem& arc = *ball->GetBallBounceItem(i);
            // The flag is folded for unused slots as well, so the number of arcs enters the
            // digest. The rest of an unused slot is skipped, as it does not belong to this path.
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
            // The cast selects the int overload.
            d.Add(static_cast<int>(arc.GetImapctMeshAttribute()));
            d.Add(arc.GetTargetID());
            d.Add(arc.GetFenceCollision());
            d.Add(arc.IsOverFence());
            d.Add(arc.IsOutFence());
            // Only an arc that leaves over the fence contributes these two values. The flag folded
            // just above keeps the two forms apart.
            if (arc.IsOverFence()) {
                d.Add(arc.GetHomeRunPos());
                d.Add(arc.GetHomeRunTime());
            }
        }
        for (int j = 0; j < BallPhysicsUtil::cfBallRollCount; ++j) {
            const BallRollItem& roll = *ball->GetBallRollItem(j);
            // Same scheme as for the arcs: the flag of each slot, then the contents of the used
            // ones.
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
        // Digest and counts start anew for each stadium, so a change in one does not spread to the
        // others.
        Digest digest;
        StadiumPaths seen{expected.stadium, 0, 0, 0, 0, 0};
        // Exit speeds 20 to 48 m/s, grounders to pop-ups, foul line to foul line.
        for (float speed = 20; speed <= 48; speed += 7)
            for (float lh = -15; lh <= 60; lh += 15)
                for (float lr = -50; lr <= 50; lr += 20) {
                    // 5 speeds, 6 heights and 6 directions make 180 launches per stadium. The
                    // steps are whole numbers, which floats add exactly, so the end values 48, 60
                    // and 50 are included. A failed launch stops the test, since the digest would
                    // no longer cover the same set of paths.
                    ASSERT_TRUE(Launch(speed, lh, lr, true, Vector3(0, 1, 0.5f)));
                    AddPath(digest, seen);
                }
        EXPECT_EQ(seen.arcs, expected.arcs);
        EXPECT_EQ(seen.rolls, expected.rolls);
        EXPECT_EQ(seen.overFence, expected.overFence);
        EXPECT_EQ(seen.fenceContacts, expected.fenceContacts);
        // On a mismatch the message shows the new digest in hexadecimal, the form used in the
        // table.
        EXPECT_EQ(digest.Value(), expected.digest) << std::hex << "0x" << digest.Value();
    }
}

// The other launches, folded the same way: throws from around the field (their first arc under
// the throw's gravity and slowing, with and without drag, some aimed up and away at the walls),
// batted balls without drag, and batted balls whose first arc slices.
struct OtherPaths {
    const char* stadium;
    int throwArcs;
    uint64_t throws;
    int undraggedArcs;
    uint64_t undragged;
    int slicedArcs;
    uint64_t sliced;
};

const OtherPaths kOtherPaths[] = {
    {"stadium_ASH", 1177, 0xc2b3c8ada84cf1efull, 419, 0x79900058b9080795ull, 349, 0xe50782510c7c5763ull},
    {"stadium_BAY", 1188, 0x56e9cd2df1de68d8ull, 420, 0xab8a748434c8cb73ull, 346, 0xa75e9c2dd8d33875ull},
    {"stadium_BRK", 1162, 0xaf5059e8ce0fb361ull, 416, 0x1dbeeadbc02f1d2dull, 349, 0x1f4b53711a04092bull},
};

TEST_F(BallPathDigestTest, ThrowsUndraggedAndSlicedPathsStayBitForBitTheSame) {
    const Vector3 fielders[] = {{0, 1.5f, 18.4f}, {-12, 1.5f, 35}, {-60, 1.6f, 70},
                                {0, 1.6f, 95},    {60, 1.6f, 70},  {0, 1.2f, -0.5f}};
    const Vector3 bases[] = {{0, 1, 0}, {19.4f, 1, 19.4f}, {0, 1, 27.4f}, {-19.4f, 1, 19.4f}};
    for (const OtherPaths& expected : kOtherPaths) {
        SCOPED_TRACE(expected.stadium);
        LoadStadium(expected.stadium);
        StadiumPaths counts{expected.stadium, 0, 0, 0, 0, 0};
        Digest throws;
        for (const Vector3& from : fielders) {
            // To each base, and up and away from home plate.
            std::vector<Vector3> aims;
            // A base within 1 m is left out. This concerns the last position, about 0.54 m from
            // home plate: it gets 3 bases and the others 4. With the extra aim below that makes 5
            // * 5 + 4 = 29 aims, and 29 * 8 = 232 throws per stadium.
            for (const Vector3& base : bases)
                if (Vector3::Distance(base, from) > 1) aims.push_back(base - from);
            // Home plate is at the origin, so a position's own x and z point away from it. The
            // added 1 in z keeps the aim slightly forward for the position behind the plate, which
            // otherwise would aim up and back.
            aims.push_back(Vector3(from.x, 12, from.z + 1));
            for (const Vector3& aim : aims)
                for (float lh : {2.0f, 12.0f})
                    for (float speed : {22.0f, 34.0f})
                        for (bool drag : {true, false}) {
                            // Everything that shapes the path is set before AddForce, which builds
                            // it. A value set afterwards would miss the path folded here.
                            ball->NEW_AIR_RESIST = drag;
                            ball->Initialize();
                            ball->SetRotation(engine::Quaternion::LookRotation(aim.Normalized()));
                            ball->SetMass(BallPhysicsUtil::cfBallMass);
                            ball->SetLHDegree(lh);
                            ball->SetStartPos(from);
                            // Throws pass speed times mass directly, with both flags true; the
                            // sliced hits below use RevertForce and false.
                            ASSERT_TRUE(ball->AddForce(speed * BallPhysicsUtil::cfBallMass, true, true));
                            AddPath(throws, counts);
                        }
        }
        // The arc count runs on through all three groups, so each group's share is found by
        // subtracting what came before it.
        const int throwArcs = counts.arcs;
        Digest undragged;
        for (float speed : {22.0f, 36.0f, 46.0f})
            for (float lh : {-10.0f, 10.0f, 30.0f, 50.0f})
                for (float lr : {-44.0f, -15.0f, 15.0f, 44.0f}) {
                    // The fourth argument switches drag off here. 3 speeds, 4 heights and 4
                    // directions give 48 launches.
                    ASSERT_TRUE(Launch(speed, lh, lr, false, Vector3(0, 1, 0.5f)));
                    AddPath(undragged, counts);
                }
        const int undraggedArcs = counts.arcs - throwArcs;
        Digest sliced;
        for (float speed : {30.0f, 42.0f})
            for (float lh : {8.0f, 25.0f, 40.0f})
                for (float lr : {-40.0f, -10.0f, 20.0f, 42.0f})
                    for (const auto& [angle, point] : {std::pair{6.0f, 0.3f}, std::pair{18.0f, 0.6f}}) {
                        // Written out step by step because the slice has to be set between the
                        // start position and AddForce. 2 * 3 * 4 * 2 gives 48 launches.
                        ball->NEW_AIR_RESIST = true;
                        ball->Initialize();
                        ball->SetLRDegree(lr);
                        // The sideways angle is given twice, as a number and as a turn about the
                        // vertical axis, and the two have to agree.
                        ball->SetRotation(engine::Quaternion::AngleAxis(lr, Vector3::up));
                        ball->SetMass(BallPhysicsUtil::cfBallMass);
                        ball->SetLHDegree(lh);
                        ball->SetStartPos(Vector3(0, 1, 0.5f));
                        ball->SetSlice(true, angle, point);
                        ASSERT_TRUE(ball->AddForce(BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass),
                                                   false, false));
                        AddPath(sliced, counts);
                    }
        const int slicedArcs = counts.arcs - throwArcs - undraggedArcs;
        EXPECT_EQ(throwArcs, expected.throwArcs);
        EXPECT_EQ(throws.Value(), expected.throws) << std::hex << "0x" << throws.Value();
        EXPECT_EQ(undraggedArcs, expected.undraggedArcs);
        EXPECT_EQ(undragged.Value(), expected.undragged) << std::hex << "0x" << undragged.Value();
        EXPECT_EQ(slicedArcs, expected.slicedArcs);
        EXPECT_EQ(sliced.Value(), expected.sliced) << std::hex << "0x" << sliced.Value();
    }
}

} // namespace
