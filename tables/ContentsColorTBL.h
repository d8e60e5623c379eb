#pragma once
// ContentsColorTBL: the palette of interface colours by colour id (file "ContentsColor": TID,
// name, red, green, blue as floats; alpha always 1), kept in file order. A missing id answers
// white in every form after the error line of GetData.
#include "common/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "model/UIColor.h"
#include "tables/ITable.h"

#include <string>

class ContentsColorData {
public:
    // The colour as a new UIColor (each component x 255, truncated, capped at 255).
    UIColor uiColor() const { return UIColor(color); }
    // uiColor as six upper-case hexadecimal digits "RRGGBB".
    std::string haxColor() const { return uiColor().ToString(); }

    int TID = 0;
    std::string name;
    engine::Color color{1, 1, 1, 1};
};

class ContentsColorTBL : public Singleton<ContentsColorTBL>, public ITable {
    friend class Singleton<ContentsColorTBL>;

public:
    // None after "[TBL] {0} : ContentsColorData({1}) is not exists!".
    static const ContentsColorData* GetData(int tid);
    // Opaque white when missing.
    static engine::Color GetColor(int tid);
    // UIColor(255, 255, 255, 255) when missing.
    static UIColor GetUIColor(int tid);
    // "ffffff" (lower case) when missing.
    static std::string GetHaxColor(int tid);
    // The text in the colour tag "[RRGGBB]text[-]" of GetUIColor.
    static std::string GetString(int tid, const std::string& text);
    // Every row by colour id, enumerated in file order; empty before the table has loaded.
    static const engine::OrderedMap<int, ContentsColorData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ContentsColor"); }
    void Destroy() override { dicData.Clear(); }
    // A repeated id throws TableException after the rows before it were stored.
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ContentsColorData> dicData;

private:
    ContentsColorTBL() = default;
};
