#pragma once
// PatternHitTBL: a pool of fixed hit patterns per forced result, file "PatternHit": forced type
// (0 hit, 1 out), vertical and horizontal angle, hit force. Rows of another type are dropped.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <array>
#include <string>
#include <vector>

ENGINE_ENUM(ForcedType, (Hit, 0), (Out, 1), (Max, 2))

class PatternHitData {
public:
    float degreeY = 0.0f;
    float degreeX = 0.0f;
    float hitForce = 0.0f;
};

class PatternHitTBL : public Singleton<PatternHitTBL>, public ITable {
    friend class Singleton<PatternHitTBL>;

public:
    static constexpr int kTypeCount = static_cast<int>(ForcedType::Max);

    // A row of that type drawn uniformly from the engine's random source. An empty list (or a
    // type outside Hit and Out) logs "[TBL] {0} : data({1}) is not exists!" and gives a row of
    // angles 0 and force 200 that is not stored.
    static PatternHitData GetRandomData(ForcedType type);

    // "PatternHitTBL(2,Hit.<count>,Out.<count>)".
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PatternHit"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    std::array<std::vector<PatternHitData>, kTypeCount> lstData;

private:
    PatternHitTBL() = default;
};
