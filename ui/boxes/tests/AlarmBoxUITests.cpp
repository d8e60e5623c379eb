/*
 * Drives the alarm box through its shared instance and reads back its public state: the groups and
 * buttons a frame shows, the countdown, the closing paths and the button answers. Most tests call
 * Open, which fills the box and starts its opening tween, then advance engine time before
 * checking. A close by tween needs that time to pass, so the box still counts as active until the
 * motion has ended.
 */
#include "engine/testing/UiProbe.h"
#include "testing/UIFrameFixture.h"
#include "ui/boxes/AlarmBoxUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

class AlarmBoxUITest : public UIFrameFixture {
protected:
    std::vector<std::string> actions;

    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
        ASSERT_TRUE(AlarmBoxUI::instance);
    }
    static AlarmBoxUI& Box() { return *AlarmBoxUI::instance; }
    // Reads the object's own flag rather than the hierarchy's, so the frame test can check the
    // groups without first activating the box.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object->ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->Owner()->ActiveSelf(); }
    // Shows the box with two buttons and plays its opening tween.
    static void Open(int seconds) {
        Box().SetActive(true);
        Box().ApplyFrame(AlarmBox::ButtonType::OkCancel, AlarmBox::TextType::OnlyText);
        Box().ApplyButtonName("Join", "Later");
        Box().SetDesc("A friend invites you");
        // The seconds are set before the opening tween starts. With 0 there is no countdown and
        // the box closes itself right after opening.
        Box().ApplyTimer(seconds);
        Box().OnOpenTween();
    }
    // Long enough for any of the box's tweens to end.
    static void RunTween() { engine::Engine::RunFor(0.5); }
};

TEST_F(AlarmBoxUITest, TheFrameShowsTheGroupsAndButtonsOfItsKinds) {
    using AlarmBox::ButtonType;
    using AlarmBox::TextType;
    struct Case {
        ButtonType buttons;
        TextType text;
        bool onlyText, buttonText, ok, cancel;
    };
    // With OnlyText, the group depends on the buttons: None shows onlyTextGroup, while Ok or
    // OkCancel shows buttonOnlytext instead. IconText shows neither of the two, whatever the
    // buttons are.
    const Case cases[] = {
        {ButtonType::None, TextType::OnlyText, true, false, false, false},
        {ButtonType::Ok, TextType::OnlyText, false, true, true, false},
        {ButtonType::OkCancel, TextType::OnlyText, false, true, true, true},
        {ButtonType::None, TextType::IconText, false, false, false, false},
        {ButtonType::OkCancel, TextType::IconText, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.buttons) + "/" + engine::EnumName(c.text));
        // Switched on first, so the last check of the pass proves that ApplyFrame hides the timer
        // instead of finding it hidden already.
        Box().group_Timer->SetActive(true);
        Box().ApplyFrame(c.buttons, c.text);
        EXPECT_EQ(Shown(Box().onlyTextGroup), c.onlyText);
        EXPECT_EQ(Shown(Box().buttonOnlytext), c.buttonText);
        EXPECT_EQ(Shown(Box().button_Ok), c.ok);
        EXPECT_EQ(Shown(Box().button_Cancel), c.cancel);
        EXPECT_FALSE(Shown(Box().group_Timer));
    }
    Box().SetDesc("Same everywhere");
    // SetDesc must fill both texts even though the last case left both text-only groups hidden.
    ASSERT_EQ(Box().text_Descs.size(), 2u);
    for (const auto& desc : Box().text_Descs) EXPECT_EQ(desc->text, "Same everywhere");
}

TEST_F(AlarmBoxUITest, ACountdownInvitesThenClosesTheBoxByItsReverseTween) {
    Open(3);
    EXPECT_TRUE(Box().isInviting);
    EXPECT_TRUE(Shown(Box().group_Timer));
    // Each pass reads first and then runs one second, so the reads at 0, 1 and 2 s see 3, 2 and 1,
    // and the loop ends at 3 s with the countdown over.
    for (const char* shown : {"3", "2", "1"}) {
        EXPECT_EQ(Box().text_RemainSec->text, shown);
        EXPECT_TRUE(Box().isActive());
        engine::Engine::RunFor(1);
    }
    EXPECT_FALSE(Box().isInviting);
    // The end of the countdown starts the reverse tween; the box goes inactive once that has
    // played.
    EXPECT_TRUE(Box().unit_Tweener->isPlaying);
    EXPECT_FALSE(Box().unit_Tweener->isForward);
    RunTween();
    EXPECT_FALSE(Box().isActive());
}

TEST_F(AlarmBoxUITest, NoSecondsHidesTheTimerAndClosesRightAfterOpening) {
    Open(0);
    EXPECT_FALSE(Shown(Box().group_Timer));
    EXPECT_FALSE(Box().isInviting);
    EXPECT_TRUE(Box().isActive());
    // The first run covers the opening tween, the second the reverse tween that follows it.
    RunTween();
    RunTween();
    EXPECT_FALSE(Box().isActive());
}

// The match start closes a counting box: "not forced" there is isTween false here, hidden at once.
TEST_F(AlarmBoxUITest, CloseHidesAtOnceOrByTheTweenAndEndsTheInvitation) {
    // Each pair holds the isTween argument and whether the box is still active straight after
    // Close.
    const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};
    for (const auto& [isTween, shownRightAfter] : cases) {
        SCOPED_TRACE(isTween);
        Open(10);
        RunTween();
        AlarmBoxUI::Close(isTween);
        EXPECT_FALSE(Box().isInviting);
        EXPECT_EQ(Box().isActive(), shownRightAfter);
        RunTween();
        EXPECT_FALSE(Box().isActive());
        // The text is kept after closing and compared 2 s later: a countdown that was merely
        // hidden would have changed it.
        const std::string remain = Box().text_RemainSec->text;
        engine::Engine::RunFor(2);
        EXPECT_EQ(Box().text_RemainSec->text, remain);
    }
}

TEST_F(AlarmBoxUITest, TheButtonsAnswerAndTheCloseButtonTweensTheBoxAway) {
    Box().onAction = [this](AlarmBox::ButtonID id) { actions.push_back(engine::EnumName(id)); };
    Open(10);
    RunTween();
    ASSERT_TRUE(engine::UiProbe::Tap("AlarmBoxUI(Clone)/button_Ok"));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(actions, (std::vector<std::string>{"Ok"}));
    // Ok reports its id and leaves the invitation running, so the same open box can take the
    // Cancel tap next.
    EXPECT_TRUE(Box().isInviting);
    ASSERT_TRUE(engine::UiProbe::Tap("AlarmBoxUI(Clone)/button_Cancel"));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(actions, (std::vector<std::string>{"Ok", "Cancel"}));
    EXPECT_FALSE(Box().isInviting);
    RunTween();
    EXPECT_FALSE(Box().isActive());
}

} // namespace
} // namespace ui_test
