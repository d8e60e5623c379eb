/*
 * Checks the widget that puts a small or big player card under itself, together with the card
 * factory and photo lookup beneath it. Most tests build a widget on a screen of its own, give it
 * cards through Apply, then read back the card it made or the ids that taps left in the fixture's
 * list. Taps are sent by screen path, so object names matter as much as the widget calls. Where a
 * load has to fail, an asset of another type is registered over the path.
 */
#include "engine/core/Resources.h"
#include "engine/testing/UiProbe.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "ui/MainUI.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using CardType = Unit::UnitCardUI::CardType;

class UnitCardUITest : public UnitWidgetFixture {
protected:
    // Card ids in the order the taps came, with 0 for a callback that got no card. A test that
    // taps in several cases clears it between them.
    std::vector<int> clicked;

    // MakeRoot runs after the base set-up and before the test body, because the tests parent their
    // screens to MainUI::Layer(500).
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        MakeRoot();
    }
    // A card widget on a screen of the main root, noting the card ids it is told of.
    engine::Ref<Unit::UnitCardUI> Widget(CardType type, const std::string& name) {
        // The name becomes the first part of the path given to UiProbe::Tap, as in
        // "SmallScreen/PlayerCard_Small(Clone)".
        engine::Ref<engine::Object> screen = engine::Object::CreateUI(name);
        screen->SetParent(MainUI::Layer(500), false);
        engine::Ref<Unit::UnitCardUI> widget = screen->AddComponent<Unit::UnitCardUI>();
        // Set before any Apply: the kind of card is settled when the first one is made, and that
        // card is then reused.
        widget->cardType = type;
        widget->onClickCard = [this](const std::shared_ptr<PlayerBase>& card) {
            clicked.push_back(card ? card->cardTID() : 0);
        };
        return widget;
    }
    // Reads through uiCard, so it may be called only after an Apply that made a card.
    static const PlayerCard_Base::CardEvent& Event(const engine::Ref<Unit::UnitCardUI>& widget) {
        return widget->uiCard->onClickCard;
    }
};

// Three Apply calls with two different cards must leave one listener on the reused card object. If
// each call added its own, a single tap would note kCatcher three times. The list has to hold one
// id, that of the last card applied.
TEST_F(UnitCardUITest, EachApplyKeepsOneListenerAndATapReportsTheCardOnce) {
    struct Case {
        CardType type;
        const char* screen;
        const char* card;
    };
    const Case cases[] = {{CardType::Small, "SmallScreen", "SmallScreen/PlayerCard_Small(Clone)"},
                          {CardType::Detail, "DetailScreen", "DetailScreen/PlayerCard_Big(Clone)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        clicked.clear();
        engine::Ref<Unit::UnitCardUI> widget = Widget(c.type, c.screen);
        widget->Apply(Card(kStarter));
        widget->Apply(Card(kCatcher));
        widget->Apply(Card(kCatcher));
        ASSERT_TRUE(widget->uiCard);
        EXPECT_EQ(Event(widget).Count(), 1);
        EXPECT_EQ(widget->gameObject()->ChildCount(), 1); // made once, reused
        EXPECT_EQ(static_cast<bool>(widget->normalCard()), c.type == CardType::Small);
        EXPECT_EQ(static_cast<bool>(widget->detailCard()), c.type == CardType::Detail);
        // A frame runs between the last Apply and the tap, so the tap meets a card that is already
        // in place on the screen.
        engine::Engine::RunFrames(1);
        ASSERT_TRUE(engine::UiProbe::Tap(c.card));
        EXPECT_EQ(clicked, (std::vector<int>{kCatcher}));
        // The widget sits on the screen object itself and both screens share a layer, so the first
        // is switched off before the second case taps its own card.
        widget->gameObject()->SetActive(false);
    }
}

// The small card must hold the very object passed to Apply, not a copy with the same id, and the
// overall has to reach the player block nested inside it.
TEST_F(UnitCardUITest, TheCardShowsThePlayerOnItsPlayerBlock) {
    engine::Ref<Unit::UnitCardUI> widget = Widget(CardType::Small, "Screen");
    std::shared_ptr<PlayerBase> card = Card(kStarter);
    widget->Apply(card);
    engine::Ref<PlayerCard_Small> small = widget->normalCard();
    ASSERT_TRUE(small && small->unit_Player);
    EXPECT_EQ(small->playerBase, card);
    EXPECT_EQ(small->unit_Player->playerData.txtOverall->text, std::to_string(card->overall()));
}

// nullIsEmpty decides what a null card means. With the value the widget starts with, null hides
// the card; with false, one line is logged and the card stays up with its last player.
TEST_F(UnitCardUITest, AMissingCardHidesTheCardOrIsLoggedAndChangesNothing) {
    engine::Ref<Unit::UnitCardUI> widget = Widget(CardType::Small, "Screen");
    widget->Apply(Card(kStarter));
    widget->Apply(nullptr);
    EXPECT_FALSE(widget->uiCard->isActive());

    widget->nullIsEmpty = false;
    // A real card brings the hidden one back, which also gives the next null something to leave
    // untouched.
    widget->Apply(Card(kCatcher));
    EXPECT_TRUE(widget->uiCard->isActive());
    engine::Log::Clear();
    widget->Apply(nullptr);
    EXPECT_EQ(CountLog("[Unit :: UnitCardUI] PlayerBase is NULL !!"), 1);
    EXPECT_TRUE(widget->uiCard->isActive());
    EXPECT_EQ(widget->uiCard->playerBase->cardTID(), kCatcher);
    // A missing card on a widget that has made none yet makes none.
    engine::Ref<Unit::UnitCardUI> fresh = Widget(CardType::Detail, "Fresh");
    fresh->nullIsEmpty = false;
    fresh->Apply(nullptr);
    EXPECT_FALSE(fresh->uiCard);
}

// Turning the touch target off clears raycastTarget on the card's main image and leaves
// mPlayTweener false. Turning it on again is enough to bring the tap back: no Apply runs in
// between, so the listener must have survived.
TEST_F(UnitCardUITest, WithoutItsTouchTargetTheCardTakesNoTap) {
    engine::Ref<Unit::UnitCardUI> widget = Widget(CardType::Small, "Screen");
    widget->Apply(Card(kStarter));
    engine::Engine::RunFrames(1);
    widget->SetRaycastTarget(false);
    EXPECT_FALSE(widget->normalCard()->image_Main->raycastTarget);
    EXPECT_FALSE(widget->normalCard()->mPlayTweener);
    // The result of this tap is not checked; the empty list is what shows that nothing was
    // reported.
    engine::UiProbe::Tap("Screen/PlayerCard_Small(Clone)");
    EXPECT_TRUE(clicked.empty());
    widget->SetRaycastTarget(true);
    ASSERT_TRUE(engine::UiProbe::Tap("Screen/PlayerCard_Small(Clone)"));
    EXPECT_EQ(clicked, (std::vector<int>{kStarter}));
}

// Here the card comes from the factory, without the widget and so without a listener.
// mInteractable follows the listeners: false at first, and false again after RemoveAllListeners.
TEST_F(UnitCardUITest, ACardWithoutListenersTakesNoTap) {
    engine::Ref<engine::Object> root = engine::Object::CreateUI("Loose");
    root->SetParent(MainUI::Layer(500), false);
    engine::Ref<PlayerCard_Small> card = Card::Utility::CreatePlayerCard_Small(root, Card(kStarter));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->mInteractable());
    int taps = 0;
    // The same root hands back the same card.
    EXPECT_EQ(Card::Utility::CreatePlayerCard_Small(root, Card(kCatcher)), card);
    // Listeners added by hand do stack, so one tap counts 2. The widget has to keep its own count
    // at 1.
    card->onClickCard.AddListener([&taps](const std::shared_ptr<PlayerBase>&) { ++taps; });
    card->onClickCard.AddListener([&taps](const std::shared_ptr<PlayerBase>&) { ++taps; });
    EXPECT_EQ(card->onClickCard.Count(), 2);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("Loose/PlayerCard_Small(Clone)"));
    EXPECT_EQ(taps, 2);
    card->onClickCard.RemoveAllListeners();
    EXPECT_FALSE(card->mInteractable());
    engine::UiProbe::Tap("Loose/PlayerCard_Small(Clone)");
    EXPECT_EQ(taps, 2);
}

TEST_F(UnitCardUITest, AMissingCardTemplateIsLoggedAndTheWidgetStaysEmpty) {
    // The widget's lines name id 0 although kStarter is applied, whereas the direct factory call
    // at the end must log the id it was given.
    const std::pair<CardType, const char*> cases[] = {
        {CardType::Small, "Failed CreatePlayerCard_Small!! CardTID (0)"},
        {CardType::Detail, "Failed CreatePlayerCard_Big!! CardTID (0)"}};
    engine::Resources::Register("UI/PlayerCard/PlayerCard_Small",
                                std::make_unique<engine::Texture2D>("PlayerCard_Small", 1, 1));
    engine::Resources::Register("UI/PlayerCard/PlayerCard_Big",
                                std::make_unique<engine::Texture2D>("PlayerCard_Big", 1, 1));
    for (const auto& [type, line] : cases) {
        SCOPED_TRACE(line);
        engine::Log::Clear();
        engine::Ref<Unit::UnitCardUI> widget = Widget(type, "Screen");
        widget->Apply(Card(kStarter));
        EXPECT_FALSE(widget->uiCard);
        EXPECT_EQ(CountLog(line), 1);
        // Neither call may fail while uiCard is empty. The log was counted before them, so a
        // further failure line does not disturb the check.
        widget->SetRaycastTarget(false);
        widget->Apply(Card(kStarter));
    }
    engine::Log::Clear();
    EXPECT_FALSE(Card::Utility::CreatePlayerCard_Big(engine::Object::CreateUI("Root"), Card(kCatcher)));
    EXPECT_EQ(CountLog("Failed CreatePlayerCard_Big!! CardTID (" + std::to_string(kCatcher) + ")"), 1);
}

// Walks the fallback from its end: with neither texture there is no photo, with the shadow alone
// the shadow serves even a null card, and with the row's picture that picture wins.
TEST_F(UnitCardUITest, ThePhotoIsTheRowsPictureElseTheShadow) {
    std::shared_ptr<PlayerBase> card = Card(kStarter);
    const PlayerData& row = *card->playerData;
    // The shipped photo and shadow replaced by assets of another type: no texture.
    for (const std::string& path : {"PlayerPhoto/" + row.photoPath + "/" + row.photo, std::string("PlayerPhoto/Common/shadow")})
        engine::Resources::Register(path, std::make_unique<engine::SpriteAtlas>("NoTexture"));
    EXPECT_FALSE(Card::Utility::GetPlayerPhoto(card.get(), true));
    // Registering over a path must take effect at once: the lookup that just gave nothing has to
    // find the new texture.
    auto shadow = engine::Resources::Register("PlayerPhoto/Common/shadow",
                                              std::make_unique<engine::Texture2D>("shadow", 4, 4));
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(card.get(), true), shadow);
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(nullptr, false), shadow);
    auto photo = engine::Resources::Register("PlayerPhoto/" + row.photoPath + "/" + row.photo,
                                             std::make_unique<engine::Texture2D>(row.photo, 4, 4));
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(card.get(), false), photo);

    Unit::UnitPlayerUI& block = *Element<Unit::UnitPlayerUI>("Block");
    block.playerData.rawPhoto = Element<engine::RawImage>("rawPhoto", block.gameObject());
    block.Apply(*card);
    EXPECT_EQ(block.playerData.rawPhoto->texture, engine::Ref<engine::Asset>(photo));
}

} // namespace
} // namespace ui_test
