#pragma once
// RunPathTBL: the sections of the run paths between the bases, file "RunPathTBL": path type,
// standard base, section start base, start and end points, and the curve and linear limits
// (the file gives the linear angle before the linear distance). Grouped by path type, then by
// standard base, sections in file order.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

ENGINE_ENUM(runPathType, (Infield, 0), (Infield2OutField, 1), (OutField, 2), (total, 3))

class RunPathData {
public:
    runPathType type = runPathType::Infield;
    int stdBase = 0;
    int sectionStartBase = 0;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float curveAngleMin = 0.0f;
    float curveDistMin = 0.0f;
    float linearDistMin = 0.0f;
    float linearAngleMin = 0.0f;
    float curveAngleMax = 0.0f;
    float curveDistMax = 0.0f;
    float linearDistMax = 0.0f;
    float linearAngleMax = 0.0f;
    // Computed by base running on its own copy; zero in the table.
    engine::Vector3 bazierCurvePos;
    engine::Vector3 startCurvePos;
    float totalDist = 0.0f;
    float linearMoveTime = 0.0f;
    float reachTime = 0.0f;
    std::vector<float> curveSectionList;

    static RunPathData Read(const TableRow& row);
};

class RunPathTBL : public Singleton<RunPathTBL>, public ITable {
    friend class Singleton<RunPathTBL>;

public:
    using BaseMap = engine::OrderedMap<int, std::vector<RunPathData>>;

    static const engine::OrderedMap<runPathType, BaseMap>& GetHashData() { return Inst().hashData; }

    // "RunPathTBL(<path types>)".
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RunPathTBL"); }
    void Destroy() override { hashData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<runPathType, BaseMap> hashData;

private:
    RunPathTBL() = default;
};
