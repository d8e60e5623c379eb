#pragma once
// CameraDataTBL: the camera shots of the match in file order. "CameraData" holds one shot per
// line, "CameraData_DOF" the depth of field of shots (shot number, camera kind, focus); both
// begin with a version line, expected 20191206, another version only warns.
#include "common/Singleton.h"
#include "tables/CameraData.h"
#include "tables/ITable.h"

#include <deque>
#include <string>
#include <vector>

class CameraDataTBL : public Singleton<CameraDataTBL>, public ITable {
    friend class Singleton<CameraDataTBL>;

public:
    static constexpr int kExpectedVersion = 20191206;

    // Empties the list, then appends in file order every shot of that kind whose level is at most
    // camLevel; true when any was found.
    static bool GatherFromTBL(CameraType camType, CameraLevel camLevel, std::vector<const CameraData*>& list);

    std::string ToString() const override;
    // "CameraData", then "CameraData_DOF"; a missing DOF file logs
    // "[TBL] Table load failed! : {0}'s DOF( DepthOfField )" and fails, the shots staying.
    bool Initialize() override;
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);
    bool LoadData_DOF(const std::string& path, const std::string& file);

    std::deque<CameraData> lstData;
    // The version read last.
    int readVersion = 1;

private:
    CameraDataTBL() = default;
    void ReadVersion(class TableReader& reader, const char* fileKind);
};
