#pragma once
// AddStatData: one stat bonus of an equipment row, a PlayerStat and a value, set at
// creation. The equipment table creates three per row; the card's stat layers read the fields.
class AddStatData {
public:
    AddStatData() = default;
    AddStatData(int type, int value) : statType(type), statValue(value) {}

    // A stat type of at least 1 and a value above 0.
    bool isValid() const { return statType >= 1 && statValue > 0; }

    int statType = 0;
    int statValue = 0;
};
