#pragma once
// IngameDirectionConditionTBL: the rows of every cut-scene direction, file
// "IngameDirectionCondition", grouped by direction type and then by link (one candidate
// sequence per link, rows in file order).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/IngameDirectionType.h"

#include <array>
#include <string>
#include <vector>

class TableRow;

ENGINE_ENUM(DirectionPlayerPartsType, (Default, 0), (GameEnd, 1))
ENGINE_ENUM(DirectionSetPositionType, (Default, 0), (Base1, 1), (Base2, 2), (Base3, 3), (BaseH, 4), (Mound, 5))

class IngameDirectionConditionData {
public:
    static constexpr int kConditionCount = 3;

    IngameDirectionType type = IngameDirectionType::None;
    int directionLink = 0;
    // 0 or less: every stadium.
    int stadium = 0;
    std::string camType;
    int camTarget = 0;
    float directionTime = 0.0f;
    bool SetAllDeactive = false;
    int motionPlayer = 0;
    DirectionPlayerPartsType partsType = DirectionPlayerPartsType::Default;
    std::string motion;
    DirectionSetPositionType SetPositionType = DirectionSetPositionType::Default;
    // An AISituationTBL id that must hold; 0 or less for none.
    int situationID = 0;
    std::array<int, kConditionCount> condition{};
    std::array<int, kConditionCount> conditionValue{};
    // None for a cell of at most one character.
    IngameDirectionType nextDirection = IngameDirectionType::None;
    // The weight of the candidate sequence, read from its first row.
    int probability = 0;

    static IngameDirectionConditionData Read(const TableRow& row);
};

class IngameDirectionConditionTBL : public Singleton<IngameDirectionConditionTBL>, public ITable {
    friend class Singleton<IngameDirectionConditionTBL>;

public:
    using LinkMap = engine::OrderedMap<int, std::vector<IngameDirectionConditionData>>;

    // The map from link to rows of that direction type; none (no log) without rows.
    static const LinkMap* GetData(IngameDirectionType type) { return Inst().dicData.Find(type); }

    // "IngameDirectionConditionTBL(<direction types held>)".
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "IngameDirectionCondition"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<IngameDirectionType, LinkMap> dicData;

private:
    IngameDirectionConditionTBL() = default;
};
