// The main page's golden-ball box and basic-mode entry on the shipped tables: openings and the
// counter towards the next opening, the box's art, one open request at a time and the toast of
// too few balls, the golden balls and their recharge line, the basic-mode load with its queue
// request, and the back key over the toast.
#include "app/AppMaster.h"
#include "engine/testing/UiProbe.h"
#include "model/RewardBox.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/Packet.h"
#include "scenes/MainMenu/BaseModePlayUI.h"
#include "scenes/MainMenu/GoldenballRewardUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/GameCommonTBL.h"
#include "tables/ItemTBL.h"
#include "ui/ToastPopupUI.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using menu_test::MainMenuFixture;
using namespace MainMenu;

// Drives the real main page by writing stored balls, money and table amounts, then reads back
// texts, visibility, the toast and the packets left on the send queue. A change to the model is
// brought to the page by applying it; the counter and the entry's ball text also move with the
// frames, so those tests run frames and look again. The common table is overwritten in place by
// the tests, which is why the fixture copies it first and puts it back afterwards. Queue and log
// are emptied once the menu is open, so counts begin with the test's own actions.
constexpr int kMaxBalls = static_cast<int>(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE);
constexpr int kChargeBalls = static_cast<int>(E_GameCommon::eGCOM_GOLDBALL_CHARGE_VALUE);
constexpr int kOpenBalls = static_cast<int>(E_GameCommon::eGCOM_GOLDBALL_REWARD_OPEN_VALUE);

// A null reference counts as hidden, and so does an object whose own flag is on under an inactive
// parent.
bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveInHierarchy(); }
template <class C>
bool Shown(const engine::Ref<C>& component) {
    return component && component->gameObject()->ActiveInHierarchy();
}

class GoldenBallTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Copied after the base set-up, which builds the shipped tables, and before a test writes
        // its own amounts into the array.
        saved = GameCommonTBL::Inst().arr;
        OpenMainMenu();
        // box() and entry() dereference the instance and its main page without a check, so this
        // assertion has to come before the next one. A fatal failure here keeps the test body from
        // running.
        ASSERT_TRUE(MainMenuSceneUI::instance && MainMenuSceneUI::instance->uiMainPage);
        ASSERT_TRUE(box() && entry());
        // Packets and log lines from opening the menu would otherwise be counted by Sent and
        // Lines.
        net().ResetSendQ();
        engine::Log::Clear();
    }
    void TearDown() override {
        // The table is reached through one shared instance, so an amount left behind would carry
        // over into later tests.
        GameCommonTBL::Inst().arr = saved;
        MainMenuFixture::TearDown();
    }
    static engine::Ref<GoldenballRewardUI> box() { return MainMenuSceneUI::instance->uiMainPage->uiGoldenballReward; }
    static engine::Ref<BaseModePlayUI> entry() { return MainMenuSceneUI::instance->uiMainPage->uiBaseModePlay; }
    static std::string Counter() { return box()->tweenNumber->Text->text; }
    // Stored golden balls before the last change and now.
    static void Store(int before, int now) {
        // Only the model changes here; the tests call MainMenuSceneUI::Apply afterwards to have
        // the page read it. The previous value gives the counter its starting point, the current
        // one its end.
        RewardBox& reward = *UserInfo::Inst().rewardBox;
        reward.previous = before;
        reward.current = now;
    }
    // Counts queued packets of one type. With nothing connected they stay on the queue, so a
    // request can still be counted frames after the tap.
    static int Sent(uint16_t id) {
        int n = 0;
        for (const auto& packet : net().SendQ()) n += packet.packetType == id ? 1 : 0;
        return n;
    }
    static bool ToastOpen() { return ToastPopupUI::main && ToastPopupUI::main->isActive(); }

    std::array<int, GameCommonTBL::kCount> saved{};
};

// Openings are the stored balls divided by the amount per box, and the counter runs from the old
// remainder to the new one. Both the values in between and the final one are checked.
TEST_F(GoldenBallTest, OpeningsAreTheWholeBoxesStoredAndTheCounterRunsToTheNextOne) {
    struct Case {
        const char* what;
        int required, before, now;
        const char* openings;
        bool shown;
        int from, to;
    };
    // With 100 per box, 250 balls give 2 openings and a remainder of 50. Going from 180 to 30
    // counts down from 80 to 30, as 180 leaves 80. With an amount of 0 nothing is divided: no
    // opening, and the counter runs over the raw values 5 to 70.
    const Case cases[] = {
        {"two boxes and half of the next", 100, 0, 250, "2", true, 0, 50},
        {"one ball short", 100, 0, 99, "0", false, 0, 99},
        {"after an opening", 100, 180, 30, "0", false, 80, 30},
        {"three whole boxes", 100, 100, 300, "3", true, 0, 0},
        {"nothing stored", 100, 0, 0, "0", false, 0, 0},
        {"no amount per box", 0, 5, 70, "0", false, 5, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameCommonTBL::Inst().arr[kOpenBalls] = c.required;
        // The label with the amount per box is checked straight after Init, before the page is
        // applied, so Init has to pick up the new table value.
        box()->Init();
        EXPECT_EQ(box()->txt_RequiredGB->text, " / " + std::to_string(c.required));
        Store(c.before, c.now);
        MainMenuSceneUI::Apply();
        // The text is expected in rows that hide it too: "0" is written even though the count
        // object is not shown.
        EXPECT_EQ(box()->txt_OpenCount->text, c.openings);
        EXPECT_EQ(Shown(box()->go_OpenCount), c.shown);
        EXPECT_EQ(Shown(box()->img_Box), c.shown);

        // The counter moves from one value to the other and stops there.
        std::vector<int> seen;
        // The value is sampled before each frame, so the first sample is what Apply left on the
        // label. The sample after the loop is the resting value.
        for (int frame = 0; frame < 90; ++frame) {
            seen.push_back(std::stoi(Counter()));
            engine::Engine::RunFrames(1);
        }
        seen.push_back(std::stoi(Counter()));
        EXPECT_EQ(seen.back(), c.to);
        // The counter may run downwards, so the bounds are sorted first; they rule out
        // overshooting at either end.
        const int low = std::min(c.from, c.to), high = std::max(c.from, c.to);
        bool between = false;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_GE(seen[i], low);
            EXPECT_LE(seen[i], high);
            if (i > 0) {
                // Equal neighbours are allowed, since a frame may be too short to change the whole
                // number; only a step against the direction fails.
                EXPECT_TRUE(c.to >= c.from ? seen[i] >= seen[i - 1] : seen[i] <= seen[i - 1]) << i;
            }
            between = between || (seen[i] > low && seen[i] < high);
        }
        // A jump straight from 0 to 99 would pass the bounds and direction checks, so a wide range
        // must also show a value strictly inside it. Rows that stay at 0 have no such value and
        // are left out.
        if (high - low > 10) {
            EXPECT_TRUE(between) << "counted, not jumped";
        }
    }
}

TEST_F(GoldenBallTest, TheBoxShowsItsItemsLargeIconAndKeepsItForAnUnknownItem) {
    const ItemData* item = ItemTBL::GetData(5001);
    ASSERT_TRUE(item);
    box()->Set_RewardBox(5001);
    const engine::Ref<engine::Asset> art = box()->img_Box->texture;
    ASSERT_TRUE(art);
    // Compares the texture objects themselves, so the box must use the very texture that the
    // item's large icon resolves to.
    EXPECT_EQ(art.Get(), Manage::Utility::GetItemIcon(item->itemIcon_L)->Texture().Get());
    engine::Log::Clear();
    box()->Set_RewardBox(0);
    EXPECT_EQ(Lines("is not exists"), 0) << "no box yet is no error";
    box()->Set_RewardBox(987654);
    // This covers both calls above: had id 0 or the unknown id replaced the art, the texture would
    // no longer be the first one.
    EXPECT_EQ(box()->img_Box->texture.Get(), art.Get());
}

TEST_F(GoldenBallTest, ATapOpensOneBoxAtATimeAndTooFewBallsNameTheAmount) {
    GameCommonTBL::Inst().arr[kOpenBalls] = 100;
    Store(0, 250);
    MainMenuSceneUI::Apply();
    ASSERT_TRUE(engine::UiProbe::Tap("btn_RewardBox"));
    EXPECT_EQ(Sent(7401), 1);
    ASSERT_TRUE(Net::Packet::IsLock(7401));
    // The waiting overlay takes a second touch; a tap that still reaches the box is refused.
    engine::UiProbe::Tap("btn_RewardBox");
    // Calling the handler directly goes past the overlay, so here the lock on the request itself
    // has to refuse the second opening.
    box()->OnClick_RewardBoxOpen();
    EXPECT_EQ(Sent(7401), 1) << "the second tap while the first is in flight";
    EXPECT_GE(Lines("Already Sended Packet."), 1);
    EXPECT_FALSE(ToastOpen());

    struct Case {
        int stored;
        bool sends;
    };
    // 100 is the exact boundary: it still opens a box, while 99 brings the toast.
    for (const Case& c : {Case{100, true}, Case{99, false}, Case{0, false}}) {
        SCOPED_TRACE(c.stored);
        // A lock left by the previous request would refuse the next tap, and a packet or toast
        // left over would be taken for this row's result.
        testing_support::UnlockAllRequests();
        net().ResetSendQ();
        if (ToastPopupUI::main) ToastPopupUI::main->SetActive(false);
        Store(c.stored, c.stored);
        MainMenuSceneUI::Apply();
        ASSERT_TRUE(engine::UiProbe::Tap("btn_RewardBox")) << "the block takes the tap also without a box shown";
        EXPECT_EQ(Sent(7401), c.sends ? 1 : 0);
        EXPECT_EQ(ToastOpen(), !c.sends);
        if (!c.sends) {
            EXPECT_EQ(ToastPopupUI::main->txtMessage->text, "The box opens once 100 golden balls are stored.");
        }
    }
}

// The recharge line needs both a ball count below the maximum and a timer still running; each row
// but the first breaks one of the two.
TEST_F(GoldenBallTest, TheEntryShowsTheBallsAndTheRechargeLineOnlyWhileTheyCharge) {
    GameCommonTBL::Inst().arr[kMaxBalls] = 10;
    GameCommonTBL::Inst().arr[kChargeBalls] = 2;
    struct Case {
        const char* what;
        int balls;
        int chargeSeconds;  // 0: the timer has run out
        bool lineShown;
    };
    const Case cases[] = {
        {"charging", 4, 600, true},
        {"full", 10, 600, false},
        {"above the maximum", 12, 600, false},
        {"the timer run out", 4, 0, false},
    };
    UserInfo& user = UserInfo::Inst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.SetMoney(MoneyType::GoldenBall, c.balls);
        if (c.chargeSeconds > 0) user.SetGoldenballUpdateTime(c.chargeSeconds);
        else user.goldenballUpdateTimer = ExpireTimer();
        MainMenuSceneUI::Apply();
        // The count is not capped: 12 balls with a maximum of 10 read "12 / 10".
        EXPECT_EQ(entry()->txt_GoldenBallCount->text, "Golden balls " + std::to_string(c.balls) + " / 10");
        EXPECT_EQ(Shown(entry()->txt_ChargeInfo), c.lineShown);
        // The text is compared in the rows that hide the line as well, so applying the page fills
        // it in regardless of visibility.
        EXPECT_EQ(entry()->txt_ChargeInfo->text, "+2 in " + user.GetGoldenballUpdateTimer().GetRemainTimeToString());
    }

    // Below the maximum the entry follows the balls every frame; at the maximum it keeps its
    // texts until the page is applied again.
    user.SetMoney(MoneyType::GoldenBall, 4);
    user.SetGoldenballUpdateTime(600);
    MainMenuSceneUI::Apply();
    // 6 is still below the maximum of 10, so one frame without an apply is enough for the new
    // count to appear.
    user.SetMoney(MoneyType::GoldenBall, 6);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(entry()->txt_GoldenBallCount->text, "Golden balls 6 / 10");
    EXPECT_TRUE(Shown(entry()->txt_ChargeInfo));
    user.SetMoney(MoneyType::GoldenBall, 10);
    // At 10 of 10 the frame update no longer touches the entry, so the text stays at 6 and the
    // recharge line stays visible although the model already holds 10.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(entry()->txt_GoldenBallCount->text, "Golden balls 6 / 10");
    EXPECT_TRUE(Shown(entry()->txt_ChargeInfo));
    MainMenuSceneUI::Apply();
    EXPECT_EQ(entry()->txt_GoldenBallCount->text, "Golden balls 10 / 10");
    EXPECT_FALSE(Shown(entry()->txt_ChargeInfo));
}

TEST_F(GoldenBallTest, TheEntryLoadsTheBasicModeAndThenAsksForAMatchAgainstTheComputer) {
    ASSERT_TRUE(engine::UiProbe::Tap("btn_BaseMode"));
    EXPECT_EQ(Sent(7301), 0) << "not before the scene has loaded";
    // The request follows the load, so frames run until it is queued, 120 at most; the scene
    // checks below then see the state at that moment.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Sent(7301) > 0; }, 120));
    EXPECT_EQ(Scene(), "BasicModeScene");
    EXPECT_EQ(Lines("[BasicModeScene] load complete."), 1);
    ASSERT_EQ(Sent(7301), 1);
    for (const auto& packet : net().SendQ())
        if (packet.packetType == 7301) {
            // The body is a single byte of value 0. The count asserted above makes sure that this
            // loop really checks one packet.
            EXPECT_EQ(packet._buff, std::vector<uint8_t>{0});
        }
}

TEST_F(GoldenBallTest, TheBackKeyOverTheToastClosesItAndStaysOnTheMainMenu) {
    GameCommonTBL::Inst().arr[kOpenBalls] = 100;
    // 10 balls against 100 per box, so the tap brings the toast instead of a request.
    Store(0, 10);
    MainMenuSceneUI::Apply();
    AppMaster::appMgr();
    engine::Engine::RunFrames(30);
    ASSERT_TRUE(engine::UiProbe::Tap("btn_RewardBox"));
    ASSERT_TRUE(ToastOpen());
    engine::Engine::RunFrames(40);
    // Taken before the key is pressed, so an equal count afterwards shows that the key went to the
    // toast and did not ask for the exit banner.
    const int banners = Banners();
    EXPECT_TRUE(AppMaster::OnBack());
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(ToastOpen());
    EXPECT_EQ(Banners(), banners);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

} // namespace
