/*
 * Parses pitch trajectories from text with one value per line and keeps them in two lists, one for
 * the AI and one for the rest. Initialize calls LoadData for each file, which fetches the text;
 * LoadDataFromStream picks the list, and ReadBallList pulls the values one after another from a
 * LineCursor. The cursor's position is what ties a value to its meaning, so the order of the reads
 * is the file format. Lookups return pointers into the lists, which further loading or Destroy can
 * invalidate.
 */
#include "tables/BallDataTBL.h"

#include "app/AssetManager.h"
#include "engine/core/Asset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "tables/TableException.h"
#include "tables/TableReader.h"

namespace {

// The lines of a trajectory file, read front to back with the number of each line for errors.
class LineCursor {
public:
    // Splits the whole text up front, so Remaining is exact and a count can be checked before
    // memory is reserved for it.
    LineCursor(const std::string& text, std::string source) : source_(std::move(source)) {
        TableReader::TextReader reader(text);
        std::string line;
        while (reader.ReadLine(line)) lines_.push_back(line);
    }

    int Remaining() const { return static_cast<int>(lines_.size()) - next_; }
    // next_ is the zero-based index of the next line, which is also the one-based number of the
    // line read last.
    int LineNumber() const { return next_; }

    const std::string& Text(const char* what) {
        if (next_ >= static_cast<int>(lines_.size()))
            Fail(next_ + 1, engine::Format("the file ends before the {0}", what));
        // Steps forward before the caller parses, so the next_ that Int and Float pass to Fail
        // names the line just read. The reference stays good because lines_ doesn't change after
        // construction.
        return lines_[static_cast<size_t>(next_++)];
    }
    int Int(const char* what) {
        const std::string& line = Text(what);
        try {
            return engine::ParseInt32(line);
        } catch (const engine::Exception& failure) {
            Fail(next_, engine::Format("{0} '{1}': {2}", what, line, failure.Message()));
        }
    }
    float Float(const char* what) {
        const std::string& line = Text(what);
        try {
            return engine::ParseFloat(line);
        } catch (const engine::Exception& failure) {
            Fail(next_, engine::Format("{0} '{1}': {2}", what, line, failure.Message()));
        }
    }
    // Each coordinate is read in its own statement because C++ doesn't fix the evaluation order of
    // function arguments; reading them inside the constructor call could swap x and z.
    engine::Vector3 Point() {
        float x = Float("x");
        float y = Float("y");
        float z = Float("z");
        return engine::Vector3(x, y, z);
    }
    [[noreturn]] void Fail(int line, const std::string& reason) const {
        throw TableException(engine::Format("[TBL] {0} line {1}: {2}", source_, line, reason));
    }

private:
    std::string source_;
    std::vector<std::string> lines_;
    int next_ = 0;
};

// Eight lines of a block don't depend on its points: TID, name and point count before them, five
// floats after them. Each counted point then takes six lines, three in SPMax and three in SPMin.
constexpr int kBlockFixedLines = 8;
constexpr int kLinesPerPointPair = 6;

} // namespace

const BallData* BallDataTBL::GetBallData(int tid, bool isAI) {
    BallDataTBL& table = Inst();
    const BallData* data = nullptr;
    if (table.TryGetData(tid, isAI, data)) return data;
    engine::Log::Error(
        engine::Format("[TBL] {0} : {1} BallData({2}) is not exists!", table.ToString(), isAI ? "AI" : "Non-AI", tid));
    return nullptr;
}

bool BallDataTBL::TryGetData(int tid, bool isAI, const BallData*& data) const {
    data = nullptr;
    for (const BallData& ball : isAI ? aiBallList : ballList) {
        if (ball.TID == tid) {
            data = &ball;
            return true;
        }
    }
    return false;
}

std::string BallDataTBL::ToString() const {
    return engine::Format("BallDataTBL({0},{1})", static_cast<int>(ballList.size()),
                          static_cast<int>(aiBallList.size()));
}

bool BallDataTBL::Initialize() {
    // Loading appends, so a second Initialize without Destroy would store the trajectories twice.
    // If the first file throws, the second is not loaded.
    LoadData("BallData", false);
    LoadData("BallData_zero", true);
    return true;
}

void BallDataTBL::Destroy() {
    ballList.clear();
    aiBallList.clear();
}

bool BallDataTBL::LoadData(const std::string& file, bool isAI) {
    engine::Ref<engine::TextAsset> asset =
        AssetManager::Inst().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::TBL, "", file);
    if (!asset)
        throw TableException(engine::Format("[TBL] {0} : trajectory file TBL/{1} is missing", ToString(), file));
    return LoadDataFromStream(asset->Text(), "TBL/" + file, isAI);
}

bool BallDataTBL::LoadDataFromStream(const std::string& text, const std::string& source, bool isAI) {
    ReadBallList(text, source, isAI ? aiBallList : ballList);
    return true;
}

void BallDataTBL::ReadBallList(const std::string& text, const std::string& source, std::vector<BallData>& list) {
    LineCursor lines(text, source);
    // The value is dropped, but the line must still parse as an integer, and reading it moves the
    // cursor on to the count.
    lines.Int("header");
    int trajectories = lines.Int("trajectory count");
    // Dividing the lines left, rather than multiplying the count, can't overflow on a huge count.
    // With 50 lines left, at most 50 / 8 = 6 blocks fit, even if they hold no points.
    if (trajectories < 0 || trajectories > lines.Remaining() / kBlockFixedLines)
        lines.Fail(lines.LineNumber(), engine::Format("trajectory count {0} does not fit the {1} lines left",
                                                      trajectories, lines.Remaining()));
    for (int n = 0; n < trajectories; ++n) {
        BallData data;
        data.TID = lines.Int("TID");
        data.dataName = lines.Text("name");
        data.count = lines.Int("point count");
        // Three of the eight fixed lines are already consumed, so five are set aside for the
        // closing floats. With 30 lines left, 25 / 6 allows up to 4 points. With fewer than five
        // left the quotient truncates to 0, so a count of 0 passes and the missing float is
        // reported by the cursor instead.
        int left = lines.Remaining() - (kBlockFixedLines - 3);
        if (data.count < 0 || data.count > left / kLinesPerPointPair)
            lines.Fail(lines.LineNumber(),
                       engine::Format("point count {0} of trajectory {1} does not fit the file", data.count, data.TID));
        data.SPMax.reserve(static_cast<size_t>(data.count));
        for (int i = 0; i < data.count; ++i) data.SPMax.push_back(lines.Point());
        data.SPMin.reserve(static_cast<size_t>(data.count));
        for (int i = 0; i < data.count; ++i) data.SPMin.push_back(lines.Point());
        data.inTime = lines.Float("inTime");
        data.outTime = lines.Float("outTime");
        data.minSpeed = lines.Float("minSpeed");
        data.maxSpeed = lines.Float("maxSpeed");
        data.throwSpeedRatio = lines.Float("throwSpeedRatio");
        list.push_back(std::move(data));
    }
}
