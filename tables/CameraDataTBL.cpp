/*
 * Loads camera shots and then attaches depth of field to them, and gathers shots by kind and level
 * for callers. The two loads share lstData and must run in that order, because the second only
 * fills in shots that already exist. Gathered pointers refer into lstData, so they end with
 * Destroy; appending to the deque does not move the shots.
 */
#include "tables/CameraDataTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableReader.h"
#include "tables/TablePoint.h"
#include "tables/TableRow.h"

#include <string_view>

namespace {

// Each ReadPoint covers three columns, which is why the index steps from 5 to 8, from 8 to 11 and
// from 17 to 20.
CameraData ReadShot(const TableRow& row) {
    CameraData shot;
    shot.no = row.Int(0);
    shot.name = row.Text(1);
    shot.action = row.Enum<CameraActionType>(2);
    shot.type = row.Enum<CameraType>(3);
    shot.level = row.Enum<CameraLevel>(4);
    shot.position = ReadPoint(row, 5);
    shot.rotation = ReadPoint(row, 8);
    shot.fov = row.Float(11);
    shot.near = row.Float(12);
    shot.far = row.Float(13);
    shot.activeName = row.Bool(14);
    shot.activeCatcherArm = row.Bool(15);
    if (const std::string& clip = row.Text(16); clip != "-") shot.animationClip = clip;
    shot.offset = ReadPoint(row, 17);
    shot.damping = row.Float(20);
    // The last column is optional, so the cell count is tested before it is read.
    if (row.Count() > 21) shot.shadowDistance = row.Float(21);
    return shot;
}

CameraData::DOF ReadDof(const TableRow& row) {
    CameraData::DOF dof;
    dof.focusType = row.Enum<CameraData::DOF::FocusType>(2);
    dof.focusPosition = ReadPoint(row, 3);
    dof.focusDistance = row.Float(6);
    dof.aperture = row.Float(7);
    dof.focalLength = row.Float(8);
    return dof;
}

} // namespace

bool CameraDataTBL::GatherFromTBL(CameraType camType, CameraLevel camLevel, std::vector<const CameraData*>& list) {
    list.clear();
    // Levels compare as numbers: _01 takes shots of _00 and _01 and leaves out _02, while _All
    // equals 2 and so takes all three levels.
    for (const CameraData& shot : Inst().lstData)
        if (shot.type == camType && static_cast<int>(shot.level) <= static_cast<int>(camLevel)) list.push_back(&shot);
    return !list.empty();
}

std::string CameraDataTBL::ToString() const {
    return engine::Format("CameraDataTBL({0})", static_cast<int>(lstData.size()));
}

bool CameraDataTBL::Initialize() {
    if (!LoadData("TBL", "CameraData")) return false;
    if (!LoadData_DOF("TBL", "CameraData_DOF")) {
        engine::Log::Error(engine::Format("[TBL] Table load failed! : {0}'s DOF( DepthOfField )", ToString()));
        return false;
    }
    return true;
}

void CameraDataTBL::ReadVersion(TableReader& reader, const char* fileKind) {
    int version = 0;
    bool present = reader.ReadVersion(version);
    // Stored before the comparison, so a mismatched version is kept too. After a full Initialize
    // it holds the result for the depth of field file. A file without a version line gives no
    // warning.
    readVersion = version;
    if (present && version != kExpectedVersion)
        engine::Log::Warning(
            engine::Format("[TBL] Versions do not match : {0} != {1}.({2} file)", kExpectedVersion, version, fileKind));
}

bool CameraDataTBL::LoadData(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    ReadVersion(reader, "CAM");
    // The version line has to be consumed before this loop, which takes each line it reads as a
    // shot.
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) lstData.push_back(ReadShot(TableRow(reader, cells)));
    reader.Close();
    return true;
}

bool CameraDataTBL::LoadData_DOF(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    ReadVersion(reader, "DOF");
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        int no = row.Int(0);
        CameraType type = row.Enum<CameraType>(1);
        // Number and kind must both match, and only the first such shot gets the values. A row
        // that matches no shot is dropped without a message, and a later row for the same shot
        // replaces the earlier one.
        for (CameraData& shot : lstData) {
            if (shot.no != no || shot.type != type) continue;
            shot.dof = ReadDof(row);
            break;
        }
    }
    reader.Close();
    return true;
}
