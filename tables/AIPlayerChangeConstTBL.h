#pragma once
// AIPlayerChangeConstTBL: the computer's pitcher-change rules in file order, file
// "AIPlayerChangeConst". Every condition column takes -1 for any value.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class TableRow;

class AIPlayerChangeData {
public:
    static constexpr int kPitcherTypeCount = 6;

    // 1 local games only, 2 network games only, other values any.
    int mode = 0;
    // The pitcher's role by slot: 10 starter, 11 reliever, 12 closer.
    int position = 0;
    int inning = 0;
    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    // 0 empty, 1 first, 2 second, 3 third, 4 loaded, 5 first and second, 6 first and third,
    // 7 second and third; above 7 any.
    int runnerState = 0;
    // 0 tied, 1 the fielding team ahead, 2 behind.
    int lead = 0;
    // The absolute score difference is at most this.
    int scoreGap = 0;
    // Minimums of the pitcher's hits, home runs and BSD count of the current inning.
    int hits = 0;
    int homerun = 0;
    int BSD = 0;
    // Minimum of the pitcher's used stamina.
    float stamina = 0.0f;
    int inningRuns = 0;
    int runs = 0;
    int outs = 0;
    // The relief candidates in order of preference: value v is the pitcher at place v + 4.
    std::array<int, kPitcherTypeCount> pitcherType{};

    static AIPlayerChangeData Read(const TableRow& row);
};

class AIPlayerChangeConstTBL : public Singleton<AIPlayerChangeConstTBL>, public ITable {
    friend class Singleton<AIPlayerChangeConstTBL>;

public:
    static const std::vector<AIPlayerChangeData>& GetData() { return Inst().lstData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AIPlayerChangeConst"); }
    void Destroy() override {
        lstData.clear();
        Touch();
    }
    bool LoadData(const std::string& path, const std::string& file);
    // Rises whenever the rules are loaded or dropped: what was worked out of them holds while it
    // stays the same.
    static uint64_t Generation() { return generation.load(std::memory_order_relaxed); }

private:
    AIPlayerChangeConstTBL() = default;
    static void Touch() { generation.fetch_add(1, std::memory_order_relaxed); }

    // Written only through LoadData and Destroy.
    std::vector<AIPlayerChangeData> lstData;
    static inline std::atomic<uint64_t> generation{0};
};
