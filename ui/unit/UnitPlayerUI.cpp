/*
 * Writes a card's data into the text and image groups that a template supplies. The id and pointer
 * forms of Apply end in the reference form, which reads the card and passes its values to the
 * setters, so a setter can also be called alone to refresh one group. The setters keep nothing of
 * the card: they work from their arguments and the elements and flags stored in the groups.
 * Several return early when their target element is empty, which spares the string, table or atlas
 * lookup.
 */
#include "ui/unit/UnitPlayerUI.h"

#include "app/AppString.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "scenes/card/CardUtility.h"
#include "tables/PlayerDefineRankCardResouceTBL.h"
#include "tables/PlayerDefineSECardResouceTBL.h"
#include "ui/UIUtil.h"

#include <limits>

namespace Unit {

namespace {

constexpr const char* kFrameAtlas = "PlayerCardFrame";
constexpr const char* kIconAtlas = "PlayerCardIcon";
constexpr const char* kSEAtlas = "PlayerCardSE";
// Name that stands for no picture. SetPlayerSE also passes it for a card without a table row, so
// both cases end with the image hidden in ShowSE.
constexpr const char* kNoSE = "-1";

void ShowSE(const engine::Ref<engine::Image>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
            const std::string& name, bool isNativeSize) {
    if (!image) return;
    UIUtil::SetActive(image, name != kNoSE);
    UIUtil::SetImage(image, atlas, name, isNativeSize);
}

} // namespace

void UnitPlayerUI::Apply(int cardTID) {
    // The shared pointer keeps the temporary card alive until the inner Apply has returned. When
    // no card is built, the elements keep what they showed before.
    if (std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID)) Apply(*card);
}

void UnitPlayerUI::Apply(const PlayerBase* player) {
    if (player) Apply(*player);
}

void UnitPlayerUI::Apply(const PlayerBase& player) {
    if (playerName.txtName)
        SetPlayerName(playerName.isShortName ? player.name() : player.fullName(), playerName.isMainPosition,
                      player.mainPosition());
    // The full-year flag comes from the name group, while the text it governs is
    // playerData.txtYear.
    SetPlayerYear(player.year(), playerName.isFull);
    SetPlayerLevel(player.playerLevel());
    SetPlayerRankBG(player.playerRank(), player.rankRange());
    SetPlayerOverall(player.overall());
    SetPlayerPhoto(&player, playerData.isSmall);
    SetPlayerMainPosition(player.mainPosition(), playerData.isEnglish);
    SetPlayerLineupPosition(player.position(), player.slotIndex(), player.isPitcher(), lineupData.isEnglish);
    // A card outside the lineup (slot below 0) has no batting number.
    SetPlayerLineupBattingNo(player.slotIndex() >= 0 ? player.slotIndex() + 1 : -1);
    if (playerName.txtDesc) UIUtil::SetText(playerName.txtDesc, Manage::Utility::GetString(player.cardTID()));
    SetPlayerRankStars(player.rankRange());
    UIUtil::SetActive(playerData.imgSpecialBG, player.isSpecialMotion);
    SetPlayerSE(player.cardKindTID(), player.cardTitleTID());
    // Without player data the full name is left as it was, but the back number is still written,
    // as 0.
    if (player.playerData) Set_PlayerFullName(player.playerData->nameData, playerNameWithType.type);
    Set_PlayerBackNo(player.playerData ? player.playerData->backNO : 0);
}

void UnitPlayerUI::SetPlayerName(const std::string& name, bool isMainPosition, PlayerPosition mainPosition) {
    if (!playerName.txtName) return;
    if (!isMainPosition) {
        UIUtil::SetText(playerName.txtName, name);
        return;
    }
    // The format string receives the name first and the English label of the main position second;
    // the order must match the placeholders of that string.
    UIUtil::SetText(playerName.txtName,
                    Manage::Utility::GetStringFormat(kMainPositionNameID, name,
                                                     Manage::Utility::GetMainPositionPlayerNameENG(mainPosition, true)));
}

void UnitPlayerUI::SetPlayerYear(int year, bool isFull) {
    if (!playerData.txtYear) return;
    if (year < 0) {
        UIUtil::SetText(playerData.txtYear, std::string());
        return;
    }
    // The short form of 2015 is 15 followed by an apostrophe.
    UIUtil::SetText(playerData.txtYear, isFull ? std::to_string(year) : std::to_string(year % 100) + "'");
}

void UnitPlayerUI::SetPlayerLevel(int level) { UIUtil::SetText(playerData.txtLevel, std::to_string(level)); }

void UnitPlayerUI::SetPlayerRankBG(int rank, int rankRange) {
    // The three images are treated as one unit: if one of them is empty, the other two are not
    // written either.
    if (!playerData.imgLevel || !playerData.imgRankFrame || !playerData.imgRankBG) return;
    // A range of 0 or below uses the row of rank 0, whatever rank was passed.
    const int rowRank = rankRange <= 0 ? 0 : rank;
    // The bounds are checked before the rank is narrowed to the table's 8-bit key. Without the
    // check, rank 256 would wrap to 0 and fetch the row of another rank.
    const PlayerDefineRankCardResouceData* row =
        rowRank >= 0 && rowRank <= std::numeric_limits<uint8_t>::max()
            ? PlayerDefineRankCardResouceTBL::GetData(static_cast<uint8_t>(rowRank))
            : nullptr;
    const engine::Ref<engine::SpriteAtlas> atlas = Manage::Utility::GetUIAtlas(kFrameAtlas);
    // With no row the setters still run, with an empty name and colour id 0, so the frame of a
    // card shown earlier is not simply left in place.
    UIUtil::SetImage(playerData.imgLevel, atlas, row ? row->levelFrameIconName : std::string(), false);
    UIUtil::SetImage(playerData.imgRankFrame, atlas, row ? row->rankFrameIconName : std::string(), false);
    UIUtil::SetColor(playerData.imgRankBG, row ? row->cardBGColorID : 0);
}

void UnitPlayerUI::SetPlayerOverall(int overall) {
    UIUtil::SetText(playerData.txtOverall, std::to_string(overall));
}

void UnitPlayerUI::SetPlayerPhoto(const PlayerBase* pb, bool isSmall) {
    if (!playerData.rawPhoto) return;
    UIUtil::SetRawImage(playerData.rawPhoto, Card::Utility::GetPlayerPhoto(pb, isSmall));
}

void UnitPlayerUI::SetPlayerPhoto(int cardTID, bool isSmall) {
    if (!playerData.rawPhoto) return;
    // An id that yields no card leaves the current photo in place. The pointer handed on is
    // borrowed from the local card, which lives until the call returns.
    if (std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID)) SetPlayerPhoto(card.get(), isSmall);
}

void UnitPlayerUI::SetPlayerMainPosition(PlayerPosition position, bool isEnglish) {
    if (!playerData.txtPosition) return;
    UIUtil::SetText(playerData.txtPosition,
                    isEnglish ? Manage::Utility::GetString(Manage::Utility::GetCardPositionStringID(position, true))
                              : Manage::Utility::GetPositionName(position));
}

void UnitPlayerUI::SetPlayerLineupPosition(PlayerPosition position, int slotIndex, bool isPitcher, bool isEnglish) {
    // The text element decides for the whole group: when it is empty, the position image is not
    // updated either.
    if (!lineupData.txtPosition) return;
    // A slot of 0 or above means the card is in the lineup; this one test picks both the badge
    // sprite and the text, so they cannot disagree.
    const bool inLineup = slotIndex >= 0;
    UIUtil::SetImage(lineupData.imgPosition, Manage::Utility::GetUIAtlas(kIconAtlas),
                     inLineup ? "img_cardPosition_ACT" : "img_cardPosition_INA", false);
    UIUtil::SetText(lineupData.txtPosition,
                    inLineup ? Manage::Utility::GetLineupPositionName(position, slotIndex, isPitcher, isEnglish)
                             : Manage::Utility::GetString(kOutOfLineupID));
}

void UnitPlayerUI::SetPlayerLineupBattingNo(int battingNO) {
    // Only -1 is turned into a single space; other numbers are printed as they are. Apply passes
    // the slot plus one, so slot 0 shows 1.
    UIUtil::SetText(lineupData.txtBattingNo, battingNO == -1 ? std::string(" ") : std::to_string(battingNO));
}

void UnitPlayerUI::SetPlayerSE(int kindTID, int titleTID) {
    // Leaves only when both images are empty. With just one of them present, ShowSE skips the
    // empty one.
    if (!playerData.imgSEFrontBG && !playerData.imgSEBackBG) return;
    const PlayerDefineSECardResouceData* row = PlayerDefineSECardResouceTBL::GetData(kindTID, titleTID);
    const engine::Ref<engine::SpriteAtlas> atlas = Manage::Utility::GetUIAtlas(kSEAtlas);
    // The front image is set with the native size flag, the back image without it.
    ShowSE(playerData.imgSEFrontBG, atlas, row ? row->bgFrontIconName : kNoSE, true);
    ShowSE(playerData.imgSEBackBG, atlas, row ? row->bgBackIconName : kNoSE, false);
}

void UnitPlayerUI::Set_PlayerFullName(const PlayerName& nameData, StringPlayerType type) {
    if (!playerNameWithType.text_name) return;
    UIUtil::SetText(playerNameWithType.text_name, AppString::GetPlayerString(nameData.stringTID, type, 0));
}

void UnitPlayerUI::Set_PlayerBackNo(int backNo) { UIUtil::SetText(playerData.text_BackNo, std::to_string(backNo)); }

void UnitPlayerUI::SetPlayerRankStars(int rankRange) {
    // Each star stands for two steps of the range. Range 5 gives half = 2, so stars 0, 1 and 2 are
    // shown full. Range 4 also gives half = 2, but star 2 is then half filled. Range 1 gives half
    // = 0 and shows star 0 alone.
    const int half = rankRange > 0 ? rankRange / 2 : 0;
    // The loop runs over the template's stars, so a range that asks for more than the template
    // holds shows just those it has.
    for (size_t i = 0; i < rankData.size(); ++i) {
        const int star = static_cast<int>(i);
        const bool shown = rankRange > 0 && (star == 0 || star <= half);
        UIUtil::SetActive(rankData[i].img_GradeBack, shown);
        UIUtil::SetActive(rankData[i].img_GradeValue, shown);
        // A hidden star keeps its old fill amount, which does no harm because the fill is written
        // again when the star is next shown.
        if (!shown || !rankData[i].img_GradeValue) continue;
        // Star 0 is never halved: the smallest even range, 2, already has half = 1.
        const bool halfStar = rankRange % 2 == 0 && star == half;
        rankData[i].img_GradeValue->SetFillAmount(halfStar ? 0.5f : 1.0f);
    }
}

void UnitPlayerUI::SetActivePlayerName(bool isActive) { UIUtil::SetActive(playerName.txtName, isActive); }

} // namespace Unit
