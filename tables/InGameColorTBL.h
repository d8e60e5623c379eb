#pragma once
// InGameColorTBL: the match's palette of byte colours by id (file "InGameColor": TID, desc,
// red, green, blue, alpha, each 0 to 255). Its lookups write no log line.
#include "common/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class InGameColorData {
public:
    int TID = 0;
    std::string desc;
    engine::Color32 color{255, 255, 255, 255};
};

class InGameColorTBL : public Singleton<InGameColorTBL>, public ITable {
    friend class Singleton<InGameColorTBL>;

public:
    // False with opaque white when the id is missing.
    static bool GetColor(int tid, engine::Color32& color);
    // False with none when the id is missing.
    static bool GetData(int tid, const InGameColorData*& data);
    // The first row in file order whose colour equals `color` in all four bytes; false with none.
    static bool GetData(const engine::Color32& color, const InGameColorData*& data);
    static const engine::OrderedMap<int, InGameColorData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "InGameColor"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, InGameColorData> dicData;

private:
    InGameColorTBL() = default;
};
