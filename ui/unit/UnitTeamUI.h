#pragma once
// Unit::TeamUnit: one club season. Unit::UnitTeamUI: a club's name, founding facts, stadium, year,
// emblems and club colours. Unit::UnitTeamPowerCompareUI: the powers of two match sides.
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <optional>
#include <string>

namespace Match {
class TeamInfo;
}

namespace Unit {

struct TeamUnit {
    int teamTID = 0;
    int teamGroupTID = 0;
    int year = 0;

    // Id 0: all zeros; none for an id without a team-list row.
    static std::optional<TeamUnit> Build(int teamTID);
    // None when the club has no team-list row.
    static std::optional<TeamUnit> BuildByGroupTID(int teamGroupTID);
};

class UnitTeamUI : public engine::Cloneable<UnitTeamUI, UIBase> {
public:
    static constexpr int kInfoMultiLineID = 990608;
    static constexpr int kInfoOneLineID = 990610;
    static constexpr int kStadiumMultiLineID = 990609;
    static constexpr int kStadiumOneLineID = 990611;

    void Apply(int teamTID);
    void ApplyByGroupTID(int teamGroupTID);
    // Nothing for a missing unit or team id 0.
    void Apply(const std::optional<TeamUnit>& teamUnit);
    void Apply(const TeamUnit& teamUnit);

    // bEnglish changes nothing; a year below 0 leaves the year out.
    void SetTeamNameByTeamGroupTID(int groupTID, int year, bool bEnglish, bool bShort, bool bYear);
    void SetTeamNameByTeamTID(int teamTID, int year);
    void SetTeamNameByTeamTID(int teamTID, int year, bool bEnglish, bool bShort, bool bYear);
    // The name as written: tags are not markup, and the text wraps and is cut at the element.
    void SetTeamNameByUserName(const std::string& userName);
    void SetTeamInformationByTeamTID(int teamTID);
    void SetStadiumByTeamTID(int teamTID);
    void SetStadiumByStadiumTID(int stadiumTID);
    // Full: the number; short: the last two digits and an apostrophe. Below 0 changes nothing.
    void SetTeamYear(int year, bool bFull);
    void SetTeamMarkByTeamTID(int teamTID);
    void SetTeamMarkByTeamGroupTID(int groupTID);
    void SetTeamColorByTeamGroupTID(int groupTID, float alpha);
    void SetTeamColorByTeamTID(int teamTID, float alpha);
    void SetTeamSubColorByTeamGroupTID(int groupTID, float alpha);
    void SetTeamSubColorByTeamTID(int teamTID, float alpha);
    void SetTeamSymbolColorByTeamGroupTID(int groupTID, float alpha);
    void SetTeamSymbolColorByTeamTID(int teamTID, float alpha);

    // "'{0} {1}" with the year's last two digits and the name.
    static std::string NameWithYear(const std::string& name, int year);

    UnitS::Name teamName;
    UnitS::Stadium stadiumName;
    UnitS::TeamMark teamMark;
    UnitS::Color teamMainColor;
    UnitS::Color teamSubColor;
    UnitS::Color teamSymbolColor;

private:
    void SetName(const std::string& name, int year, bool bYear);
};

class UnitTeamPowerCompareUI : public engine::Cloneable<UnitTeamPowerCompareUI, UIBase> {
public:
    static constexpr int kTitleID = 3000013;

    // A missing side counts 0.
    void Apply(const Match::TeamInfo* awayInfo, const Match::TeamInfo* homeInfo);
    void Apply(const Match::TeamInfo& awayInfo, const Match::TeamInfo& homeInfo) { Apply(&awayInfo, &homeInfo); }
    // The away share in percent; an even 50 when neither side has power.
    static float AwayShare(int away, int home);

    UnitS::TeamPowerCompare unitTeamPower;
};

} // namespace Unit
