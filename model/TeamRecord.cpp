/*
 * Keeps one side's match records in lists of shared pointers and runs the same search, insert, add
 * and gather steps over each kind through templates. The batter, pitcher and streak methods hand
 * their list to a template, the streak ones only after testing that the side has such a list.
 * Lookup, removal and overlap checks all go through FindIn, so they share its id rule. Records
 * found, made or added come back as the listed objects, so changing one changes the list's record.
 */
#include "model/TeamRecord.h"

#include "engine/core/Log.h"

namespace {

template <class R>
using List = TeamRecord::List<R>;

template <class R>
typename List<R>::const_iterator FindIn(const List<R>& list, int32_t uID, int32_t TID) {
    // Two zeros would match every record, so they count as no match; otherwise Remove would erase
    // whatever stands first.
    if (uID == 0 && TID == 0) return list.end();
    // Zero is a wildcard only in the ids searched for, not in those stored: with records (7, 100)
    // and (8, 100), ids (0, 100) find the first and (8, 0) the second, but a stored unique id of 0
    // is not found by 7.
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((uID == 0 || (*it)->uniqueID == uID) && (TID == 0 || (*it)->cardTID == TID)) return it;
    return list.end();
}

template <class R>
std::shared_ptr<R> Find(const List<R>& list, int32_t uID, int32_t TID) {
    auto it = FindIn(list, uID, TID);
    return it == list.end() ? nullptr : *it;
}

template <class R>
void Remove(List<R>& list, int32_t uID, int32_t TID) {
    auto it = FindIn(list, uID, TID);
    if (it != list.end()) list.erase(it);
}

template <class R>
void Insert(List<R>& list, std::shared_ptr<R> record, bool overlapCheck, const char* operation) {
    if (!record) {
        engine::Log::Error(std::string("TeamRecord.") + operation + " : record is null");
        return;
    }
    // Only the first match goes, and the new record lands at the end, not in its place. The
    // parameter holds its own share, so a record that is already listed survives its removal. The
    // ids must be read before the move below empties the pointer.
    if (overlapCheck) Remove(list, record->uniqueID, record->cardTID);
    list.push_back(std::move(record));
}

template <class R>
std::shared_ptr<R> Make(List<R>& list, int32_t uID, int32_t TID, int32_t teamTID) {
    // The team id takes no part in the search, so a record found keeps its own. With both ids 0
    // nothing is found and each call appends another record.
    if (auto found = Find(list, uID, TID)) return found;
    list.push_back(std::make_shared<R>(uID, TID, teamTID));
    return list.back();
}

template <class R>
std::shared_ptr<R> AddTo(List<R>& list, const R& record) {
    if (auto found = Find(list, record.uniqueID, record.cardTID)) {
        found->Add(record);
        return found;
    }
    list.push_back(std::make_shared<R>(record.Clone()));
    return list.back();
}

// A gathered clone keeps a streak's best values.
template <class R>
R CloneOf(const R& record) {
    return record.Clone();
}
// A streak's Clone needs an argument, so the template would not compile for it. This overload must
// stay above Gather, where the name is looked up.
StreakRecord CloneOf(const StreakRecord& record) { return record.Clone(false); }

// Appends without clearing, so one list can gather several sides. outRecord must not be the list
// being read, as growing it would invalidate the loop.
template <class R>
void Gather(const List<R>& list, List<R>& outRecord, bool clone) {
    for (const auto& record : list) {
        if (clone)
            outRecord.push_back(std::make_shared<R>(CloneOf(*record)));
        else
            outRecord.push_back(record);
    }
}

template <class R>
bool GatherLineup(const List<R>& list, std::optional<TeamRecord::IRecordList>& records) {
    // Replaces what records held and leaves a list present even when it is empty; the result is
    // then false.
    records.emplace(list.begin(), list.end());
    return !records->empty();
}

// Unique id userID, card id 0, each indexer counter summed over the list (wrapping in 32 bits).
template <class R>
R SumOf(const List<R>& list, int32_t userID, int32_t teamTID) {
    R sum(userID, 0, teamTID);
    for (int i = 0; i < static_cast<int>(R::Type::RecordMax); ++i) {
        // Unsigned addition keeps overflow defined, and negatives still come out right: 5 and -2
        // add up as 5 + 4294967294, which wraps to 3.
        uint32_t total = 0;
        for (const auto& record : list) total += static_cast<uint32_t>(record->Item(i));
        sum.Item(i, static_cast<int32_t>(total));
    }
    return sum;
}

} // namespace

TeamRecord::TeamRecord(int32_t _uID, int32_t _teamTID, bool isUser) : userID(_uID), teamTID(_teamTID) {
    if (isUser) streakRecords.emplace();
}

void TeamRecord::Reset() {
    batterRecords.clear();
    pitcherRecords.clear();
    // The list is emptied but stays present; resetting the optional would turn a user's side into
    // one that ignores streaks.
    if (streakRecords) streakRecords->clear();
}

std::shared_ptr<BatterRecord> TeamRecord::FindBatterRecord(int32_t _uID, int32_t _TID) const {
    return Find(batterRecords, _uID, _TID);
}
void TeamRecord::RemoveBatterRecord(int32_t _uID, int32_t _TID) { Remove(batterRecords, _uID, _TID); }
void TeamRecord::InsertBatterRecord(std::shared_ptr<BatterRecord> record, bool overlapCheck) {
    Insert(batterRecords, std::move(record), overlapCheck, "InsertBatterRecord");
}
std::shared_ptr<BatterRecord> TeamRecord::MakeBatterRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) {
    return Make(batterRecords, _uID, _TID, _teamTID);
}
std::shared_ptr<BatterRecord> TeamRecord::AddBatterRecord(const BatterRecord& record) {
    return AddTo(batterRecords, record);
}
void TeamRecord::GatherBatterRecord(List<BatterRecord>& outRecord, bool clone) const {
    Gather(batterRecords, outRecord, clone);
}
bool TeamRecord::GatherBatterLineupRecord(std::optional<IRecordList>& records) const {
    return GatherLineup(batterRecords, records);
}

BatterRecord TeamRecord::GetTeamBatterRecord() const { return SumOf(batterRecords, userID, teamTID); }

std::shared_ptr<PitcherRecord> TeamRecord::FindPitcherRecord(int32_t _uID, int32_t _TID) const {
    return Find(pitcherRecords, _uID, _TID);
}
void TeamRecord::RemovePitcherRecord(int32_t _uID, int32_t _TID) { Remove(pitcherRecords, _uID, _TID); }
void TeamRecord::InsertPitcherRecord(std::shared_ptr<PitcherRecord> record, bool overlapCheck) {
    Insert(pitcherRecords, std::move(record), overlapCheck, "InsertPitcherRecord");
}
std::shared_ptr<PitcherRecord> TeamRecord::MakePitcherRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) {
    return Make(pitcherRecords, _uID, _TID, _teamTID);
}
std::shared_ptr<PitcherRecord> TeamRecord::AddPitcherRecord(const PitcherRecord& record) {
    return AddTo(pitcherRecords, record);
}
void TeamRecord::GatherPitcherRecord(List<PitcherRecord>& outRecord, bool clone) const {
    Gather(pitcherRecords, outRecord, clone);
}
bool TeamRecord::GatherPitcherLineupRecord(std::optional<IRecordList>& records) const {
    return GatherLineup(pitcherRecords, records);
}

PitcherRecord TeamRecord::GetTeamPitcherRecord() const { return SumOf(pitcherRecords, userID, teamTID); }

std::vector<int32_t> TeamRecord::GatherHoldPitcherIDs() const {
    std::vector<int32_t> pIDs;
    GatherHoldPitcherIDs(pIDs);
    return pIDs;
}

// Appends to pIDs without clearing it or looking for ids already in it.
void TeamRecord::GatherHoldPitcherIDs(std::vector<int32_t>& pIDs) const {
    for (const auto& record : pitcherRecords)
        if (record->GetRecord(PitcherRecord::Type::Hold) > 0) pIDs.push_back(record->cardTID);
}

std::shared_ptr<StreakRecord> TeamRecord::FindStreakRecord(int32_t _uID, int32_t _TID) const {
    return streakRecords ? Find(*streakRecords, _uID, _TID) : nullptr;
}
void TeamRecord::RemoveStreakRecord(int32_t _uID, int32_t _TID) {
    if (streakRecords) Remove(*streakRecords, _uID, _TID);
}
void TeamRecord::InsertStreakRecord(std::shared_ptr<StreakRecord> record, bool overlapCheck) {
    if (streakRecords) Insert(*streakRecords, std::move(record), overlapCheck, "InsertStreakRecord");
}
std::shared_ptr<StreakRecord> TeamRecord::MakeStreakRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) {
    return streakRecords ? Make(*streakRecords, _uID, _TID, _teamTID) : nullptr;
}

std::shared_ptr<StreakRecord> TeamRecord::CopyStreakRecord(const StreakRecord& record, bool isLastValue) {
    if (!streakRecords) return nullptr;
    if (auto found = Find(*streakRecords, record.uniqueID, record.cardTID)) {
        // Unlike the batter and pitcher adds, this overwrites the stored streaks instead of
        // summing them.
        record.CopyTo(*found, isLastValue);
        return found;
    }
    streakRecords->push_back(std::make_shared<StreakRecord>(record.Clone(isLastValue)));
    return streakRecords->back();
}

void TeamRecord::GatherStreakRecord(List<StreakRecord>& outRecord, bool clone) const {
    if (streakRecords) Gather(*streakRecords, outRecord, clone);
}

bool TeamRecord::GatherStreakLineupRecord(std::optional<IRecordList>& records) const {
    if (!streakRecords) {
        // None tells a side without a streak list apart from one whose list is empty.
        records.reset();
        return false;
    }
    return GatherLineup(*streakRecords, records);
}
