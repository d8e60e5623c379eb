#pragma once
// Match::xPlayerRecord: one batter or pitcher counter of a card from the match server; the type is
// a BatterRecord::Type or a PitcherRecord::Type by the list that carries it, and the records
// refuse a type outside their slots.
namespace Match {

class xPlayerRecord {
public:
    int cardUID = 0;
    int cardTID = 0;
    int recordType = 0;
    int recordValue = 0;
};

} // namespace Match
