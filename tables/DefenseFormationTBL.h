#pragma once
// DefenseFormationTBL: the defensive formations, file "DefenseFormation" (30 columns): id,
// stadium, formation group, name string id, map icon, the nine fielders' spots (x and z, by
// field position 1 to 9), display order, and the first and third basemen's spots when they hold
// a runner. Kept in file order and by stadium; duplicate ids are kept.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "tables/ITable.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class TableRow;

class FormationData {
public:
    static constexpr int kFielderCount = 9;

    int TID = -1;
    int stadiumTID = 0;
    int groupTID = 0;
    std::string mapIcon;
    int formNameTID = 0;
    // The spot of the fielder at field position k + 1, height 0.
    std::array<engine::Vector3, kFielderCount> position{};
    int orderNo = 0;
    // 1: the first baseman holds a runner on first at positionFB.
    int runner1B = 0;
    engine::Vector3 positionFB;
    // 1: the third baseman holds a runner on third at positionTB.
    int runner3B = 0;
    engine::Vector3 positionTB;

    static FormationData Read(const TableRow& row);
};

class DefenseFormationTBL : public Singleton<DefenseFormationTBL>, public ITable {
    friend class Singleton<DefenseFormationTBL>;

public:
    // The stadium's first row, in file order, of that group; none (no log) otherwise.
    static const FormationData* GetFormationData_ByGroupTID(int stadiumTID, int GroupTID);
    // The stadium's rows in file order; none for a stadium without rows.
    static const std::vector<const FormationData*>* GetDataList_ByStadium(int stadiumTID);
    // The first row with that id.
    bool TryGetValue(int tid, const FormationData*& data) const;

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DefenseFormation"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    std::deque<FormationData> lstData;
    engine::OrderedMap<int, std::vector<const FormationData*>> List_ByStadiumTID;

private:
    DefenseFormationTBL() = default;
};
