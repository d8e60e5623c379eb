/*
 * Shows a club season on whichever name, stadium, emblem and colour elements a widget has, and
 * compares two sides' power. An id is resolved to a TeamUnit, and Apply spreads it over the
 * individual setters, which can also be called alone. Names and colours are looked up by club
 * group id, while founding facts, stadium and emblems use the season's team id. Setters generally
 * skip elements that are not assigned, so one class serves many layouts.
 */
#include "ui/unit/UnitTeamUI.h"

#include "match/team/TeamInfo.h"
#include "model/Utility.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

namespace Unit {

namespace {

constexpr const char* kStadiumContents = "Stadium";
constexpr const char* kStadiumPath = "StadiumIcon";

// The colour comes in by value, so its alpha can be replaced by the caller's without touching the
// source; the alpha from the tables is not used.
void Paint(const UnitS::Color& colors, engine::Color color, float alpha) {
    color.a = alpha;
    for (const engine::Ref<engine::Graphic>& graphic : colors.uiColors) UIUtil::SetColor(graphic, color);
}

// The mark type decides both the source and the target: sizes 32 and 64 are atlas sprites on
// imgLogo, while the 256 kinds are separate textures on texLogo. A mark whose matching element is
// unset is skipped.
void ShowMark(const UnitS::TeamMarkItem& mark, const TeamResourceData& row) {
    switch (mark.markType) {
    case UnitEnum::TeamMark::TeamMark_32:
    case UnitEnum::TeamMark::TeamMark_64: {
        if (!mark.imgLogo) return;
        const bool small = mark.markType == UnitEnum::TeamMark::TeamMark_32;
        UIUtil::SetImageWithAtlas(mark.imgLogo,
                                  small ? Manage::Utility::GetAtlasTeamMark32() : Manage::Utility::GetAtlasTeamMark64(),
                                  small ? row.emblem_32 : row.emblem_64);
        // Done after the sprite is set, because the native size is taken from the sprite now on
        // the image.
        if (mark.isNativeSize) mark.imgLogo->SetNativeSize();
        return;
    }
    case UnitEnum::TeamMark::TeamMark_256:
    case UnitEnum::TeamMark::TeamMark_256_P: {
        if (!mark.texLogo) return;
        const bool primary = mark.markType == UnitEnum::TeamMark::TeamMark_256_P;
        const std::string& name = primary ? row.emblem_256_P : row.emblem_256;
        engine::Ref<engine::Texture2D> texture;
        if (!name.empty())
            texture = primary ? Manage::Utility::GetTextureTeamMark256Primary(name)
                              : Manage::Utility::GetTextureTeamMark256(name);
        // With an empty emblem name the texture is still an empty reference here, so the previous
        // team's emblem is cleared instead of staying on screen.
        mark.texLogo->texture = texture;
        return;
    }
    default: return;
    }
}

} // namespace

std::optional<TeamUnit> TeamUnit::Build(int teamTID) {
    // Id 0 is a valid unit of zeros, distinct from nullopt for an unknown id; UnitTeamUI::Apply
    // ignores both.
    if (teamTID == 0) return TeamUnit{};
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    if (!row) return std::nullopt;
    // The year is the team id without its last two digits: 201507 would give 2015.
    return TeamUnit{row->teamTID, row->teamGroupTID, row->teamTID / 100};
}

std::optional<TeamUnit> TeamUnit::BuildByGroupTID(int teamGroupTID) {
    const TeamListData* row = TeamListTBL::GetDataByTeamGroupTID(teamGroupTID);
    if (!row) return std::nullopt;
    // Goes back through Build so that the year is derived in one place.
    return Build(row->teamTID);
}

void UnitTeamUI::Apply(int teamTID) { Apply(TeamUnit::Build(teamTID)); }

void UnitTeamUI::ApplyByGroupTID(int teamGroupTID) { Apply(TeamUnit::BuildByGroupTID(teamGroupTID)); }

void UnitTeamUI::Apply(const std::optional<TeamUnit>& teamUnit) {
    if (teamUnit) Apply(*teamUnit);
}

void UnitTeamUI::Apply(const TeamUnit& teamUnit) {
    // Returns before any setter runs, so the widget keeps what it showed before.
    if (teamUnit.teamTID == 0) return;
    SetTeamNameByTeamGroupTID(teamUnit.teamGroupTID, teamUnit.year, false, teamName.isShortName, teamName.isYear);
    SetTeamInformationByTeamTID(teamUnit.teamTID);
    SetStadiumByTeamTID(teamUnit.teamTID);
    SetTeamYear(teamUnit.year, teamName.isFull);
    SetTeamMarkByTeamTID(teamUnit.teamTID);
    SetTeamColorByTeamGroupTID(teamUnit.teamGroupTID, 1);
    SetTeamSubColorByTeamTID(teamUnit.teamTID, 1);
    SetTeamSymbolColorByTeamTID(teamUnit.teamTID, 1);
}

std::string UnitTeamUI::NameWithYear(const std::string& name, int year) {
    // For 2015 and a club called Bears this gives '15 Bears.
    return "'" + std::to_string(year % 100) + " " + name;
}

void UnitTeamUI::SetName(const std::string& name, int year, bool bYear) {
    if (!teamName.txtName) return;
    // The club name comes from the tables; it is set as written, not as a format.
    UIUtil::SetText(teamName.txtName, bYear && year >= 0 ? NameWithYear(name, year) : name);
}

void UnitTeamUI::SetTeamNameByTeamGroupTID(int groupTID, int year, bool, bool bShort, bool bYear) {
    if (!teamName.txtName) return;
    SetName(Manage::Utility::GetTeamName(groupTID, bShort), year, bYear);
}

void UnitTeamUI::SetTeamNameByTeamTID(int teamTID, int year) {
    SetTeamNameByTeamTID(teamTID, year, false, teamName.isShortName, teamName.isYear);
}

void UnitTeamUI::SetTeamNameByTeamTID(int teamTID, int year, bool, bool bShort, bool bYear) {
    if (!teamName.txtName) return;
    SetName(Manage::Utility::GetTeamNameFromTeamTID(teamTID, bShort), year, bYear);
}

void UnitTeamUI::SetTeamNameByUserName(const std::string& userName) {
    const engine::Ref<engine::Text>& label = teamName.txtName;
    if (!label) return;
    // These settings are made on the label itself and remain after this call, until something
    // changes them.
    label->richText = false;
    label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    label->verticalOverflow = engine::VerticalWrapMode::Truncate;
    label->text = userName;
}

void UnitTeamUI::SetTeamInformationByTeamTID(int teamTID) {
    if (!teamName.txtDesc) return;
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    if (!row) return;
    UIUtil::SetText(teamName.txtDesc,
                    Manage::Utility::GetStringFormat(teamName.isMultiLine ? kInfoMultiLineID : kInfoOneLineID,
                                                     row->foundationYear, row->championshipCount));
}

void UnitTeamUI::SetStadiumByTeamTID(int teamTID) {
    // A team without a row leaves the stadium elements untouched, whereas a row with an unknown
    // stadium id hides the name and hometown below.
    if (const TeamListData* row = TeamListTBL::GetData(teamTID)) SetStadiumByStadiumTID(row->teamGround);
}

void UnitTeamUI::SetStadiumByStadiumTID(int stadiumTID) {
    const StadiumData* stadium = StadiumTBL::GetData(stadiumTID);
    if (!stadium) {
        UIUtil::SetActive(stadiumName.txtName, false);
        UIUtil::SetActive(stadiumName.txtHometown, false);
        return;
    }
    // Turns the elements back on, since an earlier call with an unknown stadium may have hidden
    // them on this same widget.
    UIUtil::SetActive(stadiumName.txtName, true);
    UIUtil::SetActive(stadiumName.txtHometown, true);
    UIUtil::SetText(stadiumName.txtName, stadium->info.name);
    UIUtil::SetText(stadiumName.txtHometown, stadium->info.regionName);
    if (stadiumName.txtDesc)
        UIUtil::SetText(stadiumName.txtDesc,
                        Manage::Utility::GetStringFormat(
                            stadiumName.isMultiLine ? kStadiumMultiLineID : kStadiumOneLineID, stadium->info.penceL,
                            stadium->info.penceC, Manage::Utility::GetNumberString(stadium->info.seatCount)));
    if (stadiumName.imgIcon) UIUtil::SetImage(stadiumName.imgIcon, kStadiumContents, kStadiumPath, stadium->icon, true);
}

void UnitTeamUI::SetTeamYear(int year, bool bFull) {
    if (!teamName.txtYear || year < 0) return;
    // For 2015 the full form is 2015 and the short one 15', with the apostrophe after the digits,
    // unlike in NameWithYear.
    UIUtil::SetText(teamName.txtYear, bFull ? std::to_string(year) : std::to_string(year % 100) + "'");
}

void UnitTeamUI::SetTeamMarkByTeamTID(int teamTID) {
    if (teamMark.marks.empty()) return;
    const TeamResourceData* row = TeamResourceTBL::GetData(teamTID);
    if (!row) return;
    // One resource row supplies all sizes, so a widget can mix small and large marks of the same
    // team.
    for (const UnitS::TeamMarkItem& mark : teamMark.marks) ShowMark(mark, *row);
}

void UnitTeamUI::SetTeamMarkByTeamGroupTID(int groupTID) {
    // Emblems are stored per team id, so the group id is converted to a team id first.
    SetTeamMarkByTeamTID(Manage::Utility::GetTeamTIDFromTeamGroupTID(groupTID));
}

void UnitTeamUI::SetTeamColorByTeamGroupTID(int groupTID, float alpha) {
    if (teamMainColor.uiColors.empty()) return;
    Paint(teamMainColor, Manage::Utility::GetTeamColor(groupTID), alpha);
}

void UnitTeamUI::SetTeamColorByTeamTID(int teamTID, float alpha) {
    // Club colours are looked up by group id; the team id variants of the main, sub and symbol
    // colours only convert the id and pass it on.
    SetTeamColorByTeamGroupTID(Manage::Utility::GetTeamGroupTIDFromTeamTID(teamTID), alpha);
}

void UnitTeamUI::SetTeamSubColorByTeamGroupTID(int groupTID, float alpha) {
    if (teamSubColor.uiColors.empty()) return;
    Paint(teamSubColor, Manage::Utility::GetTeamSubColor(groupTID), alpha);
}

void UnitTeamUI::SetTeamSubColorByTeamTID(int teamTID, float alpha) {
    SetTeamSubColorByTeamGroupTID(Manage::Utility::GetTeamGroupTIDFromTeamTID(teamTID), alpha);
}

void UnitTeamUI::SetTeamSymbolColorByTeamGroupTID(int groupTID, float alpha) {
    if (teamSymbolColor.uiColors.empty()) return;
    Paint(teamSymbolColor, Manage::Utility::GetTeamSymbolColor(groupTID), alpha);
}

void UnitTeamUI::SetTeamSymbolColorByTeamTID(int teamTID, float alpha) {
    SetTeamSymbolColorByTeamGroupTID(Manage::Utility::GetTeamGroupTIDFromTeamTID(teamTID), alpha);
}

float UnitTeamPowerCompareUI::AwayShare(int away, int home) {
    // Added as doubles because the sum of two large ints could overflow. Powers of 300 and 100
    // give a total of 400 and a share of 75.
    const double total = static_cast<double>(away) + static_cast<double>(home);
    // Also keeps the division below from running with a zero total.
    if (total <= 0) return 50.0f;
    return static_cast<float>(static_cast<double>(away) / total * 100.0);
}

void UnitTeamPowerCompareUI::Apply(const Match::TeamInfo* awayInfo, const Match::TeamInfo* homeInfo) {
    const UnitEnum::TeamPowerType type = unitTeamPower.type;
    const int typeIndex = static_cast<int>(type);
    UIUtil::SetText(unitTeamPower.txt_title,
                    Manage::Utility::GetString(typeIndex >= 0 && typeIndex <= 2 ? kTitleID + typeIndex : 0));
    const int a = awayInfo ? awayInfo->GetTeamPower(type) : 0;
    const int h = homeInfo ? homeInfo->GetTeamPower(type) : 0;
    UIUtil::SetText(unitTeamPower.txt_AwayTeamPower, Manage::Utility::GetNumberString(a));
    UIUtil::SetText(unitTeamPower.txt_HomeTeamPower, Manage::Utility::GetNumberString(h));
    // The slider gets a percentage, not a fraction. If only the home side is missing and the away
    // power is 120, the share is 100.
    UIUtil::SetSlider(unitTeamPower.slider, AwayShare(a, h));
}

} // namespace Unit
