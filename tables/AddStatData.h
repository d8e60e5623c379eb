#pragma once
// AddStatData: one stat bonus of an equipment row, a PlayerStat and a value, set at
// creation. The equipment table creates three per row; the card's stat layers read the fields.
//
// The combining operations answer true when the bonus was added. Each refuses, with an error
// line, a bonus that is not valid ("[AddStat] <stat>.<value> isn't valid") and a missing target.
#include <span>
#include <string>

class StatUnit;

class AddStatData {
public:
    AddStatData() = default;
    AddStatData(int type, int value) : statType(type), statValue(value) {}

    // A stat type of at least 1 and a value above 0.
    bool isValid() const { return statType >= 1 && statValue > 0; }
    // "-" when not valid, else "[<stat name>] +<value>".
    std::string ToString() const;

    // Adds the other's value when both bonuses have the same stat type; false for another type.
    bool Add(const AddStatData* other);
    // Adds the value to the stat of the unit (StatUnit::Add).
    bool Apply(StatUnit* statUnit) const;
    // Adds the value to the stat's cell of the ten stat values; refused for another length.
    bool ApplyToPlayer(std::span<int> stats) const;

    int statType = 0;
    int statValue = 0;

private:
    // Valid, with a stat type a stat array can hold; logs the refusal otherwise.
    bool Usable() const;
};
