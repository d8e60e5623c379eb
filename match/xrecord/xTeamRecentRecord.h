#pragma once
// Match::xTeamRecentRecord: one past match of a side.
namespace Match {

class xTeamRecentRecord {
public:
    // The later date first; with a missing entry the left one first.
    static int CompareByDate(const xTeamRecentRecord* left, const xTeamRecentRecord* right) {
        if (!left || !right) return -1;
        return left->date > right->date ? -1 : (left->date < right->date ? 1 : 0);
    }

    int awayTeamTID = 0;
    int homeTeamTID = 0;
    int awayScore = 0;
    int homeScore = 0;
    int state = 0;
    double date = 0.0;
};

} // namespace Match
