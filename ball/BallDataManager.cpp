/*
 * Holds the pitch trajectories in one vector and reads, edits, writes and browses them there.
 * Loading parses a whole file before it touches that vector, both insert methods append with an id
 * from GetID, and ToText turns the records back into the text that SaveData stores. The browsing
 * getters share curIndex. Loading leaves that index as it was, so the getters bring it back into
 * range themselves.
 */
#include "ball/BallDataManager.h"

#include "app/Log.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "tables/BallDataTBL.h"
#include "tables/TableException.h"

#include <algorithm>

using engine::Vector3;

namespace {

// Floats in their shortest form that reads back as the same value.
void Line(std::string& out, float value) { out += engine::Format("{0:R}\n", value); }
void Line(std::string& out, int value) { out += engine::Format("{0}\n", value); }
void Line(std::string& out, const std::string& value) { out += value + "\n"; }

// Writes no point count of its own: the count line written before the points must match the length
// of both lists for the text to read back.
void Points(std::string& out, const std::vector<Vector3>& points) {
    for (const Vector3& p : points) {
        Line(out, p.x);
        Line(out, p.y);
        Line(out, p.z);
    }
}

} // namespace

bool BallDataManager::LoadData(engine::Ref<engine::TextAsset> asset) {
    if (!asset) {
        Vark::Log::Error("[BALL]", " BallDataManager: no trajectory file to load");
        return false;
    }
    // Parsing fills a local list, so a file that fails halfway cannot leave half its records in
    // ballList.
    std::vector<BallData> list;
    try {
        BallDataTBL::ReadBallList(asset->Text(), asset->Name(), list);
    } catch (const TableException& failure) {
        Vark::Log::Error("[BALL]", " BallDataManager: {0}", failure.Message());
        return false;
    }
    ballList = std::move(list);
    // An empty file keeps the old lastID. GetID raises the value before returning it, so a highest
    // TID of 1000005 sets lastID to 1000006 and the next record gets 1000007.
    if (!ballList.empty()) {
        lastID = std::max_element(ballList.begin(), ballList.end(), [](const BallData& a, const BallData& b) {
                     return a.TID < b.TID;
                 })->TID + 1;
    }
    return true;
}

int BallDataManager::GetID() { return ++lastID; }

bool BallDataManager::InsertData(const std::string& name, int count, const std::vector<Vector3>& SPMax,
                                 const std::vector<Vector3>& SPMin, float fInTime, float fOutTime, float fMinSpeed,
                                 float fMaxSpeed, float fThrowViewThrowRatio) {
    // The negative test comes first so that the casts to size_t only see values of zero or more.
    // The check keeps begin() + count inside both lists, and it runs before GetID so that a
    // refused call uses up no id.
    if (count < 0 || static_cast<size_t>(count) > SPMax.size() || static_cast<size_t>(count) > SPMin.size()) {
        Vark::Log::Error("[BALL]", " BallDataManager: {0} has {1} and {2} points for a count of {3}", name,
                         static_cast<int>(SPMax.size()), static_cast<int>(SPMin.size()), count);
        return false;
    }
    BallData data;
    data.TID = GetID();
    data.dataName = name;
    data.count = count;
    data.SPMax.assign(SPMax.begin(), SPMax.begin() + count);
    data.SPMin.assign(SPMin.begin(), SPMin.begin() + count);
    data.inTime = fInTime;
    data.outTime = fOutTime;
    data.minSpeed = fMinSpeed;
    data.maxSpeed = fMaxSpeed;
    data.throwSpeedRatio = fThrowViewThrowRatio;
    ballList.push_back(std::move(data));
    return true;
}

BallData* BallDataManager::InsertData(const std::string& name) {
    BallData data;
    data.TID = GetID();
    data.dataName = name;
    ballList.push_back(std::move(data));
    // Taken after push_back, which may move every record to new storage.
    return &ballList.back();
}

void BallDataManager::DeleteData(const std::string& name) {
    auto found = std::find_if(ballList.begin(), ballList.end(), [&](const BallData& b) { return b.dataName == name; });
    if (found != ballList.end()) ballList.erase(found);
    // Erasing shifts the later records down by one, so an old index could name a different record.
    // The reset also happens when no name matched.
    curIndex = 0;
}

void BallDataManager::Clear() {
    // lastID stays, so ids keep rising after a clear until a load sets it again.
    ballList.clear();
    curIndex = 0;
}

std::string BallDataManager::ToText() const {
    std::string out;
    Line(out, 1);
    Line(out, static_cast<int>(ballList.size()));
    for (const BallData& b : ballList) {
        Line(out, b.TID);
        Line(out, b.dataName);
        Line(out, b.count);
        Points(out, b.SPMax);
        Points(out, b.SPMin);
        Line(out, b.inTime);
        Line(out, b.outTime);
        Line(out, b.minSpeed);
        Line(out, b.maxSpeed);
        Line(out, b.throwSpeedRatio);
    }
    return out;
}

bool BallDataManager::SaveData(const std::string& filename) const {
    // Relative to the working directory of the process.
    const std::string path = "./Assets/Resources/TBL/" + filename;
    const std::string text = ToText();
    try {
        engine::Fs::WriteAllBytesAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const engine::Exception& failure) {
        Vark::Log::Error("[BALL]", " BallDataManager: {0} was not written: {1}", path, failure.Message());
        return false;
    }
    return true;
}

BallData* BallDataManager::GetFirstBallData() {
    curIndex = 0;
    return ballList.empty() ? nullptr : &ballList[0];
}

BallData* BallDataManager::GetCurBallData() {
    if (ballList.empty()) return nullptr;
    // A load may have left curIndex past the end of a shorter list; browsing then restarts at the
    // first record.
    if (curIndex < 0 || curIndex >= static_cast<int>(ballList.size())) curIndex = 0;
    return &ballList[static_cast<size_t>(curIndex)];
}

BallData* BallDataManager::GetPrevBallData() {
    if (ballList.empty()) return nullptr;
    const int size = static_cast<int>(ballList.size());
    // An index past the end goes to the first record instead of stepping back.
    if (curIndex >= size) {
        curIndex = 0;
    } else {
        --curIndex;
        // Wraps to the end: with three records, index 0 becomes -1 and then 2.
        if (curIndex < 0) curIndex = size - 1;
    }
    return &ballList[static_cast<size_t>(curIndex)];
}

BallData* BallDataManager::GetNextBallData() {
    if (ballList.empty()) return nullptr;
    ++curIndex;
    // Wraps to the start: with three records, index 2 becomes 3 and then 0.
    if (curIndex < 0 || curIndex >= static_cast<int>(ballList.size())) curIndex = 0;
    return &ballList[static_cast<size_t>(curIndex)];
}
