/*
 * Checks how camera shots are read from text, joined with their depth of field rows, gathered by
 * kind and level and finally drawn from a set, and also covers the hit camera constants. The
 * camera table loads from two files, the shots first and the depth of field rows second, so its
 * tests put both before Initialize. Gathered lists hold pointers to shots of the shared table, so
 * they are used before TearDown destroys it.
 */
#include "tables/CameraDataEx.h"
#include "tables/CameraDataTBL.h"
#include "tables/HitCameraMovementTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class CameraTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        CameraDataTBL::Inst().Destroy();
        HitCameraMovementTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // A shot line of 21 cells (no shadow distance) for the kind and level.
    static std::string Shot(int no, const std::string& kind, const std::string& level, const std::string& clip = "-") {
        // The cells run number, name, action, kind, level, nine numbers with the rotation in the
        // fourth to sixth and far as the ninth, two flags, clip, three offset values and damping:
        // 5 + 9 + 2 + 1 + 4 = 21. The flags differ in case because both spellings must be read. No
        // line end is added, so a caller can append a shadow distance as cell 22.
        return std::to_string(no) + ",shot" + std::to_string(no) + ",TraceHit," + kind + "," + level +
               ",1,2,3,10,20,30,40,0.3,900,True,false," + clip + ",0,1,-2,0.5";
    }
    // The default depth of field text is a bare version line: the file has to exist for the load
    // to succeed, but it may have no rows.
    static void PutCameras(const std::string& shots, const std::string& dof = "Ver.20191206\n") {
        PutTable("CameraData", "Ver.20191206\n" + shots);
        PutTable("CameraData_DOF", dof);
    }
};

TEST_F(CameraTablesTest, AShotReadsEveryColumn) {
    PutCameras(Shot(1, "HomeRun_R", "_00", "Cam_HomeRun") + "\n" + Shot(2, "HomeRun_R", "_01") + ",75\n");
    engine::Log::Clear();
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(CameraDataTBL::Inst().ToString(), "CameraDataTBL(2)");
    EXPECT_EQ(CameraDataTBL::Inst().readVersion, 20191206);
    const CameraData& first = CameraDataTBL::Inst().lstData[0];
    EXPECT_EQ(first.action, CameraActionType::TraceHit);
    EXPECT_EQ(first.type, CameraType::HomeRun_R);
    EXPECT_FLOAT_EQ(first.rotation.y, 20.0f);
    EXPECT_FLOAT_EQ(first.far, 900.0f);
    EXPECT_TRUE(first.activeName);
    EXPECT_FALSE(first.activeCatcherArm);
    EXPECT_EQ(first.animationClip, std::optional<std::string>("Cam_HomeRun"));
    EXPECT_FLOAT_EQ(first.offset.z, -2.0f);
    EXPECT_FLOAT_EQ(first.damping, 0.5f);
    // An absent cell 22 reads as 0, and a clip of "-" reads as no clip at all, as the second shot
    // shows.
    EXPECT_EQ(first.shadowDistance, 0.0f);
    const CameraData& second = CameraDataTBL::Inst().lstData[1];
    EXPECT_FALSE(second.animationClip.has_value());
    EXPECT_FLOAT_EQ(second.shadowDistance, 75.0f);
    EXPECT_FALSE(second.dof.has_value());
}

TEST_F(CameraTablesTest, AnotherVersionOnlyWarns) {
    PutTable("CameraData", "Ver.20200101\n" + Shot(1, "GameEnd", "_00") + "\n");
    PutTable("CameraData_DOF", "Ver.20191206\n");
    engine::Log::Clear();
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] Versions do not match : 20191206 != 20200101.(CAM file)"}));
    EXPECT_EQ(CameraDataTBL::Inst().lstData.size(), 1u);
    CameraDataTBL::Inst().Destroy();
    // This shot file has no version line, and that alone brings no warning: the one line logged
    // below is about the other file.
    PutTable("CameraData", Shot(1, "GameEnd", "_00") + "\n");
    PutTable("CameraData_DOF", "Ver.7\n");
    engine::Log::Clear();
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] Versions do not match : 20191206 != 7.(DOF file)"}));
    EXPECT_EQ(CameraDataTBL::Inst().lstData.size(), 1u);
    // The depth of field file is read after the shots, so its version is the one left in
    // readVersion.
    EXPECT_EQ(CameraDataTBL::Inst().readVersion, 7);
}

TEST_F(CameraTablesTest, GatherTakesTheShotsOfTheKindUpToTheLevel) {
    PutCameras(Shot(1, "BatterCameraR", "_00") + "\n" + Shot(2, "BatterCameraR", "_01") + "\n" +
               Shot(3, "BatterCameraR", "_02") + "\n" + Shot(4, "BatterCameraR", "_All") + "\n" +
               Shot(5, "BatterCameraL", "_00") + "\n");
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    // The null entry shows that gathering replaces the list instead of adding to it; had it
    // stayed, numbers() would dereference it.
    std::vector<const CameraData*> list = {nullptr};
    auto numbers = [&list] {
        std::vector<int> result;
        for (const CameraData* shot : list) result.push_back(shot->no);
        return result;
    };
    // The level is a ceiling, not an exact match: _01 takes the shots at _00 and _01, and _All
    // takes the four of this kind. The shot of the other kind stays out.
    EXPECT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::BatterCameraR, CameraLevel::_01, list));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::BatterCameraR, CameraLevel::_All, list));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(CameraDataTBL::GatherFromTBL(CameraType::GameEnd, CameraLevel::_All, list));
    EXPECT_TRUE(list.empty());
}

TEST_F(CameraTablesTest, DepthOfFieldJoinsTheShotOfTheSameNumberAndKind) {
    PutCameras(Shot(1, "Batter_come_R", "_00") + "\n" + Shot(2, "Batter_come_L", "_00") + "\n",
               "Ver.20191206\n1,Batter_come_R,Position,1,2,3,4,2.8,85\n2,Batter_come_R,Object,0,0,0,1,1,1\n"
               "2,Batter_come_L,Distance,0,0,0,3.5,2.8,50\n");
    // The row for number 2 with kind Batter_come_R fits no shot, as shot 2 is Batter_come_L, and
    // it is passed over without failing the load. Shot 2 therefore gets focal length 50 from the
    // last row, not 1 from the one before it.
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    const CameraData& first = CameraDataTBL::Inst().lstData[0];
    ASSERT_TRUE(first.dof.has_value());
    EXPECT_EQ(first.dof->focusType, CameraData::DOF::FocusType::Position);
    EXPECT_FLOAT_EQ(first.dof->focusPosition.z, 3.0f);
    EXPECT_FLOAT_EQ(first.dof->focalLength, 85.0f);
    const CameraData& second = CameraDataTBL::Inst().lstData[1];
    ASSERT_TRUE(second.dof.has_value());
    EXPECT_FLOAT_EQ(second.dof->focalLength, 50.0f);
}

TEST_F(CameraTablesTest, AMissingDepthOfFieldFileFailsAndKeepsTheShots) {
    PutTable("CameraData", "Ver.20191206\n" + Shot(1, "GameEnd", "_00") + "\n");
    RemoveTable("CameraData_DOF");
    engine::Log::Clear();
    // A missing second file makes Initialize return false here, where the trajectory table throws.
    // The shots were read before that, hence the count of 1 in the log line.
    EXPECT_FALSE(CameraDataTBL::Inst().Initialize());
    EXPECT_TRUE(LogContains("[TBL] Table load failed! : CameraDataTBL(1)'s DOF( DepthOfField )"));
    EXPECT_EQ(CameraDataTBL::Inst().lstData.size(), 1u);
}

TEST_F(CameraTablesTest, BadShotCellsAreRowErrors) {
    // One fault per line: an unknown kind, an unknown level, a flag that is neither true nor
    // false, and a row of 20 cells, one short of the minimum.
    const std::vector<std::string> lines = {
        "1,a,TraceHit,NoSuchCamera,_00,1,2,3,10,20,30,40,0.3,900,True,False,-,0,1,-2,0.5",
        "1,a,TraceHit,GameEnd,_03,1,2,3,10,20,30,40,0.3,900,True,False,-,0,1,-2,0.5",
        "1,a,TraceHit,GameEnd,_00,1,2,3,10,20,30,40,0.3,900,yes,False,-,0,1,-2,0.5",
        "1,a,TraceHit,GameEnd,_00,1,2,3,10,20,30,40,0.3,900,True,False,-,0,1,-2",
    };
    for (const std::string& line : lines) {
        CameraDataTBL::Inst().Destroy();
        PutCameras(line + "\n");
        EXPECT_THROW(CameraDataTBL::Inst().Initialize(), TableException) << line;
    }
}

TEST_F(CameraTablesTest, ASetOfShotsDrawsOneOfThem) {
    PutCameras(Shot(1, "HomeRun_L", "_00") + "\n" + Shot(2, "HomeRun_L", "_00") + "\n");
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    std::vector<const CameraData*> list;
    ASSERT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::HomeRun_L, CameraLevel::_00, list));
    CameraDataEx set(list);
    EXPECT_TRUE(set.isValid());
    EXPECT_EQ(set.getType(), CameraType::HomeRun_L);
    bool seen[3] = {false, false, false};
    // getData draws anew on each call, so a caller that needs the same shot twice has to keep the
    // pointer. With even draws, the chance that one of two shots never comes up in 50 is 2 in
    // 2^50. Slot 0 of seen is unused because the shots are numbered 1 and 2.
    for (int draw = 0; draw < 50; ++draw) seen[set.getData()->no] = true;
    EXPECT_TRUE(seen[1] && seen[2]);
    CameraDataEx empty({});
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getType(), CameraType::None);
    EXPECT_EQ(empty.getData(), nullptr);
    // A single shot serves through the same interface as a set and returns itself.
    const ICameraData& single = *list[0];
    EXPECT_TRUE(single.isValid());
    EXPECT_EQ(single.getData(), list[0]);
}

TEST_F(CameraTablesTest, HitCameraValuesOnePerLine) {
    PutTable("HitCameraMovement", Lines(20, "1.5"));
    ASSERT_TRUE(HitCameraMovementTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(HitCameraMovementTBL::GetData(HitCameraMovementDataType::Cam_Fov_Time_Delay), 1.5f);
    engine::Log::Clear();
    // Index 19 is refused although the file has 20 lines, so 18 is the last index that can be
    // asked for. The log was cleared after the load, so this checks the lookup's message alone.
    EXPECT_EQ(HitCameraMovementTBL::GetData(19), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] HitCameraMovementTBL (19) : type(Max) find failed!"}));
}

} // namespace
