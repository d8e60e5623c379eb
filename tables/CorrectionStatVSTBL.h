#pragma once
// CorrectionStatVSTBL: the correction, in percent, for a pitcher's stat minus the
// batter's stat: line n holds the difference CorrectionStatValueTBL Stat_Variation_Max + n.
// File "CorrectionStatVs", any number of lines.
#include "common/Singleton.h"
#include "tables/FloatListTable.h"

#include <string>

class CorrectionStatVSTBL : public Singleton<CorrectionStatVSTBL>, public FloatListTable {
    friend class Singleton<CorrectionStatVSTBL>;

public:
    static float GetData(int index) { return Inst().Find(index, std::to_string(index)); }

private:
    CorrectionStatVSTBL() : FloatListTable("CorrectionStatVSTBL", "CorrectionStatVs", kAnyCount) {}
};
