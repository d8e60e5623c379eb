#pragma once
// BallDataManager: an editing tool for pitch trajectories: a list of BallData read from and
// written to the trajectory file layout (one value per line: the version "1", the count, then
// per trajectory TID, name, point count, the SPMax and SPMin points x, y and z on a line each,
// inTime, outTime, minSpeed, maxSpeed and throwSpeedRatio), records added with fresh ids, removed
// by name and browsed one by one. Browsing an empty list gives nullptr; a record pointer is valid
// until the list next changes.
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "tables/BallData.h"

#include <string>
#include <vector>

class BallDataManager {
public:
    BallDataManager() = default;
    explicit BallDataManager(engine::Ref<engine::TextAsset> asset) { LoadData(asset); }

    // Replaces the list with the asset's trajectories; lastID is then the highest id read, plus
    // one. False, with an error line and the list and lastID unchanged, for a missing asset or a
    // file that does not parse.
    bool LoadData(engine::Ref<engine::TextAsset> asset);
    // Raises lastID by one and returns it.
    int GetID();
    // Appends a trajectory with a fresh id and the first count points of both lists; false, with
    // an error line and nothing added, when count is negative or a list is shorter.
    bool InsertData(const std::string& name, int count, const std::vector<engine::Vector3>& SPMax,
                    const std::vector<engine::Vector3>& SPMin, float fInTime, float fOutTime, float fMinSpeed,
                    float fMaxSpeed, float fThrowViewThrowRatio);
    // Appends an empty trajectory of that name with a fresh id.
    BallData* InsertData(const std::string& name);
    // Removes the first trajectory of that name, if any; browsing starts again at the first.
    void DeleteData(const std::string& name);
    void Clear();
    // The list as the file holds it.
    std::string ToText() const;
    // Writes ToText() to "./Assets/Resources/TBL/" + filename, replacing the file only once the
    // new one is whole; false, with an error line, when it cannot be written.
    bool SaveData(const std::string& filename) const;

    BallData* GetFirstBallData();
    BallData* GetCurBallData();
    BallData* GetPrevBallData();
    BallData* GetNextBallData();

    std::vector<BallData> ballList;
    int curIndex = 0;
    // A record an editor may keep as its current one; browsing does not set it.
    BallData* curBallData = nullptr;
    int lastID = 1000000;
};
