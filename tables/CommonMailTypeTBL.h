#pragma once
// CommonMailTypeTBL: the name text of each mail kind (file "CommonMailType": mailTypeTID,
// nameNo).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <optional>
#include <string>

class CommonMailTypeData {
public:
    int mailTypeTID = 0;
    int nameNo = 0;
};

class CommonMailTypeTBL : public Singleton<CommonMailTypeTBL>, public ITable {
    friend class Singleton<CommonMailTypeTBL>;

public:
    // The text of nameNo in the interface language (the id in decimal when it has none); none
    // after "[TBL] {0} : data({1}) is not exists!" when the kind has no row.
    static std::optional<std::string> GetName(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommonMailType"); }
    void Destroy() override { datas.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, CommonMailTypeData> datas;

private:
    CommonMailTypeTBL() = default;
};
