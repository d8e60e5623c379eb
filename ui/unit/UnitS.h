/*
 * Declares plain structs that tie references to interface elements to the flags and type tags that
 * say how to fill them. They have no methods: the widgets in namespace Unit hold them as members
 * or in vectors and write to the elements through UIUtil. In the row structs an enum tag selects
 * the value, while the element references say where it goes. The initial values matter, because a
 * row built in code, as the Add methods do, keeps them for each field it does not set.
 */
#pragma once
// UnitS: the element groups the data widgets write, filled by the template author. A record is
// always there; any element in it may be empty, and a write to an empty element is skipped.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/UnitEnum.h"
#include "tables/PlayerPosition.h"
#include "tables/StringPlayerType.h"

#include <vector>

// A declaration is enough here because the groups just hold references to it. Code that calls
// SetColor through them needs the full definition.
class ColorSetter;

namespace UnitS {

using ColorSetterRef = engine::Ref<ColorSetter>;

struct Name {
    engine::Ref<engine::Text> txtName;
    bool isEnglish = false;
    // True picks the card's name(), false its fullName().
    bool isShortName = false;
    // True makes UnitPlayerUI run the name through a format string that adds the main position
    // label.
    bool isMainPosition = false;
    engine::Ref<engine::Text> txtMainPosition;
    bool isYear = false;
    engine::Ref<engine::Text> txtYear;
    // Read when the year in the Player group is written: true shows all the digits, false the
    // short form with an apostrophe.
    bool isFull = false;
    // Receives the string whose id is the card's own id.
    engine::Ref<engine::Text> txtDesc;
    bool isMultiLine = false;
};

struct PlayerName {
    engine::Ref<engine::Text> text_name;
    // Passed along with the name's string id to choose which form of the name is fetched.
    StringPlayerType type = StringPlayerType::ShortName;
};

struct Player {
    engine::Ref<engine::RawImage> rawPhoto;
    engine::Ref<engine::Image> imgPhoto;
    // Passed to the photo lookup to choose the small photo.
    bool isSmall = false;
    engine::Ref<engine::Text> txtPosition;
    // Starts true, unlike the flag of the same name in Name. It selects the string lookup for the
    // main position text.
    bool isEnglish = true;
    engine::Ref<engine::Text> txtOverall;
    engine::Ref<engine::Text> txtYear;
    engine::Ref<engine::Image> imgRankFrame;
    engine::Ref<engine::Image> imgRankBG;
    // Written together with imgRankFrame and imgRankBG; UnitPlayerUI needs all three to update any
    // of them.
    engine::Ref<engine::Image> imgLevel;
    engine::Ref<engine::Text> txtLevel;
    // Visible only for a card whose isSpecialMotion is set.
    engine::Ref<engine::Image> imgSpecialBG;
    engine::Ref<engine::Text> text_BackNo;
    // The front and back images are filled from the same table row, and each is hidden on its own
    // when its name there is "-1".
    engine::Ref<engine::Image> imgSEFrontBG;
    engine::Ref<engine::Image> imgSEBackBG;
};

struct Lineup {
    engine::Ref<engine::Text> txtRosterNo;
    engine::Ref<engine::Text> txtPosition;
    // Shows one sprite for a card in the lineup and another for a card outside it. It is written
    // only when txtPosition is filled too.
    engine::Ref<engine::Image> imgPosition;
    bool isEnglish = true;
    bool isPitcherPosName = false;
    bool isP = false;
    // Counts from 1, and is blank for a card outside the lineup.
    engine::Ref<engine::Text> txtBattingNo;
};

// One rank star, drawn with a fill amount.
struct RankGrade {
    engine::Ref<engine::Image> img_GradeBack;
    // Takes the fill amount, 1 or 0.5; the other image of the star is just shown or hidden with
    // it.
    engine::Ref<engine::Image> img_GradeValue;
};

// The elements of a row are shown and hidden together, so a row without a pitch leaves no stray
// label.
struct Pitch {
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Image> img_Grade;
    engine::Ref<engine::Text> text_Name;
    // Affects the pitch type name only: true uses the English type string.
    bool isShortName = false;
    engine::Ref<engine::Text> text_Speed;
};

struct PlayerSkill {
    engine::Ref<engine::Image> imgSkills;
    engine::Ref<engine::Text> txt_Info;
};

struct ShopCost {
    engine::Ref<engine::Object> go_Cost;
    // Groups the list price parts so that they can be hidden as one when there is no reduction.
    engine::Ref<engine::Object> go_OrgGroup;
    engine::Ref<engine::Text> txt_OrgCostValue;
    engine::Ref<engine::Image> img_CostIcon;
    engine::Ref<engine::Text> txt_RealCostValue;
};

struct ItemCost {
    engine::Ref<engine::Object> go_Item;
    engine::Ref<engine::Image> img_itemIcon;
    engine::Ref<engine::Text> txt_itemValue;
};

struct MatchBuff {
    int tid = 0;
    engine::Ref<engine::Toggle> tog_Buff;
    engine::Ref<engine::Text> txt_BuffName;
    engine::Ref<engine::Image> img_BuffIcon;
    engine::Ref<engine::Image> img_BuffCostIcon;
    engine::Ref<engine::Text> txt_BuffCostValue;
};

// A type that maps to no card stat still gets its name written. Its value is then empty when
// filled from a card and 0 when filled from a stat unit.
struct Stat {
    UnitEnum::PlayerStat statType = UnitEnum::PlayerStat::None;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtStat;
};

// Holds a left and a right side for one stat. Both are written in one pass, since the colour of
// each depends on the value of the other.
struct StatCompare {
    UnitEnum::PlayerStat statType = UnitEnum::PlayerStat::None;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtLStat;
    engine::Ref<engine::Slider> sldLStat;
    ColorSetterRef csLStat;
    engine::Ref<engine::Text> txtRStat;
    engine::Ref<engine::Slider> sldRStat;
    ColorSetterRef csRStat;
};

// Carries no stat type: the stat is given with each Apply call of the slider widget.
struct StatSlider {
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Value;
    engine::Ref<engine::Slider> slider;
    ColorSetterRef colorSetter;
};

// One fielding position of a card. The position stays fixed in the row, and the card's grade there
// decides texts, colours and visibility.
struct PosStat {
    PlayerPosition posType = PlayerPosition::Max;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtStat;
    engine::Ref<engine::Object> go_Effect;
    engine::Ref<engine::ClipAnimation> ani_Effect;
    // The row itself.
    engine::Ref<engine::Object> go_This;
};

struct Record {
    // Selects both the name and the value of the row, and is what Remove searches for.
    UnitEnum::PlayerRecord recordType = UnitEnum::PlayerRecord::None;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtRecord;
};

struct String {
    engine::Ref<engine::Text> txtStrings;
    int stringID = 0;
};

struct TeamPowerCompare {
    UnitEnum::TeamPowerType type = UnitEnum::TeamPowerType::ALL;
    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txt_AwayTeamPower;
    engine::Ref<engine::Text> txt_HomeTeamPower;
};

struct Stadium {
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtHometown;
    engine::Ref<engine::Text> txtDesc;
    bool isMultiLine = false;
    engine::Ref<engine::Image> imgIcon;
};

struct TeamMarkItem {
    UnitEnum::TeamMark markType = UnitEnum::TeamMark::TeamMark_64;
    engine::Ref<engine::Image> imgLogo;
    engine::Ref<engine::RawImage> texLogo;
    bool isNativeSize = false;
};

struct TeamMark {
    std::vector<TeamMarkItem> marks;
};

// Images or texts.
struct Color {
    std::vector<engine::Ref<engine::Graphic>> uiColors;
};

struct UserInfo {
    engine::Ref<engine::Image> img_Profile;
    engine::Ref<engine::Image> img_Nation;
    engine::Ref<engine::Text> text_Name;
};

} // namespace UnitS
