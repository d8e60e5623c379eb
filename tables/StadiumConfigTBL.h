#pragma once
// StadiumConfigTBL: the stadium constants, file "StadiumConfig": the first cell of line k for
// StadiumConfigType k: the default stadium of each league edition, the lighting blend speed and
// schedule, and the blend value of every half-inning (top of inning n at 2n + 4, bottom at
// 2n + 5).
#include "app/Config.h"
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

// clang-format off
ENGINE_ENUM(StadiumConfigType,
    (DefaultTID_Zel, 0),
    (DefaultTID_Orv, 1),
    (DefaultTID_Quor, 2),
    (BlendSpeed, 3),
    (EndInning, 4),
    (Day2NightInning, 5),
    (Blend_Top_1, 6),
    (Blend_Bottom_1, 7),
    (Blend_Top_2, 8),
    (Blend_Bottom_2, 9),
    (Blend_Top_3, 10),
    (Blend_Bottom_3, 11),
    (Blend_Top_4, 12),
    (Blend_Bottom_4, 13),
    (Blend_Top_5, 14),
    (Blend_Bottom_5, 15),
    (Blend_Top_6, 16),
    (Blend_Bottom_6, 17),
    (Blend_Top_7, 18),
    (Blend_Bottom_7, 19),
    (Blend_Top_8, 20),
    (Blend_Bottom_8, 21),
    (Blend_Top_9, 22),
    (Blend_Bottom_9, 23),
    (total, 24))
// clang-format on

class StadiumConfigTBL : public Singleton<StadiumConfigTBL>, public ITable {
    friend class Singleton<StadiumConfigTBL>;

public:
    static const std::vector<float>& GetData() { return Inst().listConfig; }
    // The constant at that index; an index outside the list throws
    // engine::IndexOutOfRangeException.
    static float GetData(int type);
    // The blend value of the inning's top half (type 0) or bottom half (any other type).
    float GetBlendingInningData(int inning, int type) const;
    // The default stadium id of an edition (Orv, Zel and Quor; Qam has none), the constant
    // truncated to an integer. False without a default.
    static bool GetDefaultStadiumTID(Config::ProjectType projectType, int& tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "StadiumConfig"); }
    void Destroy() override { listConfig.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<float> listConfig;

private:
    StadiumConfigTBL() = default;
    float At(int index) const;
};
