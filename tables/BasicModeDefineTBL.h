#pragma once
// BasicModeDefineTBL: four basic-mode constants (file "BasicModeDefineTBL": each line is read cell
// by cell into the entries from the first, so a later line overwrites the leading entries).
// Destroy keeps the values.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <array>
#include <string>

ENGINE_ENUM(E_BASIC_MODE_DEFINE, (eGCOM_CHANGE_STEMINER_VALUE, 0), (eGCOM_CHANGE_LOSTPOINT_VALUE, 1),
            (eGCOM_CHANGE_SIMULATION_VALUE, 2), (eGCOM_CHANGE_SIMULATION_TIME, 3), (MAX, 4))

class BasicModeDefineTBL : public Singleton<BasicModeDefineTBL>, public ITable {
    friend class Singleton<BasicModeDefineTBL>;

public:
    // An index outside 0 to 3 is a caller error (IndexOutOfRangeException).
    int GetValue(E_BASIC_MODE_DEFINE index) const;

    std::string ToString() const override { return "BasicModeDefineTBL"; }
    bool Initialize() override { return LoadData("TBL", "BasicModeDefineTBL"); }
    void Destroy() override {}
    bool LoadData(const std::string& path, const std::string& file);

    std::array<int, 4> arr{};

private:
    BasicModeDefineTBL() = default;
};
