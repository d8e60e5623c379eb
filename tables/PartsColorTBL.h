#pragma once
// PartsColorTBL: the colours of the parts' materials by colour id (file "PartsColor": id, red,
// green, blue, alpha as bytes).
#include "common/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PartsColorTBL : public Singleton<PartsColorTBL>, public ITable {
    friend class Singleton<PartsColorTBL>;

public:
    class ColorData {
    public:
        int TID = 0;
        engine::Color32 color;
    };

    // True and the colour; false and opaque white without a log line.
    static bool GetColor(int tid, engine::Color32& color);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PartsColor"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ColorData> dicData;

private:
    PartsColorTBL() = default;
};
