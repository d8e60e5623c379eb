#pragma once
// TeamRecord: the batter, pitcher and (for the user's own side only) streak records of one side
// of a match. The lists own their records; gathering without cloning shares them. Records are
// found by card unique id and card id, where an id of 0 matches any.
#include "model/BatterRecord.h"
#include "model/IRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TeamRecord {
public:
    template <class R>
    using List = std::vector<std::shared_ptr<R>>;
    using IRecordList = List<IRecord>;

    // A streak list only for the user's side.
    TeamRecord(int32_t _uID, int32_t _teamTID, bool isUser);

    // Empties the lists.
    void Reset();

    // None when both ids are 0 or nothing matches; else the first match in list order.
    std::shared_ptr<BatterRecord> FindBatterRecord(int32_t _uID, int32_t _TID) const;
    void RemoveBatterRecord(int32_t _uID, int32_t _TID);
    // With overlapCheck the record found by the new one's ids is removed first.
    void InsertBatterRecord(std::shared_ptr<BatterRecord> record, bool overlapCheck);
    // The record found, or a new one with these ids appended.
    std::shared_ptr<BatterRecord> MakeBatterRecord(int32_t _uID, int32_t _TID, int32_t _teamTID);
    // Adds the positive counters to the record found, or appends a clone. The record in the list.
    std::shared_ptr<BatterRecord> AddBatterRecord(const BatterRecord& record);
    void GatherBatterRecord(List<BatterRecord>& outRecord, bool clone) const;
    // A new list of every batter record; true when it is not empty.
    bool GatherBatterLineupRecord(std::optional<IRecordList>& records) const;
    // Unique id userID, card id 0, counters 0 to 14 summed over every record (negatives too).
    BatterRecord GetTeamBatterRecord() const;

    std::shared_ptr<PitcherRecord> FindPitcherRecord(int32_t _uID, int32_t _TID) const;
    void RemovePitcherRecord(int32_t _uID, int32_t _TID);
    void InsertPitcherRecord(std::shared_ptr<PitcherRecord> record, bool overlapCheck);
    std::shared_ptr<PitcherRecord> MakePitcherRecord(int32_t _uID, int32_t _TID, int32_t _teamTID);
    std::shared_ptr<PitcherRecord> AddPitcherRecord(const PitcherRecord& record);
    void GatherPitcherRecord(List<PitcherRecord>& outRecord, bool clone) const;
    bool GatherPitcherLineupRecord(std::optional<IRecordList>& records) const;
    // Counters 0 to 17 summed.
    PitcherRecord GetTeamPitcherRecord() const;

    // The card ids of the pitchers with a hold, in list order.
    std::vector<int32_t> GatherHoldPitcherIDs() const;
    void GatherHoldPitcherIDs(std::vector<int32_t>& pIDs) const;

    // Without a streak list these do nothing and answer none or false.
    std::shared_ptr<StreakRecord> FindStreakRecord(int32_t _uID, int32_t _TID) const;
    void RemoveStreakRecord(int32_t _uID, int32_t _TID);
    void InsertStreakRecord(std::shared_ptr<StreakRecord> record, bool overlapCheck);
    std::shared_ptr<StreakRecord> MakeStreakRecord(int32_t _uID, int32_t _TID, int32_t _teamTID);
    // Copies into the record found (CopyTo with isLastValue), or appends Clone(isLastValue).
    std::shared_ptr<StreakRecord> CopyStreakRecord(const StreakRecord& record, bool isLastValue);
    void GatherStreakRecord(List<StreakRecord>& outRecord, bool clone) const;
    // Sets records to none and answers false without a streak list.
    bool GatherStreakLineupRecord(std::optional<IRecordList>& records) const;

    int32_t userID = 0;
    int32_t teamTID = 0;
    List<BatterRecord> batterRecords;
    List<PitcherRecord> pitcherRecords;
    std::optional<List<StreakRecord>> streakRecords;
};
