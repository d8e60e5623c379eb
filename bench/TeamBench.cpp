// Team management and the profile against the embedded backend, as a user with a full club and a
// large inventory meets them: a new club made through the login road, 500 more inventory cards
// (25 in the lineup), then the passes a user waits on: a tab's lists with a sort and a filter, a
// scrolled frame of each list, the swap candidates, the release totals, an automatic lineup
// proposal, the profile page's apply and a swap's round trip on the local server (fixed steps and
// wall time). Each figure is printed beside its goal.
#include "app/AppScene.h"
#include "bench/MenuRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RecyclingListView.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/TeamManageLineupUI.h"
#include "scenes/TeamManage/TeamManageScene.h"
#include "scenes/TeamManage/TeamRosterUI.h"
#include "scenes/UserInfo/UserInfoSceneUI.h"
#include "tables/ItemUnit.h"
#include "tables/PlayerTBL.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace menu_bench;

constexpr int kRuns = 200;
constexpr int kInventoryCards = 500;

MenuRig rig;

using Tab = LineupUI::MainTab;
using CardPtr = std::shared_ptr<PlayerBase>;

// The CPU time of one call of a pass, averaged over the runs.
double Time(const std::function<void()>& pass, int runs = kRuns) {
    const std::clock_t from = std::clock();
    for (int i = 0; i < runs; ++i) pass();
    return Microseconds(std::clock() - from, runs);
}
bool FramesUntil(const std::function<bool()>& done, int limit) { return rig.FramesUntil(done, limit) >= 0; }


// Inventory cards in the client's model only (the screens read the model), every kind and
// position round the player table.
void FillInventory(Roster& roster) {
    std::vector<int> tids;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) tids.push_back(tid);
    for (int i = 0; i < kInventoryCards && !tids.empty(); ++i)
        roster.BuildToInven(900000 + i, tids[static_cast<size_t>(i) % tids.size()]);
    roster.ResetInvenMaxCount(std::max(roster.invenMaxCount(), roster.invenCount() + 1));
}

CardPtr LineupCard(const Roster& roster, PlayerPosition position) {
    for (const CardPtr& card : roster.GetMainRosterBatters())
        if (card->position() == position) return card;
    return {};
}

} // namespace

int main() {
    if (!rig.Start("teambench")) return 2;
    if (!rig.ToMainMenu(3)) return Fail("the login road did not reach the main menu");

    // Team management from the quick menu, with the big inventory.
    MainTopUI::instance->OnQuickMenu();
    MainTopUI::instance->quickmenuPageUI->OnClick_TeamManage();
    if (!FramesUntil([] { return static_cast<bool>(TeamManageScene::RunningLineupPage()); }, 600))
        return Fail("team management did not open");
    engine::Engine::RunFrames(3);
    Roster& roster = *UserTeamManager::Inst().roster;
    engine::Ref<TeamManageLineupUI> page = TeamManageScene::RunningLineupPage();
    engine::Ref<TeamRosterUI> rosterPage = page->uiTeamRoster;
    engine::Ref<PlayerSelectListUI> lists = rosterPage->playerListUI;
    if (!rosterPage || !lists) return Fail("the lineup page has no roster page");

    // A swap's round trip: two lineup outfielders trade places on the batter tab.
    page->Apply(Tab::Batter);
    const CardPtr left = LineupCard(roster, PlayerPosition::LF), centre = LineupCard(roster, PlayerPosition::CF);
    if (!left || !centre) return Fail("the club has no left and centre fielder");
    rosterPage->OnSelectPlayer(left, true);
    rosterPage->OnSelectPlayer(centre, false);
    int steps = 0;
    const Clock::time_point swapFrom = Clock::now();
    rosterPage->OnClickSwap();
    const bool swapped = FramesUntil(
        [&] {
            steps += engine::Engine::FixedStepsLastFrame();
            return rosterPage->currSelType == LineupUI::Select_State::None && left->position() == PlayerPosition::CF;
        },
        600);
    const double swapWall = MillisecondsSince(swapFrom);
    if (!swapped) return Fail("the swap was not answered");
    std::printf("swap round trip: %d fixed steps (goal <= 3), %.2f ms wall (goal <= 2)\n", steps, swapWall);

    FillInventory(roster);
    std::printf("roster: %d lineup cards, %d inventory cards\n", roster.lineupCount(), roster.invenCount());

    // A tab's lists, sorted by stars and filtered to the tab's first position.
    bool batterTab = false;
    const double apply = Time([&] {
        batterTab = !batterTab;
        rosterPage->Apply(batterTab ? Tab::Batter : Tab::Pitcher);
        lists->OnSelect_SortType(1);
        lists->OnSelect_FilterType(1);
    });
    std::printf("tab apply with sort and filter: %.1f us (goal <= 1000)\n", apply);

    // A scrolled frame of each list: the rows it binds as it moves.
    rosterPage->Apply(Tab::Batter);
    for (const auto& [name, view] : {std::pair{"lineup", lists->scrollview_Lineup}, std::pair{"inventory", lists->scrollview_Inven}}) {
        if (!view) return Fail("a list has no view");
        int index = 0;
        const double scrolled = Time([&] {
            index = (index + 3) % std::max(1, view->Count());
            view->ScrollTo(index);
            view->LateUpdate();
        });
        std::printf("scrolled frame of the %s list (%d rows, %d alive): %.1f us (goal <= 200)\n", name, view->Count(),
                    view->RowsAlive(), scrolled);
    }

    // Swap candidates for a lineup card over every card.
    const CardPtr chosen = roster.GetMainRosterBatters().front();
    const double candidates = Time([&] { lists->RefreshList(chosen, nullptr, LineupUI::Select_State::Roster_Only); });
    std::printf("swap candidates over %d cards: %.1f us (goal <= 500)\n", roster.lineupCount() + roster.invenCount(),
                candidates);
    lists->RefreshList(nullptr, nullptr, LineupUI::Select_State::None);

    // The release totals of the whole inventory.
    const Manage::Utility::PlayerList inventory = roster.GetInvenPlayers();
    const double totals = Time([&] { Manage::Utility::GetTradeXP(inventory); });
    std::printf("release totals of %zu cards: %.1f us (goal <= 300)\n", inventory.size(), totals);

    // An automatic-lineup proposal of each half.
    const double batters = Time([] { Manage::Utility::GetBatterAutoLineup(); }, 20);
    const double pitchers = Time([] { Manage::Utility::GetPitcherAutoLineup(); }, 20);
    std::printf("automatic lineup proposal: batters %.1f us, pitchers %.1f us (goal <= 5000)\n", batters, pitchers);

    // The profile page, filled by the server's answer, then applied again.
    MainTopUI::instance->OnHome();
    if (!FramesUntil([] { return ActiveScene() == "MainMenuScene"; }, 600)) return Fail("the main menu did not open again");
    engine::Engine::RunFrames(3);
    MainTopUI::instance->OnUserInfo();
    if (!FramesUntil([] { return ActiveScene() == "UserInfoScene" && UserInfoSceneUI::Current(); }, 600))
        return Fail("the profile did not open");
    engine::Engine::RunFrames(10);
    const double profile = Time([] { UserInfoSceneUI::Refresh(); });
    std::printf("profile page apply: %.1f us (goal <= 1000)\n", profile);

    rig.Stop();
    return 0;
}
