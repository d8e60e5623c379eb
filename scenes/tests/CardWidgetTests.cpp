/*
 * Exercises live card widgets by pressing them through a UI probe, advancing the engine clock and
 * reading back what they show. The fixture records each listener call as a card id in two vectors,
 * so a test can check both how often a listener ran and which player it was given. Cards sit on
 * named screens, and those names form the paths by which the probe finds them. The display tests
 * skip the probe: they hand edited player rows to a card and compare its texts, colours and active
 * blocks with the player's values.
 */
#include "app/GameGlobal.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectTransform.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "ui/MainUI.h"
#include "ui/anim/UnitTweener.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/UnitTeamUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

// Matches the default screen name of SmallCard followed by the clone's object name; a card made on
// a screen with another name needs its own path.
constexpr const char* kSmallPath = "Screen/PlayerCard_Small(Clone)";

class CardWidgetTest : public UnitWidgetFixture {
protected:
    std::vector<int> clicks;
    std::vector<int> longPresses;

    void SetUp() override {
        UnitWidgetFixture::SetUp();
        // These rows supply the words the hand line is checked against, such as "Left" and
        // "Throws". They must be put before the string table is initialised again below.
        PutTable("UIString", "1100012,좌,Left,,,\n"
                             "1100013,우,Right,,,\n"
                             "1100014,양,Both,,,\n"
                             "1100015,타격,Bats,,,\n"
                             "1100016,투구,Throws,,,\n");
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        MakeRoot();
        engine::Log::Clear();
    }

    // A screen of the main root holding one card root.
    static engine::Ref<engine::Object> Screen(const std::string& name = "Screen", float x = 0) {
        engine::Ref<engine::Object> screen = engine::Object::CreateUI(name);
        screen->SetParent(MainUI::Layer(500), false);
        engine::Ref<engine::RectTransform>::Cast(screen->transform())->SetAnchoredPosition(engine::Vector2(x, 0));
        return screen;
    }
    engine::Ref<PlayerCard_Small> SmallCard(int cardTID, const std::string& screen = "Screen", float x = 0) {
        engine::Ref<PlayerCard_Small> card = Card::Utility::CreatePlayerCard_Small(Screen(screen, x), Card(cardTID));
        EXPECT_TRUE(card);
        engine::Engine::RunFrames(1); // started: the tweener is looked up
        return card;
    }
    // The lambdas write to the fixture's vectors through this. A listener is added only for the
    // kinds asked for, because a card reacts to a touch differently depending on which listeners
    // it has.
    void Listen(const engine::Ref<PlayerCard_Base>& card, bool click, bool longPress) {
        if (click)
            card->onClickCard.AddListener([this](const std::shared_ptr<PlayerBase>& pb) {
                // A null player is recorded as 0, so the call still counts.
                clicks.push_back(pb ? pb->cardTID() : 0);
            });
        if (longPress)
            card->onLongPress.AddListener([this](const std::shared_ptr<PlayerBase>& pb) {
                longPresses.push_back(pb ? pb->cardTID() : 0);
            });
    }
    // A card whose player row is changed by the edit (unique id 1).
    template <class Edit>
    static std::shared_ptr<PlayerBase> EditedCard(int cardTID, Edit edit) {
        // Works on a copy, so the edit stays in this one player object and the table's row is
        // unchanged for other cards.
        PlayerData row = *PlayerTBL::GetData(cardTID);
        edit(row);
        return std::make_shared<PlayerBase>(1, row);
    }
    // The player's name as the card's size shows it: short on small cards, full on large ones.
    static std::string ShownName(const PlayerCard_Basic& card, const PlayerBase& pb) {
        return card.unit_Player->playerName.isShortName ? pb.name() : pb.fullName();
    }
    // A resting card has scale 1 and the press look shrinks it, so a value below 1 means the look
    // is playing.
    static float PressScale(const engine::Ref<PlayerCard_Base>& card) { return card->transform()->localScale().x; }
};

// ---- touches

TEST_F(CardWidgetTest, TapsAndLongPressesFollowTheEngineClock) {
    struct Case {
        const char* name;
        bool click, longPress;
        // Counted from the press. It includes the first 0.1 s, after which the look, the ring and
        // the timer are checked.
        double holdSeconds;    // before the release
        bool leave;            // the finger slides off the card instead of lifting
        int clicks, longPresses;
        bool pressLook, ring;  // while held
    };
    const Case cases[] = {
        {"no listeners ignore every touch", false, false, 2.0, false, 0, 0, false, false},
        {"a quick tap is a tap", true, true, 0.2, false, 1, 0, true, true},
        {"a release just before 1.5 s is a tap, not both", true, true, 1.4, false, 1, 0, true, true},
        {"held 1.5 s: the long press", false, true, 1.6, false, 0, 1, true, true},
        // As the toolkit has it: the lift after a long press still taps the card.
        {"held 1.5 s with both: the long press, then the lift's tap", true, true, 1.6, false, 1, 1, true, true},
        {"a click listener alone shows no ring", true, false, 0.5, false, 1, 0, true, false},
        {"leaving the card cancels both", true, true, 0.5, true, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        longPresses.clear();
        engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
        Listen(card, c.click, c.longPress);
        ASSERT_TRUE(engine::UiProbe::Press(kSmallPath));
        engine::Engine::RunFor(0.1);
        EXPECT_EQ(PressScale(card) < 1, c.pressLook);
        EXPECT_EQ(LongTouchUI::isPlay(), c.ring);
        // The timer is pending with either kind of listener, even for a click alone, where neither
        // a ring nor a long-press call results.
        EXPECT_EQ(engine::IsInvoking(card, "OnLongPress"), c.click || c.longPress);
        engine::Engine::RunFor(c.holdSeconds - 0.1);
        // The finger moves away before the release below, so the release lands off the card and
        // must not count as a tap.
        if (c.leave) engine::UiProbe::MoveTo(engine::Vector2(-500, -500));
        // Checked while the finger is still down: a hold of 1.4 s must not have fired yet, while
        // the 1.6 s holds are past the limit and skip this.
        if (c.holdSeconds < PlayerCard_Base::kLongPressTime) {
            EXPECT_TRUE(longPresses.empty());
        }
        engine::UiProbe::Release();
        // Nothing falls due after the release.
        engine::Engine::RunFor(2);
        EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks);
        EXPECT_EQ(static_cast<int>(longPresses.size()), c.longPresses);
        if (!longPresses.empty()) {
            EXPECT_EQ(longPresses[0], kStarter);
        }
        EXPECT_FALSE(LongTouchUI::isPlay());
        EXPECT_FALSE(engine::IsInvoking(card, "OnLongPress"));
        EXPECT_FLOAT_EQ(PressScale(card), 1);
        // Each pass adds another screen with the same name. Switching the old one off lets the
        // same path and press reach the next pass's card.
        card->gameObject()->Parent()->SetActive(false);
    }
}

TEST_F(CardWidgetTest, TheLongPressRunsOnGameTimeAndNotWhileTheClockStands) {
    engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
    Listen(card, false, true);
    // With the time scale at 0, three seconds of running add nothing to the press, so the long
    // press cannot fall due.
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(engine::UiProbe::Press(kSmallPath));
    engine::Engine::RunFor(3);
    EXPECT_TRUE(longPresses.empty());
    engine::Time::SetTimeScale(2);
    // At scale 2, 0.74 s of running gives 1.48 s of game time, just short of 1.5 s. The next 0.05
    // s brings it to 1.58 s and the long press fires.
    engine::Engine::RunFor(0.74);
    EXPECT_TRUE(longPresses.empty());
    engine::Engine::RunFor(0.05);
    EXPECT_EQ(longPresses, (std::vector<int>{kStarter}));
    engine::UiProbe::Release();
}

TEST_F(CardWidgetTest, APressWhileTheRingRunsForAnotherCardIsIgnored) {
    // Side by side, so each press lands on its own card.
    engine::Ref<PlayerCard_Small> first = SmallCard(kStarter, "First", -300);
    engine::Ref<PlayerCard_Small> second = SmallCard(kCatcher, "Second", 300);
    Listen(first, true, true);
    Listen(second, true, true);
    ASSERT_TRUE(engine::UiProbe::Press("First/PlayerCard_Small(Clone)", 0));
    // Pointer 0 is still down on the first card, so its ring is running when pointer 1 arrives.
    // The second card must start neither a timer nor the press look, and its listener stays silent
    // for the whole hold.
    ASSERT_TRUE(engine::UiProbe::Press("Second/PlayerCard_Small(Clone)", 1));
    EXPECT_FALSE(engine::IsInvoking(second, "OnLongPress"));
    EXPECT_FLOAT_EQ(PressScale(second), 1);
    engine::Engine::RunFor(1.6);
    EXPECT_EQ(longPresses, (std::vector<int>{kStarter}));
    engine::UiProbe::Release(0);
    engine::UiProbe::Release(1);
}

TEST_F(CardWidgetTest, WithoutItsTouchTargetACardPlaysNoPressLook) {
    engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
    Listen(card, true, false);
    card->SetRaycastTarget(false);
    engine::PointerEventData press;
    // The handler is called directly rather than through the probe, so the press reaches the card
    // even with its raycast target off. This shows that the card itself checks the target before
    // it plays the look.
    card->OnPointerDown(press);
    engine::Engine::RunFor(0.2);
    EXPECT_FLOAT_EQ(PressScale(card), 1);
    card->OnPointerUp(press);
    card->SetRaycastTarget(true);
    card->OnPointerDown(press);
    engine::Engine::RunFor(0.2);
    EXPECT_LT(PressScale(card), 1);
    card->OnPointerUp(press);
}

TEST_F(CardWidgetTest, TheCardEventCountsWhatItWasGiven) {
    PlayerCard_Base::CardEvent event;
    // Removing from an empty event leaves the count at 0; it does not go negative.
    event.RemoveListener(7);
    EXPECT_EQ(event.Count(), 0);
    int calls = 0;
    const int first = event.AddListener([&calls](const std::shared_ptr<PlayerBase>&) { ++calls; });
    event.AddListener([&calls](const std::shared_ptr<PlayerBase>&) { calls += 10; });
    EXPECT_EQ(event.Count(), 2);
    event.RemoveListener(first);
    event.RemoveListener(99); // not listed: the count still drops
    // Count is a tally of adds and removes, not the length of the list: two adds and two removes
    // give 0, although the second listener is still there. That is why the Invoke below still adds
    // 10. Count must not be used to decide whether a listener will run.
    EXPECT_EQ(event.Count(), 0);
    event.Invoke(nullptr);
    EXPECT_EQ(calls, 10);
    // Set replaces the list as well as the count. The next Invoke adds only 100 and gives 110; had
    // the earlier listener stayed, the sum would be 120.
    event.Set([&calls](const std::shared_ptr<PlayerBase>&) { calls += 100; });
    EXPECT_EQ(event.Count(), 1);
    event.Invoke(nullptr);
    EXPECT_EQ(calls, 110);
    event.RemoveAllListeners();
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(CardWidgetTest, AFailingListenerLeavesTheOthersAndTheCardWorking) {
    engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
    // Added before the recording listener, so the exception is thrown first and the recorder runs
    // only if the event carries on past it. The second tap shows that the card still takes touches
    // afterwards.
    card->onClickCard.AddListener([](const std::shared_ptr<PlayerBase>&) { throw std::runtime_error("listener"); });
    Listen(card, true, false);
    ASSERT_TRUE(engine::UiProbe::Tap(kSmallPath));
    ASSERT_TRUE(engine::UiProbe::Tap(kSmallPath));
    EXPECT_EQ(clicks, (std::vector<int>{kStarter, kStarter}));
}

// A listener that refills the list the card is a row of gives the row another player: the
// listeners after it still get the card that was touched.
TEST_F(CardWidgetTest, ListenersAfterOneThatRefillsTheRowGetTheTouchedCard) {
    for (const bool longPress : {false, true}) {
        SCOPED_TRACE(longPress ? "long press" : "tap");
        clicks.clear();
        longPresses.clear();
        engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
        // Changes the card's player in the middle of the event, as a list refill would. An event
        // that read the card's current player for each listener would pass kCatcher to the next
        // one.
        auto refill = [card](const std::shared_ptr<PlayerBase>&) { card->SetPlayer(Card(kCatcher)); };
        if (longPress)
            card->onLongPress.AddListener(refill);
        else
            card->onClickCard.AddListener(refill);
        // The recorder is added after the refill, because only a listener that runs later can show
        // which player the event passes on.
        Listen(card, !longPress, longPress);
        ASSERT_TRUE(engine::UiProbe::Press(kSmallPath));
        // 1.6 s is past the 1.5 s limit for a long press, while 0.2 s stays a plain tap.
        engine::Engine::RunFor(longPress ? 1.6 : 0.2);
        engine::UiProbe::Release();
        EXPECT_EQ(longPress ? longPresses : clicks, std::vector<int>{kStarter});
        card->gameObject()->Parent()->SetActive(false);
    }
}

// ---- what a card shows

TEST_F(CardWidgetTest, TheHandLineFollowsTheMainPositionAndTheHands) {
    // The main position picks which hand counts. P, SP, RP and CP use the throwing hand with the
    // "Throws" title, and the other positions listed use the batting hand with "Bats". Each row
    // sets both hands, so a card that read the wrong one would usually show another word.
    struct Case {
        PlayerPosition position;
        PlayerHand batting;
        PlayerPitcherHand throwing;
        const char* title;
        const char* hand;
    };
    // For batting, the second half of the value decides: LTRH shows "Right" and RTLH shows "Left".
    // For throwing, only the side matters, so R_Over and R_Under both show "Right". TOTAL has no
    // side and shows "0".
    const Case cases[] = {
        {PlayerPosition::SP, PlayerHand::LTBH, PlayerPitcherHand::R_Over, "Throws:", "Right"},
        {PlayerPosition::P, PlayerHand::RTRH, PlayerPitcherHand::R_Under, "Throws:", "Right"},
        {PlayerPosition::RP, PlayerHand::RTRH, PlayerPitcherHand::L_Side, "Throws:", "Left"},
        {PlayerPosition::CP, PlayerHand::RTRH, PlayerPitcherHand::L_Under, "Throws:", "Left"},
        {PlayerPosition::SP, PlayerHand::RTRH, PlayerPitcherHand::TOTAL, "Throws:", "0"},
        {PlayerPosition::C, PlayerHand::RTRH, PlayerPitcherHand::L_Over, "Bats:", "Right"},
        {PlayerPosition::SS, PlayerHand::LTRH, PlayerPitcherHand::L_Over, "Bats:", "Right"},
        {PlayerPosition::CF, PlayerHand::RTLH, PlayerPitcherHand::R_Over, "Bats:", "Left"},
        {PlayerPosition::DH, PlayerHand::LTLH, PlayerPitcherHand::R_Over, "Bats:", "Left"},
        {PlayerPosition::FB, PlayerHand::RTBH, PlayerPitcherHand::R_Over, "Bats:", "Both"},
        {PlayerPosition::TB, PlayerHand::LTBH, PlayerPitcherHand::R_Over, "Bats:", "Both"},
        {PlayerPosition::LF, PlayerHand::TOTAL, PlayerPitcherHand::R_Over, "Bats:", "0"},
    };
    engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.position)) + " " + c.hand);
        std::shared_ptr<PlayerBase> pb = EditedCard(kStarter, [&c](PlayerData& row) {
            row.mainposition = c.position;
            row.hithand = c.batting;
            row.throwhand = c.throwing;
        });
        // Set again on each pass, and before SetPlayer, because the end of the previous pass
        // leaves it false and the title is written while the player is set.
        card->isHandColon = true;
        card->SetPlayer(pb);
        EXPECT_EQ(card->text_HandTitle->text, c.title);
        EXPECT_EQ(card->text_Hand->text, c.hand);
        // The look-up gives the same side, and nothing where the card shows id 0.
        EXPECT_EQ(Card::Utility::GetHandName(pb.get()), std::string(c.hand) == "0" ? "" : c.hand);
        // Changing the flag is followed by SetHand, which writes the title again without setting
        // the player anew. The expected text drops the last character, so "Throws:" becomes
        // "Throws".
        card->isHandColon = false;
        card->SetHand();
        EXPECT_EQ(card->text_HandTitle->text, std::string(c.title).substr(0, std::string(c.title).size() - 1));
    }
    EXPECT_EQ(Card::Utility::GetHandName(nullptr), "");
    // Without a player the ids fall back to the batter title and hand 0, so callers need no null
    // check of their own.
    const PlayerCard_Basic::HandIDs none = PlayerCard_Basic::GetHandIDs(nullptr);
    EXPECT_EQ(none.titleID, PlayerCard_Basic::kBatterHandTitleID);
    EXPECT_EQ(none.handID, 0);
}

TEST_F(CardWidgetTest, ASmallCardShowsEveryBasicField) {
    std::shared_ptr<PlayerBase> pb = Card(kCatcher);
    pb->isLock = true;
    // The card starts with another player, so the values below must come from the SetPlayer call
    // and not from its creation. The lock is set on the player beforehand because the toggle is
    // filled from it at that moment.
    engine::Ref<PlayerCard_Small> card = SmallCard(kStarter);
    card->SetPlayer(pb);
    EXPECT_EQ(card->playerBase, pb);
    EXPECT_EQ(card->playerData()->cardTID, kCatcher);
    EXPECT_EQ(card->text_Overall->text, std::to_string(pb->overall()));
    EXPECT_EQ(card->unit_Player->playerName.txtName->text, pb->name());
    EXPECT_TRUE(card->toggle_Lock->gameObject()->ActiveSelf());
    EXPECT_TRUE(card->toggle_Lock->isOn());
    // The club block needs a team entry for this group id. If there were none, the checks below
    // would fail for a reason that has nothing to do with the card.
    ASSERT_TRUE(Unit::TeamUnit::BuildByGroupTID(pb->teamGroupTID()));
    EXPECT_TRUE(card->unit_Team->gameObject()->ActiveSelf());
    EXPECT_FALSE(card->unit_Team->teamName.txtName->text.value().empty());
    card->SetActivePlayerName(false);
    EXPECT_FALSE(card->unit_Player->playerName.txtName->gameObject()->ActiveSelf());
    card->SetActivePlayerName(true);
    EXPECT_TRUE(card->unit_Player->playerName.txtName->gameObject()->ActiveSelf());
}

TEST_F(CardWidgetTest, AReusedCardShowsNothingOfItsPreviousPlayer) {
    engine::Ref<engine::Object> root = Screen();
    std::shared_ptr<PlayerBase> first = Card(kCatcher);
    first->isLock = true;
    // The next player's club has no team-list row, so nothing could fill the club block.
    std::shared_ptr<PlayerBase> second = EditedCard(kStarter, [](PlayerData& row) { row.teamGroupTID = 0; });
    // Plain function pointers are enough here because the lambdas capture nothing. Both convert
    // their result to the basic card, so the loop can treat the small and the big card alike.
    struct Creator {
        const char* name;
        engine::Ref<PlayerCard_Basic> (*make)(const engine::Ref<engine::Object>&, const std::shared_ptr<PlayerBase>&);
    };
    const Creator creators[] = {
        {"small", [](const engine::Ref<engine::Object>& r, const std::shared_ptr<PlayerBase>& p) {
             return engine::Ref<PlayerCard_Basic>(Card::Utility::CreatePlayerCard_Small(r, p));
         }},
        {"big", [](const engine::Ref<engine::Object>& r, const std::shared_ptr<PlayerBase>& p) {
             return engine::Ref<PlayerCard_Basic>(Card::Utility::CreatePlayerCard_Big(r, p));
         }},
    };
    for (const Creator& creator : creators) {
        SCOPED_TRACE(creator.name);
        // Each creator gets its own holder, so its child count covers only the cards made by that
        // creator.
        engine::Ref<engine::Object> holder = engine::Object::CreateUI(creator.name);
        holder->SetParent(root, false);
        engine::Ref<PlayerCard_Basic> card = creator.make(holder, first);
        ASSERT_TRUE(card);
        // The holder already has a card, so the creator returns it with the new player. Whatever
        // the second player lacks has to be reset: the lock goes off and the club block is hidden,
        // not left showing the first player's club.
        EXPECT_EQ(creator.make(holder, second), card);
        EXPECT_EQ(holder->ChildCount(), 1);
        EXPECT_EQ(card->playerBase, second);
        EXPECT_EQ(card->unit_Player->playerName.txtName->text, ShownName(*card, *second));
        EXPECT_EQ(card->text_Overall->text, std::to_string(second->overall()));
        EXPECT_FALSE(card->toggle_Lock->isOn());
        EXPECT_FALSE(card->unit_Team->gameObject()->ActiveSelf());
        // A card with a club shows the block again.
        creator.make(holder, first);
        EXPECT_TRUE(card->unit_Team->gameObject()->ActiveSelf());
    }
}

TEST_F(CardWidgetTest, NoPlayerKeepsTheTextsAndAnUnknownIdEmptiesTheCard) {
    engine::Ref<PlayerCard_Small> small = SmallCard(kCatcher);
    engine::Ref<PlayerCard_Big> big = Card::Utility::CreatePlayerCard_Big(Screen("Big"), Card(kCatcher));
    for (const engine::Ref<PlayerCard_Basic>& card :
         {engine::Ref<PlayerCard_Basic>(small), engine::Ref<PlayerCard_Basic>(big)}) {
        const std::string name = ShownName(*card, *Card(kCatcher));
        // An empty player only clears playerBase; the name text stays as it was. The typed null
        // selects the overload that takes a player, while the number used further down goes
        // through the id look-up.
        card->SetPlayer(std::shared_ptr<PlayerBase>());
        EXPECT_FALSE(card->playerBase);
        EXPECT_EQ(card->unit_Player->playerName.txtName->text, name);
        engine::Log::Clear();
        // Unlike a null player, an id that cannot be found empties the texts and hides the lock,
        // player and club blocks, so nothing of the earlier player is left beside a missing one.
        card->SetPlayer(999999999);
        EXPECT_FALSE(card->playerBase);
        EXPECT_EQ(CountLog("[PlayerCard] no player row for card id 999999999"), 1);
        EXPECT_EQ(card->text_Overall->text, "");
        EXPECT_EQ(card->text_Hand->text, "");
        EXPECT_FALSE(card->toggle_Lock->gameObject()->ActiveSelf());
        EXPECT_FALSE(card->unit_Player->gameObject()->ActiveSelf());
        EXPECT_FALSE(card->unit_Team->gameObject()->ActiveSelf());
        // Only the big card has a stat block, so this check is limited to it.
        if (card == engine::Ref<PlayerCard_Basic>(big)) {
            EXPECT_FALSE(big->unit_Stat->gameObject()->ActiveSelf());
        }
        // The next card shows its blocks again.
        card->SetPlayer(kStarter);
        EXPECT_TRUE(card->unit_Player->gameObject()->ActiveSelf());
        EXPECT_EQ(card->unit_Player->playerName.txtName->text, ShownName(*card, *Card(kStarter)));
    }
    EXPECT_TRUE(big->unit_Stat->gameObject()->ActiveSelf());
}

// ---- the big card

TEST_F(CardWidgetTest, TheBigCardShowsFiveStatsOfTheCardsKind) {
    using S = UnitEnum::PlayerStat;
    // The expected rows follow the kind of card, pitching stats for the starter and batting stats
    // for the catcher, in display order.
    struct Case {
        int cardTID;
        std::vector<S> rows;
    };
    const Case cases[] = {
        {kStarter, {S::P_Control, S::P_Stuff, S::P_Movement, S::P_Stamina, S::P_Mental, S::P_Mental}},
        {kCatcher, {S::B_Contact, S::B_Power, S::B_RunningSpeed, S::B_Defense, S::B_Throw, S::B_Throw}},
    };
    engine::Ref<PlayerCard_Big> card = Card::Utility::CreatePlayerCard_Big(Screen(), Card(kStarter));
    ASSERT_TRUE(card);
    // A sixth row repeats the fifth stat.
    engine::Ref<engine::Text> extra = Element<engine::Text>("txtStat5", card->unit_Stat->gameObject());
    // Added with no stat and before the loop; SetPlayer gives each row its stat by position. The
    // sixth row therefore reads P_Mental or B_Throw, the same as the fifth.
    card->unit_Stat->Add(S::None, extra, Element<engine::Text>("txtName5", card->unit_Stat->gameObject()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardTID);
        std::shared_ptr<PlayerBase> pb = Card(c.cardTID);
        card->SetPlayer(pb);
        // An assert and not an expect, because the loop below indexes the card's rows by the size
        // of the expected list.
        ASSERT_EQ(card->unit_Stat->stats().size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(card->unit_Stat->stats()[i].statType, c.rows[i]) << i;
            EXPECT_FALSE(card->unit_Stat->stats()[i].txtStat->text.value().empty()) << i;
        }
    }
}

TEST_F(CardWidgetTest, StatsAtTheirLimitsShowWithoutHarm) {
    engine::Ref<PlayerCard_Big> card = Card::Utility::CreatePlayerCard_Big(Screen(), Card(kCatcher));
    for (float limit : {GameGlobal::maxStatusLimit(), GameGlobal::minStatusLimit(), 0.0f}) {
        SCOPED_TRACE(limit);
        std::shared_ptr<PlayerBase> pb = Card(kCatcher);
        // Writes the same limit into the stats numbered 0 to 9, so the overall is worked out from
        // values that all sit at the edge. The shown text must match that overall, which may not
        // drop below 0.
        for (int stat = 0; stat < 10; ++stat)
            pb->baseStatus()->Set(static_cast<PlayerStat>(stat), static_cast<int>(limit));
        card->SetPlayer(pb);
        EXPECT_EQ(card->text_Overall->text, std::to_string(pb->overall()));
        EXPECT_GE(pb->overall(), 0);
    }
}

TEST_F(CardWidgetTest, AnInactiveBigCardIsGreyByItsOwnSlot) {
    // An index of -1 means that the player holds no slot, while 0 is a valid one. The starter is
    // judged by pitcherIndex and the catcher by batterIndex, so the starter with -1 and 3 is
    // inactive although the other index is set.
    struct Case {
        int cardTID;
        int pitcherIndex, batterIndex;
        bool inactive;
    };
    const Case cases[] = {
        {kStarter, -1, 3, true},  // a pitcher's batter slot does not count
        {kStarter, 0, -1, false},
        {kCatcher, 2, -1, true},
        {kCatcher, -1, 0, false},
    };
    engine::Ref<PlayerCard_Big> card = Card::Utility::CreatePlayerCard_Big(Screen(), Card(kStarter));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cardTID) + " " + std::to_string(c.pitcherIndex) + " " +
                     std::to_string(c.batterIndex));
        std::shared_ptr<PlayerBase> pb = Card(c.cardTID);
        pb->pitcherIndex = c.pitcherIndex;
        pb->batterIndex = c.batterIndex;
        card->SetPlayer(pb);
        // Called after SetPlayer, since it judges the slot indexes of the player the card now
        // holds. The cases alternate between inactive and active, so the colours have to be put
        // back as well as greyed.
        card->CheckInactiveState();
        EXPECT_EQ(card->go_InactiveBG->ActiveSelf(), c.inactive);
        const engine::Color text = c.inactive ? PlayerCard_Big::kInactiveText : PlayerCard_Big::kActiveText;
        EXPECT_EQ(card->text_HandTitle->color, text);
        for (const UnitS::Stat& stat : card->unit_Stat->stats()) EXPECT_EQ(stat.txtName->color, text);
        EXPECT_EQ(card->gra_Ovr->color2, c.inactive ? PlayerCard_Big::kInactiveOverall : PlayerCard_Big::kActiveOverall);
    }
}

TEST_F(CardWidgetTest, TheAppearanceEffectHidesWhenItsClipEnds) {
    engine::Ref<PlayerCard_Big> card = Card::Utility::CreatePlayerCard_Big(Screen(), Card(kStarter));
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(card->go_Effect->ActiveSelf());
    card->PlayEffect(true);
    engine::Engine::RunFor(0.2);
    EXPECT_TRUE(card->go_Effect->ActiveSelf());
    // Shown again while it plays: not restarted, so it still ends on time.
    card->PlayEffect(true);
    // Makes 0.6 s since the first PlayEffect. The clip is still running at 0.2 s and over by now;
    // a restart at 0.2 s would have put it only 0.4 s into its run.
    engine::Engine::RunFor(0.4);
    EXPECT_FALSE(card->go_Effect->ActiveSelf());
    // A new player stops a running effect.
    card->PlayEffect(true);
    // No time passes between starting the effect and this call, so the effect can only be hidden
    // by SetPlayer itself and not by the end of the clip.
    card->SetPlayer(Card(kCatcher));
    EXPECT_FALSE(card->go_Effect->ActiveSelf());
}

} // namespace
} // namespace ui_test
