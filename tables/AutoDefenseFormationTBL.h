#pragma once
// AutoDefenseFormationTBL: the rules that choose a formation group from the match situation,
// file "AutoDefenseFormation" (32 columns): id, formation group, the ranges of score difference,
// inning, outs, strikes and balls, eight base-occupancy flags, the runners' speed ranges, the
// batter's hand (0 any, 1 left, 2 right) and his speed and power ranges, and the auto-icon flag.
// Ranges are inclusive. Among the rules that match, the smallest id wins.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

// The situation before a pitch, as the automatic rules see it.
struct AutoFormationSituation {
    // The runs of the user's side minus the other side's.
    int scoreDiff = 0;
    int inning = 1;
    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    bool runnerOn1B = false;
    bool runnerOn2B = false;
    bool runnerOn3B = false;
    // Running stats of the runners present.
    int runner1BSpeed = 0;
    int runner2BSpeed = 0;
    int runner3BSpeed = 0;
    bool batterLeftHanded = false;
    int hitterSpeed = 0;
    int hitterPower = 0;
};

class AutoFormationData {
public:
    int TID = -1;
    int scoreMin = 0;
    int scoreMax = 0;
    int inningMin = 0;
    int inningMax = 0;
    int outCountMin = 0;
    int outCountMax = 0;
    int strikeCountMin = 0;
    int strikeCountMax = 0;
    int ballCountMin = 0;
    int ballCountMax = 0;
    int runnerEmpty = 0;
    int runner1B = 0;
    int runner2B = 0;
    int runner3B = 0;
    int runner1B2B = 0;
    int runner1B3B = 0;
    int runner2B3B = 0;
    int runnerFull = 0;
    int runner1BSpeedMin = 0;
    int runner1BSpeedMax = 0;
    int runner2BSpeedMin = 0;
    int runner2BSpeedMax = 0;
    int runner3BSpeedMin = 0;
    int runner3BSpeedMax = 0;
    int HitType = 0;
    int hitterSpeedMin = 0;
    int hitterSpeedMax = 0;
    int hitterPowerMin = 0;
    int hitterPowerMax = 0;
    int formationGroupTID = 0;
    // Any non-zero cell.
    bool isAutoIcon = false;

    // The counts within their ranges, the flag of the current base occupancy set to 1, every
    // present runner's and the batter's speed, and the batter's power, within range, and the
    // batter's hand fitting HitType.
    bool IsMatch(const AutoFormationSituation& situation) const;

    static AutoFormationData Read(const TableRow& row);
};

class AutoDefenseFormationTBL : public Singleton<AutoDefenseFormationTBL>, public ITable {
    friend class Singleton<AutoDefenseFormationTBL>;

public:
    static const std::vector<AutoFormationData>& GetDataList() { return Inst().lstData; }
    // The first rule with that id; none after "[TBL] {0} : Formation({1}) is not exists!".
    static const AutoFormationData* GetFormationData(int tid);
    bool TryGetData(int tid, const AutoFormationData*& data) const;
    // The first rule of that formation group; none (no log) otherwise.
    static const AutoFormationData* GetDataFromGroupTID(int formGroupTID);

    // Of the rules that match the situation, the one with the smallest id (file order does not
    // matter); none when no rule matches.
    static const AutoFormationData* GetAutoFormation(const AutoFormationSituation& situation);
    // The group of that rule, or the default formation id of the AI defence constants when no
    // rule matches.
    static int GetAutoFormationGroupTID(const AutoFormationSituation& situation);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AutoDefenseFormation"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AutoFormationData> lstData;

private:
    AutoDefenseFormationTBL() = default;
};
