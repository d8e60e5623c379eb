/*
 * Keeps the defensive replacement rules in one list shared by the whole process. Initialize loads
 * it, GetData gives read access to that same vector, and Destroy empties it, so element references
 * must not be kept beyond Destroy.
 */
#pragma once
// AIDefenseChangeConstTBL: the computer's defensive replacement rules in file order, file
// "AIDefenseChangeConst": position, stat type, position-matching flag, inning, situation id.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

class AIDefenseChangeData {
public:
    int position = 0;
    int statType = 0;
    bool positionMatching = false;
    int inning = 0;
    int situationID = 0;

    static AIDefenseChangeData Read(const TableRow& row);
};

class AIDefenseChangeConstTBL : public Singleton<AIDefenseChangeConstTBL>, public ITable {
    friend class Singleton<AIDefenseChangeConstTBL>;

public:
    static const std::vector<AIDefenseChangeData>& GetData() { return Inst().lstData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AIDefenseChangeConst"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AIDefenseChangeData> lstData;

private:
    // Private, so that the Singleton base, a friend, can create the instance.
    AIDefenseChangeConstTBL() = default;
};
