/*
 * Holds the game situations and answers two questions: whether a given row describes the present
 * moment, and which row is the first to do so. The two tests treat -1 differently in the score
 * range and the runner state, so one cannot replace the other. Lookups return pointers into the
 * shared list, which must not be used after Destroy.
 */
#include "tables/AISituationTBL.h"

#include "engine/core/Format.h"
#include "tables/RowListLoader.h"

namespace {

// Suits columns where -1 is never a real value, such as outs, strikes and balls.
bool AnyOrEqual(int condition, int value) { return condition == -1 || condition == value; }

} // namespace

AISituationData AISituationData::Read(const TableRow& row) {
    AISituationData data;
    data.id = row.Int(0);
    data.mode = row.Int(1);
    data.runnerState = row.Int(2);
    data.outCount = row.Int(3);
    data.strikeCount = row.Int(4);
    data.ballCount = row.Int(5);
    data.scoreType = row.Int(6);
    data.scoreUnitMin = row.Int(7);
    data.scoreUnitMax = row.Int(8);
    return data;
}

// Balls come before strikes in the parameters, but after them in the file columns; all are ints,
// so a swapped call still compiles.
bool AISituationData::IsCurrent(int baseState, int outs, int balls, int strikes, int type, int scoreUnit) const {
    // The range is taken literally: a row with -1 at both ends accepts only a scoreUnit of -1.
    return scoreUnit >= scoreUnitMin && scoreUnit <= scoreUnitMax && AnyOrEqual(runnerState, baseState) &&
           AnyOrEqual(outCount, outs) && AnyOrEqual(strikeCount, strikes) && AnyOrEqual(ballCount, balls) &&
           AnyOrEqual(scoreType, type);
}

const AISituationData* AISituationTBL::GetData(int id) {
    for (const AISituationData& data : Inst().listData)
        if (data.id == id) return &data;
    return nullptr;
}

const AISituationData* AISituationTBL::GetData(int baseState, int outCount, int ballCount, int strikeCount,
                                               int scoreType, int scoreUnit) {
    for (const AISituationData& data : Inst().listData) {
        // Both ends must be -1 to lift the limit. A row with -1 and 2 is still a range and accepts
        // -1, 0, 1 and 2.
        bool scoreFree = data.scoreUnitMin == -1 && data.scoreUnitMax == -1;
        if (!scoreFree && (scoreUnit < data.scoreUnitMin || scoreUnit > data.scoreUnitMax)) continue;
        // No wildcard here: a row with runnerState -1 is not found for base states 0 to 7, though
        // IsCurrent would accept it.
        if (data.runnerState != baseState) continue;
        if (!AnyOrEqual(data.scoreType, scoreType) || !AnyOrEqual(data.outCount, outCount) ||
            !AnyOrEqual(data.strikeCount, strikeCount) || !AnyOrEqual(data.ballCount, ballCount))
            continue;
        return &data;
    }
    return nullptr;
}

std::string AISituationTBL::ToString() const {
    return engine::Format("AISituationTBL({0})", static_cast<int>(listData.size()));
}

bool AISituationTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, listData);
}
