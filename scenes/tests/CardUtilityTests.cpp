/*
 * Drives the card makers and look-ups of Card::Utility against the tables its fixture loads. A
 * single list of creators feeds the shared loops, which make a card from a table id and then pass
 * a player object for the same root to see whether that card is reused. The creators' failures are
 * judged by an empty reference together with the exact log line, so the log is cleared before the
 * calls that are counted. The tables must be initialised before a card is made, and two of them
 * are destroyed before the base fixture's own tear-down.
 */
#include "app/AppResc.h"
#include "engine/core/Resources.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/PlayerCardResouceTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "ui/MainUI.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace ui_test {
namespace {

using Root = engine::Ref<engine::Object>;
using Made = engine::Ref<PlayerCard_Basic>;

class CardUtilityTest : public UnitWidgetFixture {
protected:
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        PutTable("UIString", "7103001,일반,Normal,,,\n");
        // Destroyed and initialised again so that the string table reads the row just put; the
        // kind name "Normal" in the look-up test relies on that row.
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerCardResouceTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerDefineKindTBL::Inst().Initialize());
        MakeRoot();
        // Cleared last, so that lines written during set-up cannot enter a later CountLog.
        engine::Log::Clear();
    }
    void TearDown() override {
        PlayerDefineKindTBL::Inst().Destroy();
        PlayerCardResouceTBL::Inst().Destroy();
        UnitWidgetFixture::TearDown();
    }
    // A new root starts without children, which lets the tests read ChildCount as the number of
    // cards made under it.
    static Root NewRoot(const std::string& name) {
        Root root = engine::Object::CreateUI(name);
        root->SetParent(MainUI::Layer(500), false);
        return root;
    }
};

// The small and big creators return references to different card types. Each lambda converts its
// result to the basic card, so that one loop can call them all and compare what comes back.
struct Creator {
    const char* name;
    // Compared exactly, including the lower-case first letter in two of the entries. The part
    // before the bracket also serves as the template's asset name.
    const char* clone;  // the copy's object name
    std::function<Made(const Root&, int)> byID;
    std::function<Made(const Root&, const std::shared_ptr<PlayerBase>&)> byCard;
};

const Creator kCreators[] = {
    {"CreatePlayerCard_Small", "PlayerCard_Small(Clone)",
     [](const Root& r, int id) { return Made(Card::Utility::CreatePlayerCard_Small(r, id)); },
     [](const Root& r, const std::shared_ptr<PlayerBase>& p) { return Made(Card::Utility::CreatePlayerCard_Small(r, p)); }},
    {"CreatePlayerCard_Large", "playerCard_Large(Clone)",
     [](const Root& r, int id) { return Made(Card::Utility::CreatePlayerCard_Large(r, id)); },
     [](const Root& r, const std::shared_ptr<PlayerBase>& p) { return Made(Card::Utility::CreatePlayerCard_Large(r, p)); }},
    {"CreatePlayerCard_Effect", "playerCard_Effect(Clone)",
     [](const Root& r, int id) { return Made(Card::Utility::CreatePlayerCard_Effect(r, id)); },
     [](const Root& r, const std::shared_ptr<PlayerBase>& p) { return Made(Card::Utility::CreatePlayerCard_Effect(r, p)); }},
    {"CreatePlayerCard_Big", "PlayerCard_Big(Clone)",
     [](const Root& r, int id) { return Made(Card::Utility::CreatePlayerCard_Big(r, id)); },
     [](const Root& r, const std::shared_ptr<PlayerBase>& p) { return Made(Card::Utility::CreatePlayerCard_Big(r, p)); }},
};

TEST_F(CardUtilityTest, EachCreatorMakesItsCardOnceAndShowsTheLatestPlayer) {
    for (const Creator& c : kCreators) {
        SCOPED_TRACE(c.name);
        Root root = NewRoot(c.name);
        Made card = c.byID(root, kStarter);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->gameObject()->Name(), c.clone);
        EXPECT_EQ(card->gameObject()->Parent(), root);
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1));
        // The table id is the fresh card's unique id too.
        EXPECT_EQ(card->playerBase->cardTID(), kStarter);
        EXPECT_EQ(card->playerBase->cardUID, kStarter);
        std::shared_ptr<PlayerBase> catcher = Card(kCatcher);
        // The second call uses the same root with another player. The same object must come back,
        // holding the very pointer passed in, and the root must still have one child.
        EXPECT_EQ(c.byCard(root, catcher), card);
        EXPECT_EQ(card->playerBase, catcher);
        // The short or the full name, as the template's size has it.
        EXPECT_EQ(card->unit_Player->playerName.txtName->text,
                  card->unit_Player->playerName.isShortName ? catcher->name() : catcher->fullName());
        EXPECT_EQ(root->ChildCount(), 1);
    }
}

TEST_F(CardUtilityTest, TheSmallLargeAndEffectCardsShareARootTheBigCardDoesNot) {
    Root root = NewRoot("Shared");
    engine::Ref<PlayerCard_Small> small = Card::Utility::CreatePlayerCard_Small(root, kStarter);
    ASSERT_TRUE(small);
    // A small card under the root satisfies the large and effect creators too, so neither makes an
    // object of its own and the root keeps one child.
    EXPECT_EQ(Card::Utility::CreatePlayerCard_Large(root, kCatcher), small);
    EXPECT_EQ(Card::Utility::CreatePlayerCard_Effect(root, kStarter), small);
    EXPECT_EQ(root->ChildCount(), 1);
    // A card below the root counts as under it.
    Root outer = NewRoot("Outer");
    root->SetParent(outer, false);
    EXPECT_EQ(Card::Utility::CreatePlayerCard_Large(outer, kCatcher), small);
    engine::Ref<PlayerCard_Big> big = Card::Utility::CreatePlayerCard_Big(root, kStarter);
    ASSERT_TRUE(big);
    // Both sides are converted to the basic reference to give the comparison one common type. The
    // root then has two children: the shared card and the big one.
    EXPECT_NE(engine::Ref<PlayerCard_Basic>(big), engine::Ref<PlayerCard_Basic>(small));
    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(CardUtilityTest, AMissingTemplateIsLoggedWithTheCreatorAndTheCard) {
    for (const Creator& c : kCreators) {
        SCOPED_TRACE(c.name);
        // Cuts the name at the bracket: in "PlayerCard_Small(Clone)" it is at index 16, which
        // leaves "PlayerCard_Small".
        const std::string asset = std::string(c.clone).substr(0, std::string(c.clone).find('('));
        // Puts a texture under the template's path, so the creator finds an asset there that is no
        // card template and has to give up.
        engine::Resources::Register("UI/PlayerCard/" + asset, std::make_unique<engine::Texture2D>(asset, 1, 1));
        engine::Log::Clear();
        // Each call gets a fresh root, because a card already under the root would be handed back
        // without the template being needed.
        EXPECT_FALSE(c.byID(NewRoot("A"), kCatcher));
        EXPECT_FALSE(c.byCard(NewRoot("B"), Card(kStarter)));
        EXPECT_FALSE(c.byCard(NewRoot("C"), nullptr));
        // The logged id is the one asked for, whether it came as a number or inside a player
        // object. A null player is logged as 0, for example "Failed CreatePlayerCard_Small!!
        // CardTID (0)".
        const std::string line = std::string("Failed ") + c.name + "!! CardTID (";
        EXPECT_EQ(CountLog(line + std::to_string(kCatcher) + ")"), 1);
        EXPECT_EQ(CountLog(line + std::to_string(kStarter) + ")"), 1);
        EXPECT_EQ(CountLog(line + "0)"), 1);
    }
}

TEST_F(CardUtilityTest, AnUnknownCardIdStillMakesTheCardAndIsLogged) {
    for (const Creator& c : kCreators) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        // An id without a player row is not a failure to create: the caller gets a usable card
        // reference whose playerBase is empty, so playerBase has to be checked separately.
        Made card = c.byID(NewRoot(c.name), 12345);
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->playerBase);
        EXPECT_EQ(CountLog("[PlayerCard] no player row for card id 12345"), 1);
    }
}

TEST_F(CardUtilityTest, TheBasicCardIsAlwaysANewLooseCardThatOnlyKeepsThePlayer) {
    engine::Ref<PlayerCard_Basic> first = Card::Utility::CreatePlayerCard_Basic(kStarter);
    ASSERT_TRUE(first);
    engine::Ref<PlayerCard_Basic> second = Card::Utility::CreatePlayerCard_Basic(Card(kCatcher));
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->gameObject()->Parent());
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(first->playerBase->cardTID(), kStarter);
    EXPECT_EQ(second->playerBase->cardTID(), kCatcher);
    // The basic card fills nothing by itself.
    EXPECT_EQ(second->text_Overall->text, "");
    EXPECT_EQ(second->unit_Player->playerName.txtName->text, "");
    // This has to come after the other checks, since it replaces the template and no basic card
    // can be made from then on.
    engine::Resources::Register("UI/PlayerCard/PlayerCard_Basic", std::make_unique<engine::Texture2D>("x", 1, 1));
    EXPECT_FALSE(Card::Utility::CreatePlayerCard_Basic(kStarter));
}

TEST_F(CardUtilityTest, CardKindLookUps) {
    struct Case {
        int kind;
        const char* icon;
        const char* name;
    };
    // Kind 99 shows the fallbacks: an empty icon name, but a dash rather than an empty text for
    // the name.
    const Case cases[] = {{1, "KindIcon_1", "Normal"}, {99, "", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Card::Utility::GetCardGradeIconName(c.kind), c.icon);
        EXPECT_EQ(Card::Utility::GetCardGradeName(c.kind), c.name);
    }
    engine::Ref<engine::SpriteAtlas> atlas = Card::Utility::GetCardIconAltas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "PlayerCardIcon");
}

TEST_F(CardUtilityTest, APlayerWithoutAPhotoNameGetsTheShadow) {
    auto shadow = engine::Resources::Register("PlayerPhoto/Common/shadow",
                                              std::make_unique<engine::Texture2D>("shadow", 4, 4));
    // The row is a copy, so it must be written back for the table to see the cleared photo name,
    // and the card is made only after that.
    PlayerData row = *PlayerTBL::GetData(kStarter);
    row.photo.clear();
    PlayerTBL::Inst().dicData[row.cardTID] = row;
    std::shared_ptr<PlayerBase> card = Card(kStarter);
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(card.get(), false), shadow);
}

} // namespace
} // namespace ui_test
