#pragma once
// Manage::Utility: the static helper library of the meta-game and the match screens. One class,
// declared here section by section; each section's bodies live in their own source file.
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "model/LineupUI.h"
#include "tables/MoneyType.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerCardPosition.h"
#include "tables/PlayerPosition.h"
#include "tables/PlayerStat.h"
#include "tables/StringPlayerType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemData;
class StadiumData;
class TeamGroupData;
class TeamListData;
class ItemUnit;
class PlayerBase;
class Roster;
struct ExpireTimer;
enum class RosterType : int;
enum class ShopCategoryType : int;
enum class PowerGradeType : int;
namespace engine {
class Image;
class Text;
} // namespace engine
namespace Match {
enum class PitchRelease : int;
class TeamInfo;
} // namespace Match
namespace UnitEnum {
enum class Length : int;
enum class PlayerStat : int;
} // namespace UnitEnum

namespace Manage {

// A predicate over one item of a list.
template <class T>
using Filtering = std::function<bool(const T&)>;

class Utility {
public:
    Utility() = delete;

    // ---- texts, numbers, times and names (Utility.cpp) ----
    // The text of the id in the interface language; the id in decimal when it has none.
    static std::string GetString(int id);
    static std::string GetString(int id, int language);
    // The name of language 0 to 4 (string 1100063 plus the value), string 0 otherwise.
    static std::string GetLanguageName(int language);
    // A random loading tip.
    static std::string GetRandomStringTip();
    // The text of the id used as a format ({0}, {1}, ...) filled from the arguments; a text that
    // does not fit them is logged and shown as it stands.
    template <class... Args>
    static std::string GetStringFormat(int stringID, const Args&... args) {
        std::string format = GetString(stringID);
        if (auto text = engine::TryFormat(format, args...)) return *text;
        return FormatFailed(stringID, std::move(format));
    }
    // Logs a string-table text that is not a format for its arguments and gives it back.
    static std::string FormatFailed(int stringID, std::string format);
    // A player-name text in the name language; the id in decimal when it has none.
    static std::string GetPlayerString(int stringID, StringPlayerType type);
    // The number with thousands separators ("{0:n0}": 1234567 is 1,234,567).
    static std::string GetNumberString(int64_t number);
    static std::string GetMoneyText(int64_t nMoney);
    // Halves away from zero (2.5 gives 3, -2.5 gives -3); saturates outside the int range.
    static int RoundToInt(double d);

    // Fixed texts by value; an empty text stands for none.
    static std::string GetStatName(PlayerStat statType);
    static std::string GetStatName(UnitEnum::PlayerStat statType, UnitEnum::Length length);
    static std::string GetRosterName(RosterType roster);
    static std::string GetSortName(LineupUI::SortState sortType);
    static std::string GetShopCategoryName(ShopCategoryType type);
    static std::string GetPitchReleaseResultString(Match::PitchRelease release);
    // Pitcher slots 0 to 10; "--" for others.
    static std::string GetAllStarPositionPitcherName(int slotIndex);
    static std::string GetMoneyString(MoneyType moneyType);
    static std::string GetWithdrawalComment();
    // The account-withdrawal notice, one line per string, two of them coloured.
    static std::string GetWithdrawalText();
    static int GetShopUserTypeColorTID(int type);

    // Money: code 0 Gold, 1 Cash, any other Max.
    static MoneyType ConvertMoneyType(int moneyType);
    // The amount in string 1100042 (Gold) or 1100043 (Cash), with separators when isMoneyText.
    static std::string GetMoneyValue(MoneyType moneyType, int64_t moneyValue, bool isMoneyText);
    static void SetMoneyValue(const engine::Ref<engine::Text>& text, MoneyType moneyType, int64_t moneyValue,
                              bool isMoneyText, bool isName);
    static void SetMoneyValue(const engine::Ref<engine::Text>& text, int moneyType, int64_t moneyValue,
                              bool isMoneyText, bool isName);
    static std::string GetMoneyIconName(MoneyType moneyType);
    // That sprite of the "Common" atlas.
    static void SetMoneyIcon(const engine::Ref<engine::Image>& image, MoneyType moneyType, bool isNativeSize);
    static void SetMoneyIcon(const engine::Ref<engine::Image>& image, int moneyType, bool isNativeSize);
    // The "Common" atlas icon of the item's effect type; empty for others.
    static std::string GetCommonAtlasIconName(int itemTID);

    // Icons and atlases; none for an empty name or a missing asset.
    static engine::Ref<engine::SpriteAtlas> GetUIAtlas(const std::string& rescName);
    static engine::Ref<engine::SpriteAtlas> GetWeatherAtlas();
    static engine::Ref<engine::Sprite> GetItemIcon(int itemTID);
    static engine::Ref<engine::Sprite> GetItemIcon(const std::string& rescName);
    static engine::Ref<engine::Sprite> GetUniformIcon(int TID);
    static engine::Ref<engine::Sprite> GetPatchIcon(int tID);

    // Card texts by player table id; "--" for an unknown id.
    static std::string GetPlayerNameText(int cardTID);
    // An apostrophe and the two last digits of the year ('07); empty for years below 1.
    static std::string GetPlayerSubYear(int nYear);
    static std::string GetPlayerYearNameText(int cardTID);
    // String 2300022 with the stars, the year as 7' and the name.
    static std::string GetPlayerRankYearNameText(int cardTID);
    static std::string GetShopBuyPlayerName(const std::shared_ptr<PlayerBase>& pb);
    static std::string GetShopBuyItemName(const ItemUnit& item);
    // Max for an unknown id.
    static PlayerPosition GetPlayerMainPosition(int cardTID);
    static std::string GetPositionName(PlayerPosition pos);
    static std::string GetPositionName(int uID);
    static std::string GetPositionNameENG(PlayerPosition pos);
    static std::string GetPositionNameENG(int cardTID);
    // The card-position row of a main position: short or full; string 0 without a row.
    static std::string GetMainPositionPlayerNameENG(PlayerPosition mainPos, bool isEng);
    static int GetCardPositionStringID(PlayerPosition pos, bool isEng);
    static std::string GetMainPositionNameENG(int cardTID);
    static PlayerCardPosition GetCardPosition(PlayerPosition pos);
    // The lineup-slot name of the roster-position table; string 0 without a row.
    static std::string GetLineupPositionName(PlayerPosition pos, int slotIndex, bool isPitcher, bool isShort);
    static int GetRosterPositionStringID(PlayerPosition pos, int slotIndex, bool isPitcher, bool isShort);

    // Pitch texts by pitch id; empty for ids below 1 or unknown.
    static std::string GetPitchTypeString(int pitchId);
    static std::string GetPitchTypeEngString(int pitchId);
    // The pitch-grade row whose range holds the value: its grade text (empty) and colour (0).
    static std::string GetPitchGradeString(int value);
    static int GetPitchGradeColorID(int value);
    // The pitch in that slot of the running match's pitcher on the mound: its English short name
    // (empty for an empty slot), and the position-grade name and colour of its average (0 for an
    // empty slot).
    static std::string GetPitchTypeEngString(PitchType type);
    static std::string GetPitchGradeEngString(PitchType type);
    static int GetPitchGradeColorID(PitchType type);

    // Remaining-time texts: days above a day, hours above an hour, minutes above a minute, else
    // seconds. bKor picks the second wording.
    static std::string ToTimerString(const ExpireTimer& timer, bool bKor);
    static std::string ToExpireTimerString(const ExpireTimer& timer);
    static std::string ToExpireTimerString_Colon(const ExpireTimer& timer);
    static std::string ToTimeString(int hour, bool bKor);
    // State 2 and other non-zero states are fixed texts; offline (0) shows how long ago.
    static std::string GetUserConnectState(int state, int64_t sec);

    // The fraction as a percentage with precision decimals, truncated (0.12345, 2: "12.34%").
    static std::string GetPercentString(float value, int precision);
    // minValue / maxValue clamped to 0..1, the same way in double precision.
    static std::string GetPercentString(float minValue, float maxValue, int precision);

    // Name checks over UTF-8 text: 0 valid, 1 empty, 2 one character, 3 special characters,
    // 4 not all Hangul, 5 eight or more Hangul characters.
    static int OnCheckName(const std::string& szName);
    // Any character other than ASCII letters, digits and Hangul syllables.
    static bool IsCheckSpecialText(const std::string& _idName);
    // Every character is Hangul (compatibility jamo or syllables); true for an empty text.
    static bool IsKorean(const std::string& _teamName);
    static bool IsKoreanChar(char32_t ch);
    // ASCII letters and digits count 1, Hangul 2, others 0.
    static int GetTextLength(const std::string& _text);
    // -1 below min, 1 above max, 0 otherwise.
    static int IsCheckTextLength(const std::string& _text, int min, int max);
    // The text holds a digit.
    static bool IsNumberString(const std::string& _text);

    // Floor of log2 (0 up to 1); ceiling of log2 from 2 on (0 below).
    static int PowTwo(int value);
    static int PowTwoEx(int value);
    static bool IsPowTwo(int value);
    // The normalised scroll position that brings item index into view.
    static float ScrollByIndex(int itemCount, int index, float itemWidth, float scrollWidth, float spacing);

    // The store of the platform: 1 iOS, 2 Android, 9 otherwise.
    static uint8_t GetClientMarketType();
    // The last IPv4 address of the device's host name; empty when there is none.
    static std::string GetClientIP();
    // The stored first-run guide step ("CreateGuideNo", default 0).
    static int guideNumber();
    static void guideNumber(int value);
    static int GetPlayerUpgradeNotiInfo() { return 0; }
    static int GetShopRecommandGoodsInfo() { return 0; }
    // ---- end of texts ----

    // ---- clubs, leagues, team art and tiers (UtilityTeam.cpp) ----
    // A team id is its club id plus the season year x 100 (club 7 in 2019 is team 201907).
    // The team's club; 0 for ids below 1 or unknown teams.
    static int GetTeamGroupTIDFromTeamTID(int teamTID);
    // The team the team list gives for the club (its latest season); 0 for ids below 1 or unknown.
    static int GetTeamTIDFromTeamGroupTID(int teamGroupTID);
    // teamGroupTID + year x 100 when the team list holds that team, else 0.
    static int GetTeamTID(int teamGroupTID, int year);
    // None for ids below 1 (team) or 0 (club).
    static const TeamListData* GetTeamListData(int teamTID);
    static const TeamGroupData* GetTeamGroupData(int teamGroupTID);
    static const StadiumData* GetStadiumData(int stadiumTID);
    // The team's home stadium; 0 for ids below 1 or unknown teams.
    static int GetStadiumTIDFromTeamTID(int teamTID);
    // The stadium's name in language 0; empty for an unknown stadium.
    static std::string GetStadiumName(int stadiumTID);

    // Club texts and colours: club 0 or an unknown club gives the empty text, colour id 0 or white.
    // Full or short name; empty for other lengths.
    static std::string GetTeamName(int teamGroupTID, UnitEnum::Length length);
    static std::string GetTeamName(int teamGroupTID, bool bShort);
    static std::string GetTeamNameFromTeamTID(int teamTID, bool bShort);
    static std::string GetTeamNameFromTeamTID(int teamTID, UnitEnum::Length length);
    static std::string GetHometownString(int teamGroupTID);
    static std::string GetTeamnameString(int teamGroupTID);
    static int GetTeamColorTID(int teamGroupTID);
    static int GetTeamSubColorTID(int teamGroupTID);
    // The team palette's row of the club's main colour id; white when none.
    static engine::Color GetTeamColor(int teamGroupTID);
    // The registered colour of the sub colour id (of id 0 for an unknown club).
    static engine::Color GetTeamSubColor(int teamGroupTID);
    // The registered colour of the symbol colour id; white for club 0 or an unknown club.
    static engine::Color GetTeamSymbolColor(int teamGroupTID);

    // Leagues (1, 2) and divisions (1 to 3).
    static int GetDivisionIDByTeamGroupTID(int teamGroupTID);
    static std::string GetDivisionString(int division);
    static std::string GetLeagueString(int league);
    static std::string GetLeagueSpriteName(int league);
    static int GetLeagueColorTID(int league);
    static int GetLeagueSubColorTID(int league);
    // True for league 1 and for an unknown club; false for league 2.
    static bool IsWithDHFromTeamGroupTID(int teamGroupTID);
    static bool IsWithDHFromTeamTID(int teamTID);
    // The first club of the league in table order; 0 when none.
    static uint8_t GetFirstTeamGroupTIDByLeague(int league);
    static int GetFirstTeamGroupTIDByTeamInfo(int league, int division);
    // The clubs of the league in that division, in table order; none when the league has no
    // clubs at all, an empty list when none of them is in that division.
    static std::optional<std::vector<const TeamGroupData*>> GetTeamGroupDataByTeamInfo(int league, int division);
    static std::optional<std::vector<uint8_t>> GetTeamGroupTIDsByTeamInfo(int league, int division);

    // Team art; an empty name gives none without a load, a missing asset none.
    static engine::Ref<engine::SpriteAtlas> GetAtlasTeamMark32();
    static engine::Ref<engine::SpriteAtlas> GetAtlasTeamMark64();
    static engine::Ref<engine::SpriteAtlas> GetAtlasTeamBGUserInfo();
    static engine::Ref<engine::SpriteAtlas> GetAtlasTeamBGUserInfoClub();
    static engine::Ref<engine::Sprite> GetSpriteTeamBG(const std::string& rescName);
    static engine::Ref<engine::Sprite> GetSpriteTeamSelectPlayer(const std::string& rescName);
    static engine::Ref<engine::Sprite> GetSpriteTeamSelectBG(const std::string& rescName);
    static engine::Ref<engine::Texture2D> GetTextureTeamMark32(const std::string& rescName);
    static engine::Ref<engine::Texture2D> GetTextureTeamMark64(const std::string& rescName);
    static engine::Ref<engine::Texture2D> GetTextureTeamMark256(const std::string& rescName);
    static engine::Ref<engine::Texture2D> GetTextureTeamMark256Primary(const std::string& rescName);
    // The emblem of the art row whose club id is the argument, else of the row keyed by it as a
    // team id.
    static engine::Ref<engine::Sprite> GetSpriteTeamMark32(int teamID);
    static engine::Ref<engine::Sprite> GetSpriteTeamMark64(int teamID);

    // Tiers: of the user's exp, of an exp value, or of a grade and level.
    static std::string GetTierNameByGrade(int grade);
    static std::string GetUserTierGradeName();
    static std::string GetUserTierGradeName(int64_t exp);
    static std::string GetUserTierGradeName(int grade, int level);
    static std::string GetUserTierGradeIconName();
    static std::string GetUserTierGradeIconName(int64_t exp);
    static std::string GetUserTierGradeIconName(int grade, int level);
    static engine::Ref<engine::Sprite> GetUserTierGradeIcon();
    static engine::Ref<engine::Sprite> GetUserTierGradeIcon(int64_t exp);
    static engine::Ref<engine::Sprite> GetUserTierGradeIcon(int grade, int level);
    // The progress within the tier, 0 at its start and approaching 1 at its end; 0 without a row.
    static float GetUserTierExpRate();
    static float GetUserTierExpRate(int64_t userExp);
    static engine::Color GetUserTierColor(int grade);
    // Nation and profile icons ("earth", "sample" when unknown).
    static std::string GetUserNationIconName();
    static std::string GetNationIconName(int nationTID);
    static std::string GetUserProfileIconName(int profileUID);
    // The nation of the device's region; 0 when none matches.
    static int GetRegionNationTID();
    // ---- end of clubs ----

    // ---- items (Utility.cpp) ----
    // The item table's row; none for an id below 1.
    static const ItemData* GetItemData(int itemTID);
    // ---- end of items ----

    // ---- card comparers, sorts and filters (UtilityCompare.cpp) ----
    // The items of the list that pass, in order; none when there is no list or nothing passes.
    template <class T>
    static std::optional<std::vector<T>> Filter(const std::vector<T>* lst, const Filtering<T>& filter) {
        if (lst == nullptr) return std::nullopt;
        std::vector<T> passed;
        for (const T& item : *lst)
            if (filter(item)) passed.push_back(item);
        if (passed.empty()) return std::nullopt;
        return passed;
    }
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;
    // A card comparer: negative puts the left card first, positive the right one, 0 ties.
    using PlayerComparer = std::function<int(const PlayerBase&, const PlayerBase&)>;

    // Single keys. Overall, star, rank, level and the stats sort higher first; the ids, club,
    // year, position and lineup slots lower first; ComparePlayerLatest puts the newest card
    // (highest unique id) first; names follow the culture text order; unlocked before locked.
    static int CompareByOverRall(const PlayerBase& left, const PlayerBase& right);
    static int ComparePlayerHighOverall(const PlayerBase& left, const PlayerBase& right);
    static int CompareByOverRall_Down(const PlayerBase& left, const PlayerBase& right);
    static int CompareByStar(const PlayerBase& left, const PlayerBase& right);
    static int CompareByRank(const PlayerBase& left, const PlayerBase& right);
    static int CompareByLevel(const PlayerBase& left, const PlayerBase& right);
    static int CompareByCardTID(const PlayerBase& left, const PlayerBase& right);
    static int CompareByUniqueID(const PlayerBase& left, const PlayerBase& right);
    static int ComparePlayerLatest(const PlayerBase& left, const PlayerBase& right);
    static int CompareByTeam(const PlayerBase& left, const PlayerBase& right);
    static int CompareByYear(const PlayerBase& left, const PlayerBase& right);
    static int CompareByPosition(const PlayerBase& left, const PlayerBase& right);
    static int CompareByName(const PlayerBase& left, const PlayerBase& right);
    static int DesCompareByName(const PlayerBase& left, const PlayerBase& right);
    static int CompareByLocked(const PlayerBase& left, const PlayerBase& right);
    static int CompareToBatterIndex(const PlayerBase& left, const PlayerBase& right);
    static int CompareToPitcherIndex(const PlayerBase& left, const PlayerBase& right);
    static int CompareBatterContact(const PlayerBase& left, const PlayerBase& right);
    static int CompareBatterPower(const PlayerBase& left, const PlayerBase& right);
    static int CompareBatterSpeed(const PlayerBase& left, const PlayerBase& right);
    static int CompareBatterDefense(const PlayerBase& left, const PlayerBase& right);
    static int CompareBatterThrow(const PlayerBase& left, const PlayerBase& right);
    static int ComparePitcherControl(const PlayerBase& left, const PlayerBase& right);
    static int ComparePitcherStuff(const PlayerBase& left, const PlayerBase& right);
    static int ComparePitcherMovement(const PlayerBase& left, const PlayerBase& right);
    static int ComparePitcherPhysical(const PlayerBase& left, const PlayerBase& right);
    static int ComparePitcherMental(const PlayerBase& left, const PlayerBase& right);

    // Composite keys, each used only when all before it tie.
    static int MultiSortPlayerByOverall(const PlayerBase& left, const PlayerBase& right);
    static int MultiSortPlayerByStar(const PlayerBase& left, const PlayerBase& right);
    static int MultiSortPlayerByRank(const PlayerBase& left, const PlayerBase& right);
    static int MultiSortPlayerByLevel(const PlayerBase& left, const PlayerBase& right);
    static int GetMultiCompare(const PlayerBase& left, const PlayerBase& right);
    static int GetAuctionCompare(const PlayerBase& left, const PlayerBase& right);
    // The left card decides the key: pitcher slot for a pitcher, batter slot otherwise. It orders
    // cards of one kind; a list mixing pitchers and batters comes out in no defined order.
    static int MultiSortPlayerForSwap(const PlayerBase& left, const PlayerBase& right);

    // Sorts in place, missing cards last. Callers may not rely on the order of cards that tie; a
    // comparer that is no consistent order gives some order, never a fault.
    static void Sort(PlayerList& players, const PlayerComparer& compare);
    // The cards of that main position, or of that kind, in list order; empty without a list.
    static PlayerList GetFilterPlayers(const PlayerList* players, PlayerPosition pos);
    static PlayerList GetFilterPlayers(const PlayerList* players, bool bPitcher);
    // ---- end of comparers ----

    // ---- growth checks, trade rewards, swap rules and team power (UtilityGrowth.cpp) ----
    // Growth costs of the next level (rank): fresh copies of the cost row's two items; false,
    // with the arguments untouched, without a row.
    static bool GetLevelUpCostInfo(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem1,
                                   std::shared_ptr<ItemUnit>& needItem2);
    static bool GetRankUpCostInfo(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem1,
                                  std::shared_ptr<ItemUnit>& needItem2);
    // Whether the user can pay the next level-up (rank-up) now, from the wallet for money items
    // and from the inventory for others. needItem: the cost examined last (the lacking one on
    // false); none without a cost row.
    static bool IsPossibleLevelUpByUserCost(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem);
    static bool IsPossibleRankupByUserCost(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem);
    // The next rank's row opens at exactly the card's level.
    static bool IsPossibleRankupByPlayerLv(const PlayerBase& pb);
    // The card's rank is below the user's tier grade.
    static bool IsPossibleRankupByUserTier(const PlayerBase& pb);
    static bool IsRankUpMaxState(const PlayerBase& pb);
    static bool ChechRankupTerms(const PlayerBase& pb);
    // The first lineup batter, else the first lineup pitcher, by MultiSortPlayerByStar when it can
    // rank up (level up) now; none otherwise.
    static std::shared_ptr<PlayerBase> GetRankupPlayerForNotice();
    static std::shared_ptr<PlayerBase> GetLevelupPlayerForNotice();

    // Trade rewards: one card's, and a list's merged by item id in order of first appearance
    // (locked cards give nothing).
    static ItemUnit GetTradeXP(const PlayerBase& pb);
    static std::vector<ItemUnit> GetTradeXP(const PlayerList& lst);

    // Whether two of the user's cards may exchange places (lineup or inventory); false when
    // either is not in the roster.
    static bool IsPossibleSwapPlayer(const PlayerBase& srcPlayer, const PlayerBase& destPlayer);
    // Whether two lineup cards may exchange lineup slots.
    static bool IsPossibleSwapPlayerByPosition(const PlayerBase& srcPlayer, const PlayerBase& destPlayer);
    // The same two rules over the given roster (the game server's copy of an account's cards).
    static bool IsPossibleSwapPlayer(const Roster& roster, const PlayerBase& srcPlayer, const PlayerBase& destPlayer);
    static bool IsPossibleSwapPlayerByPosition(const Roster& roster, const PlayerBase& srcPlayer,
                                               const PlayerBase& destPlayer);
    // The inventory cards (when isIncludeInven) by MultiSortPlayerByOverall, then the lineup cards
    // by slot, that may swap with the card; empty without a card.
    static PlayerList GetSwapPlayerList(const std::shared_ptr<PlayerBase>& pb, bool isIncludeInven);
    static bool IsExistPlayerinRoster(int destPlayerTID);
    // The unique ids of the lineup cards in lineup order.
    static std::vector<int> GetLineupPlayerUIDs();

    // Team power: batters count their batter power, pitchers their pitcher power; the user's
    // forms read the lineup (0 without a roster).
    static int GetTeamPower();
    static int GetBatterPower();
    static int GetPitcherPower();
    static int GetTeamPower(const PlayerList& lineup);
    static int GetBatterPower(const PlayerList& batterLineup);
    static int GetPitcherPower(const PlayerList& pitcherLineup);
    // A match side's set-up (0 without one): the batters of the 15 slots, where an empty slot of
    // the batting order counts the starting pitcher's batter power and an empty bench slot
    // nothing; the pitchers of the 11 slots with their pitcher power; their sum.
    static int GetTeamPower(const Match::TeamInfo* teamInfo);
    static int GetBatterPower(const Match::TeamInfo* teamInfo);
    static int GetPitcherPower(const Match::TeamInfo* teamInfo);
    // The sum of one stat over the lineup cards, batters, pitchers; 0 without a roster.
    static int GetTeamPowerByStat(PlayerStat stat);
    static int GetBatterPowerByStat(PlayerStat stat);
    static int GetPitcherPowerByStat(PlayerStat stat);
    // "S+" to "D+" for grades 1 to 9, "D" for any other.
    static std::string GetString_PowerGrade(PowerGradeType type, int power);
    // Averages, truncated: over the user's batters (pitchers), a list, or a list's batters
    // (pitchers); 0 for none.
    static int GetRosterAverageStat(PlayerStat statType, bool isBatter);
    static int GetRosterAverageStat(const PlayerList& players, PlayerStat statType);
    static int GetRosterAverageStat(const PlayerList& roster, PlayerStat statType, bool isBatter);
    // 0 when the sum is below 1.
    static int GetAVGOverall(const PlayerList& lineups);
    static int GetAVGOverall(const PlayerList& lineups, PlayerStat statType);
    // The average rating of the fielders at their positions; -1 without a list, 0 without fielders.
    static int GetFormationDefence(const PlayerList* lineups);
    // The card's position row value; 0 without a card or row.
    static int GetPlayerDefence(const std::shared_ptr<PlayerBase>& lBase, PlayerPosition position);
    // DH, SP, RP, CP and Max.
    static bool IsFormationIgnorePosition(PlayerPosition position);
    static bool IsPitcherPosition(PlayerPosition pos);

    static bool IsEnoughMoneyByType(MoneyType type, int64_t needMoney);
    // Applies the condition row with the stored day of the week; logs without a card.
    static void SetPlayerBaseCondition(const std::shared_ptr<PlayerBase>& pBase, int conditionTID);
    // The server's day of the week, -1 until the account answer sets it.
    static inline int dayOfWeek = -1;
    static int today() { return dayOfWeek; }

    // The club's team-creation lineup (the table's own cards); none when the club has no row.
    static const PlayerList* GetPlayersByTeamGroupTID(uint8_t teamGroupTID);
    // Its pitchers, or its other cards, as a new list; empty without a row.
    static PlayerList GetPitchersByTeamGroupTID(uint8_t teamGroupTID);
    static PlayerList GetBattersByTeamGroupTID(uint8_t teamGroupTID);
    // ---- end of growth ----

    // ---- automatic lineup (UtilityGrowth.cpp) ----
    // Positioned clones of the builder's proposal over the user's pitchers (batters), inventory
    // and lineup; none when the builder proposes none. All: pitchers, then batters.
    static std::optional<PlayerList> GetPitcherAutoLineup();
    static std::optional<PlayerList> GetBatterAutoLineup();
    static std::optional<PlayerList> GetAutoLineupAll();
    // What the builder is given for one half, by the preview and by the game server alike: one
    // card per real player (the lineup's, else the first met), the inventory's cards and then the
    // lineup's, each by unique id, whatever order the lists were filled in.
    static PlayerList GetAutoLineupCandidates(const Roster& roster, bool isPitcher);
    // ---- end of automatic lineup ----
};

} // namespace Manage
