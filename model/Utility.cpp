// Manage::Utility: texts, numbers, times and names; items.
#include "model/Utility.h"

#include "app/AppString.h"
#include "app/AssetManager.h"
#include "app/ExpireTimer.h"
#include "app/GameSetting.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Text.h"
#include "match/game/Instance.h"
#include "match/live/PitchRelease.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PlayerFactory.h"
#include "model/RosterType.h"
#include "model/ShopCategoryType.h"
#include "model/UIColor.h"
#include "model/UnitEnum.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"
#include "tables/PlayerDefineCardPositionIdTBL.h"
#include "tables/PlayerDefinePitchGradeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"
#include "tables/PlayerDefineRosterPositionIdTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StringTipTBL.h"
#include "tables/UniformListTBL.h"
#include "ui/UIUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Manage {

namespace {

// Values already stored on a device are found by this exact key; under another one the guide
// number would read 0.
constexpr const char* kGuideNumberKey = "CreateGuideNo";

// A finite value cut towards zero to an int; NaN gives 0 and values outside the range saturate.
template <class F>
int TruncateToInt(F value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float the int maximum becomes 2147483648, one above the real limit, so the equal case
    // has to saturate too.
    if (value >= static_cast<F>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<F>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string PercentText(double shown, int precision) {
    // A precision of 1 builds the format {0:F1}%. If formatting fails, the result is empty.
    const std::string format = "{0:F" + std::to_string(precision) + "}%";
    return engine::TryFormat(format, shown).value_or(std::string());
}

// Single Korean letters that are not joined into a syllable. IsNameCharacter leaves them out,
// while IsKoreanChar accepts them.
bool IsHangulJamo(char32_t ch) { return ch >= 0x3131 && ch <= 0x318E; }

// [A-Za-z0-9가-힣] matched case-insensitively: besides the class itself, the two code points
// whose lower case is an ASCII letter (dotted capital I, Kelvin sign).
bool IsNameCharacter(char32_t ch) {
    return engine::IsAsciiLetterOrDigit(ch) || engine::IsHangulSyllable(ch) || ch == 0x0130 || ch == 0x212A;
}

// Counts characters rather than bytes, since a Korean syllable takes several bytes in the string.
int CodePointCount(const std::string& text) {
    int count = 0;
    for ([[maybe_unused]] char32_t ch : engine::CodePoints(text)) ++count;
    return count;
}

// Dotted decimal a.b.c.d, each part 0 to 255.
bool IsIPv4(const std::string& text) {
    const std::vector<std::string> parts = engine::Split(text, '.');
    if (parts.size() != 4) return false;
    for (const std::string& part : parts) {
        // At most three characters, and digits only by the loop below, so std::stoi can neither
        // throw nor overflow.
        if (part.empty() || part.size() > 3) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        if (std::stoi(part) > 255) return false;
    }
    return true;
}

}  // namespace

// ---- text lookup ----

std::string Utility::GetString(int id) { return GetString(id, GameSetting::Language); }

// A missing text shows up as its id, so the result is never empty. Methods that pass id 0 for an
// unknown value therefore return the text of id 0, or "0" when it has none.
std::string Utility::GetString(int id, int language) {
    std::string text = AppString::GetString(id, language);
    return text.empty() ? std::to_string(id) : text;
}

// Logs the failure and hands back the format with its placeholders unfilled, so the caller still
// has something to show.
std::string Utility::FormatFailed(int stringID, std::string format) {
    engine::Log::Error(
        engine::Format("[STRING] string({0}) is not a format for its arguments : {1}", stringID, format));
    return format;
}

std::string Utility::GetPlayerString(int stringID, StringPlayerType type) {
    // Names follow their own language setting, Name_Language, which can differ from the one used
    // by GetString.
    std::string text = AppString::GetPlayerString(stringID, type, GameSetting::Name_Language);
    return text.empty() ? std::to_string(stringID) : text;
}

std::string Utility::GetLanguageName(int language) {
    if (language < 0 || language > 4) return GetString(0);
    // Languages 0 to 4 read the ids 1100063 to 1100067, so the ids must stay consecutive.
    return GetString(1100063 + language);
}

std::string Utility::GetRandomStringTip() { return StringTipTBL::GetRandomTip(); }

std::string Utility::GetNumberString(int64_t number) { return engine::Format("{0:n0}", number); }

std::string Utility::GetMoneyText(int64_t nMoney) { return GetNumberString(nMoney); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. NaN gives 0, and results outside the
// int range are held at its ends.
int Utility::RoundToInt(double d) { return TruncateToInt(std::round(d)); }

// ---- fixed texts by value ----

std::string Utility::GetStatName(PlayerStat statType) {
    const int value = static_cast<int>(statType);
    // This enum counts from 0, so stat 1 reads id 1000002.
    return value >= 0 && value <= 9 ? GetString(1000001 + value) : std::string();
}

// Here the stats count from 1, and the base is one lower to match: B_Power 2 reads 1000002, the
// same text as PlayerStat 1 above. The length is ignored.
std::string Utility::GetStatName(UnitEnum::PlayerStat statType, UnitEnum::Length) {
    const int value = static_cast<int>(statType);
    return value >= 1 && value <= 10 ? GetString(1000000 + value) : std::string();
}

std::string Utility::GetRosterName(RosterType roster) {
    switch (roster) {
    case RosterType::Lineup: return GetString(1000140);
    case RosterType::Inven: return GetString(1000141);
    default: return {};
    }
}

std::string Utility::GetSortName(LineupUI::SortState sortType) {
    const int value = static_cast<int>(sortType);
    // Sort states 1 to 9 read 1100019 to 1100027, and other values read id 0.
    return GetString(value >= 1 && value <= 9 ? 1100018 + value : 0);
}

std::string Utility::GetShopCategoryName(ShopCategoryType type) {
    switch (type) {
    case ShopCategoryType::Special: return GetString(2300001);
    case ShopCategoryType::PlayerDraft: return GetString(2300002);
    case ShopCategoryType::Package: return GetString(2300003);
    case ShopCategoryType::Item: return GetString(2300004);
    case ShopCategoryType::Money: return GetString(2300006);
    default: return GetString(0);
    }
}

std::string Utility::GetPitchReleaseResultString(Match::PitchRelease release) {
    switch (release) {
    case Match::PitchRelease::Bad: return GetString(910256);
    case Match::PitchRelease::Normal: return GetString(910255);
    case Match::PitchRelease::Good: return GetString(910254);
    case Match::PitchRelease::Perfect: return GetString(910253);
    default: return GetString(0);
    }
}

std::string Utility::GetAllStarPositionPitcherName(int slotIndex) {
    // Slots 0 to 10 read the ids 1000143 to 1000153.
    return slotIndex >= 0 && slotIndex <= 10 ? GetString(1000143 + slotIndex) : std::string("--");
}

std::string Utility::GetMoneyString(MoneyType moneyType) {
    switch (moneyType) {
    case MoneyType::Gold: return GetString(1100001);
    case MoneyType::Cash: return GetString(1100002);
    default: return {};
    }
}

std::string Utility::GetWithdrawalComment() { return GetString(936331); }

// Two coloured lines, two plain lines and four plain lines, with an empty line between the groups
// and no line break after the last.
std::string Utility::GetWithdrawalText() {
    std::string text;
    // The integer overload of ToString takes a string id and wraps its text in colour tags, here
    // [95D2FF] and [-].
    text += UIColor(149, 210, 255).ToString(936364) + "\n";
    text += UIColor(255, 0, 0).ToString(936365) + "\n";
    text += "\n";
    text += GetString(936366) + "\n";
    text += GetString(936367) + "\n";
    text += "\n";
    text += GetString(936368) + "\n";
    text += GetString(936369) + "\n";
    text += GetString(936370) + "\n";
    text += GetString(936371);
    return text;
}

// The argument is ignored, so one colour id serves all user types.
int Utility::GetShopUserTypeColorTID(int) { return 10019; }

// ---- money ----

MoneyType Utility::ConvertMoneyType(int moneyType) {
    switch (moneyType) {
    case 0: return MoneyType::Gold;
    case 1: return MoneyType::Cash;
    default: return MoneyType::Max;
    }
}

std::string Utility::GetMoneyValue(MoneyType moneyType, int64_t moneyValue, bool isMoneyText) {
    // The flag selects digits in groups, as in 1,234,567, over the bare number.
    const std::string amount = isMoneyText ? GetNumberString(moneyValue) : std::to_string(moneyValue);
    switch (moneyType) {
    case MoneyType::Gold: return GetStringFormat(1100042, amount);
    case MoneyType::Cash: return GetStringFormat(1100043, amount);
    default: return {};
    }
}

void Utility::SetMoneyValue(const engine::Ref<engine::Text>& text, MoneyType moneyType, int64_t moneyValue,
                            bool isMoneyText, bool) {
    // The last flag has no effect, so the overload below passes isName on without changing the
    // text.
    UIUtil::SetText(text, GetMoneyValue(moneyType, moneyValue, isMoneyText));
}

void Utility::SetMoneyValue(const engine::Ref<engine::Text>& text, int moneyType, int64_t moneyValue, bool isMoneyText,
                            bool isName) {
    SetMoneyValue(text, ConvertMoneyType(moneyType), moneyValue, isMoneyText, isName);
}

std::string Utility::GetMoneyIconName(MoneyType moneyType) {
    switch (moneyType) {
    case MoneyType::Gold: return "ico_gold";
    case MoneyType::Cash: return "ico_ruby";
    default: return {};
    }
}

void Utility::SetMoneyIcon(const engine::Ref<engine::Image>& image, MoneyType moneyType, bool isNativeSize) {
    UIUtil::SetImage(image, GetUIAtlas("Common"), GetMoneyIconName(moneyType), isNativeSize);
}

void Utility::SetMoneyIcon(const engine::Ref<engine::Image>& image, int moneyType, bool isNativeSize) {
    SetMoneyIcon(image, ConvertMoneyType(moneyType), isNativeSize);
}

std::string Utility::GetCommonAtlasIconName(int itemTID) {
    // An id below 1 or without a row gives null here and ends in an empty name.
    const ItemData* data = GetItemData(itemTID);
    if (!data) return {};
    switch (data->itemEffectType) {
    case ItemEffectType::XPItem: return "ico_xp_L";
    case ItemEffectType::RankupItem: return "ico_stamina";
    case ItemEffectType::Gold: return "ico_gold";
    case ItemEffectType::Cash: return "ico_ruby";
    case ItemEffectType::GoldenBall: return "img_goldenball";
    default: return {};
    }
}

// ---- icons and atlases ----

engine::Ref<engine::SpriteAtlas> Utility::GetUIAtlas(const std::string& rescName) {
    // An empty name is answered with null before the asset manager is asked.
    if (rescName.empty()) return nullptr;
    return AssetManager::Inst().LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", rescName);
}

engine::Ref<engine::SpriteAtlas> Utility::GetWeatherAtlas() { return GetUIAtlas("InGame"); }

engine::Ref<engine::Sprite> Utility::GetItemIcon(int itemTID) {
    const ItemData* data = GetItemData(itemTID);
    // The table supplies the resource name, which the overload below loads from the ItemIcon
    // folder.
    return data ? GetItemIcon(data->itemIcon_L) : nullptr;
}

engine::Ref<engine::Sprite> Utility::GetItemIcon(const std::string& rescName) {
    if (rescName.empty()) return nullptr;
    return AssetManager::Inst().LoadAssetRes<engine::Sprite>(RESOURCE_TYPE::Texture, "ItemIcon", rescName);
}

engine::Ref<engine::Sprite> Utility::GetUniformIcon(int TID) {
    const UniformListData* data = UniformListTBL::GetData(TID);
    return data ? GetItemIcon(data->icon) : nullptr;
}

// The id is looked up in the item table like an ordinary item id.
engine::Ref<engine::Sprite> Utility::GetPatchIcon(int tID) { return GetItemIcon(tID); }

// ---- card and position texts ----

std::string Utility::GetPlayerNameText(int cardTID) {
    const PlayerData* data = PlayerTBL::GetData(cardTID);
    return data ? data->name() : std::string("--");
}

std::string Utility::GetPlayerSubYear(int nYear) {
    if (nYear < 1) return {};
    // The last two digits, padded: 1998 gives '98 and 2005 gives '05.
    return engine::Format("'{0:D2}", nYear % 100);
}

std::string Utility::GetPlayerYearNameText(int cardTID) {
    const PlayerData* data = PlayerTBL::GetData(cardTID);
    if (!data) return "--";
    const std::string year = GetPlayerSubYear(data->year);
    const std::string name = data->name();
    // A card whose row has no name is logged and shown as one dash, which sets it apart from the
    // two dashes of a card without a row.
    if (name.empty()) {
        engine::Log::Error(engine::Format("GetPlayerNameText Error : {0}, {1}", year, name));
        return "-";
    }
    return engine::Format("{0} {1}", year, name);
}

std::string Utility::GetPlayerRankYearNameText(int cardTID) {
    // The rank range is read from a card object, so one is built from the id just for this text.
    return GetShopBuyPlayerName(PlayerFactory::BuildNewCard(cardTID));
}

std::string Utility::GetShopBuyPlayerName(const std::shared_ptr<PlayerBase>& pb) {
    if (!pb) return "--";
    // The apostrophe follows the year here, so 2012 reads 12', while GetPlayerSubYear puts it in
    // front.
    return GetStringFormat(2300022, pb->rankRange(), engine::Format("{0}'", pb->year() % 100), pb->name());
}

std::string Utility::GetShopBuyItemName(const ItemUnit& item) {
    const ItemData* data = GetItemData(item.itemTID);
    // Without a table row the name is empty but the count is still written.
    return GetStringFormat(2300023, data ? data->itemName() : std::string(), item.itemCount);
}

PlayerPosition Utility::GetPlayerMainPosition(int cardTID) {
    const PlayerData* data = PlayerTBL::GetData(cardTID);
    // An unknown card gives Max, which the position lookups then treat as an ordinary key.
    return data ? data->mainposition : PlayerPosition::Max;
}

std::string Utility::GetPositionName(PlayerPosition pos) {
    const PlayerDefinePositionIdData* data = PlayerDefinePositionIdTBL::GetData(pos);
    return data ? GetString(data->stringTID) : std::string();
}

std::string Utility::GetPositionName(int uID) { return GetPositionName(GetPlayerMainPosition(uID)); }

std::string Utility::GetPositionNameENG(PlayerPosition pos) {
    const PlayerDefinePositionIdData* data = PlayerDefinePositionIdTBL::GetData(pos);
    if (!data) return {};
    // Max takes its text from stringTID, while real positions use commonStrTID.
    return GetString(pos == PlayerPosition::Max ? data->stringTID : data->commonStrTID);
}

std::string Utility::GetPositionNameENG(int cardTID) { return GetPositionNameENG(GetPlayerMainPosition(cardTID)); }

std::string Utility::GetMainPositionPlayerNameENG(PlayerPosition mainPos, bool isEng) {
    return GetString(GetCardPositionStringID(mainPos, isEng));
}

int Utility::GetCardPositionStringID(PlayerPosition pos, bool isEng) {
    const PlayerDefineCardPositionIdData* data = PlayerDefineCardPositionIdTBL::GetData(pos);
    // Id 0 stands for no row; GetMainPositionPlayerNameENG passes it on to GetString.
    if (!data) return 0;
    return isEng ? data->shortStrTID : data->fullStrTID;
}

std::string Utility::GetMainPositionNameENG(int cardTID) {
    return GetMainPositionPlayerNameENG(GetPlayerMainPosition(cardTID), true);
}

PlayerCardPosition Utility::GetCardPosition(PlayerPosition pos) {
    const PlayerDefineCardPositionIdData* data = PlayerDefineCardPositionIdTBL::GetData(pos);
    return data ? data->position : PlayerCardPosition::None;
}

std::string Utility::GetLineupPositionName(PlayerPosition pos, int slotIndex, bool isPitcher, bool isShort) {
    return GetString(GetRosterPositionStringID(pos, slotIndex, isPitcher, isShort));
}

int Utility::GetRosterPositionStringID(PlayerPosition pos, int slotIndex, bool isPitcher, bool isShort) {
    // Position, slot and the pitcher flag together choose the row, so the same position can have
    // different names in different slots.
    const PlayerDefineRosterPositionIdData* data = PlayerDefineRosterPositionIdTBL::GetData(pos, slotIndex, isPitcher);
    if (!data) return 0;
    return isShort ? data->shortStrTID : data->fullStrTID;
}

// ---- pitch texts ----

std::string Utility::GetPitchTypeString(int pitchId) {
    // Ids below 1 mean no pitch and give an empty text without a table lookup.
    if (pitchId < 1) return {};
    const PlayerDefinePitch* data = PlayerDefinePitchTBL::GetData(pitchId);
    return data ? GetString(data->stringTID) : std::string();
}

std::string Utility::GetPitchTypeEngString(int pitchId) {
    if (pitchId < 1) return {};
    const PlayerDefinePitch* data = PlayerDefinePitchTBL::GetData(pitchId);
    return data ? GetString(data->commonStrTID) : std::string();
}

std::string Utility::GetPitchGradeString(int value) {
    const PlayerDefinePitchGradeData* data = PlayerDefinePitchGradeTBL::GetDataByValue(value);
    return data ? GetString(data->gradeStringID) : std::string();
}

int Utility::GetPitchGradeColorID(int value) {
    const PlayerDefinePitchGradeData* data = PlayerDefinePitchGradeTBL::GetDataByValue(value);
    return data ? data->gradeColorID : 0;
}

namespace {

// The pitch in the slot of the running match's pitcher on the mound; none without one.
const PlayerPitchStat* MoundPitch(PitchType type) {
    // There may be no match, no pitcher or no attributes, so each step is tested before the next.
    // The result is a plain pointer that keeps nothing alive; use it at once and do not store it.
    Match::Team* defense = Match::Instance::defenseTeam();
    std::shared_ptr<Match::Player> pitcher = defense ? defense->pitcher() : nullptr;
    return pitcher && pitcher->playerAttribute ? pitcher->playerAttribute->GetPitch(type) : nullptr;
}

int MoundPitchAverage(PitchType type) {
    const PlayerPitchStat* pitch = MoundPitch(type);
    // An empty slot counts as 0, so the grade methods below still ask their table, with 0.
    return pitch && pitch->isValid() ? pitch->average() : 0;
}

} // namespace

std::string Utility::GetPitchTypeEngString(PitchType type) {
    const PlayerPitchStat* pitch = MoundPitch(type);
    // Takes the pitch id from the slot and leaves the text to the overload for ids.
    return pitch && pitch->isValid() ? GetPitchTypeEngString(pitch->pitchTID) : std::string();
}

std::string Utility::GetPitchGradeEngString(PitchType type) {
    return PlayerDefinePositionGradeTBL::GetGradeName(MoundPitchAverage(type));
}

int Utility::GetPitchGradeColorID(PitchType type) {
    return PlayerDefinePositionGradeTBL::GetGradeColorID(MoundPitchAverage(type));
}

// ---- time texts ----

std::string Utility::ToTimerString(const ExpireTimer& timer, bool bKor) {
    // The limits are tested from the largest down and the first one exceeded picks the unit: 90000
    // seconds are shown in days and 5000 in hours. The flag only switches between two sets of
    // string ids.
    const double remain = timer.totalSeconds();
    if (remain > 86400) return GetStringFormat(bKor ? 1101006 : 1101002, timer.days());
    if (remain > 3600) return GetStringFormat(bKor ? 1101007 : 1101003, timer.hours());
    if (remain > 60) return GetStringFormat(bKor ? 1101008 : 1101004, timer.minutes());
    // An expired timer shows 0 seconds instead of a negative number.
    return GetStringFormat(bKor ? 1101009 : 1101005, remain > 0 ? timer.seconds() : 0);
}

std::string Utility::ToExpireTimerString(const ExpireTimer& timer) {
    const double remain = timer.totalSeconds();
    // Shows two neighbouring units, so 90000 seconds read as 1 day and 1 hour.
    if (remain > 86400) return GetStringFormat(1101017, timer.days(), timer.hours());
    if (remain > 3600) return GetStringFormat(1101018, timer.hours(), timer.minutes());
    if (remain > 60) return GetStringFormat(1101019, timer.minutes(), timer.seconds());
    return GetStringFormat(1101020, remain > 0 ? timer.seconds() : 0);
}

std::string Utility::ToExpireTimerString_Colon(const ExpireTimer& timer) { return ToExpireTimerString(timer); }

std::string Utility::ToTimeString(int hour, bool bKor) {
    // Whole days only: 50 hours give 50 / 24 = 2 days and the rest is dropped.
    if (hour > 23) return GetStringFormat(bKor ? 1101006 : 1101002, hour / 24);
    return GetStringFormat(bKor ? 1101007 : 1101003, hour);
}

std::string Utility::GetUserConnectState(int state, int64_t sec) {
    // State 2 and the other non-zero states have fixed texts; only state 0 makes use of the
    // seconds.
    if (state == 2) return GetString(1101011);
    if (state != 0) return GetString(1101010);
    // A server value beyond the span range is held at its end.
    constexpr int64_t ticksPerSecond = 10000000;
    // The limit is 922337203685 seconds. One more, multiplied by the ticks per second, would no
    // longer fit in 64 bits.
    constexpr int64_t largest = std::numeric_limits<int64_t>::max() / ticksPerSecond;
    ExpireTimer timer;
    // The seconds go into a timer only so that it splits them into days, hours and minutes.
    timer.Active(engine::TimeSpan::FromTicks(std::clamp(sec, -largest, largest) * ticksPerSecond));
    const double remain = timer.totalSeconds();
    // More than 30 days (30 * 86400 seconds) gets a fixed text without a number, as does a minute
    // or less at the end.
    if (remain > 2592000) return GetString(1101016);
    if (remain > 86400) return GetStringFormat(1101015, timer.days());
    if (remain > 3600) return GetStringFormat(1101014, timer.hours());
    if (remain > 60) return GetStringFormat(1101013, timer.minutes());
    return GetString(1101012);
}

// ---- percent texts ----

std::string Utility::GetPercentString(float value, int precision) {
    const float scale = std::pow(10.0f, static_cast<float>(precision));
    // Cuts rather than rounds: 0.1239 with precision 1 becomes 123.9, then 123, and is shown as
    // 12.3%.
    const int n = TruncateToInt(scale * value * 100.0f);
    return PercentText(static_cast<double>(n) * std::pow(10.0, -precision), precision);
}

std::string Utility::GetPercentString(float minValue, float maxValue, int precision) {
    // A 0 / 0 stays NaN through the clamp and counts as 0 below.
    const float rate = engine::Math::Clamp01(minValue / maxValue);
    const double scale = std::pow(10.0, precision);
    const int n = TruncateToInt(scale * static_cast<double>(rate) * 100.0);
    return PercentText(static_cast<double>(n) * std::pow(10.0, -precision), precision);
}

// ---- name checks ----

int Utility::OnCheckName(const std::string& szName) {
    if (szName.empty()) return 1;
    const int length = CodePointCount(szName);
    if (length == 1) return 2;
    // Comes before the Korean test, so a name with single Korean letters gets 3, although IsKorean
    // would accept them.
    if (IsCheckSpecialText(szName)) return 3;
    // Korean names of two to seven characters pass.
    if (IsKorean(szName)) return length < 8 ? 0 : 5;
    return 4;
}

bool Utility::IsCheckSpecialText(const std::string& _idName) {
    for (char32_t ch : engine::CodePoints(_idName))
        if (!IsNameCharacter(ch)) return true;
    return false;
}

// True for an empty text too, which OnCheckName has already turned away by then.
bool Utility::IsKorean(const std::string& _teamName) {
    for (char32_t ch : engine::CodePoints(_teamName))
        if (!IsKoreanChar(ch)) return false;
    return true;
}

bool Utility::IsKoreanChar(char32_t ch) { return IsHangulJamo(ch) || engine::IsHangulSyllable(ch); }

// Measures width: a Latin letter or digit counts 1 and a Korean character 2, so two letters and
// one syllable give 4. Other characters, spaces included, add nothing.
int Utility::GetTextLength(const std::string& _text) {
    int length = 0;
    for (char32_t ch : engine::CodePoints(_text)) {
        if (engine::IsAsciiLetterOrDigit(ch))
            length += 1;
        else if (IsKoreanChar(ch))
            length += 2;
    }
    return length;
}

// Both bounds are allowed lengths, measured as the width from GetTextLength: -1 means too short, 1
// too long and 0 within them.
int Utility::IsCheckTextLength(const std::string& _text, int min, int max) {
    const int length = GetTextLength(_text);
    if (length < min) return -1;
    if (length > max) return 1;
    return 0;
}

// One digit anywhere is enough: "a1" gives true, and an empty text gives false.
bool Utility::IsNumberString(const std::string& _text) {
    for (char c : _text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// ---- small numerics ----

int Utility::PowTwo(int value) {
    int count = 0;
    while (value > 1) {
        value /= 2;
        ++count;
    }
    return count;
}

// The power rounded up, found by taking one off first: 8 gives PowTwo(7) + 1 = 3 and 9 gives
// PowTwo(8) + 1 = 4.
int Utility::PowTwoEx(int value) { return value >= 2 ? PowTwo(value - 1) + 1 : 0; }

bool Utility::IsPowTwo(int value) {
    const auto bits = static_cast<uint32_t>(value);
    // Taking 1 away flips the lowest set bit and those below it, so a single bit leaves nothing: 8
    // & 7 is 0, but 6 & 5 is 4. Zero would pass that test and is excluded first.
    return bits != 0 && (bits & (bits - 1)) == 0;
}

float Utility::ScrollByIndex(int itemCount, int index, float itemWidth, float scrollWidth, float spacing) {
    const float step = itemWidth + spacing;
    // One item's step as a share of the scrollable distance, times the index. Ten items of width
    // 90 with spacing 10 in a view of 500 give 100 / (1000 - 500) = 0.2, so index 2 is at 0.4 and
    // index 5 reaches the end.
    const float position = step / (step * static_cast<float>(itemCount) - scrollWidth) * static_cast<float>(index);
    // Capped at the end; a NaN (nothing to scroll) counts as the end too.
    return position < 1.0f ? position : 1.0f;
}

// ---- device and stored values ----

uint8_t Utility::GetClientMarketType() {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::IOS: return 1;
    case engine::RuntimePlatform::Android: return 2;
    default: return 9;
    }
}

std::string Utility::GetClientIP() {
    std::string address;
    // The last IPv4 address in the list wins; other entries are skipped, and without a match the
    // result stays empty.
    for (const std::string& entry : engine::Device::ResolveHost(engine::Device::HostName()))
        if (IsIPv4(entry)) address = entry;
    return address;
}

// Reads 0 until a number has been stored.
int Utility::guideNumber() { return engine::Prefs::GetInt(kGuideNumberKey, 0); }

void Utility::guideNumber(int value) { engine::Prefs::SetInt(kGuideNumberKey, value); }

// ---- items ----

const ItemData* Utility::GetItemData(int itemTID) { return itemTID < 1 ? nullptr : ItemTBL::GetData(itemTID); }

}  // namespace Manage
