// Manage::Utility: clubs, leagues, team art and tiers.
#include "model/Utility.h"

#include "app/AssetManager.h"
#include "engine/core/Device.h"
#include "model/UnitEnum.h"
#include "model/UserInfo.h"
#include "tables/ContentsColorTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/ColorRegister.h"

#include <limits>

namespace Manage {

namespace {

// The colour GetTeamColor and GetTeamSymbolColor fall back to when a row is missing, so a caller
// can draw with the result unchecked.
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

engine::Ref<engine::Sprite> LoadTextureSprite(const std::string& folder, const std::string& subFolder,
                                              const std::string& name) {
    // An empty name gives null without a request to the asset manager. GetUserTierGradeIcon relies
    // on this, because a tier without a row reaches here as an empty name.
    if (name.empty()) return nullptr;
    return AssetManager::Inst().LoadAssetRes<engine::Sprite>(RESOURCE_TYPE::Texture, folder, subFolder, name);
}

// Loads the art as a sprite and hands out the texture behind it, while LoadTexture below asks for
// the same kind of art as a texture directly. The two differ in the asset type they request, so
// they aren't interchangeable.
engine::Ref<engine::Texture2D> LoadSpriteTexture(const std::string& subFolder, const std::string& name) {
    engine::Ref<engine::Sprite> sprite = LoadTextureSprite("TeamMark", subFolder, name);
    return sprite ? sprite->Texture() : nullptr;
}

engine::Ref<engine::Texture2D> LoadTexture(const std::string& subFolder, const std::string& name) {
    if (name.empty()) return nullptr;
    return AssetManager::Inst().LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::Texture, "TeamMark", subFolder, name);
}

// The art row of a club id, else the one of a team id.
const TeamResourceData* TeamResourceOf(int teamID) {
    // The club lookup runs first, so a number that matches both a club and a team gets the club's
    // art. The team id is tried when no club row is found.
    if (const TeamResourceData* data = TeamResourceTBL::GetDataByTeamGroupTID(teamID)) return data;
    return TeamResourceTBL::GetData(teamID);
}

}  // namespace

// ---- ids and rows ----

int Utility::GetTeamGroupTIDFromTeamTID(int teamTID) {
    // Gives 0 for an unknown team. GetTeamGroupData turns 0 into null, so the result can be passed
    // on without a check, as GetTeamNameFromTeamTID does.
    const TeamListData* data = GetTeamListData(teamTID);
    return data ? data->teamGroupTID : 0;
}

int Utility::GetTeamTIDFromTeamGroupTID(int teamGroupTID) {
    if (teamGroupTID < 1) return 0;
    // No year is given here, so the table decides which of a club's teams comes back. Use
    // GetTeamTID when the year matters.
    const TeamListData* data = TeamListTBL::GetDataByTeamGroupTID(teamGroupTID);
    return data ? data->teamTID : 0;
}

int Utility::GetTeamTID(int teamGroupTID, int year) {
    // A team id is the year times 100 plus the club id: club 2 in 2025 gives 202500 + 2 = 202502.
    // Ids stay distinct while club ids are below 100, since club 102 in 2024 would also give
    // 202502. The sum is done in 64 bits so that a large year can't overflow before the range
    // check.
    const int64_t teamTID = static_cast<int64_t>(teamGroupTID) + static_cast<int64_t>(year) * 100;
    if (teamTID < 1 || teamTID > std::numeric_limits<int>::max()) return 0;
    // The composed number is returned when a team row exists for it, so a result other than 0 is a
    // real team id.
    return TeamListTBL::GetData(static_cast<int>(teamTID)) ? static_cast<int>(teamTID) : 0;
}

const TeamListData* Utility::GetTeamListData(int teamTID) {
    // Ids below 1 stand for no team and don't reach the table.
    return teamTID < 1 ? nullptr : TeamListTBL::GetData(teamTID);
}

const TeamGroupData* Utility::GetTeamGroupData(int teamGroupTID) {
    // Stops 0 alone, the value the id getters return for "not found". A negative id still goes to
    // the table, unlike in GetTeamListData.
    return teamGroupTID == 0 ? nullptr : TeamGroupTBL::GetData(teamGroupTID);
}

const StadiumData* Utility::GetStadiumData(int stadiumTID) { return StadiumTBL::GetData(stadiumTID); }

int Utility::GetStadiumTIDFromTeamTID(int teamTID) {
    const TeamListData* data = GetTeamListData(teamTID);
    return data ? data->teamGround : 0;
}

std::string Utility::GetStadiumName(int stadiumTID) {
    const StadiumData* data = GetStadiumData(stadiumTID);
    return data ? GetString(data->nameStringTID, 0) : std::string();
}

// ---- names and colours ----

std::string Utility::GetTeamName(int teamGroupTID, UnitEnum::Length length) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    if (!data) return {};
    // Both lengths return from inside the switch. The return after it covers a value outside the
    // enum, which then gives empty text.
    switch (length) {
    case UnitEnum::Length::Full: return GetString(data->teamNameFullNo);
    case UnitEnum::Length::Short: return GetString(data->teamNameShortNo);
    }
    return {};
}

std::string Utility::GetTeamName(int teamGroupTID, bool bShort) {
    // Both flag and enum callers end in the overload above, so the choice of text id is made in
    // one place.
    return GetTeamName(teamGroupTID, bShort ? UnitEnum::Length::Short : UnitEnum::Length::Full);
}

std::string Utility::GetTeamNameFromTeamTID(int teamTID, bool bShort) {
    // An unknown team becomes club 0, which has no row, so the name comes back empty.
    return GetTeamName(GetTeamGroupTIDFromTeamTID(teamTID), bShort);
}

std::string Utility::GetTeamNameFromTeamTID(int teamTID, UnitEnum::Length length) {
    return GetTeamName(GetTeamGroupTIDFromTeamTID(teamTID), length);
}

std::string Utility::GetHometownString(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    return data ? GetString(data->teamHometownNo) : std::string();
}

std::string Utility::GetTeamnameString(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    return data ? GetString(data->teamTeamNameNo) : std::string();
}

int Utility::GetTeamColorTID(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    return data ? data->teamMainColorTID : 0;
}

int Utility::GetTeamSubColorTID(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    return data ? data->teamSubColorTID : 0;
}

engine::Color Utility::GetTeamColor(int teamGroupTID) {
    // The palette is keyed by colour id: the club's main colour.
    const TeamColorData* data = TeamColorTBL::GetData(GetTeamColorTID(teamGroupTID));
    // White covers an unknown club as well as a colour id without a palette row. An unknown club
    // is looked up as colour 0, so it would take that row's colour if the palette had one.
    return data ? data->color : kWhite;
}

engine::Color Utility::GetTeamSubColor(int teamGroupTID) {
    // Unlike the main colour, this one comes from ColorRegister. An unknown club passes 0, and the
    // register decides what that gives, not kWhite.
    return ColorRegister::GetColor(GetTeamSubColorTID(teamGroupTID));
}

engine::Color Utility::GetTeamSymbolColor(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    // The club is checked before the register is asked, so an unknown club gives white here and
    // not the register's answer for 0.
    return data ? ColorRegister::GetColor(data->teamSymbolColorTID) : kWhite;
}

// ---- leagues and divisions ----

int Utility::GetDivisionIDByTeamGroupTID(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    return data ? data->teamDivision : 0;
}

std::string Utility::GetDivisionString(int division) {
    // The range must be checked before the sum below: division 0 would give 1100059, which is the
    // text GetLeagueString uses for a league.
    if (division < 1 || division > 3) return {};
    // Divisions 1 to 3 map to the consecutive text ids 1100060 to 1100062, so those texts must
    // stay in this order.
    return GetString(1100059 + division);
}

// A two-way choice: every value other than 1, including 0, gets the second league's text.
// GetLeagueSpriteName splits the same way.
std::string Utility::GetLeagueString(int league) { return GetString(league == 1 ? 1100058 : 1100059); }

std::string Utility::GetLeagueSpriteName(int league) { return league == 1 ? "Ost_256_Primary" : "Yvo_256_Primary"; }

// Here leagues 1 and 2 are matched one by one and other values give 0, so an invalid league has a
// name and a sprite but no colour of its own.
int Utility::GetLeagueColorTID(int league) { return league == 1 ? 10023 : league == 2 ? 10024 : 0; }

int Utility::GetLeagueSubColorTID(int league) { return league == 1 ? 10025 : league == 2 ? 10026 : 0; }

bool Utility::IsWithDHFromTeamGroupTID(int teamGroupTID) {
    const TeamGroupData* data = GetTeamGroupData(teamGroupTID);
    // A missing club counts as true, the same answer as league 1, so false means a known club in
    // another league.
    return !data || data->teamLeague == 1;
}

bool Utility::IsWithDHFromTeamTID(int teamTID) {
    const TeamListData* data = GetTeamListData(teamTID);
    // A missing team also gives true, in line with the club version it otherwise calls.
    return !data || IsWithDHFromTeamGroupTID(data->teamGroupTID);
}

uint8_t Utility::GetFirstTeamGroupTIDByLeague(int league) {
    const std::vector<const TeamGroupData*> clubs = TeamGroupTBL::GetListDataByLeagueID(league);
    // "First" is the table's list order, not the lowest id. The id is cut to one byte, so it must
    // stay within 1 to 255: 256 would become 0, which callers read as no club.
    return clubs.empty() ? 0 : static_cast<uint8_t>(clubs.front()->teamGroupNo);
}

int Utility::GetFirstTeamGroupTIDByTeamInfo(int league, int division) {
    // Stops at the first match in the table's order, and the id stays an int here.
    for (const TeamGroupData* club : TeamGroupTBL::GetListDataByLeagueID(league))
        if (club->teamDivision == division) return club->teamGroupNo;
    return 0;
}

std::optional<std::vector<const TeamGroupData*>> Utility::GetTeamGroupDataByTeamInfo(int league, int division) {
    const std::vector<const TeamGroupData*> clubs = TeamGroupTBL::GetListDataByLeagueID(league);
    // No value means the league has no clubs at all. A league with clubs but none in the division
    // gives an empty list instead, so callers can tell the two apart.
    if (clubs.empty()) return std::nullopt;
    std::vector<const TeamGroupData*> inDivision;
    for (const TeamGroupData* club : clubs)
        if (club->teamDivision == division) inDivision.push_back(club);
    return inDivision;
}

std::optional<std::vector<uint8_t>> Utility::GetTeamGroupTIDsByTeamInfo(int league, int division) {
    const auto clubs = GetTeamGroupDataByTeamInfo(league, division);
    // Passes on the difference between no league and an empty division.
    if (!clubs) return std::nullopt;
    std::vector<uint8_t> ids;
    ids.reserve(clubs->size());
    // Ids are stored as bytes in list order, so the limit of 255 applies here too.
    for (const TeamGroupData* club : *clubs) ids.push_back(static_cast<uint8_t>(club->teamGroupNo));
    return ids;
}

// ---- team art ----

engine::Ref<engine::SpriteAtlas> Utility::GetAtlasTeamMark32() { return GetUIAtlas("TeamMark32"); }
engine::Ref<engine::SpriteAtlas> Utility::GetAtlasTeamMark64() { return GetUIAtlas("TeamMark64"); }
engine::Ref<engine::SpriteAtlas> Utility::GetAtlasTeamBGUserInfo() { return GetUIAtlas("TeamBGUserInfo"); }
engine::Ref<engine::SpriteAtlas> Utility::GetAtlasTeamBGUserInfoClub() { return GetUIAtlas("TeamBGUserInfoClub"); }

engine::Ref<engine::Sprite> Utility::GetSpriteTeamBG(const std::string& rescName) {
    return LoadTextureSprite("TeamBG", "", rescName);
}

engine::Ref<engine::Sprite> Utility::GetSpriteTeamSelectPlayer(const std::string& rescName) {
    return LoadTextureSprite("TeamSelect", "TeamSelectPlayer", rescName);
}

engine::Ref<engine::Sprite> Utility::GetSpriteTeamSelectBG(const std::string& rescName) {
    return LoadTextureSprite("TeamSelect", "TeamSelectBG", rescName);
}

// Loads the mark by its resource name through a sprite. GetSpriteTeamMark32 takes an id instead
// and picks the mark out of the shared atlas.
engine::Ref<engine::Texture2D> Utility::GetTextureTeamMark32(const std::string& rescName) {
    return LoadSpriteTexture("TeamMark32", rescName);
}

engine::Ref<engine::Texture2D> Utility::GetTextureTeamMark64(const std::string& rescName) {
    return LoadSpriteTexture("TeamMark64", rescName);
}

// The 256 marks are requested as textures directly, without the sprite step of the 32 and 64 ones.
engine::Ref<engine::Texture2D> Utility::GetTextureTeamMark256(const std::string& rescName) {
    return LoadTexture("TeamMark256", rescName);
}

engine::Ref<engine::Texture2D> Utility::GetTextureTeamMark256Primary(const std::string& rescName) {
    return LoadTexture("TeamMark256_P", rescName);
}

engine::Ref<engine::Sprite> Utility::GetSpriteTeamMark32(int teamID) {
    const TeamResourceData* data = TeamResourceOf(teamID);
    // The row is checked before the atlas is fetched, so an unknown id costs no atlas request.
    if (!data) return nullptr;
    engine::Ref<engine::SpriteAtlas> atlas = GetAtlasTeamMark32();
    return atlas ? atlas->GetSprite(data->emblem_32) : nullptr;
}

engine::Ref<engine::Sprite> Utility::GetSpriteTeamMark64(int teamID) {
    const TeamResourceData* data = TeamResourceOf(teamID);
    if (!data) return nullptr;
    engine::Ref<engine::SpriteAtlas> atlas = GetAtlasTeamMark64();
    return atlas ? atlas->GetSprite(data->emblem_64) : nullptr;
}

// ---- tiers, nations and profiles ----

std::string Utility::GetTierNameByGrade(int grade) { return GetString(grade >= 1 && grade <= 5 ? 1100046 + grade : 0); }

// The forms without arguments read the current user's points at the time of the call and hand them
// to the points overload.
std::string Utility::GetUserTierGradeName() { return GetUserTierGradeName(UserInfo::Inst().accountExp()); }

// A single number is read as points, even when an int is passed: 3 means three points, not grade
// 3. To ask for a grade, use the overload that also takes a level.
std::string Utility::GetUserTierGradeName(int64_t exp) {
    const UserTierData* data = UserTierTBL::GetData(exp);
    // Without a row this asks for text 0, whereas the icon name getters return an empty string.
    return GetString(data ? data->strUID : 0);
}

std::string Utility::GetUserTierGradeName(int grade, int level) {
    const UserTierData* data = UserTierTBL::Find(grade, level);
    return GetString(data ? data->strUID : 0);
}

std::string Utility::GetUserTierGradeIconName() { return GetUserTierGradeIconName(UserInfo::Inst().accountExp()); }

std::string Utility::GetUserTierGradeIconName(int64_t exp) {
    const UserTierData* data = UserTierTBL::GetData(exp);
    return data ? data->iconName : std::string();
}

std::string Utility::GetUserTierGradeIconName(int grade, int level) {
    const UserTierData* data = UserTierTBL::Find(grade, level);
    return data ? data->iconName : std::string();
}

engine::Ref<engine::Sprite> Utility::GetUserTierGradeIcon() {
    return GetUserTierGradeIcon(UserInfo::Inst().accountExp());
}

engine::Ref<engine::Sprite> Utility::GetUserTierGradeIcon(int64_t exp) {
    // An unknown tier gives an empty icon name, which the loader turns into a null sprite.
    return LoadTextureSprite("TierIcon", "", GetUserTierGradeIconName(exp));
}

engine::Ref<engine::Sprite> Utility::GetUserTierGradeIcon(int grade, int level) {
    return LoadTextureSprite("TierIcon", "", GetUserTierGradeIconName(grade, level));
}

float Utility::GetUserTierExpRate() { return GetUserTierExpRate(UserInfo::Inst().accountExp()); }

float Utility::GetUserTierExpRate(int64_t userExp) {
    const UserTierData* data = UserTierTBL::GetData(userExp);
    // The row holding the points spans at least one point.
    if (!data) return 0.0f;
    // The row holds the running total at which the tier ends and the points the tier itself needs;
    // their difference is where it starts. With an end of 500 and a need of 200 the tier starts at
    // 300, so 350 points give 350 + 200 - 500 = 50.
    const int64_t inTier = userExp + data->pointNeedNextTier - data->pointRequiredForNextTier;
    // Both sides become float before the division, since whole numbers would give 0 for a
    // part-filled tier. In the example above, 50 / 200 gives 0.25.
    return static_cast<float>(inTier) / static_cast<float>(data->pointNeedNextTier);
}

engine::Color Utility::GetUserTierColor(int grade) {
    // Grades 1 to 5 map to colour ids 10012 to 10016, and other grades ask for colour 0.
    return ContentsColorTBL::GetColor(grade >= 1 && grade <= 5 ? 10011 + grade : 0);
}

std::string Utility::GetUserNationIconName() { return GetNationIconName(UserInfo::Inst().accountNationTID()); }

std::string Utility::GetNationIconName(int nationTID) {
    const UserInfoNationListData* data = UserInfoNationListTBL::GetData(nationTID);
    // An unknown nation shows the "earth" icon, so the name isn't empty for a user without a valid
    // nation.
    return data ? data->icon : std::string("earth");
}

std::string Utility::GetUserProfileIconName(int profileUID) {
    const UserInfoProfileData* data = UserInfoProfileTBL::GetData(profileUID);
    return data ? data->profile_Icon : std::string("sample");
}

// Works from the region the device reports, not from the account's nation, which
// GetUserNationIconName uses.
int Utility::GetRegionNationTID() {
    const std::string& region = engine::Device::RegionTwoLetter();
    // A device without a region gives 0 and the table isn't searched.
    if (region.empty()) return 0;
    return UserInfoNationListTBL::GetNationTIDByRegionName(region);
}

}  // namespace Manage
