#pragma once
// BallDataTBL: the pitch trajectories of the files "BallData" (ballList, "Non-AI") and
// "BallData_zero" (aiBallList, "AI"). Both files hold one value per line: an integer (not used),
// the number of trajectories N, then N blocks of TID, name, control-point count c, c points of
// SPMax and c points of SPMin (x, y and z on a line each), inTime, outTime, minSpeed, maxSpeed and
// throwSpeedRatio. Lines after the last block are not read. A missing file, a line that does not
// parse, a count that is negative or larger than the rest of the file holds, or a file that ends
// inside a block throws TableException; the trajectories completed before it stay.
#include "common/Singleton.h"
#include "tables/BallData.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class BallDataTBL : public Singleton<BallDataTBL>, public ITable {
    friend class Singleton<BallDataTBL>;

public:
    // The first trajectory with that id in the AI list or the other one; none after
    // "[TBL] {0} : {1} BallData({2}) is not exists!".
    static const BallData* GetBallData(int tid, bool isAI);
    // The same search without a log line.
    bool TryGetData(int tid, bool isAI, const BallData*& data) const;

    // "BallDataTBL(<BallData count>,<BallData_zero count>)".
    std::string ToString() const override;
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(const std::string& file, bool isAI);
    // Parses one trajectory file's text into the list chosen by isAI; source names it in errors.
    bool LoadDataFromStream(const std::string& text, const std::string& source, bool isAI);
    // Appends the trajectories of one file's text to list; throws TableException as above,
    // the trajectories completed before the fault appended.
    static void ReadBallList(const std::string& text, const std::string& source, std::vector<BallData>& list);

    std::vector<BallData> ballList;
    std::vector<BallData> aiBallList;

private:
    BallDataTBL() = default;
};
