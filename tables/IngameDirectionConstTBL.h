#pragma once
// IngameDirectionConstTBL: two integer constants of the directions (camera view rates of the
// strike-out shots of the user's team, percent), file "IngameDirectionConst": the first line,
// cell n for eIngameDirectionConst n. Its log name is "HomerunDefineTBL(2)".
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

ENGINE_ENUM(eIngameDirectionConst, (CAMEREA_VIEWRATE_STRIKEOUT_BATTER_MYTEAM, 0),
            (CAMEREA_VIEWRATE_STRIKEOUT_PITCHER_MYTEAM, 1), (Max, 2))

class IngameDirectionConstTBL
    : public Singleton<IngameDirectionConstTBL>,
      public FixedVectorTable<eIngameDirectionConst, int, static_cast<int>(eIngameDirectionConst::Max)> {
    friend class Singleton<IngameDirectionConstTBL>;

public:
    static int GetData(int type) { return Inst().Find(type); }
    static int GetData(eIngameDirectionConst type) { return GetData(static_cast<int>(type)); }

private:
    IngameDirectionConstTBL()
        : FixedVectorTable("HomerunDefineTBL", "IngameDirectionConst", FixedVectorLayout::FirstLine) {}
};
