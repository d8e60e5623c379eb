#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "tables/ItemTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/WaitingUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

class MessageBoxUITest : public UIFrameFixture {
protected:
    std::vector<std::string> answers;

    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
    }
    // A callback that notes "<name>:<answer>".
    dgMsgInvoke Note(const std::string& name) {
        return [this, name](MsgID id) { answers.push_back(name + ":" + engine::EnumName(id)); };
    }
    static MessageBoxUI& Box() { return *MessageBoxUI::main; }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->Owner()->ActiveSelf(); }
    static std::string Title() { return Box().frameUI->frameRc->text_Title->text; }
};

TEST_F(MessageBoxUITest, EachTypeShowsItsButtons) {
    struct Case {
        MsgType type;
        bool ok, cancel, action;
    };
    const Case cases[] = {{MsgType::Ok, true, false, false},
                          {MsgType::Cancel, false, true, false},
                          {MsgType::OkCancel, true, true, false},
                          {MsgType::OkAction, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        MessageBoxUI::Open(c.type, "Body");
        EXPECT_TRUE(Box().isActive());
        EXPECT_EQ(Shown(Box().btnOK.button), c.ok);
        EXPECT_EQ(Shown(Box().btnCancel.button), c.cancel);
        EXPECT_EQ(Shown(Box().btnAction.button), c.action);
        EXPECT_EQ(Box().txtMessage->text, "Body");
    }
}

TEST_F(MessageBoxUITest, OpeningBreaksTheOpenBoxWithOkOrCancel) {
    const std::pair<MsgType, std::string> cases[] = {{MsgType::Ok, "old:Ok"},
                                                     {MsgType::Cancel, "old:Cancel"},
                                                     {MsgType::OkCancel, "old:Cancel"},
                                                     {MsgType::OkAction, "old:Cancel"}};
    for (const auto& [type, answer] : cases) {
        answers.clear();
        MessageBoxUI::Open(type, Note("old"), "Old");
        MessageBoxUI::Open(MsgType::OkCancel, Note("new"), "New");
        EXPECT_EQ(answers, (std::vector<std::string>{answer})) << engine::EnumName(type);
        EXPECT_EQ(Box().txtMessage->text, "New");
        Box().OnOk();
        EXPECT_EQ(answers.back(), "new:Ok");
        EXPECT_FALSE(Box().isActive());
    }
}

TEST_F(MessageBoxUITest, AnAnswerMayOpenTheNextBox) {
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [this](MsgID id) {
            answers.push_back("first:" + engine::EnumName(id));
            MessageBoxUI::Open(MsgType::Ok, Note("second"), "Second");
        },
        "First");
    Box().OnOk();
    EXPECT_TRUE(Box().isActive());
    EXPECT_EQ(Box().txtMessage->text, "Second");
    Box().OnOk();
    EXPECT_EQ(answers, (std::vector<std::string>{"first:Ok", "second:Ok"}));
}

TEST_F(MessageBoxUITest, ABoxOpenedByABrokenCallbackIsAnsweredToo) {
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [this](MsgID id) {
            answers.push_back("first:" + engine::EnumName(id));
            MessageBoxUI::Open(MsgType::OkCancel, Note("inner"), "Inner");
        },
        "First");
    MessageBoxUI::Open(MsgType::Ok, Note("outer"), "Outer");
    EXPECT_EQ(answers, (std::vector<std::string>{"first:Cancel", "inner:Cancel"}));
    EXPECT_EQ(Box().txtMessage->text, "Outer");
    Box().OnOk();
    EXPECT_EQ(answers.back(), "outer:Ok");
}

TEST_F(MessageBoxUITest, ACallbackThatAlwaysReopensCannotHangTheOpen) {
    std::function<void(MsgID)> again;
    int reopened = 0;
    again = [&](MsgID) {
        ++reopened;
        MessageBoxUI::Open(MsgType::OkCancel, again, "Again");
    };
    MessageBoxUI::Open(MsgType::OkCancel, again, "Again");
    MessageBoxUI::Open(MsgType::Ok, Note("outer"), "Outer");
    EXPECT_EQ(reopened, MessageBoxUI::kMaxBreakRounds);
    EXPECT_EQ(Box().txtMessage->text, "Outer");
}

TEST_F(MessageBoxUITest, ADelayedShowWaitsAndIsCancelledByAnAnswer) {
    MessageBoxUI::Open(MsgType::OkCancel, Note("late"), "Late", {}, {}, {}, {}, 1.0f);
    EXPECT_FALSE(Box().isActive());
    engine::Engine::RunFor(1.1);
    EXPECT_TRUE(Box().isActive());

    MessageBoxUI::Open(MsgType::OkCancel, Note("closed"), "Closed", {}, {}, {}, {}, 1.0f);
    MessageBoxUI::Close();
    engine::Engine::RunFor(1.5);
    EXPECT_FALSE(Box().isActive());

    MessageBoxUI::Open(MsgType::Ok, Note("replaced"), "Replaced", {}, {}, {}, {}, 1.0f);
    MessageBoxUI::Open(MsgType::Ok, Note("now"), "Now");
    Box().OnOk();
    engine::Engine::RunFor(1.5);
    EXPECT_FALSE(Box().isActive());
    EXPECT_EQ(answers, (std::vector<std::string>{"late:Cancel", "closed:Cancel", "replaced:Ok", "now:Ok"}));
}

TEST_F(MessageBoxUITest, TheBackKeyBreaksTheBox) {
    MessageBoxUI::Open(MsgType::Ok, Note("ok"), "Ok box");
    EXPECT_TRUE(UIManager::uiMainMgr->Shuts());
    MessageBoxUI::Open(MsgType::OkCancel, Note("okcancel"), "Question");
    EXPECT_TRUE(UIManager::uiMainMgr->Shuts());
    EXPECT_EQ(answers, (std::vector<std::string>{"ok:Ok", "okcancel:Cancel"}));
    EXPECT_FALSE(Box().isActive());
}

TEST_F(MessageBoxUITest, EmptyLabelsAndTitleTakeTheDefaultTexts) {
    MessageBoxUI::Open(MsgType::OkAction, Note("a"), "Body");
    EXPECT_EQ(Box().btnOK.text->text, "OK");
    EXPECT_EQ(Box().btnCancel.text->text, "Cancel");
    EXPECT_EQ(Box().btnAction.text->text, "Go");
    EXPECT_EQ(Title(), "Notice");
    MessageBoxUI::Open(MsgType::OkCancel, Note("b"), "Body", "Shop", "Buy", "Later");
    EXPECT_EQ(Title(), "Shop");
    EXPECT_EQ(Box().btnOK.text->text, "Buy");
    EXPECT_EQ(Box().btnCancel.text->text, "Later");
    // Form 1: the text of a string id.
    MessageBoxUI::Open(MsgType::Ok, 2000010);
    EXPECT_EQ(Box().txtMessage->text, "Saved.");
}

TEST_F(MessageBoxUITest, IconsFillTheFreePlacesInOrder) {
    ASSERT_EQ(Box().uiIcons.size(), 2u);
    // The shipped items, and the count text of ordinary items.
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    PutTable("UIString", "1101001,x{0},x{0},x{0},x{0},x{0}\n");
    StringTBL::Inst().Destroy();
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    ItemUnits three;
    for (int id : {101, 102, 103}) three.Add(std::make_shared<ItemUnitEx>(id, (id - 100) * 10));
    MessageBoxUI::Open(MsgType::Ok, Note("items"), three, "Rewards", 500, 70);
    EXPECT_TRUE(Box().uiIcons[0].icon->ActiveSelf());
    EXPECT_TRUE(Box().uiIcons[1].icon->ActiveSelf());
    EXPECT_EQ(Box().uiIcons[0].item->txtName->text, "x10");
    EXPECT_EQ(Box().uiIcons[1].item->txtName->text, "x20"); // no place left for the cash
    EXPECT_FALSE(Box().txtMessage->Owner()->ActiveSelf());
    EXPECT_TRUE(Box().txtImageMsg->Owner()->ActiveSelf());
    EXPECT_EQ(Box().txtImageMsg->text, "Rewards");

    MessageBoxUI::Open(MsgType::Ok, Note("money"), "Cost", 300, 20);
    EXPECT_EQ(Box().uiIcons[0].item->txtName->text, "20"); // cash first
    EXPECT_EQ(Box().uiIcons[1].item->txtName->text, "300");

    MessageBoxUI::Open(MsgType::Ok, "Plain");
    EXPECT_FALSE(Box().uiIcons[0].icon->ActiveSelf());
    EXPECT_TRUE(Box().txtMessage->Owner()->ActiveSelf());
    EXPECT_FALSE(Box().txtImageMsg->Owner()->ActiveSelf());
    ItemTBL::Inst().Destroy();
}

TEST_F(MessageBoxUITest, TheCloseButtonCanBeHiddenForOneBox) {
    const engine::Ref<engine::Object>& close = Box().frameUI->frameRc->go_CloseButton;
    MessageBoxUI::Open(MsgType::Ok, Note("a"), "No close", false);
    EXPECT_FALSE(close->ActiveSelf());
    MessageBoxUI::Open(MsgType::Ok, Note("b"), "With title", "Title");
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_EQ(Title(), "Title");
}

TEST_F(MessageBoxUITest, ForcedCloseDropsTheCallback) {
    MessageBoxUI::Open(MsgType::OkCancel, Note("forced"), "Body");
    MessageBoxUI::Close(true);
    EXPECT_FALSE(Box().isActive());
    MessageBoxUI::Open(MsgType::OkCancel, Note("next"), "Body");
    Box().OnCancel();
    EXPECT_EQ(answers, (std::vector<std::string>{"next:Cancel"}));
}

TEST_F(MessageBoxUITest, ButtonsAnswerWhenTapped) {
    MessageBoxUI::Open(MsgType::OkAction, Note("tap"), "Tap a button");
    engine::Engine::RunFrames(2);
    ASSERT_TRUE(engine::UiProbe::Tap("MessageBoxUI(Clone)/Content/btnAction"));
    EXPECT_EQ(answers, (std::vector<std::string>{"tap:Action"}));
    EXPECT_FALSE(Box().isActive());

    MessageBoxUI::Open(MsgType::OkCancel, Note("tap"), "Tap OK");
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("MessageBoxUI(Clone)/Content/btnOK"));
    MessageBoxUI::Open(MsgType::OkCancel, Note("close"), "Tap the frame's close button");
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("go_CloseButton"));
    EXPECT_EQ(answers, (std::vector<std::string>{"tap:Action", "tap:Ok", "close:Cancel"}));
}

TEST_F(MessageBoxUITest, AWaitingOverlayTakesTheTapsOfTheBox) {
    MessageBoxUI::Open(MsgType::Ok, Note("covered"), "Covered");
    WaitingUI::Active(true);
    engine::Engine::RunFrames(1);
    engine::UiProbe::Tap("MessageBoxUI(Clone)/Content/btnOK");
    EXPECT_TRUE(answers.empty());
    WaitingUI::Active(false);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("MessageBoxUI(Clone)/Content/btnOK"));
    EXPECT_EQ(answers, (std::vector<std::string>{"covered:Ok"}));
}

TEST_F(MessageBoxUITest, AFrameTypeOutsideTheFiveLoadsNoFrame) {
    engine::Ref<engine::Object> popup = engine::Object::CreateUI("Popup");
    engine::Ref<PopupFrameUI> frame = popup->AddComponent<PopupFrameUI>();
    frame->frameType = static_cast<PopupFrameUI::Type>(5);
    frame->Init();
    EXPECT_FALSE(frame->frameRc);
    frame->SetTitle("nothing to show it");
    frame->SetCloseButton(false);
    EXPECT_EQ(popup->ChildCount(), 0);

    frame->frameType = PopupFrameUI::Type::Small;
    frame->titleID = 1100004;
    frame->Init();
    ASSERT_TRUE(frame->frameRc);
    EXPECT_EQ(popup->Child(0), frame->frameRc->gameObject());
    EXPECT_EQ(frame->frameRc->text_Title->text, "Notice");
}

} // namespace
} // namespace ui_test
