/*
 * Exercises the box that asks for a payment: its icon, amount and title, the answer it gives for
 * each way of closing, and what happens when it is reopened, delayed, cleaned up or cannot be
 * made. Open fills the box in its MainUI slot and stores a callback; the first answer uses that
 * callback up. Note turns answers into strings such as "buy:Ok", so the tests can compare which
 * box answered, with what and in which order.
 */
#include "engine/core/Resources.h"
#include "engine/testing/UiProbe.h"
#include "tables/ItemTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/MessageCostBoxUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

constexpr const char* kOK = "MessageCostBoxUI(Clone)/Content/btnOK";
constexpr const char* kCancel = "MessageCostBoxUI(Clone)/Content/btnCancel";

class MessageCostBoxUITest : public UIFrameFixture {
protected:
    std::vector<std::string> answers;

    void SetUp() override {
        UIFrameFixture::SetUp();
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        MakeRoot();
    }
    void TearDown() override {
        ItemTBL::Inst().Destroy();
        UIFrameFixture::TearDown();
    }
    // The small-icon atlas with the shipped gold and cash icons.
    static void PutIconAtlas() {
        // The texture is registered first because both sprites are cut from it: gold from the left
        // half, cash from the right. The sprite names are the ones the box looks up for each
        // currency.
        auto texture = engine::Resources::Register("Texture/SmallItemIcon",
                                                   std::make_unique<engine::Texture2D>("SmallItemIcon", 64, 32));
        auto atlas = std::make_unique<engine::SpriteAtlas>("SmallItemIcon");
        atlas->AddSprite(std::make_unique<engine::Sprite>("Item_S_1", texture, engine::Rect(0, 0, 32, 32)));
        atlas->AddSprite(std::make_unique<engine::Sprite>("Item_S_2", texture, engine::Rect(32, 0, 32, 32)));
        engine::Resources::Register("UI/UIAtlas/SmallItemIcon", std::move(atlas));
    }
    // The name is copied into the callback, so answers from several boxes can be told apart in one
    // list.
    dgMsgInvoke Note(const std::string& name) {
        return [this, name](MsgID id) { answers.push_back(name + ":" + engine::EnumName(id)); };
    }
    static engine::Ref<MessageCostBoxUI> Slot() { return MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI); }
    static bool Shown() {
        engine::Ref<MessageCostBoxUI> box = Slot();
        // The slot is empty before the first Open and after a clean-up, so it is tested before the
        // box is asked.
        return box && box->isActive();
    }
    // Leaves the title empty, which makes the box use its default title, "Notice".
    static engine::Ref<MessageCostBoxUI> OpenGold(dgMsgInvoke callback, int64_t amount = 1234567, float delay = 0) {
        return MessageCostBoxUI::Open(std::move(callback), {}, "Expand the inventory?", MoneyType::Gold, amount,
                                      delay);
    }
};

TEST_F(MessageCostBoxUITest, AskingShowsTheGoldIconAndTheGroupedAmountInSlotNine) {
    PutIconAtlas();
    engine::Ref<MessageCostBoxUI> box = OpenGold(Note("buy"));
    ASSERT_TRUE(box);
    EXPECT_EQ(Slot(), box);
    EXPECT_TRUE(box->isActive());
    // Not static, so a scene's clean-up removes the box.
    EXPECT_FALSE(box->isStatic);
    ASSERT_TRUE(box->img_MoneyIcon->sprite);
    EXPECT_EQ(box->img_MoneyIcon->sprite->Name(), "Item_S_1");
    EXPECT_EQ(box->img_MoneyValue->text, "1,234,567");
    EXPECT_EQ(box->txtMessage->text, "Expand the inventory?");
    EXPECT_EQ(box->frameUI->frameRc->text_Title->text, "Notice");
    engine::Engine::RunFrames(1);
    const std::vector<std::string> texts = engine::UiProbe::VisibleTexts();
    for (const char* expected : {"1,234,567", "OK", "Cancel", "Expand the inventory?"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;

    // The same box is filled again, so the reference taken from the first Open shows the new icon
    // and title.
    MessageCostBoxUI::Open(Note("cash"), "Shop", "Buy?", MoneyType::Cash, 30);
    EXPECT_EQ(box->img_MoneyIcon->sprite->Name(), "Item_S_2");
    EXPECT_EQ(box->frameUI->frameRc->text_Title->text, "Shop");
}

TEST_F(MessageCostBoxUITest, OkAnswersOkAndEveryOtherWayAnswersCancel) {
    struct Case {
        const char* way;
        std::function<void()> close;
        const char* answer;
    };
    // Every way out must give exactly one answer, and only the OK button gives Ok. The way's own
    // text is used as the callback's name, so the expected string also proves that this case's
    // callback was called.
    const Case cases[] = {
        {"ok button", [] { ASSERT_TRUE(engine::UiProbe::Tap(kOK)); }, "ok button:Ok"},
        {"cancel button", [] { ASSERT_TRUE(engine::UiProbe::Tap(kCancel)); }, "cancel button:Cancel"},
        {"frame close", [] { ASSERT_TRUE(engine::UiProbe::Tap("go_CloseButton")); },
         "frame close:Cancel"},
        {"back key", [] { EXPECT_TRUE(UIManager::uiMainMgr->Shuts()); }, "back key:Cancel"},
        {"break", [] { Slot()->Break(); }, "break:Cancel"},
        {"close", [] { MessageCostBoxUI::Close(); }, "close:Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        answers.clear();
        OpenGold(Note(c.way));
        engine::Engine::RunFrames(1);
        c.close();
        EXPECT_EQ(answers, (std::vector<std::string>{c.answer}));
        EXPECT_FALSE(Shown());
        // The answer was consumed: a second close answers nothing.
        MessageCostBoxUI::Close();
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(MessageCostBoxUITest, ReopeningAnswersTheWaitingBoxWithCancel) {
    OpenGold(Note("first"));
    // The waiting callback is answered with Cancel when the box is taken over, so no caller is
    // left without an answer.
    OpenGold(Note("second"), 500);
    EXPECT_EQ(answers, (std::vector<std::string>{"first:Cancel"}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Slot()->img_MoneyValue->text, "500");
    ASSERT_TRUE(engine::UiProbe::Tap(kOK));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:Cancel", "second:Ok"}));

    // A box opened by an answer to a break is answered too; the newest box keeps its callback.
    answers.clear();
    // Opening "newest" cancels "outer", whose callback opens "inner" while that Open is still
    // under way. Open then has to cancel "inner" too before it installs its own content, which
    // gives outer, inner and finally newest.
    MessageCostBoxUI::Open(
        [this](MsgID id) {
            answers.push_back("outer:" + engine::EnumName(id));
            OpenGold(Note("inner"));
        },
        {}, "Outer", MoneyType::Gold, 1);
    OpenGold(Note("newest"), 2);
    EXPECT_EQ(answers, (std::vector<std::string>{"outer:Cancel", "inner:Cancel"}));
    EXPECT_EQ(Slot()->img_MoneyValue->text, "2");
    ASSERT_TRUE(engine::UiProbe::Tap(kCancel));
    EXPECT_EQ(answers.back(), "newest:Cancel");
}

TEST_F(MessageCostBoxUITest, AnAnswerThatAlwaysReopensCannotHangTheOpen) {
    int reopened = 0;
    // Refers to itself, so every cancel puts the same callback back into the box and there is
    // always another one to answer.
    std::function<void(MsgID)> again = [&](MsgID) {
        ++reopened;
        OpenGold(again);
    };
    OpenGold(again);
    OpenGold(Note("last"));
    // Open gives up after a fixed number of rounds. Reaching exactly that number shows that the
    // limit, and not something else, ended the loop.
    EXPECT_EQ(reopened, MessageCostBoxUI::kMaxBreakRounds);
    ASSERT_TRUE(engine::UiProbe::Tap(kOK));
    EXPECT_EQ(answers, (std::vector<std::string>{"last:Ok"}));
}

TEST_F(MessageCostBoxUITest, ADelayedShowWaitsAndIsCancelledByAnAnswerOrAReopen) {
    // The box exists and holds its callback during the delay, but is not shown until 1 s has
    // passed.
    OpenGold(Note("late"), 10, 1.0f);
    EXPECT_FALSE(Shown());
    engine::Engine::RunFor(1.1);
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(engine::UiProbe::Tap(kOK));

    OpenGold(Note("closed"), 10, 1.0f);
    // Closing during the delay answers Cancel and must also stop the pending show, so the box is
    // still hidden 1.5 s later.
    MessageCostBoxUI::Close();
    engine::Engine::RunFor(1.5);
    EXPECT_FALSE(Shown());

    OpenGold(Note("replaced"), 10, 1.0f);
    // Shown at once in place of the delayed box. After its OK, the older delay must not bring the
    // box up again.
    OpenGold(Note("now"), 20);
    ASSERT_TRUE(engine::UiProbe::Tap(kOK));
    engine::Engine::RunFor(1.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(answers, (std::vector<std::string>{"late:Ok", "closed:Cancel", "replaced:Cancel", "now:Ok"}));
}

TEST_F(MessageCostBoxUITest, ASceneChangeRemovesTheBoxAndTheNextOpenMakesANewOne) {
    engine::Ref<MessageCostBoxUI> first = OpenGold(Note("dropped"));
    ASSERT_TRUE(first);
    // Destroys the box without answering: "dropped" never appears among the answers.
    MainUI::CleanUIs();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Slot());
    // The plain message box survives the same clean-up.
    EXPECT_TRUE(MessageBoxUI::main);
    engine::Ref<MessageCostBoxUI> second = OpenGold(Note("again"));
    ASSERT_TRUE(second);
    ASSERT_TRUE(engine::UiProbe::Tap(kOK));
    EXPECT_EQ(answers, (std::vector<std::string>{"again:Ok"}));
}

TEST_F(MessageCostBoxUITest, AmountsKeepTheirGroupingToTheEndsOfTheRange) {
    // The grouping must work for the sign and for both ends of the range. The smallest int64_t has
    // no positive counterpart, so negating it before formatting would overflow.
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, text] : cases) {
        OpenGold(Note("amount"), amount);
        EXPECT_EQ(Slot()->img_MoneyValue->text, text) << amount;
    }
}

TEST_F(MessageCostBoxUITest, MissingArtLeavesTheIconEmptyAndAMissingTemplateOpensNothing) {
    // No atlas (the shipped one replaced by an asset of another type): no sprite.
    engine::Resources::Register("UI/UIAtlas/SmallItemIcon", std::make_unique<engine::Texture2D>("NoAtlas", 1, 1));
    // The path now holds a texture where an atlas is expected. The box still opens and shows its
    // amount, with an empty icon.
    engine::Ref<MessageCostBoxUI> box = OpenGold(Note("no atlas"));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->img_MoneyIcon->sprite);
    EXPECT_EQ(box->img_MoneyValue->text, "1,234,567");
    // An atlas without the currency's sprite, and currencies without an icon.
    PutIconAtlas();
    // Includes Max and a value outside the enum, which must give an empty icon just like a
    // currency whose sprite is not in the atlas. The box showed no icon before either, so this
    // covers the lookup failing, not a picture being removed.
    for (MoneyType money : {MoneyType::GoldenBall, MoneyType::Charge, MoneyType::Max, static_cast<MoneyType>(-3)}) {
        MessageCostBoxUI::Open(Note("no sprite"), {}, "Buy?", money, 5);
        EXPECT_FALSE(box->img_MoneyIcon->sprite) << static_cast<int>(money);
    }
    // Empties the slot, so the next Open has to make a box from the template instead of reusing
    // this one.
    MainUI::CleanUIs();
    engine::Engine::RunFrames(1);

    // A template that cannot be made.
    engine::Resources::Register("UI/Common/Base/MessageCostBoxUI",
                                std::make_unique<engine::Texture2D>("MessageCostBoxUI", 1, 1));
    engine::Log::Clear();
    bool called = false;
    // A failed Open returns an empty reference and does not keep the callback: neither Open nor
    // the Close that follows calls it.
    EXPECT_FALSE(MessageCostBoxUI::Open([&called](MsgID) { called = true; }, {}, "Buy?", MoneyType::Gold, 1));
    EXPECT_EQ(CountLog("[UI] resource load is failed! : MessageCostBoxUI"), 1);
    MessageCostBoxUI::Close();
    EXPECT_FALSE(called);
    EXPECT_FALSE(Slot());
}

} // namespace
} // namespace ui_test
