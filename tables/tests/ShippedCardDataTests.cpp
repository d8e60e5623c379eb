// The shipped league, card, appearance and meta data: every file loads and reloads to the same
// rows, every id a row names exists, every club fields a legal lineup from its default roster and
// every text id the rows name has a text.
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "tables/BallDataTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Language arguments for the GetString calls of both text tables.
constexpr int KOR = 0, ENG = 1, JPN = 2;
// A share of 2.5 % is thus written as 250,000, and probability lists can be summed and compared as
// integers without rounding.
constexpr int kFull = 10000000; // 100 % in percent x 100,000

// Takes the general P as well as the three pitching roles. Card checks, lineup slots and the
// choice of rating stats all go through here, so a new pitching position has to be added to this
// list.
bool IsPitcherPosition(PlayerPosition position) {
    return position == PlayerPosition::P || position == PlayerPosition::SP || position == PlayerPosition::RP ||
           position == PlayerPosition::CP;
}

class ShippedCardDataTest : public testing_support::TableFixture {
protected:
    // Loads the complete shipped set anew for each test. A failed assertion here is fatal: the
    // test body is then skipped, but TearDown still runs and has to cope with a partly loaded set.
    void SetUp() override {
        TableFixture::SetUp();
        for (ITable* table : Others()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        for (ITable* table : card_tables::Registered()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        for (ITable* table : card_tables::Unregistered()) ASSERT_TRUE(table->Initialize()) << table->ToString();
    }
    // Undoes SetUp from the card tables outwards, with the base fixture last.
    void TearDown() override {
        card_tables::DestroyAll();
        for (ITable* table : Others()) table->Destroy();
        TableFixture::TearDown();
    }
    // The tables of other parts that the rows name.
    static std::vector<ITable*> Others() {
        // card_tables::DestroyAll is not relied on for these four, so TearDown drops them itself
        // and the reload test leaves them loaded.
        return {&StringTBL::Inst(), &StringPlayerTBL::Inst(), &BallDataTBL::Inst(), &StadiumTBL::Inst()};
    }
    // Korean and English must both be present. Japanese is not asked for here; only the player
    // names are checked in that language.
    static bool HasText(int id) {
        return !StringTBL::GetString(id, KOR).empty() && !StringTBL::GetString(id, ENG).empty();
    }
    static bool HasItem(int id) { return ItemTBL::Inst().dicData.Contains(id); }
    static bool HasCard(int id) { return PlayerTBL::Inst().dicData.Contains(id); }
    // A part counts as present only with both an item row and a material entry. The material list
    // is fetched just to learn whether the lookup succeeds.
    static bool HasPart(int id) {
        std::vector<PartsMaterialData>* materials = nullptr;
        return PartsItemTBL::Inst().dicData.Contains(id) && PartsMaterialTBL::GetData(id, materials);
    }
    // The overall rating by the weights of the card's main position.
    static int Overall(const PlayerData& card) {
        // Needs a weight row for the main position and a stat row for the card.
        // CardsHaveEveryRowTheyName checks both for each card.
        const PlayerDefineOverallValueData* weights =
            PlayerDefineOverallValueTBL::GetData(static_cast<int>(card.mainposition));
        const auto& s = PlayerStatTBL::GetData(card.cardTID)->stats;
        auto stat = [&s](PlayerStat kind) { return static_cast<float>(s[static_cast<size_t>(kind)]); };
        std::vector<float> values;
        // The order of the five stats must match the order of statWeight: weight 0 belongs to
        // control for a pitcher and to contact for a batter. Reordering either list changes the
        // ratings without any error.
        if (IsPitcherPosition(card.mainposition))
            values = {stat(PlayerStat::P_Control), stat(PlayerStat::P_Stuff), stat(PlayerStat::P_Movement),
                      stat(PlayerStat::P_Mental), stat(PlayerStat::P_Physical)};
        else
            values = {stat(PlayerStat::B_Contact), stat(PlayerStat::B_Power), stat(PlayerStat::B_Running),
                      stat(PlayerStat::B_Defense), stat(PlayerStat::B_Throw)};
        float sum = 0.0f;
        for (size_t k = 0; k < 5; ++k) sum += weights->statWeight[k] * values[k];
        // The cast cuts off the fraction. Five weights of 0.2 with the stats 80, 80, 80, 80 and 79
        // give 79.8, which counts as 79 and would miss a bound of 80.
        return static_cast<int>(sum);
    }
    // What a reload must give back: the text forms, the sizes of the stores the text forms do
    // not count, and the values kept at load.
    static std::vector<std::string> Snapshot() {
        // Everything is stored as text in a fixed order, so two snapshots can be compared element
        // by element. If Destroy left a list of 60 rows in place, the reload would append to it
        // and the size would read 120.
        std::vector<std::string> state;
        for (ITable* table : card_tables::Registered()) state.push_back(table->ToString());
        for (ITable* table : card_tables::Unregistered()) state.push_back(table->ToString());
        for (size_t size : {UniformListTBL::Inst().dicData.Size(), UserTierTBL::Inst().lst.size(),
                            GameModeBuffTBL::Inst().lstData.size(), BasicModeMatchingTBL::Inst().lstData.size(),
                            BasicModeRewardTBL::Inst().lstData.size(), BasicModeAITeamTBL::Inst().lstData.size(),
                            UserInfoTeamListTBL::Inst().lstData.size(), UserInfoNationListTBL::Inst().lstData.size(),
                            UserInfoProfileTBL::Inst().lstData.size(), MissionGamePlayRewardTBL::Inst().lstData.size(),
                            AchievementsTBL::Inst().lstData.size(), PlayerTBL::Inst().dicUnique.Size(),
                            TeamGroupTBL::Inst().lstData.size(), PlayerDefineKindTBL::Inst().lst.size(),
                            MissionGamePlayTBL::Inst().lstData.size(), ShopCategoryTBL::Inst().lst.size(),
                            PlayerDefineClassTBL::Inst().lst.size(), EquipListTBL::Inst().dicSetData.Size()})
            state.push_back(std::to_string(size));
        // These are single values rather than rows, so a reload that failed to set them again
        // would not show up in the sizes above.
        for (int value : {ItemTBL::goldTID(), ItemTBL::cashTID(), ItemTBL::goldenBallTID(), ItemTBL::expTID(),
                          UserInfoStatColorTBL::limitMaxStat(), TeamCreateLineupTBL::Count()})
            state.push_back(std::to_string(value));
        return state;
    }
};

TEST_F(ShippedCardDataTest, EveryFileLoadsAndAReloadGivesTheSameRows) {
    // Searches the log of the load done in SetUp. The match is literal, spelling included, so this
    // text has to change together with the log message.
    EXPECT_FALSE(LogContains("falied")) << "a table file is missing";
    std::vector<std::string> first = Snapshot();
    // Two snapshots that both hold 0 would compare as equal, so the gold and cash ids are checked
    // to be set at all.
    EXPECT_NE(ItemTBL::goldTID(), 0);
    EXPECT_NE(ItemTBL::cashTID(), 0);
    // Drops only the card tables; the texts, ball data and stadiums stay loaded. The reload then
    // follows the same order as SetUp.
    card_tables::DestroyAll();
    for (ITable* table : card_tables::Registered()) ASSERT_TRUE(table->Initialize()) << table->ToString();
    for (ITable* table : card_tables::Unregistered()) ASSERT_TRUE(table->Initialize()) << table->ToString();
    EXPECT_EQ(Snapshot(), first);
}

TEST_F(ShippedCardDataTest, CardsHaveEveryRowTheyName) {
    // An empty table would make the loop below pass without checking anything.
    ASSERT_GT(PlayerTBL::GetCount(), 0);
    for (const auto& [cardTID, card] : PlayerTBL::GetDicData()) {
        SCOPED_TRACE(cardTID);
        EXPECT_NE(PlayerStatTBL::GetData(cardTID), nullptr);
        EXPECT_NE(PlayerBaseRecordTBL::GetData(cardTID), nullptr);
        EXPECT_NE(PlayerPositionTBL::GetData(cardTID), nullptr);
        EXPECT_NE(PlayerReportBatterTBL::GetData(cardTID), nullptr);
        EXPECT_NE(PlayerReportPitcherTBL::GetData(cardTID), nullptr);
        EXPECT_NE(PlayerDefineKindTBL::GetData(card.cardKindTID), nullptr);
        EXPECT_NE(PlayerCardResouceTBL::GetData(card.cardKindTID), nullptr);
        // The card kind alone is not enough for this row and the next: both lookups also need the
        // title, and the level-up row needs a level, for which 1 stands in as the first.
        EXPECT_NE(TradeKindOptionTBL::GetData(card.cardKindTID, card.cardTitleTID), nullptr);
        EXPECT_NE(LevelupDefineTBL::GetData(card.cardKindTID, card.cardTitleTID, 1), nullptr);
        EXPECT_NE(PlayerDefineOverallValueTBL::GetData(static_cast<int>(card.mainposition)), nullptr);
        EXPECT_NE(PlayerDefinePositionIdTBL::GetData(card.mainposition), nullptr);
        const TeamListData* team = TeamListTBL::GetData(card.teamTID);
        // Fatal, because the next lines read through the pointer; the test ends at the first card
        // without a team.
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->teamGroupTID, card.teamGroupTID);
        // A team id is the year times 100 plus the club number: 202507 is club 7 in 2025. The
        // division gives the year and the remainder gives the club.
        EXPECT_EQ(card.teamTID / 100, card.year);
        // Player names are required in three forms and three languages, so nine texts per card,
        // stricter than HasText.
        for (StringPlayerType form : {StringPlayerType::FullName, StringPlayerType::ShortName, StringPlayerType::BackName})
            for (int language : {KOR, ENG, JPN})
                EXPECT_FALSE(StringPlayerTBL::GetString(card.nameData.stringTID, form, language).empty());

        const PlayerBallStatData* pitches = PlayerBallStatTBL::GetData(cardTID);
        // Batters need this row as well; theirs simply has no valid slot.
        ASSERT_NE(pitches, nullptr);
        int valid = 0;
        for (const PlayerPitchStat& slot : pitches->ballStat) {
            if (!slot.isValid()) continue;
            ++valid;
            EXPECT_NE(PlayerDefinePitchTBL::GetData(slot.pitchTID), nullptr) << slot.pitchTID;
            const BallData* trajectory = nullptr;
            // The trajectory must exist for both values of the flag, since one pitch id has a
            // separate entry for each.
            EXPECT_TRUE(BallDataTBL::Inst().TryGetData(slot.pitchTID, false, trajectory)) << slot.pitchTID;
            EXPECT_TRUE(BallDataTBL::Inst().TryGetData(slot.pitchTID, true, trajectory)) << slot.pitchTID;
            const auto& s = slot.stats;
            // Together with the next line this keeps the speeds in order, minimum, average,
            // maximum; equal values are accepted.
            EXPECT_LE(s[static_cast<int>(PitchStatType::Velocity_Min)], s[static_cast<int>(PitchStatType::Velocity_Avg)]);
            EXPECT_LE(s[static_cast<int>(PitchStatType::Velocity_Avg)], s[static_cast<int>(PitchStatType::Velocity_Max)]);
        }
        // A pitcher knows two to five pitches, and a batter must not have any.
        if (IsPitcherPosition(card.mainposition)) {
            EXPECT_GE(valid, 2);
            EXPECT_LE(valid, 5);
        } else {
            EXPECT_EQ(valid, 0);
        }

        const PlayerPartsData* parts = PlayerPartsTBL::GetData(card.partsTID);
        ASSERT_NE(parts, nullptr);
        const PlayerScaleData* scale = nullptr;
        // The scale is reached in two steps: the card names its parts row, and the parts row names
        // the scale.
        EXPECT_TRUE(PlayerScaleTBL::GetData(parts->scaleTID, scale));
        const PlayerPartsCommon& c = parts->common;
        const PlayerPartsBatter& b = parts->batter;
        const PlayerPartsDefense& d = parts->defense;
        const PlayerPartsCatcher& k = parts->catcher;
        // Goes through the slots of a player's own outfit. An id of 0 or less means that the slot
        // is empty and is passed over; a positive id must have both its item and its material.
        for (int part : {c.face, c.goggle, c.underShirtHalfL, c.underShirtHalfR, c.beard, c.hair, c.neckless, c.spike,
                         c.neck, c.handL, c.handR, c.sleeveL, c.sleeveR, b.batL, b.batR, b.armGuardL, b.armGuardR,
                         b.elbowGuardL, b.elbowGuardR, b.footGuardL, b.footGuardR, b.batGloveL, b.batGloveR,
                         parts->runner.runnerGloveL, parts->runner.runnerGloveR, d.pitcherGloveL, d.pitcherGloveR,
                         d.fbGloveL, d.fbGloveR, d.infieldGloveL, d.infieldGloveR, d.outfieldGloveL, d.outfieldGloveR,
                         k.catcherHelmet, k.catcherBody, k.catcherGuard, k.catcherGloveL, k.catcherGloveR})
            if (part > 0) {
                EXPECT_TRUE(HasPart(part)) << part;
            }
        // The loop above lets an empty face through, so the face is required separately.
        EXPECT_GT(c.face, 0);
        // The hand model has to match the skin the card names, otherwise hands and skin would
        // differ. This needs a part row for the left hand, where the loop above accepts an empty
        // slot.
        EXPECT_EQ(PartsItemTBL::GetData(c.handL)->racevalue, card.skin);
        EXPECT_NE(PlayerSkinResourceTBL::GetData(card.skin), nullptr);
    }
}

TEST_F(ShippedCardDataTest, LeagueOfThirtyClubsInTwoLeaguesOfThreeDivisions) {
    ASSERT_EQ(TeamGroupTBL::GetListData().size(), 30u);
    // Counts clubs under the pair of league and division.
    std::map<std::pair<int, int>, int> perDivision;
    for (const TeamGroupData* club : TeamGroupTBL::GetListData()) {
        SCOPED_TRACE(club->teamGroupNo);
        // The club number fills the last two digits of a team id, so it must stay between 1 and
        // 99. A club 100 in 2025 would give 202600, which reads as club 0 in 2026.
        EXPECT_GT(club->teamGroupNo, 0);
        EXPECT_LT(club->teamGroupNo, 100);
        ++perDivision[{club->teamLeague, club->teamDivision}];
        for (int text : {club->teamNameFullNo, club->teamNameShortNo, club->teamHometownNo, club->teamTeamNameNo})
            EXPECT_TRUE(HasText(text)) << text;
        for (int color : {club->teamMainColorTID, club->teamSubColorTID, club->teamSymbolColorTID})
            EXPECT_NE(TeamColorTBL::GetData(color), nullptr) << color;
        EXPECT_NE(TeamResourceTBL::GetDataByTeamGroupTID(club->teamGroupNo), nullptr);
        EXPECT_NE(TeamCreateLineupTBL::GetData(club->teamGroupNo), nullptr);
        // A lookup without a year must yield the 2025 team, not the 2024 one, which is asked for
        // by year on the next line.
        EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(club->teamGroupNo)->teamTID / 100, 2025);
        EXPECT_NE(TeamListTBL::GetDataByYear(club->teamGroupNo, 2024), nullptr);
    }
    // Two leagues times three divisions make six pairs, and five clubs in each add up to the 30
    // asserted at the start.
    EXPECT_EQ(perDivision.size(), 6u);
    for (const auto& [division, clubs] : perDivision) {
        EXPECT_TRUE(division.first == 1 || division.first == 2);
        EXPECT_GE(division.second, 1);
        EXPECT_LE(division.second, 3);
        EXPECT_EQ(clubs, 5);
    }
    for (int division : {1, 2, 3}) EXPECT_NE(TeamDivisionTBL::GetData(division), nullptr);
}

TEST_F(ShippedCardDataTest, TeamsHaveTheirClubStadiumUniformAndKits) {
    // Thirty clubs with a team for 2024 and one for 2025 each. As the league test finds both years
    // for each club, a count of 60 leaves no room for another year.
    ASSERT_EQ(TeamListTBL::Count(), 60);
    for (const auto& [teamTID, team] : TeamListTBL::GetDicData(false)) {
        SCOPED_TRACE(teamTID);
        EXPECT_NE(team->teamGroupData(), nullptr);
        EXPECT_NE(team->teamResourceData(), nullptr);
        // The remainder must agree with the club stored in the row, as the id and the field are
        // read independently.
        EXPECT_EQ(teamTID % 100, team->teamGroupTID);
        EXPECT_NE(StadiumTBL::GetData(team->teamGround), nullptr);
        EXPECT_TRUE(HasText(team->stadiumName));
        EXPECT_TRUE(HasText(team->stadiumLocation));
        const UniformListData* uniform = UniformListTBL::GetData(team->teamUniform);
        ASSERT_NE(uniform, nullptr);
        EXPECT_TRUE(HasText(uniform->uniformName));
        EXPECT_TRUE(HasText(uniform->descriptionTID));
        EXPECT_NE(TeamUniformTBL::GetData(teamTID), nullptr);
        // Home and away kits get the same checks, and both must belong to the team's own club.
        for (int kitTID : {uniform->homeTID, uniform->awayTID}) {
            const TeamPartsData* kit = TeamPartsTBL::GetData(kitTID);
            ASSERT_NE(kit, nullptr);
            EXPECT_EQ(kit->groupTID, team->teamGroupTID);
            // Unlike a player's own parts, these may not be empty: an id of 0 fails as well.
            std::vector<int> parts = {kit->common.spike, kit->batter.helmetNormalL, kit->batter.helmetNormalR,
                                      kit->batter.helmetBoth, kit->batter.helmetGuardL, kit->batter.helmetGuardR,
                                      kit->batter.batL, kit->batter.batR, kit->defense.capNormal,
                                      kit->defense.capSnapback, kit->defense.pitcherGloveL, kit->defense.outfieldGloveR,
                                      kit->catcher.catcherHelmet, kit->catcher.catcherGloveR};
            // Undershirts and uniforms come in four body variants with nine parts each, which with
            // the 14 shared parts makes 50 ids per kit.
            for (size_t body = 0; body < 4; ++body) {
                parts.insert(parts.end(), {kit->common.undershirtL[body], kit->common.undershirtR[body],
                                           kit->common.undershirtHalfL[body], kit->common.undershirtHalfR[body],
                                           kit->uniform[body].upperBody, kit->uniform[body].lowerNormal,
                                           kit->uniform[body].lowerSocks, kit->uniform[body].lowerGuardL,
                                           kit->uniform[body].lowerGuardR});
            }
            for (int part : parts) EXPECT_TRUE(HasPart(part)) << part;
        }
    }
}

TEST_F(ShippedCardDataTest, EveryClubFieldsALegalLineupFromItsDefaultRoster) {
    // The nine places of a batting order: eight fielders without the pitcher, plus the designated
    // hitter.
    const std::set<PlayerPosition> fielding = {PlayerPosition::DH, PlayerPosition::C,  PlayerPosition::FB,
                                               PlayerPosition::SB, PlayerPosition::TB, PlayerPosition::SS,
                                               PlayerPosition::LF, PlayerPosition::CF, PlayerPosition::RF};
    ASSERT_EQ(TeamCreateLineupTBL::Count(), 60);
    for (const auto& [teamTID, lineup] : TeamCreateLineupTBL::GetDicData()) {
        SCOPED_TRACE(teamTID);
        const auto& cards = lineup.lstPlayerTIDs;
        // Nine in the batting order, five on the bench and eleven pitchers.
        EXPECT_EQ(cards.size(), 25u);
        std::set<PlayerPosition> positions;
        // Inserting into these sets catches a number used twice, and comparing them after the loop
        // catches one that is absent or out of range.
        std::set<int> order, bench, staff, uids;
        for (const auto& card : cards) {
            ASSERT_NE(card, nullptr);
            // The lineup must have been linked to its card row, since the checks below read the
            // team from it.
            ASSERT_TRUE(card->playerData.has_value());
            EXPECT_EQ(card->playerData->teamTID, teamTID);
            EXPECT_TRUE(uids.insert(static_cast<int>(card->cardUID)).second);
            // One value per position, indexed by PlayerPosition. A value above 0 means that the
            // card can play there.
            const auto& value = PlayerPositionTBL::GetData(card->cardTID())->position;
            if (card->isPitcher()) {
                EXPECT_TRUE(staff.insert(card->pitcherIndex).second);
                auto slot = static_cast<PlayerPosition>(card->pitcherPosition);
                EXPECT_TRUE(IsPitcherPosition(slot));
                EXPECT_GT(value[static_cast<size_t>(slot)], 0) << card->cardTID();
                // Pitcher indexes 0 to 4 are the starters and 10 is the closer. Indexes 5 to 9 may
                // hold any pitching position the card has a value for.
                if (card->pitcherIndex < 5) {
                    EXPECT_EQ(slot, PlayerPosition::SP);
                }
                if (card->pitcherIndex == 10) {
                    EXPECT_EQ(slot, PlayerPosition::CP);
                }
            } else if (card->batterIndex <= 8) {
                auto position = static_cast<PlayerPosition>(card->batterPosition);
                EXPECT_TRUE(order.insert(card->batterIndex).second);
                EXPECT_TRUE(positions.insert(position).second) << engine::EnumName(position);
                // The designated hitter does not field, so a card needs no position value for that
                // place.
                if (position != PlayerPosition::DH) {
                    EXPECT_GT(value[static_cast<size_t>(position)], 0) << card->cardTID();
                }
            } else {
                // Bench players carry on the batter numbering at 9 and hold Max, which stands for
                // no position.
                EXPECT_TRUE(bench.insert(card->batterIndex).second);
                EXPECT_EQ(card->batterPosition, PlayerPosition::Max);
            }
        }
        EXPECT_EQ(positions, fielding);
        EXPECT_EQ(order, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(bench, (std::set<int>{9, 10, 11, 12, 13}));
        EXPECT_EQ(staff, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

TEST_F(ShippedCardDataTest, RostersLookLikeRealStaffs) {
    std::map<int, std::vector<const PlayerData*>> teams;
    // Keeps pointers to the rows inside the table, which stay valid as long as the table is not
    // reloaded or destroyed.
    for (const auto& [cardTID, card] : PlayerTBL::GetDicData()) teams[card.teamTID].push_back(&card);
    ASSERT_EQ(teams.size(), 60u);
    for (const auto& [teamTID, cards] : teams) {
        SCOPED_TRACE(teamTID);
        EXPECT_GE(cards.size(), 38u);
        EXPECT_LE(cards.size(), 42u);
        std::map<PlayerPosition, int> count;
        // Both ratings start on the failing side of the bounds checked below, 0 under 80 and 150
        // over 60, so that only real cards can satisfy them.
        int leftBatters = 0, leftPitchers = 0, best = 0, worst = 150;
        std::set<int> numbers;
        for (const PlayerData* card : cards) {
            ++count[card->mainposition];
            if (card->hithand == PlayerHand::RTLH || card->hithand == PlayerHand::LTLH) ++leftBatters;
            // Relies on the left-handed throwing styles standing next to each other in the enum,
            // from L_Over to L_Under. A value inserted between them would count as left-handed
            // too.
            if (card->throwhand >= PlayerPitcherHand::L_Over && card->throwhand <= PlayerPitcherHand::L_Under) {
                if (IsPitcherPosition(card->mainposition)) ++leftPitchers;
            }
            // Shirt numbers are unique within one team, but may repeat between teams.
            EXPECT_TRUE(numbers.insert(card->backNO).second) << card->backNO;
            best = std::max(best, Overall(*card));
            worst = std::min(worst, Overall(*card));
        }
        // Reading a position that no card has yields 0, so it fails the comparison instead of
        // raising an error. The minimums add up to 27, which leaves at least 11 of the 38 or more
        // cards free.
        EXPECT_GE(count[PlayerPosition::SP], 5);
        EXPECT_GE(count[PlayerPosition::RP], 8);
        EXPECT_GE(count[PlayerPosition::CP], 1);
        EXPECT_GE(count[PlayerPosition::C], 2);
        EXPECT_GE(count[PlayerPosition::FB] + count[PlayerPosition::SB] + count[PlayerPosition::TB] +
                      count[PlayerPosition::SS], 6);
        EXPECT_GE(count[PlayerPosition::LF] + count[PlayerPosition::CF] + count[PlayerPosition::RF], 4);
        EXPECT_GE(count[PlayerPosition::DH], 1);
        EXPECT_GE(leftBatters, 3);
        EXPECT_GE(leftPitchers, 2);
        // Asks for a spread within the team: at least one card rated 80 or better and one rated 60
        // or worse.
        EXPECT_GE(best, 80);
        EXPECT_LE(worst, 60);
    }
}

TEST_F(ShippedCardDataTest, RulesAndRewardsNameExistingItemsAndCards) {
    for (const auto& [id, item] : ItemTBL::Inst().dicData) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(HasText(item.nameStringTID));
        EXPECT_TRUE(HasText(item.descStringTID));
        // For the four effect types below, the effect value is the id of a rule in the matching
        // table. For other types it is not looked up.
        int rule = static_cast<int>(item.itemEffectValue);
        switch (item.itemEffectType) {
        case ItemEffectType::CardDraft: EXPECT_NE(RuleDraftTBL::GetData(rule), nullptr); break;
        case ItemEffectType::Package: EXPECT_NE(RulePackageTBL::GetData(rule), nullptr); break;
        case ItemEffectType::RandomBox_Item: EXPECT_NE(RuleItemTBL::GetData(rule), nullptr); break;
        case ItemEffectType::RandomBox_GameMoney: EXPECT_NE(RuleMoneyTBL::GetData(rule), nullptr); break;
        default: break;
        }
    }
    for (int item : {5001, 5002, 5003, 5004, 5005}) EXPECT_TRUE(HasItem(item)) << item;
    for (const auto& [id, rule] : RuleDraftTBL::Inst().dicData) {
        int sum = 0;
        // The rank probabilities must come to exactly 10,000,000; a list that is one unit short
        // fails.
        for (int prob : rule.lstRankProb) sum += prob;
        EXPECT_EQ(sum, kFull) << id;
        // An empty card pool would pass the next loop unnoticed.
        EXPECT_FALSE(rule.lstPlayerEG.empty());
        for (int card : rule.lstPlayerEG) EXPECT_TRUE(HasCard(card)) << card;
    }
    for (const auto& [id, rule] : RuleItemTBL::Inst().dicData) {
        int sum = 0;
        for (const RuleItemProbData& entry : rule.lstItemProb) {
            sum += entry.prob;
            // Kind 2 marks the id as a card, any other kind as an item. The package rules below
            // use the same code.
            EXPECT_TRUE(entry.itemKind == 2 ? HasCard(entry.itemTID) : HasItem(entry.itemTID)) << entry.itemTID;
        }
        EXPECT_EQ(sum, kFull) << id;
    }
    for (const auto& [id, rule] : RuleMoneyTBL::Inst().dicData) {
        int sum = 0;
        for (const RuleMoneyProbData& range : rule.lstMoneyProb) {
            sum += range.prob;
            // Equal ends are allowed and give a fixed amount.
            EXPECT_LE(range.minValue, range.maxValue);
        }
        EXPECT_EQ(sum, kFull) << id;
    }
    for (const auto& [id, rule] : RulePackageTBL::Inst().dicData)
        for (const RulePackageItemInfo& entry : rule.lstPackageInfo)
            EXPECT_TRUE(entry.packageKind == 2 ? HasCard(entry.packageTID) : HasItem(entry.packageTID));

    for (const LevelupCostData& row : LevelupCostTBL::Inst().lstData)
        for (const ItemUnit& price : row.needItems) EXPECT_TRUE(HasItem(price.itemTID));
    for (const RankupCostData& row : RankupCostTBL::Inst().lstData)
        for (const ItemUnit& price : row.needItems) EXPECT_TRUE(HasItem(price.itemTID));
    for (const TradeKindOptionData& row : TradeKindOptionTBL::Inst().lstData) EXPECT_TRUE(HasItem(row.itemTID));
    for (const UserTierData& tier : UserTierTBL::GetList()) {
        EXPECT_TRUE(HasText(tier.strUID));
        // A quantity of 0 marks an unused reward slot, whose id is not looked up.
        for (const UserTierData::RewardItem& reward : tier.rewardItems)
            if (reward.itemQt > 0) {
                EXPECT_TRUE(HasItem(reward.itemUID));
            }
    }
    // Here type 1 stands for a card, where the rules above use 2, so the two codes must not be
    // mixed. Rewards with an id of 0 or less are unused.
    for (const RankingBattleRewardData& row : RankingBattleRewardTBL::Inst().lstData)
        for (const auto& reward : row.lstReward)
            if (reward.rewardID > 0) {
                EXPECT_TRUE(reward.rewardType == 1 ? HasCard(reward.rewardID) : HasItem(reward.rewardID));
            }
    for (const auto& [id, row] : NoticeFreeItemTBL::Inst().dicData) EXPECT_TRUE(HasItem(row.itemTID));
    for (const auto& [id, row] : NoticeUserItemTBL::Inst().dicData) EXPECT_TRUE(HasItem(row.itemTID));
    for (const auto& row : NewAccountCreateGiftTBL::GetList()) EXPECT_TRUE(HasItem(row.itemTID));
    for (const AchievementsData& row : AchievementsTBL::Inst().lstData) EXPECT_TRUE(HasItem(row.itemUID));
    // The item is stored along with the reward, so the check is that it was found, not that its id
    // exists.
    for (const MissionGamePlayRewardData& row : MissionGamePlayRewardTBL::Inst().lstData)
        EXPECT_TRUE(row.item.itemData.has_value());
    for (const auto& [id, mission] : MissionGamePlayTBL::GetDicData())
        EXPECT_NE(MissionGamePlayRewardTBL::GetData(mission.rewardTID), nullptr);
    for (const BasicModeAITeamData& row : BasicModeAITeamTBL::Inst().lstData) {
        EXPECT_TRUE(HasCard(row.playerTID));
        EXPECT_NE(TeamListTBL::Inst().dicData.Find(row.teamTID), nullptr);
    }
    for (const GameModeBuffData& buff : GameModeBuffTBL::Inst().lstData) EXPECT_LE(buff.costType, 1);
}

TEST_F(ShippedCardDataTest, TiersStreaksAndAchievementsAscend) {
    int64_t bound = 0;
    for (const UserTierData& tier : UserTierTBL::GetList()) {
        EXPECT_GT(tier.pointRequiredForNextTier, bound);
        // A tier ends just below its own bound. If the first tier requires 100 points, GetData(0)
        // gives the first tier and GetData(100) already the second. Comparing addresses also shows
        // that the lookup returns the row from this same list.
        EXPECT_EQ(UserTierTBL::GetData(bound), &tier);
        bound = tier.pointRequiredForNextTier;
    }
    const auto& streaks = RankingBattleStreakWinBonusTBL::Inst().lstData;
    // The test is for order only: two equal neighbours pass here and for the achievements, while
    // the tier bounds must strictly rise.
    EXPECT_TRUE(std::is_sorted(streaks.begin(), streaks.end(),
                               [](const auto& a, const auto& b) { return a.streakWin < b.streakWin; }));
    const auto& achievements = AchievementsTBL::Inst().lstData;
    EXPECT_TRUE(std::is_sorted(achievements.begin(), achievements.end(),
                               [](const auto& a, const auto& b) { return a.rankingPoint < b.rankingPoint; }));
    EXPECT_EQ(UserSettingDefineTBL::Inst().data.size(), 6u);
}

TEST_F(ShippedCardDataTest, EveryTextIdTheRowsNameHasATextInKoreanAndEnglish) {
    // Starts with two ids that are checked directly; the loops below add those found in the rows.
    // Repeated ids are harmless and are just looked up again.
    std::vector<int> ids = {2200039, 3000018};
    for (const auto& [id, row] : PlayerDefineKindTBL::Inst().dicData) ids.insert(ids.end(), {row.kindStringID, row.titleStringID});
    for (const auto& [id, row] : PlayerDefinePitchTBL::Inst().dicData) ids.insert(ids.end(), {row.stringTID, row.commonStrTID});
    for (const auto& [id, row] : PlayerDefinePitchGradeTBL::Inst().dicData) ids.push_back(row.gradeStringID);
    for (const auto& [id, row] : PlayerDefinePositionIdTBL::Inst().dicData) ids.insert(ids.end(), {row.stringTID, row.commonStrTID});
    for (const auto& [id, row] : PlayerDefineCardPositionIdTBL::Inst().dicData) ids.insert(ids.end(), {row.shortStrTID, row.fullStrTID});
    for (const auto& [id, row] : PlayerDefineRosterPositionIdTBL::Inst().dicData) ids.insert(ids.end(), {row.shortStrTID, row.fullStrTID});
    for (const auto& row : UserInfoNationListTBL::GetList()) ids.push_back(row.stringID);
    for (const auto& row : UserInfoTeamListTBL::GetList()) ids.push_back(row.stringID);
    for (const auto& row : GameModeBuffTBL::Inst().lstData) ids.push_back(row.strTID);
    for (const auto& [id, row] : NoticePriorityTBL::Inst().dicData) ids.push_back(row.notiStringTID);
    for (const auto& [id, row] : MissionGamePlayTBL::GetDicData()) ids.push_back(row.desc);
    for (const auto& row : RankingBattleGracePeriodNoticeTBL::Inst().lstData) ids.push_back(row.stringID);
    for (const auto& [id, row] : PlayerDefineGroupTBL::Inst().dicData) ids.push_back(row.groupStringID);
    for (int id : ids) EXPECT_TRUE(HasText(id)) << id;
    // Every position a card or a lineup can hold has its name row.
    for (int position = 0; position <= 12; ++position)
        EXPECT_NE(PlayerDefinePositionIdTBL::GetData(static_cast<PlayerPosition>(position)), nullptr);
    // Card positions are counted from 1, so there is no row to expect for 0.
    for (int position = 1; position <= 12; ++position)
        EXPECT_NE(PlayerDefineCardPositionIdTBL::GetData(static_cast<PlayerCardPosition>(position)), nullptr);
    for (int position = 0; position <= 25; ++position) {
        // The general pitcher value lies inside the range but is not required to have a roster
        // name row.
        if (position == static_cast<int>(PlayerRosterPosition::P)) continue;
        EXPECT_NE(PlayerDefineRosterPositionIdTBL::GetData(static_cast<PlayerRosterPosition>(position)), nullptr);
    }
}

} // namespace
