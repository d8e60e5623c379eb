/*
 * Fills record rows by their display type and writes the label, away and home texts of a score
 * line. For the rows, ValueOf picks the concrete record class from the record's own type tag and
 * asks the record utility for a string, and Apply puts a dash in place of an empty answer. Add,
 * SetType and Remove edit the row list but write no text, so Apply has to follow before names and
 * values match the list again.
 */
#include "ui/unit/UnitRecordUI.h"

#include "engine/core/Format.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/RealRecord.h"
#include "model/RecordUtility.h"
#include "model/TotalRecord.h"
#include "ui/UIUtil.h"

#include <algorithm>

namespace Unit {

namespace {

constexpr const char* kNoValue = "-";

// The tag and the dynamic cast must agree: a record whose tag does not fit its class yields an
// empty string rather than a bad pointer. The cast also selects the GetRecordValueString overload,
// which is why the branches look alike but cannot be merged.
std::string ValueOf(UnitEnum::PlayerRecord type, const IRecord* record) {
    using Manage::Record::Utility;
    if (!record) return {};
    switch (record->recordType()) {
    case RecordType::Batter:
        if (auto* r = dynamic_cast<const BatterRecord*>(record)) return Utility::GetRecordValueString(type, r);
        break;
    case RecordType::Pitcher:
        if (auto* r = dynamic_cast<const PitcherRecord*>(record)) return Utility::GetRecordValueString(type, r);
        break;
    case RecordType::Total:
        if (auto* r = dynamic_cast<const TotalRecord*>(record)) return Utility::GetRecordValueString(type, r);
        break;
    case RecordType::Real:
        if (auto* r = dynamic_cast<const RealRecord*>(record)) return Utility::GetRecordValueString(type, r);
        break;
    default: break;
    }
    return {};
}

std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : std::string(); }

} // namespace

void UnitRecordUI::Apply(const IRecord* recordData) {
    for (UnitS::Record& row : mRecords) {
        std::string value = ValueOf(row.recordType, recordData);
        UIUtil::SetText(row.txtRecord, value.empty() ? std::string(kNoValue) : value);
        UIUtil::SetText(row.txtName, Manage::Record::Utility::GetRecordName(row.recordType));
    }
}

void UnitRecordUI::ApplyNames() {
    // Values are left alone, so this suits rows whose numbers are written elsewhere or later.
    for (UnitS::Record& row : mRecords)
        UIUtil::SetText(row.txtName, Manage::Record::Utility::GetRecordName(row.recordType));
}

void UnitRecordUI::Add(UnitEnum::PlayerRecord type, const engine::Ref<engine::Text>& txtValue,
                       const engine::Ref<engine::Text>& txtName) {
    // Only the value text is required. A row with an empty name text is accepted, and its name is
    // skipped when written.
    if (!txtValue) return;
    UnitS::Record row;
    row.recordType = type;
    row.txtRecord = txtValue;
    row.txtName = txtName;
    mRecords.push_back(row);
}

void UnitRecordUI::SetType(UnitEnum::PlayerRecord type, int index) {
    // The sign is tested before the conversion to size_t, where -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(mRecords.size())) return;
    mRecords[static_cast<size_t>(index)].recordType = type;
}

void UnitRecordUI::SetActive(int index, bool bActive) {
    if (index < 0 || index >= static_cast<int>(mRecords.size())) return;
    // Only visibility changes. The row stays in the list, and Apply goes on writing to it while it
    // is hidden.
    const UnitS::Record& row = mRecords[static_cast<size_t>(index)];
    UIUtil::SetActive(row.txtName, bActive);
    UIUtil::SetActive(row.txtRecord, bActive);
}

void UnitRecordUI::Remove(UnitEnum::PlayerRecord type) {
    // Removes the first row of that type; a second row with the same type stays. Rows behind it
    // move down one index, so after removing row 1 the old row 2 answers to index 1 in SetType and
    // SetActive.
    auto it = std::find_if(mRecords.begin(), mRecords.end(),
                           [type](const UnitS::Record& r) { return r.recordType == type; });
    if (it != mRecords.end()) mRecords.erase(it);
}

void UnitScoreBoardUI::Apply(const std::string& recordType, int awayValue, int homeValue) {
    Apply(recordType);
    Apply(awayValue, homeValue);
}

void UnitScoreBoardUI::Apply(const std::string& recordType) { UIUtil::SetText(text_Label, recordType); }

void UnitScoreBoardUI::Apply(int awayValue, int homeValue) {
    UIUtil::SetText(text_Away, std::to_string(awayValue));
    UIUtil::SetText(text_Home, std::to_string(homeValue));
}

// Updates one side and leaves the other as it is. The string form also allows an entry that is not
// a number, and the integer form forwards to it.
void UnitScoreBoardUI::Apply(Match::InningType type, const std::string& value) {
    if (type == Match::InningType::Top) UIUtil::SetText(text_Away, value);
    else if (type == Match::InningType::Bottom) UIUtil::SetText(text_Home, value);
}

void UnitScoreBoardUI::Apply(Match::InningType type, int value) { Apply(type, std::to_string(value)); }

void UnitScoreBoardUI::Reset() {
    UIUtil::SetText(text_Label, std::string());
    UIUtil::SetText(text_Away, std::string());
    UIUtil::SetText(text_Home, std::string());
}

std::string UnitScoreBoardUI::ToString() const {
    return "[ScoreUI] Label : " + Text(text_Label) + ", Away : " + Text(text_Away) + ", Home : " + Text(text_Home);
}

} // namespace Unit
