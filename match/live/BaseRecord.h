#pragma once
// Match::BaseRecord: one side's line on the scoreboard: runs, hits, errors and walks (bases on
// balls and hit batsmen).
#include <cstdint>

namespace Match {

class BaseRecord {
public:
    BaseRecord() = default;
    BaseRecord(const BaseRecord&) = default;
    BaseRecord& operator=(const BaseRecord&) = default;
    // Runs, hits, walks, errors, in that order.
    BaseRecord(int32_t r, int32_t h, int32_t b, int32_t e) : runs(r), hits(h), errors(e), balls(b) {}

    void SetRuns(int32_t value) { runs = value; }
    void SetHits(int32_t value) { hits = value; }
    void SetErrors(int32_t value) { errors = value; }
    void SetBalls(int32_t value) { balls = value; }
    void AddRuns(int32_t value) { runs += value; }
    void AddHits(int32_t value) { hits += value; }
    void AddErrors(int32_t value) { errors += value; }
    void AddBalls(int32_t value) { balls += value; }
    // Hits, errors and walks to 0; the runs stay.
    void Reset() {
        hits = 0;
        errors = 0;
        balls = 0;
    }

    int32_t runs = 0;
    int32_t hits = 0;
    int32_t errors = 0;
    int32_t balls = 0;
};

} // namespace Match
