// Player cards on the shipped data: construction, identity, hands, positions, pitches, stat
// layers with overall and power, the factory and clones.
#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/TableManager.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StringPlayerTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// Cards of the shipped data: a left-handed starter and a catcher.
constexpr int kStarter = 2401001; // SP, LTLH, L_Over
constexpr int kCatcher = 2401020; // C, RTLH, R_Over
// Its pitch row fills four slots and leaves the fifth at 0, while kStarter has no empty slot. The
// pitch slot test needs both kinds of card.
constexpr int kFourPitches = 2401002;
constexpr int kSpecialMotion = 2401028;

// Loads the tables before a test and takes them down after it, so the tests run on real rows. The
// expected numbers are therefore tied to the shipped data: a balance change to one of the cards
// used here means working its numbers out again.
class PlayerCardTest : public testing_support::TableFixture {
protected:
    // One list serves both directions: SetUp initializes from front to back and TearDown destroys
    // from back to front. A table that card building starts to read has to be added here.
    static std::vector<ITable*> Tables() {
        return {&DefaultCommonTBL::Inst(),      &TeamGroupTBL::Inst(),
                &TeamListTBL::Inst(),           &PlayerTBL::Inst(),
                &PlayerStatTBL::Inst(),         &PlayerBallStatTBL::Inst(),
                &PlayerBaseRecordTBL::Inst(),   &PlayerPositionTBL::Inst(),
                &PlayerReportBatterTBL::Inst(), &PlayerReportPitcherTBL::Inst(),
                &PlayerDefineOverallValueTBL::Inst(), &PlayerPartsTBL::Inst(),
                &PlayerConditionTBL::Inst(),    &StringPlayerTBL::Inst()};
    }
    // A table that fails to load stops SetUp at the ASSERT, and the test body is then skipped. The
    // log is cleared last, so that LogLines() in a test holds what the test itself caused and not
    // messages from loading.
    void SetUp() override {
        TableFixture::SetUp();
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        engine::Log::Clear();
    }
    // GoogleTest runs this even when SetUp failed half way, so Destroy can reach tables that were
    // not initialized.
    void TearDown() override {
        auto tables = Tables();
        for (auto it = tables.rbegin(); it != tables.rend(); ++it) (*it)->Destroy();
        TableFixture::TearDown();
    }
    // A function that returns a value cannot use ASSERT macros, so a failed build is only recorded
    // here and the null pointer still goes back. Callers that dereference the card should check it
    // first.
    static std::shared_ptr<PlayerBase> Card(int cardTID) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
        EXPECT_NE(card, nullptr) << cardTID;
        return card;
    }
    // A card of no table row with a main position and hands.
    static PlayerBase Loose(PlayerPosition main, PlayerHand hit, PlayerPitcherHand pitch) {
        // The other fields keep the PlayerData defaults, and the card is built straight from this
        // data with card id 1, without the factory.
        PlayerData data;
        data.mainposition = main;
        data.hithand = hit;
        data.throwhand = pitch;
        return PlayerBase(1, data);
    }
    // The server's bonuses on the four bonus layers, and an in-match layer.
    static void FillEveryLayer(PlayerBase& card) {
        using C = PlayerBase::StatusCategory;
        // Stats 0 to 9 cover both the five pitcher stats and the five batter stats. Either kind
        // gains 28 in total: 10 here, then 5, 3 and 4 from the other bonus layers and 6 from the
        // in-match layer.
        for (int s = 0; s < 10; ++s) card.AddPlayerAddStat(C::LevelUp, static_cast<PlayerStat>(s), 2);
        card.AddPlayerAddStat(C::RankUp, PlayerStat::P_Control, 5);
        card.AddPlayerAddStat(C::RankUp, PlayerStat::B_Contact, 5);
        card.AddPlayerAddStat(C::Equip, PlayerStat::P_Mental, 3);
        card.AddPlayerAddStat(C::Equip, PlayerStat::B_Defense, 3);
        card.AddPlayerAddStat(C::TeamDeck, PlayerStat::P_Physical, 4);
        card.AddPlayerAddStat(C::TeamDeck, PlayerStat::B_Power, 4);
        // The in-match layer does not exist on a new card and addStatus() is null until this call,
        // so it has to come before the two lines below. The true also makes the layer count
        // towards the overall.
        card.playerStatus->Add(PlayerBase::Status::AddInGame, true);
        card.addStatus()->Add(PlayerStat::P_Stuff, 6);
        card.addStatus()->Add(PlayerStat::B_Throw, 6);
    }
};

// Checks the overall and both powers with six layers in play, then checks that taking the bonuses
// away leads back to the table value.
TEST_F(PlayerCardTest, ShippedCardsRateByTheirMainPositionWithEveryLayer) {
    struct Case {
        int cardTID;
        int tableOverall;
        int overall, pitcherPower, batterPower;
    };
    // Starter: control 78, stuff 82, movement 74, physical 90, mental 94 with the SP weights
    // .25 .2 .2 .1 .25 (physical takes the fifth): 82.6. Catcher: contact 80, power 91,
    // running 71, defence 96, throw 92 with the C weights .25 .2 .05 .3 .2: 88.95.
    const std::vector<Case> cases = {
        {kStarter, 76, 82, 418, 127},
        {kCatcher, 82, 88, 85, 430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardTID);
        auto card = Card(c.cardTID);
        ASSERT_NE(card, nullptr);
        // Table layer alone. The starter has control 71, stuff 74, movement 72, physical 84 and
        // mental 89, which weigh to 76.85 and read as 76. The catcher weighs to 82.8 and reads as
        // 82, so the fraction is dropped, not rounded.
        EXPECT_EQ(card->overall(), c.tableOverall);
        FillEveryLayer(*card);
        EXPECT_EQ(card->overall(), c.overall);
        // Power is the plain sum of the five stats of one kind, without position weights: 78 + 82
        // + 74 + 90 + 94 = 418 for the starter. The argument picks the kind, so a pitcher has a
        // batter power too.
        EXPECT_EQ(card->GetPower(true), c.pitcherPower);
        EXPECT_EQ(card->GetPower(false), c.batterPower);
        // The field keeps the overall by main position for the starter as well, in spite of its
        // name.
        EXPECT_EQ(card->playerStatus->batterOverall, c.overall);
        // Clearing the bonuses leaves the table layer and the in-match layer.
        card->ClearPlayerAddStatAll();
        // The in-match layer needs its own reset, because ClearPlayerAddStatAll does not touch it.
        // Without this line its 6 points of stuff would keep the starter at 78.05, so 78 instead
        // of 76.
        card->addStatus()->Reset();
        EXPECT_EQ(card->overall(), c.tableOverall);
    }
}

// Walks every row of the player table, so a card added to the data without matching stat or pitch
// values shows up here under its own id.
TEST_F(PlayerCardTest, EveryShippedCardBuildsWithItsTableLayer) {
    const float low = DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min);
    const float high = DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max);
    for (const auto& [cardTID, row] : PlayerTBL::GetDicData()) {
        SCOPED_TRACE(cardTID);
        auto card = PlayerFactory::BuildNewCard(cardTID);
        ASSERT_NE(card, nullptr);
        const StatUnit* table = card->baseStatus();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->stats, PlayerStatTBL::GetData(cardTID)->stats);
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(table->pitchStats[static_cast<size_t>(slot)].stats,
                      PlayerBallStatTBL::GetData(cardTID)->ballStat[static_cast<size_t>(slot)].stats);
        EXPECT_GE(card->overall(), static_cast<int>(low));
        EXPECT_LE(card->overall(), static_cast<int>(high));
        // Ties the two power sums to the card kind: a pitcher's pitcher power must be strictly
        // higher, and a batter's must not be. A tie would therefore pass for a batter and fail for
        // a pitcher.
        EXPECT_EQ(card->isPitcher(), card->GetPower(true) > card->GetPower(false)) << "power of the wrong kind";
    }
    // Building the whole table must not log a single line. This relies on the log having been
    // cleared at the end of SetUp.
    EXPECT_TRUE(LogLines().empty());
}

// Pins the state of a card straight from the factory, before a roster, a slot or a bonus is set.
// Max stands for no position, and -1 for no roster or no slot.
TEST_F(PlayerCardTest, NewCardStartsWithItsDefaults) {
    auto card = Card(kStarter);
    ASSERT_NE(card, nullptr);
    // The one-argument build uses the table id as the card's own id too. The overload that takes
    // both ids keeps them apart.
    EXPECT_EQ(card->cardUID, kStarter);
    EXPECT_EQ(card->cardTID(), kStarter);
    EXPECT_EQ(card->playerTID(), 300001);
    EXPECT_EQ(card->year(), 2024);
    EXPECT_EQ(card->teamGroupTID(), 1);
    EXPECT_EQ(card->cardKindTID(), 2);
    EXPECT_EQ(card->rankRange(), 3);
    EXPECT_EQ(card->rosterNO, -1);
    EXPECT_FALSE(card->IsIncludeToRoster());
    EXPECT_EQ(card->batterPosition, PlayerPosition::Max);
    EXPECT_EQ(card->pitcherIndex, -1);
    EXPECT_EQ(card->pitchLocation, (std::array<float, 14>{}));
    EXPECT_EQ(card->positionStat[static_cast<size_t>(PlayerPosition::SP)], 90);
    EXPECT_EQ(card->playerLevel(), 1);
    EXPECT_EQ(card->playerRank(), 1);
    EXPECT_EQ(card->conditionState(), ConditionState::Normal);
    EXPECT_FALSE(card->playerSkill->isExistPlayerSkill());
    EXPECT_FALSE(card->isSpecialMotion);
    EXPECT_TRUE(Card(kSpecialMotion)->isSpecialMotion);
    EXPECT_FALSE(PlayerBase::IsSpecialMotion(0));
    ASSERT_NE(card->realRecord, nullptr);
    ASSERT_NE(card->gameTotalRecord, nullptr);
    // The record getters lead into gameTotalRecord, not into realRecord, though both records exist
    // on a new card.
    EXPECT_EQ(card->batterRec(), card->gameTotalRecord->batterRecord);
    EXPECT_EQ(card->pitcherRec(), card->gameTotalRecord->pitcherRecord);
    // Keys 0 to 3 are the four bonus layers, numbered like their StatusCategory, and Table holds
    // the row's stats. These five are active from the start in both flags, so they count for
    // single stats and for the overall.
    for (int key : {0, 1, 2, 3, PlayerBase::Status::Table}) {
        EXPECT_TRUE(card->playerStatus->statusFlag().IsActive(key)) << key;
        EXPECT_TRUE(card->playerStatus->overallFlag().IsActive(key)) << key;
    }
    // The sixth layer, for in-match changes, is missing until someone adds AddInGame.
    EXPECT_EQ(card->addStatus(), nullptr);
    EXPECT_EQ(card->levelUpStatus(), card->playerStatus->Item(0));
    EXPECT_EQ(card->teamDeckStatus(), card->playerStatus->Item(3));
}

TEST_F(PlayerCardTest, NamesComeFromThePlayerTexts) {
    // The spellings expected below belong to this language setting.
    GameSetting::Name_Language = 1;
    auto card = Card(kStarter);
    EXPECT_EQ(card->name(), "L. Kaposen");
    EXPECT_EQ(card->fullName(), "Lopi Kaposen");
    EXPECT_EQ(card->backName(), "KAPOSEN");
    // The card's nameData hashes like the short name, and the next check shows that the hash is
    // taken from the lower-case text. Names that differ only in case therefore hash the same.
    EXPECT_EQ(card->playerData->nameData.GetHashCode(), PlayerName(300001, StringPlayerType::ShortName).GetHashCode());
    EXPECT_EQ(PlayerName(300001, StringPlayerType::ShortName).GetHashCode(), std::hash<std::string>{}("l. kaposen"));
    // A text id without a text reads as the id.
    EXPECT_EQ(PlayerName(42, StringPlayerType::FullName).GetString(), "42");
}

// The constructor accepts an id without a player row, whereas the factory returns null for one.
// Such a card must answer its getters with neutral values instead of reading a missing row.
TEST_F(PlayerCardTest, CardWithoutAPlayerRowAnswersDefaults) {
    PlayerBase card(5, 999999);
    EXPECT_EQ(card.cardUID, 5);
    // The card id reads 0 and not the 999999 passed in, because it comes from the player data,
    // which was not found.
    EXPECT_EQ(card.cardTID(), 0);
    EXPECT_EQ(card.year(), 0);
    EXPECT_EQ(card.mainPosition(), PlayerPosition::Max);
    EXPECT_EQ(card.playerHand(), PlayerHand::TOTAL);
    EXPECT_EQ(card.pitcherHand(), PlayerPitcherHand::TOTAL);
    EXPECT_EQ(card.name(), "");
    EXPECT_FALSE(card.isPitcher());
    EXPECT_FALSE(card.isLeftThrowHand());
    EXPECT_FALSE(card.isLeftHit());
    EXPECT_EQ(card.batterRec(), nullptr);
    // With nothing to weigh, the overall falls to the lower limit of 1, not to 0.
    EXPECT_EQ(card.overall(), 1);
    EXPECT_FALSE(card.IsPlayerablePosition(PlayerPosition::C));
}

// Here the player data exists but id 77 has no stat, pitch or position row. The table layer is
// still created, filled with zeros, so bonuses can be added on top of it.
TEST_F(PlayerCardTest, CardWithoutStatRowsGetsEmptyLayers) {
    PlayerData data;
    data.cardTID = 77;
    data.mainposition = PlayerPosition::SS;
    PlayerBase card(77, data);
    ASSERT_NE(card.baseStatus(), nullptr);
    EXPECT_EQ(card.baseStatus()->stats, (std::array<int, 10>{}));
    EXPECT_FALSE(card.IsValidPitch(PitchType::Pitch01));
    EXPECT_EQ(card.positionStat, (std::array<int, 13>{}));
    card.AddPlayerAddStat(PlayerBase::StatusCategory::LevelUp, PlayerStat::B_Power, 40);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Power), 40);
    // The stored value is 0, but reading a stat applies the lower limit, so it comes out as 1.
    // Power above reads 0 + 40 = 40, so the limit works on the sum and does not add to it.
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 1);
}

// Pitchers take both answers from their pitcher hand: the SP row is RTRH with L_Side and reads
// left twice. For the other positions the pitcher hand has no say, as the CF row with L_Over
// shows.
TEST_F(PlayerCardTest, HandsFollowTheCardKind) {
    struct Case {
        PlayerPosition main;
        PlayerHand hit;
        PlayerPitcherHand pitch;
        bool leftThrow, leftHit;
    };
    const std::vector<Case> cases = {
        {PlayerPosition::SP, PlayerHand::RTRH, PlayerPitcherHand::L_Side, true, true},
        {PlayerPosition::RP, PlayerHand::LTLH, PlayerPitcherHand::R_Under, false, false},
        {PlayerPosition::SS, PlayerHand::LTRH, PlayerPitcherHand::R_Over, true, true},
        {PlayerPosition::SS, PlayerHand::LTLH, PlayerPitcherHand::R_Over, true, false},
        {PlayerPosition::CF, PlayerHand::RTLH, PlayerPitcherHand::L_Over, false, false},
        {PlayerPosition::DH, PlayerHand::RTBH, PlayerPitcherHand::L_Under, false, false},
        {PlayerPosition::LF, PlayerHand::LTBH, PlayerPitcherHand::R_Over, false, false},
    };
    for (const Case& c : cases) {
        PlayerBase card = Loose(c.main, c.hit, c.pitch);
        SCOPED_TRACE(engine::EnumName(c.main) + " " + engine::EnumName(c.hit));
        EXPECT_EQ(card.isLeftThrowHand(), c.leftThrow);
        EXPECT_EQ(card.isLeftHit(), c.leftHit);
    }
    // The argument chooses which hand is read, whatever the card's position. This shortstop reads
    // left from L_Over as a pitcher and right from RTRH as a batter.
    PlayerBase batter = Loose(PlayerPosition::SS, PlayerHand::RTRH, PlayerPitcherHand::L_Over);
    EXPECT_TRUE(batter.IsLeftThrowHand(true));
    EXPECT_FALSE(batter.IsLeftThrowHand(false));
}

// A batter starts in slots 0 to 8, so 8 is the last that counts and 9 is the bench. A pitcher has
// no such upper bound in these cases: index 10 still starts, and only -1 does not.
TEST_F(PlayerCardTest, SlotsAndStartersByKind) {
    struct Case {
        PlayerPosition main;
        int index;
        bool starter;
    };
    const std::vector<Case> cases = {
        {PlayerPosition::SS, 0, true},  {PlayerPosition::SS, 8, true},  {PlayerPosition::SS, 9, false},
        {PlayerPosition::SS, -1, false}, {PlayerPosition::SP, 0, true},  {PlayerPosition::CP, 10, true},
        {PlayerPosition::P, -1, false},
    };
    for (const Case& c : cases) {
        PlayerBase card = Loose(c.main, PlayerHand::RTRH, PlayerPitcherHand::R_Over);
        // The card kind decides whether SetIndex writes batterIndex or pitcherIndex. slotIndex()
        // reads the same one back, and the last check of the loop makes sure that the other stays
        // at -1.
        card.SetIndex(c.index);
        card.SetPosition(c.main);
        EXPECT_EQ(card.IsStarter(), c.starter) << engine::EnumName(c.main) << " " << c.index;
        EXPECT_EQ(card.slotIndex(), c.index);
        EXPECT_EQ(card.position(), c.main);
        EXPECT_EQ(card.isPitcher() ? card.batterIndex : card.pitcherIndex, -1);
    }
}

TEST_F(PlayerCardTest, PositionAptitudes) {
    auto card = Card(kCatcher); // C 99, FB 49
    // The values sit on both sides of a limit: 49 carries the plain penalty only, while 48 also
    // carries the Ex one. SS is left at 0, and DH gets 70 to show that a stored value there is not
    // read.
    std::array<int, 13> aptitude{};
    aptitude[static_cast<size_t>(PlayerPosition::C)] = 99;
    aptitude[static_cast<size_t>(PlayerPosition::FB)] = 49;
    aptitude[static_cast<size_t>(PlayerPosition::SB)] = 48;
    aptitude[static_cast<size_t>(PlayerPosition::DH)] = 70;
    card->SetPositionStat(aptitude);
    struct Case {
        PlayerPosition position;
        int stat;
        bool penalty, penaltyEx;
    };
    // DH reads 0 but has no penalty. Max has the plain penalty without the Ex one. Position 40
    // lies outside the 13 entries, so the getter has to answer 0 without indexing the array.
    const std::vector<Case> cases = {
        {PlayerPosition::C, 99, false, false},  {PlayerPosition::FB, 49, true, false},
        {PlayerPosition::SB, 48, true, true},   {PlayerPosition::SS, 0, true, true},
        {PlayerPosition::DH, 0, false, false},  {PlayerPosition::Max, 0, true, false},
        {static_cast<PlayerPosition>(40), 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.position));
        EXPECT_EQ(card->GetPositionStat(c.position), c.stat);
        EXPECT_EQ(card->IsPanaltyPosition(c.position), c.penalty);
        EXPECT_EQ(card->IsPanaltyPositionEx(c.position), c.penaltyEx);
    }
    // Playable positions come from the position row, not from the copied aptitudes.
    EXPECT_TRUE(card->IsPlayerablePosition(PlayerPosition::FB));
    // SB was given 48 above and is still refused, because the card's position row does not list
    // it.
    EXPECT_FALSE(card->IsPlayerablePosition(PlayerPosition::SB));
    EXPECT_TRUE(card->IsPlayerablePosition(PlayerPosition::Max));
    EXPECT_FALSE(card->IsPlayerablePosition(static_cast<PlayerPosition>(40)));
    EXPECT_TRUE(card->IsMainPos(PlayerPosition::C));
    card->rosterNO = 1;
    EXPECT_TRUE(card->IsIncludeToRoster());
    EXPECT_TRUE(card->IsIncludeToRoster(1));
    EXPECT_FALSE(card->IsIncludeToRoster(0));
}

// A layer added again with the bits it has changes nothing and leaves the change count and the
// kept overall alone; an add that sets a bit again after Remove still counts.
// Each ends reading what the same adds read on a fresh card.
TEST_F(PlayerCardTest, AddingALayerAgainChangesOnlyWhatItSets) {
    using S = PlayerBase::Status;
    // For Add, over tells whether the layer also counts towards the overall. Remove ignores it, so
    // the default is enough there.
    struct Step {
        enum Kind { Add, Remove } kind;
        bool over = false;
    };
    struct Case {
        const char* name;
        std::vector<Step> before; // on both cards
        Step again;                // on the played card only, then compared with a fresh one
        bool counts;               // the change count moves
    };
    // An add only sets bits. That is why the second case, an add without the over bit after one
    // with it, changes nothing, while the third gains the over bit. Remove takes the bits away, so
    // the same add counts again in the fourth.
    const std::vector<Case> cases = {
        {"same bits", {{Step::Add, true}}, {Step::Add, true}, false},
        {"stat bit only, over set before", {{Step::Add, true}}, {Step::Add, false}, false},
        {"over bit after an add without it", {{Step::Add, false}}, {Step::Add, true}, true},
        {"over bit after Remove", {{Step::Add, true}, {Step::Remove}}, {Step::Add, true}, true},
        {"new layer", {}, {Step::Add, true}, true},
    };
    auto apply = [](PlayerBase& card, const Step& step) {
        if (step.kind == Step::Add)
            card.playerStatus->Add(S::AddInGame, step.over);
        else
            card.playerStatus->Remove(S::AddInGame);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto played = Card(kCatcher);
        auto fresh = Card(kCatcher);
        ASSERT_TRUE(played && fresh);
        for (const Step& step : c.before) {
            apply(*played, step);
            apply(*fresh, step);
            // Must follow the Add step, since addStatus() is null before it. The 7 points make a
            // layer that is wrongly left out or counted twice visible in the sums compared below.
            if (step.kind == Step::Add) played->addStatus()->Add(PlayerStat::B_Power, 7);
            if (step.kind == Step::Add) fresh->addStatus()->Add(PlayerStat::B_Power, 7);
        }
        // Read once, so the played card keeps its sums and overall.
        (void)played->overall();
        (void)played->GetStat(PlayerStat::B_Power);
        // The counter is static and not tied to one card. It has to be read right before the
        // single apply it measures, and the fresh card may only be changed after the check.
        const uint64_t count = StatUnit::Changes();
        apply(*played, c.again);
        EXPECT_EQ(StatUnit::Changes() != count, c.counts);
        // The overall kept from the read above is worked out again only after a change.
        EXPECT_EQ(played->playerStatus->isUpdate, c.counts);
        // The fresh card takes the plain path: every add from nothing.
        apply(*fresh, c.again);
        EXPECT_EQ(played->overall(), fresh->overall());
        EXPECT_EQ(played->GetPower(false), fresh->GetPower(false));
        for (int stat = 0; stat < 10; ++stat)
            EXPECT_EQ(played->GetStat(static_cast<PlayerStat>(stat)), fresh->GetStat(static_cast<PlayerStat>(stat)))
                << stat;
        EXPECT_EQ(played->playerStatus->statusFlag(), fresh->playerStatus->statusFlag());
        EXPECT_EQ(played->playerStatus->overallFlag(), fresh->playerStatus->overallFlag());
    }
}

// The overall kept on a card is worked out again after the tables load again: a card whose
// layers did not change reads the new weights.
TEST_F(PlayerCardTest, TheKeptOverallFollowsATableReload) {
    auto card = Card(kCatcher);
    ASSERT_TRUE(card);
    // Besides giving the old value, this read makes the card keep its overall, which is the state
    // the test needs before the reload.
    const int before = card->overall();
    // Every position weighs contact alone.
    std::string weights;
    // Each row is a position followed by its five weights, here 1 for the first stat and 0 for the
    // others. Twenty rows cover the main position of the card, whatever its number is.
    for (int position = 0; position < 20; ++position) weights += std::to_string(position) + ",1,0,0,0,0\n";
    PutTable("PlayerDefineOverallValue", weights);
    // The new text is already in place at this point, so Initialize reads it. Only the weight
    // table is registered, and the card's own layers stay as they were, so a changed overall can
    // come from nothing but the weights.
    TableManager& tables = TableManager::Inst();
    tables.Destroy();
    ASSERT_TRUE(tables.Register(&PlayerDefineOverallValueTBL::Inst()));
    tables.Initialize();
    ASSERT_TRUE(tables.Failed().empty());
    const int contact = card->GetStat(PlayerStat::B_Contact);
    // Guards the next check: if both values were equal, an overall kept from before the reload
    // would pass too. Here they are 82 and 73.
    EXPECT_NE(before, contact);
    EXPECT_EQ(card->overall(), contact);
    tables.Destroy();
}

TEST_F(PlayerCardTest, PitchSlotsOfThePitchRow) {
    auto card = Card(kFourPitches); // 100002, 100004, 100006, 100003, empty
    EXPECT_EQ(card->GetPitchTID(PitchType::Pitch02), 100004);
    EXPECT_EQ(card->GetPitchTID(PitchType::Max), 0);
    EXPECT_EQ(card->GetPitchType(100003), PitchType::Pitch04);
    // The lookup goes by slot content, so id 0 finds the first empty slot. On kStarter, with five
    // pitches, the same search ends at Max.
    EXPECT_EQ(card->GetPitchType(0), PitchType::Pitch05);
    EXPECT_EQ(card->GetPitchType(100001), PitchType::Max);
    EXPECT_EQ(Card(kStarter)->GetPitchType(0), PitchType::Max);
    EXPECT_TRUE(card->IsValidPitch(PitchType::Pitch04));
    EXPECT_FALSE(card->IsValidPitch(PitchType::Pitch05));
    EXPECT_FALSE(card->IsValidPitch(PitchType::Max));
    // 100004: 93, 85, 90 averages 89; the in-match layer adds to its control.
    EXPECT_EQ(card->GetPitchAverage(100004), 89);
    // From here on the card has six layers. Control of the second pitch rises from 93 to 96, so
    // its average becomes 271 / 3 = 90.33 and reads 90, one more than the 89 before.
    card->playerStatus->Add(PlayerBase::Status::AddInGame, true);
    card->addStatus()->Add(PitchType::Pitch02, PitchStatType::Control, 3);
    EXPECT_EQ(card->GetPitchStat(100004, PitchStatType::Control), 96);
    // A flag narrows the read to the named layers. With Table alone the 3 in-match points stay
    // out.
    EXPECT_EQ(card->GetPitchStat(PitchType::Pitch02, PitchStatType::Control, Bit32Flag{PlayerBase::Status::Table}), 93);
    EXPECT_EQ(card->GetPitchAverage(PitchType::Pitch02), 89 + 1);
    // A pitch the card lacks reads -1 from each of its six layers, then the lower limit.
    EXPECT_EQ(card->GetPitchAverage(100001), 1);
}

TEST_F(PlayerCardTest, BonusSettersTakeOnlyTheFourCategories) {
    using C = PlayerBase::StatusCategory;
    auto card = Card(kCatcher);
    const int contact = card->GetStat(PlayerStat::B_Contact);
    // Set replaces the value in its layer: after 10 and then 4 the layer holds 4, not 14.
    card->SetPlayerAddStat(C::Equip, PlayerStat::B_Contact, 10);
    card->SetPlayerAddStat(C::Equip, PlayerStat::B_Contact, 4);
    // These three calls must be ignored. The one with 30 matters most, because that number is the
    // key of the table layer, and letting it through would change the card's base stats.
    card->AddPlayerAddStat(C::Max, PlayerStat::B_Contact, 50);
    card->AddPlayerAddStat(static_cast<C>(30), PlayerStat::B_Contact, 50); // the table layer's key
    card->AddPlayerAddStat(static_cast<C>(-1), PlayerStat::B_Contact, 50);
    EXPECT_EQ(card->GetStat(PlayerStat::B_Contact), contact + 4);

    StatUnit bonus = StatUnit::Build();
    bonus.stats.fill(1);
    card->PlayerAddStat(C::RankUp, &bonus);
    // A null bonus is skipped, so contact stands at 4 from Equip and 1 from RankUp. Clearing Equip
    // then leaves only the 1.
    card->PlayerAddStat(C::RankUp, nullptr);
    EXPECT_EQ(card->GetStat(PlayerStat::B_Contact), contact + 5);
    card->ClearPlayerAddStat(C::Equip);
    EXPECT_EQ(card->GetStat(PlayerStat::B_Contact), contact + 1);
    EXPECT_EQ(card->GetStat(PlayerStat::B_Contact, Bit32Flag{PlayerBase::Status::Table}), contact);
}

// Covers the three overloads: table id alone, card id with table id, and table id with position
// and slot. They differ only in the number of int arguments, so a swapped order compiles without a
// word.
TEST_F(PlayerCardTest, FactoryBuildsByTableIdAndRefusesUnknownIds) {
    auto byUID = PlayerFactory::BuildNewCard(555, kCatcher);
    EXPECT_EQ(byUID->cardUID, 555);
    EXPECT_EQ(byUID->cardTID(), kCatcher);
    auto batter = PlayerFactory::BuildNewCard(kCatcher, static_cast<int>(PlayerPosition::C), 4);
    EXPECT_EQ(batter->batterPosition, PlayerPosition::C);
    EXPECT_EQ(batter->batterIndex, 4);
    EXPECT_EQ(batter->pitcherIndex, -1);
    auto pitcher = PlayerFactory::BuildNewCard(kStarter, static_cast<int>(PlayerPosition::SP), 2);
    EXPECT_EQ(pitcher->pitcherPosition, PlayerPosition::SP);
    EXPECT_EQ(pitcher->pitcherIndex, 2);
    EXPECT_EQ(pitcher->batterPosition, PlayerPosition::Max);
    // Drops earlier lines, because the last check compares the whole log with exactly three
    // messages, one for each refused build below.
    engine::Log::Clear();
    EXPECT_EQ(PlayerFactory::BuildNewCard(1), nullptr);
    EXPECT_EQ(PlayerFactory::BuildNewCard(1, 1), nullptr);
    EXPECT_EQ(PlayerFactory::BuildNewCard(1, 1, 1), nullptr);
    EXPECT_EQ(LogLines(), std::vector<std::string>(3, "[TBL] PlayerTBL(2400) : player(1) is not exists!"));
}

// Giving a card another table id must replace what came from the old rows, here turning a catcher
// into a pitcher with the starter's stats.
TEST_F(PlayerCardTest, CardTidSetterReappliesTheRows) {
    auto card = Card(kCatcher);
    // Kept only to compare addresses. The setter replaces the record, so this pointer must not be
    // dereferenced afterwards.
    RealRecord* before = card->realRecord.get();
    card->cardTID(kStarter);
    EXPECT_EQ(card->cardTID(), kStarter);
    EXPECT_TRUE(card->isPitcher());
    EXPECT_NE(card->realRecord.get(), before);
    EXPECT_EQ(card->baseStatus()->stats, PlayerStatTBL::GetData(kStarter)->stats);
    EXPECT_EQ(card->playerStatus->cardTID, kCatcher); // the Status keeps its own id
    // Null data is ignored and the card keeps the rows it has.
    card->SetPlayerData(nullptr);
    EXPECT_EQ(card->cardTID(), kStarter);
}

// A clone copies plain values such as stamina, lock, slot and position, and gets records of its
// own. Layers, condition, skills and upgrade are the same objects as on the original, so a change
// through one card shows on the other.
TEST_F(PlayerCardTest, CloneSharesTheLayersConditionSkillsAndUpgrade) {
    auto card = Card(kCatcher);
    card->useStamina = 12;
    card->isLock = true;
    card->SetIndex(3);
    card->SetPosition(PlayerPosition::C);
    card->rosterNO = 1;
    auto clone = card->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->cardUID, card->cardUID);
    EXPECT_EQ(clone->useStamina, 12);
    EXPECT_TRUE(clone->isLock);
    EXPECT_EQ(clone->batterIndex, 3);
    EXPECT_EQ(clone->batterPosition, PlayerPosition::C);
    // Roster membership is not carried over: the original is in roster 1, and the clone starts
    // outside any roster.
    EXPECT_EQ(clone->rosterNO, -1);
    EXPECT_NE(clone->realRecord.get(), card->realRecord.get());
    EXPECT_NE(clone->gameTotalRecord.get(), card->gameTotalRecord.get());

    // Has to be read before the clone is changed, since the bonus reaches this card too. Ten
    // points of defence at weight 0.3 lift 82.8 to 85.8, so the overall moves from 82 to 85.
    const int overall = card->overall();
    clone->AddPlayerAddStat(PlayerBase::StatusCategory::LevelUp, PlayerStat::B_Defense, 10); // 0.3 each
    EXPECT_EQ(card->overall(), overall + 3);
    clone->SetCondition(ConditionState::Best);
    EXPECT_EQ(card->conditionState(), ConditionState::Best);
    clone->playerSkill->AddSkill(9);
    EXPECT_EQ(card->playerSkill->skillCount(), 1);
    clone->playerUpgrade->SetCardLevel(7);
    EXPECT_EQ(card->playerLevel(), 7);

    // A card without a player row can be constructed but not cloned. Callers have to expect null
    // from Clone().
    PlayerBase unknown(5, 999999);
    EXPECT_EQ(unknown.Clone(), nullptr);
}

} // namespace
