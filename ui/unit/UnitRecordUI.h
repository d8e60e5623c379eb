#pragma once
// Unit::UnitRecordUI: record rows (name and value by display record id) filled from a batter,
// pitcher, total or real-life record. Unit::UnitScoreBoardUI: one line of a match score board.
#include "match/live/InningType.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <string>
#include <vector>

class IRecord;

namespace Unit {

class UnitRecordUI : public engine::Cloneable<UnitRecordUI, UIBase> {
public:
    // A row the record cannot answer, or any row without a record of a shown kind, shows "-".
    void Apply(const IRecord* recordData);
    void ApplyNames();
    // Ignored when txtValue is empty.
    void Add(UnitEnum::PlayerRecord type, const engine::Ref<engine::Text>& txtValue,
             const engine::Ref<engine::Text>& txtName);
    // Indexes at or past the end (or below 0) are ignored.
    void SetType(UnitEnum::PlayerRecord type, int index);
    void SetActive(int index, bool bActive);
    using UIBase::SetActive;
    void Remove(UnitEnum::PlayerRecord type);
    void RemoveAll() { mRecords.clear(); }

    std::vector<UnitS::Record>& records() { return mRecords; }

    std::vector<UnitS::Record> mRecords;
};

// A plain record held in arrays by the result board.
struct UnitScoreBoardUI {
    engine::Ref<engine::Text> text_Label;
    engine::Ref<engine::Text> text_Away;
    engine::Ref<engine::Text> text_Home;

    void Apply(const std::string& recordType, int awayValue, int homeValue);
    void Apply(const std::string& recordType);
    void Apply(int awayValue, int homeValue);
    // Top writes the away text, Bottom the home text, anything else nothing.
    void Apply(Match::InningType type, const std::string& value);
    void Apply(Match::InningType type, int value);
    void Reset();
    std::string ToString() const;
};

} // namespace Unit
