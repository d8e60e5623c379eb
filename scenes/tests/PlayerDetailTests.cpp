// The roster page's detail panels on the shipped tables: which panel a card opens in and which
// buttons it shows, the growth section by level, rank and tier, the growth effects, the record
// tab's values, and the lock, level-up and rank-up answers of the local backend.
#include "app/AppData.h"
#include "app/GameScenes.h"
#include "common/ScreenCalls.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Engine.h"
#include "model/Account.h"
#include "model/BatterRecord.h"
#include "model/GameTotalRecord.h"
#include "model/ItemUnits.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/TeamManage/PlayerDetailInfoUI.h"
#include "scenes/TeamManage/PlayerDetailPageUI.h"
#include "scenes/TeamManage/TeamManageScene.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "server/backend/Db.h"
#include "tables/ItemUnit.h"
#include "tables/LevelupCostTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RankupCostTBL.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitRecordUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;
using Card = std::shared_ptr<PlayerBase>;
using U = Manage::Utility;

// These are compared with cardKindTID in the shipped player table and have to match its values.
constexpr int kNormal = 1, kRare = 2, kStar = 3;

// A missing object reads as hidden, so checks on optional parts need no null test of their own.
bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
// The marker keeps a missing text apart from one that is there but empty.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : std::string("<none>"); }

// The first card of the shipped table of that kind and side.
int CardOf(int kind, bool pitcher) {
    // The first match in the table's own order is taken. 0 means that no card fits, which is why
    // the tests assert the id before they build a card from it.
    for (const auto& [tid, row] : PlayerTBL::GetDicData())
        if (row.cardKindTID == kind && U::IsPitcherPosition(row.mainposition) == pitcher) return tid;
    return 0;
}

// Tests of the page alone use the plain account and host made in SetUp and build their cards by
// hand. Tests that need server answers call ClubUser, which signs in for real and registers the
// scene's handlers. The page's callbacks only add to a list of events, so a test can check their
// order.
class PlayerDetailTest : public menu_test::AppBackendFixture {
protected:
    void SetUp() override {
        AppBackendFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // The page tests never sign in, yet the growth section depends on the tier grade, which is
        // read from this account.
        UserInfo::Inst().account = std::make_unique<User::Account>();
        // The path registered here has to match the parts given to UITemplate::Load below.
        UITemplate::Register("UI/Test/DetailHost", [](const engine::Ref<engine::Object>& panel) {
            PlayerDetailPageUI::BuildTemplate(panel);
        });
        host = engine::Object::CreateUI("Host");
        page = UIUtil::GetTemplate<PlayerDetailPageUI>(host, UITemplate::Load("Test", "", "DetailHost"), true);
        ASSERT_TRUE(page && page->uiRosterPlayerDetail && page->uiInvenPlayerDetail);
        page->onCloseDetailPage = [this](bool isRoster) { events.push_back(isRoster ? "close lineup" : "close second"); };
        page->onClickSwap = [this] { events.push_back("swap"); };
        // The entry carries the card's uid, or 0 when the callback is handed no card, so a test
        // can tell which panel's card was meant.
        page->onClickLevelUp = [this](const Card& c) { events.push_back("level-up " + std::to_string(c ? c->cardUID : 0)); };
        page->onClickRankUp = [this](const Card& c) { events.push_back("rank-up " + std::to_string(c ? c->cardUID : 0)); };
        // The records are emptied last, so whatever building the page left in them does not count
        // in a test.
        ScreenCalls::Reset();
        engine::Log::Clear();
    }
    // The handlers go first, then the reference to the page, then the host that holds it, and the
    // base last. The host is tested because SetUp may have returned before creating it.
    void TearDown() override {
        protocol.Destroy();
        page = {};
        if (host) engine::Object::DestroyImmediate(host);
        AppBackendFixture::TearDown();
    }

    // A fresh card of the table id at that level and rank.
    static Card Grown(int uid, int tid, int level, int rank) {
        Card card = PlayerFactory::BuildNewCard(uid, tid);
        // A card without upgrade data keeps the values it was built with. The level is not checked
        // against the rank here, which lets a test build a card of rank 1 at level 14.
        if (card && card->playerUpgrade)
            card->playerUpgrade->SetCardUpgradeData(static_cast<uint8_t>(level), static_cast<uint8_t>(rank));
        return card;
    }
    // The lowest tier points of the grade.
    static void SetTierGrade(int grade) {
        // The points are tried in steps of 10 until the account reports the grade, so the result
        // is exact only to the step. If no value below 100000 fits, the test fails and the last
        // value tried stays in the account.
        for (int64_t exp = 0; exp < 100000; exp += 10) {
            UserInfo::Inst().account->accountTierExp = exp;
            if (UserInfo::Inst().accountTierGrade() == grade) return;
        }
        ADD_FAILURE() << "no tier points of grade " << grade;
    }
    // The texts come in slot order, so comparing the lists also checks which cost stands in which
    // slot.
    static std::vector<std::string> Costs(const std::vector<UnitS::ItemCost>& slots) {
        std::vector<std::string> texts;
        for (const UnitS::ItemCost& slot : slots) texts.push_back(TextOf(slot.txt_itemValue));
        return texts;
    }
    static std::vector<std::string> Expected(const ItemUnit& first, const ItemUnit& second) {
        // The counts go through GetNumberString, so they can be compared with the text on screen
        // as it stands.
        return {U::GetNumberString(first.itemCount), U::GetNumberString(second.itemCount)};
    }
    // A line counts once however often it holds the fragment. The log is not cleared here; a
    // caller that wants only new lines does that first.
    static int Lines(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }
    // Cards applied with true land in this panel, those applied with false in the other one.
    engine::Ref<PlayerDetailInfoUI> lineup() const { return page->uiRosterPlayerDetail; }
    engine::Ref<PlayerDetailInfoUI> second() const { return page->uiInvenPlayerDetail; }

    // A signed-in account with a club; extra inventory cards, items and tier points first.
    BackendUser& ClubUser(const std::string& device, const std::function<void(Server::Db&, int32_t)>& seed) {
        // The first session exists only to have the server create the account, since the seeded
        // rows need its id.
        BackendUser& first = NewUser(device);
        EXPECT_TRUE(SignIn(first));
        const int32_t account = UserInfo::Inst().accountID();
        seed(backend->db(), account);
        // The session is closed and the model emptied before the second sign-in with the same
        // device, so that the seeded rows arrive by way of the server, as stored data would.
        first.game.Close();
        ResetModel();
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        // The club is created through the protocol as well, which gives the tests a roster to take
        // their cards from.
        Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1);
        Flush(user);
        auto created = Await(user.game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
        EXPECT_TRUE(created);
        if (created) {
            Net::PacketRead reader = Reader(*created);
            EXPECT_TRUE(Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE(reader).isOK());
        }
        // The handlers that Answer relies on are registered for this scene, so Answer works only
        // after ClubUser.
        engine::Ref<TeamManageScene> scene = engine::Object::Create("Scene")->AddComponent<TeamManageScene>();
        EXPECT_TRUE(protocol.Initialize(engine::Ref<IScene>(scene.Get())));
        return user;
    }
    // What the writers queued, sent; the answer of the id handed to the registered handler.
    bool Answer(BackendUser& user, PROTOCOL_TYPE id) {
        // The request is still queued at this point and has to be sent before its answer can be
        // awaited. False means that no answer came. True says only that the handler got one, and a
        // refusal counts as well.
        Flush(user);
        auto answer = Await(user.game, id);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        return true;
    }
    // This needs a roster to exist already, from the club or set by the test itself.
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    int64_t Stored(const char* column, int32_t uid) {
        // A column name cannot be bound as a parameter, so it is joined into the text and has to
        // be a literal of the test. The uid is bound.
        return backend->db().Scalar(-1, std::string("SELECT ") + column + " FROM cards WHERE uid = ?1", uid);
    }

    engine::Ref<engine::Object> host;
    engine::Ref<PlayerDetailPageUI> page;
    // Only ClubUser initializes it, while TearDown calls Destroy after every test.
    TeamManageSceneProtocol protocol;
    std::vector<std::string> events;
};

// One card and what its section must show. Whether the maximum group is expected matters only for
// a card in the rank-up section, so it is not looked at when levelUp is true.
struct GrowthCase {
    const char* what;
    int kind;
    int level;
    int rank;
    int tierGrade;
    bool levelUp;
    bool maxGroup;
    int maxTitle;  // 0: not checked
};

TEST_F(PlayerDetailTest, TheGrowthSectionShowsTheNextStepItsLimitAndItsCosts) {
    const int star = CardOf(kStar, false), rare = CardOf(kRare, false), normal = CardOf(kNormal, false);
    ASSERT_TRUE(star && rare && normal);
    // Stars: ranks 1 to 5, the last level of rank r is 5 + 5r; above rank 2 is the rank-up maximum.
    const GrowthCase cases[] = {
        {"one level below the rank's last", kStar, 9, 1, 5, true, false, 0},
        {"at the rank's last level", kStar, 10, 1, 5, false, false, 0},
        {"the rank equals the tier grade", kStar, 15, 2, 2, false, true, PlayerDetailInfoUI::kMaxTierID},
        {"the rank above half the range", kStar, 20, 3, 5, false, true, PlayerDetailInfoUI::kMaxRankID},
        {"no rank range", kNormal, 3, 1, 5, false, true, PlayerDetailInfoUI::kMaxNoRankRangeID},
        {"a rare card at its rank's last level", kRare, 10, 1, 3, false, false, 0},
    };
    int uid = 900;
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The grade is set before the card is applied, because it decides whether the rank-up is
        // still open: rank 2 at grade 2 is already the maximum, while rank 1 at grade 5 is not.
        SetTierGrade(c.tierGrade);
        Card card = Grown(++uid, c.kind == kStar ? star : c.kind == kRare ? rare : normal, c.level, c.rank);
        ASSERT_TRUE(card);
        // Without the reset a card left in the other panel could put this one into its swap state,
        // which is ruled out below.
        page->ResetUI();
        page->Apply(card, true);
        const auto& panel = lineup();
        EXPECT_TRUE(panel->IsActive());
        EXPECT_FALSE(panel->IsSwapState());
        // The card's level decides between the sections. At rank 1 the last level is 5 + 5 * 1 =
        // 10, so level 9 shows the level-up and level 10 the rank-up.
        EXPECT_EQ(Shown(panel->go_LevelUp), c.levelUp);
        EXPECT_EQ(Shown(panel->go_RankUp), !c.levelUp);
        // Inside the rank-up section the costs and the maximum notice exclude each other.
        if (!c.levelUp) {
            EXPECT_EQ(Shown(panel->go_MaxGroup), c.maxGroup);
            EXPECT_EQ(Shown(panel->go_RankupGroup), !c.maxGroup);
        }
        if (c.maxTitle) {
            EXPECT_EQ(TextOf(panel->txt_MaxTitle), U::GetString(c.maxTitle));
        }
        std::shared_ptr<ItemUnit> first, second;
        // The expected costs come from the same table lookup for the same card, so a change of the
        // shipped prices does not break the test.
        const bool costed = c.levelUp ? U::GetLevelUpCostInfo(*card, first, second)
                                      : U::GetRankUpCostInfo(*card, first, second);
        // A level-up must have its costs. Only a card in the rank-up section may be without them,
        // for want of a next rank.
        ASSERT_TRUE(costed || !c.levelUp);
        if (costed) {
            EXPECT_EQ(Costs(c.levelUp ? panel->item_levelupCost : panel->item_RankupCost), Expected(*first, *second));
        }
        EXPECT_EQ(panel->item_levelupCost.size(), 2u);
    }

    // The last rank has no next rank's cost row: the slots keep the costs shown before.
    SetTierGrade(5);
    // Level 25 is the last of rank 4, 5 + 5 * 4, so the card stands in the rank-up section and
    // rank 5's costs are still to be found.
    Card fourth = Grown(++uid, star, 25, 4);
    page->Apply(fourth, true);
    std::shared_ptr<ItemUnit> fifthFirst, fifthSecond;
    ASSERT_TRUE(U::GetRankUpCostInfo(*fourth, fifthFirst, fifthSecond));
    const std::vector<std::string> before = Costs(lineup()->item_RankupCost);
    EXPECT_EQ(before, Expected(*fifthFirst, *fifthSecond)) << "the maximum group still shows the next rank's costs";
    std::shared_ptr<ItemUnit> kept, none;
    // Rank 5 at level 30 is the end of the range, and the lookup has to fail here, or the next
    // check would prove nothing.
    ASSERT_FALSE(U::GetRankUpCostInfo(*Grown(++uid, star, 30, 5), kept, none));
    // There is no ResetUI in between on purpose: the slots must still hold what the rank 4 card
    // put there.
    page->Apply(Grown(++uid, star, 30, 5), true);
    EXPECT_TRUE(Shown(lineup()->go_RankUp));
    EXPECT_EQ(Costs(lineup()->item_RankupCost), before);

    // A level past the rank's table: a line, and the section as it was.
    page->Apply(Grown(++uid, star, 9, 1), true);
    // The log is cleared after the valid card, so the one line counted below belongs to the card
    // applied next.
    engine::Log::Clear();
    // Rank 1 ends at level 10, so level 14 fits no section. The level-up section of the level 9
    // card has to stay.
    page->Apply(Grown(++uid, star, 14, 1), true);
    EXPECT_EQ(Lines("is past its rank's last level"), 1);
    EXPECT_TRUE(Shown(lineup()->go_LevelUp));
    EXPECT_FALSE(Shown(lineup()->go_RankUp));
}

TEST_F(PlayerDetailTest, TheSecondCardOpensWithTheSwapButtonAndTheCloseButtonsSayWhichPanelClosed) {
    const int batter = CardOf(kRare, false), pitcher = CardOf(kRare, true);
    ASSERT_TRUE(batter && pitcher);
    // The uids matter: 11 comes back in the event of the level-up button at the end.
    Card lineupCard = Grown(11, batter, 3, 1), other = Grown(12, pitcher, 3, 1);
    page->Apply(lineupCard, true);
    EXPECT_TRUE(lineup()->IsActive());
    EXPECT_FALSE(second()->IsActive());
    EXPECT_FALSE(lineup()->IsSwapState());
    EXPECT_TRUE(Shown(lineup()->go_BatterTog));
    EXPECT_FALSE(Shown(lineup()->go_PitcherTog));

    page->Apply(other, false);
    // The swap button appears because the lineup panel already holds a card to swap with.
    EXPECT_TRUE(second()->IsSwapState());
    EXPECT_FALSE(lineup()->IsSwapState()) << "the lineup panel keeps its growth buttons";
    EXPECT_TRUE(Shown(lineup()->go_LevelUp));
    // A pitcher card: the pitcher tabs only, the pitcher record kinds.
    EXPECT_TRUE(Shown(second()->go_PitcherTog));
    EXPECT_FALSE(Shown(second()->go_BatterTog));
    const auto& records = second()->statInfoUI.unitRecords_Game->records();
    // The two panels choose their record kinds from their own card, so the pitcher here must not
    // change the batter rows of the lineup panel.
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[0].recordType, UnitEnum::PlayerRecord::P_Win);
    EXPECT_EQ(records[9].recordType, UnitEnum::PlayerRecord::P_Hold);
    EXPECT_EQ(lineup()->statInfoUI.unitRecords_Real->records()[0].recordType, UnitEnum::PlayerRecord::B_AB);

    // Tabs: the record tab shows only the records; a fill shows the abilities again.
    second()->toggles_pitcher[1]->SetIsOn(true);
    EXPECT_TRUE(Shown(second()->statInfoUI.go_Main));
    EXPECT_FALSE(Shown(second()->abilityInfoUI.go_Main));
    second()->toggles_pitcher[2]->SetIsOn(true);
    EXPECT_TRUE(Shown(second()->pitchInfoUI.go_Main));
    EXPECT_FALSE(Shown(second()->statInfoUI.go_Main));

    // The three clicks leave their events in this order, with the level-up carrying the lineup
    // card's uid.
    second()->btn_Swap->onClick.Invoke();
    lineup()->btn_LevelUp->onClick.Invoke();
    second()->btn_Close->onClick.Invoke();
    EXPECT_FALSE(second()->IsActive());
    // Closing the second panel leaves the lineup panel open, unlike the other way round further
    // down.
    EXPECT_TRUE(lineup()->IsActive());
    EXPECT_FALSE(lineup()->IsSwapState());

    // Opened first as the second panel, the lineup card then gets the swap button.
    page->ResetUI();
    page->Apply(other, false);
    // With no lineup card there is nothing to swap with yet, so the button stays away until the
    // next card is applied.
    EXPECT_FALSE(second()->IsSwapState());
    page->Apply(lineupCard, true);
    EXPECT_TRUE(lineup()->IsSwapState());
    lineup()->btn_Close->onClick.Invoke();
    EXPECT_FALSE(lineup()->IsActive());
    EXPECT_FALSE(second()->IsActive()) << "closing the lineup panel closes both";
    // Closing the lineup panel reports a single "close lineup", although it takes the second panel
    // along.
    EXPECT_EQ(events, (std::vector<std::string>{"swap", "level-up 11", "close second", "close lineup"}));
}

TEST_F(PlayerDetailTest, AGrowthEffectPlaysOnThePanelOfTheCardAndEndsWithItsFrames) {
    const int star = CardOf(kStar, false);
    // lineupHolds says in which panel the card is opened, and with it where the effect has to
    // play.
    struct Case {
        const char* what;
        bool lineupHolds;
        bool levelUp;
    };
    const Case cases[] = {
        {"level-up of the lineup card", true, true},
        {"rank-up of the lineup card", true, false},
        {"rank-up with no lineup card selected", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->ResetUI();
        Card card = Grown(21, star, 5, 1);
        // The effect fills the panels again from the roster.
        UserTeamManager::Inst().roster = std::make_unique<Roster>();
        // The roster is new, so its inventory size is set before the card goes in. The effect is
        // started with the uid 21 alone and needs the roster to find the card.
        roster().ResetInvenMaxCount(10);
        ASSERT_TRUE(roster().AddCard(card, RosterType::Inven));
        if (c.lineupHolds) page->Apply(card, true);
        else page->Apply(card, false);
        const auto& panel = c.lineupHolds ? lineup() : second();
        const auto& other = c.lineupHolds ? second() : lineup();
        if (c.levelUp) page->PlayLevelUpEffect(21);
        else page->PlayRankUpEffect(21);
        const auto& effect = c.levelUp ? panel->go_LevelupEff : panel->go_RankupEff;
        EXPECT_TRUE(Shown(effect));
        // The same effect of the other panel has to stay hidden, so a panel chosen wrongly is
        // noticed.
        EXPECT_FALSE(Shown(c.levelUp ? other->go_LevelupEff : other->go_RankupEff));
        EXPECT_TRUE(panel->ani_CommonEff->IsPlaying());
        // The effect ends by frames and not by a call, so the frames have to run; 120 must be more
        // than its clip needs.
        engine::Engine::RunFrames(120);
        EXPECT_FALSE(Shown(effect)) << "hidden once its frames ran out";
        EXPECT_FALSE(panel->ani_CommonEff->IsPlaying());
    }
}

TEST_F(PlayerDetailTest, LockAndUnlockGoThroughTheServerAndARefusalShowsItsBox) {
    BackendUser& user = ClubUser("detail-lock", [](Server::Db&, int32_t) {});
    // A card of the main roster is used, so the server knows it and the lock request can succeed.
    Card card = roster().GetMainRosterBatters().front();
    ASSERT_TRUE(card);
    page->Apply(card, true);
    ASSERT_TRUE(lineup()->playerUI);
    // The button reverses the current flag, so the order relies on the card starting unlocked: the
    // first click locks it and the second releases it.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "lock" : "unlock");
        // A tab other than the abilities: the refresh shows the abilities again.
        lineup()->toggles_batter[1]->SetIsOn(true);
        lineup()->btn_Lock->onClick.Invoke();
        ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_LOCK));
        EXPECT_EQ(card->isLock, locked);
        // The flag is checked in the model and in the server's table, so a change made only on the
        // client would not pass.
        EXPECT_EQ(Stored("lock", card->cardUID), locked ? 1 : 0);
        // The page has to hold the very object the roster holds, not an outdated copy of it.
        EXPECT_EQ(page->rosterPlayer, roster().FindCard(card->cardUID));
        EXPECT_EQ(lineup()->playerUI->playerBase->isLock, locked);
        ASSERT_TRUE(lineup()->img_Lock && lineup()->img_Lock->sprite);
        EXPECT_EQ(lineup()->img_Lock->sprite->Name(), locked ? "ico_locked_L" : "ico_unlocked_L");
        EXPECT_TRUE(Shown(lineup()->abilityInfoUI.go_Main));
        EXPECT_FALSE(Shown(lineup()->statInfoUI.go_Main));
    }
    // A card the server no longer holds: the box with the code, the flag as it was.
    backend->db().Run("DELETE FROM cards WHERE uid = ?1", card->cardUID);
    // Emptied again, so the single call expected below can only be the refusal's box.
    ScreenCalls::Reset();
    // The card is unlocked after the loop, so this click asks for a lock. The flag checked at the
    // end shows that the client waits for the answer before changing it.
    lineup()->btn_Lock->onClick.Invoke();
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_LOCK));
    ASSERT_EQ(ScreenCalls::All().size(), 1u);
    // Searching at position 0 makes this a test of the beginning only; the text after the bracket
    // is left open.
    EXPECT_EQ(ScreenCalls::All()[0].rfind("Box 2100059(", 0), 0u) << ScreenCalls::All()[0];
    EXPECT_FALSE(card->isLock);
}

TEST_F(PlayerDetailTest, AfterALevelUpOrRankUpAnswerThePanelShowsTheNewLevelOrRank) {
    const int rare = CardOf(kRare, false);
    BackendUser& user = ClubUser("detail-growth", [rare](Server::Db& db, int32_t account) {
        // One card a level below its rank's last, one at it; tier grade 2; the items and gold.
        db.Run("INSERT INTO cards(account, tid, rank, level, slot, position) VALUES(?1, ?2, 1, 9, -1, 13)", account, rare);
        db.Run("INSERT INTO cards(account, tid, rank, level, slot, position) VALUES(?1, ?2, 1, 10, -1, 13)", account, rare);
        for (int item : {101, 102, 111}) db.Run("INSERT INTO items(account, tid, count) VALUES(?1, ?2, 50)", account, item);
        db.Run("UPDATE wallets SET gold = 500000 WHERE account = ?1", account);
        // These points have to give a tier grade of at least 2, which is asserted after the
        // sign-in. At grade 1 a card of rank 1 would already be at its maximum and could not be
        // ranked up.
        db.Run("UPDATE accounts SET exp = 300 WHERE id = ?1", account);
    });
    ASSERT_GE(UserInfo::Inst().accountTierGrade(), 2);
    Card lower, last;
    // The seeded rows are given no uid, so the two cards are told apart by table id and level: 9
    // is the lower one and the other is taken as the last.
    for (const Card& card : roster().GetPlayers(RosterType::Inven))
        if (card->cardTID() == rare) (card->playerLevel() == 9 ? lower : last) = card;
    ASSERT_TRUE(lower && last);

    // Level-up of the lineup panel's card: it now stands at its rank's last level.
    page->Apply(lower, true);
    EXPECT_TRUE(Shown(lineup()->go_LevelUp));
    // The request is sent directly, because in this fixture the button's callback only records an
    // event.
    Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(lower->cardUID);
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_ENCHANT));
    // The effect call also fills the panel again from the roster, which is how the new level gets
    // on screen.
    page->PlayLevelUpEffect(lower->cardUID);
    EXPECT_EQ(Stored("level", lower->cardUID), 10);
    EXPECT_EQ(page->rosterPlayer->playerLevel(), 10);
    // Level 10 is the last of rank 1, so the level-up button has given way to the rank-up.
    EXPECT_TRUE(Shown(lineup()->go_RankUp));
    EXPECT_TRUE(Shown(lineup()->go_LevelupEff));

    // Rank-up of the second panel's card: rank 2, a level-up section again with rank 2's costs.
    page->Apply(last, false);
    EXPECT_TRUE(second()->IsSwapState());
    // Closing and resetting also removes the lineup card, so the card comes back as the only one
    // and the second panel shows its growth section instead of the swap button.
    page->OnCloseDetail_InvenPlayer();
    page->ResetUI();
    page->Apply(last, false);
    EXPECT_TRUE(Shown(second()->go_RankupGroup));
    Net::GProtocol::OnSend_R_TEAMCARD_RANKUP(last->cardUID);
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_RANKUP));
    page->PlayRankUpEffect(last->cardUID);
    EXPECT_EQ(Stored("rank", last->cardUID), 2);
    EXPECT_EQ(page->invenPlayer->playerRank(), 2);
    // At rank 2 the last level is 15, so the card at level 10 can level up again.
    EXPECT_TRUE(Shown(second()->go_LevelUp));
    EXPECT_TRUE(Shown(second()->go_RankupEff));
    std::shared_ptr<ItemUnit> first, next;
    // The costs are looked up for the page's current card, not for the one held since before the
    // answer, so they belong to rank 2.
    ASSERT_TRUE(U::GetLevelUpCostInfo(*page->invenPlayer, first, next));
    EXPECT_EQ(Costs(second()->item_levelupCost), Expected(*first, *next));
}

TEST_F(PlayerDetailTest, TheRecordTabShowsTheStoredGameRecordsWithoutWrapping) {
    BackendUser& user = ClubUser("detail-records", [](Server::Db&, int32_t) {});
    Card card = roster().GetMainRosterBatters().front();
    ASSERT_TRUE(card);
    // Games, at-bats, singles, runs: a negative count, one past the wire's 32 bits, the int64 limits.
    backend->db().Run("INSERT INTO card_records(card, v1, v2, v4, v9) VALUES(?1, -5, 9223372036854775807, 4294967301, "
                      "-9223372036854775808)",
                      card->cardUID);
    Net::GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD();
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_TOTAL_PLAY_RECORD));
    ASSERT_TRUE(card->batterRec());
    // The stored value is the largest 64-bit number and has to be held at the 32-bit maximum,
    // 2147483647.
    EXPECT_EQ(card->batterRec()->GetRecord(BatterRecord::Type::Bat), std::numeric_limits<int32_t>::max());
    // 4294967301 is 2 to the power of 32 plus 5. Cutting it to 32 bits would show a believable 5;
    // the limit gives 2147483647 instead.
    EXPECT_EQ(card->batterRec()->GetRecord(BatterRecord::Type::Hit1), std::numeric_limits<int32_t>::max());
    // The smallest 64-bit number ends at 0, since a count cannot be negative.
    EXPECT_EQ(card->batterRec()->GetRecord(BatterRecord::Type::Runs), 0);
    page->Apply(card, true);
    const auto& rows = lineup()->statInfoUI.unitRecords_Game->records();
    ASSERT_EQ(rows.size(), 10u);
    for (const UnitS::Record& row : rows) {
        const std::string text = TextOf(row.txtRecord);
        EXPECT_FALSE(text.empty());
        // A minus sign in front would mean that a value wrapped on its way or that a negative
        // count got through. The rows worked out from several counts are covered too.
        EXPECT_NE(text[0], '-') << engine::EnumName(row.recordType) << " " << text;
    }
    // The first row is the at-bats, so the limited value has to arrive on screen in the usual
    // number format.
    EXPECT_EQ(TextOf(rows[0].txtRecord), U::GetNumberString(std::numeric_limits<int32_t>::max()));
}

} // namespace
