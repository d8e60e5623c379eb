/*
 * Fills a fixed set of pitch rows from a card's pitch stats. Apply hides the whole set, then hands
 * each valid pitch to ShowPitch with the next free row, and ShowPitch turns that row back on and
 * writes its texts and colour. SpeedText does the unit conversion and touches no widget state.
 */
#include "ui/unit/UnitPitchUI.h"

#include "app/GameSetting.h"
#include "match/game/MatchUtility.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/BallDataTBL.h"
#include "tables/RankupDefineTBL.h"
#include "ui/UIUtil.h"

namespace Unit {

namespace {

void ShowRow(const UnitS::Pitch& row, bool shown) {
    UIUtil::SetActive(row.text_Grade, shown);
    UIUtil::SetActive(row.img_Grade, shown);
    UIUtil::SetActive(row.text_Name, shown);
    UIUtil::SetActive(row.text_Speed, shown);
}

} // namespace

void UnitPitchUI::Apply(const PlayerBase& pBase) {
    for (const UnitS::Pitch& row : pitchs) ShowRow(row, false);
    if (!pBase.playerBallStat) return;
    size_t next = 0;
    for (const PlayerPitchStat& pitch : pBase.playerBallStat->ballStat) {
        // An invalid pitch is skipped without using up a row, so the shown rows stay contiguous
        // from the first one.
        if (!pitch.isValid()) continue;
        if (next >= pitchs.size()) break;
        ShowPitch(pitchs[next++], pBase, pitch);
    }
}

// The cast cuts the fraction instead of rounding: 150000 shows 150 in kilometres, and 150 / 1.6 =
// 93.75 shows 93 in miles.
std::string UnitPitchUI::SpeedText(float speed) {
    float shown = speed / 1000.0f;
    int stringID = kSpeedKmID;
    if (GameSetting::Language == 1 || GameSetting::Language > 4) {
        shown /= kKmPerMile;
        stringID = kSpeedMileID;
    }
    return Manage::Utility::GetStringFormat(stringID, static_cast<int>(shown));
}

void UnitPitchUI::ShowPitch(UnitS::Pitch& row, const PlayerBase& pBase, const PlayerPitchStat& pitch) {
    ShowRow(row, true);
    const BallData* trajectory = BallDataTBL::GetBallData(pitch.pitchTID, true);
    // The rank-up value is added to the velocity before the interpolation, so it moves the speed
    // between the trajectory's two limits. A pitch without a trajectory row gets speed 0, which is
    // still formatted and written.
    const float stat = RankupDefineTBL::GetUpPitchSpeedStatValue(pBase) + static_cast<float>(pitch.velocityAvg());
    const float speed = trajectory ? Match::MatchUtility::LerpByStat(trajectory->minSpeed, trajectory->maxSpeed, stat)
                                   : 0.0f;
    UIUtil::SetText(row.text_Speed, SpeedText(speed));

    const int average = pitch.average();
    UIUtil::SetText(row.text_Grade, Manage::Utility::GetPitchGradeString(average));
    UIUtil::SetColor(row.img_Grade, Manage::Utility::GetPitchGradeColorID(average));
    UIUtil::SetText(row.text_Name, row.isShortName ? Manage::Utility::GetPitchTypeEngString(pitch.pitchTID)
                                                   : Manage::Utility::GetPitchTypeString(pitch.pitchTID));
}

} // namespace Unit
