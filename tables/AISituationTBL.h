#pragma once
// AISituationTBL: the named game situations the computer-play and direction rules refer to,
// file "AISituation": id, mode, runner state (0 empty, 1 first, 2 second, 3 third, 4 first and
// second, 5 first and third, 6 second and third, 7 loaded), outs, strikes, balls, score type
// (0 tied, 1 ahead, 2 behind) and the range of the score difference. -1 means any in the out,
// strike, ball and score-type columns.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

class AISituationData {
public:
    int id = 0;
    int mode = 0;
    int runnerState = 0;
    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    int scoreType = 0;
    int scoreUnitMin = 0;
    int scoreUnitMax = 0;

    // The test of a situation named by id: the score difference within [scoreUnitMin,
    // scoreUnitMax] with no wildcard, the runner state, outs, strikes, balls and score type each
    // -1 or equal.
    bool IsCurrent(int baseState, int outs, int balls, int strikes, int type, int scoreUnit) const;

    static AISituationData Read(const TableRow& row);
};

class AISituationTBL : public Singleton<AISituationTBL>, public ITable {
    friend class Singleton<AISituationTBL>;

public:
    // The first row with that id; none (no log) when there is none.
    static const AISituationData* GetData(int id);
    // The first row that matches: the score difference within the row's range unless both ends
    // are -1, the runner state equal (no wildcard), score type, outs, strikes and balls each -1
    // or equal. None (no log) when no row does.
    static const AISituationData* GetData(int baseState, int outCount, int ballCount, int strikeCount, int scoreType,
                                          int scoreUnit);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AISituation"); }
    void Destroy() override { listData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AISituationData> listData;

private:
    AISituationTBL() = default;
};
