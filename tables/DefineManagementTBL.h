#pragma once
// DefineManagementTBL: two team-management constants (file "DefineManagement", first line only,
// cell i = entry i). Destroy keeps the values.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <array>
#include <string>

ENGINE_ENUM(DefineManagementData, (Player_Inventory_Default_Value, 0), (Player_Inventory_Max_Value, 1), (Max, 2))

class DefineManagementTBL : public Singleton<DefineManagementTBL>, public ITable {
    friend class Singleton<DefineManagementTBL>;

public:
    // Index 2 or more: "[TBL] {0} : rule({1}) find failed!" and 0; a negative index is a caller
    // error (IndexOutOfRangeException).
    static int GetData(DefineManagementData index);
    // Stores the value for index 0 or 1 and reports true; false otherwise.
    bool AddData(int index, int value);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DefineManagement"); }
    void Destroy() override {}
    bool LoadData(const std::string& path, const std::string& file);

    std::array<int, 2> data{};

private:
    DefineManagementTBL() = default;
};
