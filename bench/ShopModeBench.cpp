// The shop, the main page's to-do list, the ranking battle and the basic mode against the embedded
// backend, as a new club meets them: the shop's main page filled with 200 goods, the tab bar
// following a scrolled frame, a purchase's round trip on the local server (fixed steps and wall
// time, the server's store included), the opening effect dealing 255 rewards, a to-do list
// rebuild, 1,000 ranking rows applied to the lobby's list, and the main menu's entries to their
// pages (simulated seconds). Each figure is printed beside its goal.
#include "app/AppScene.h"
#include "bench/MenuRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/testing/UiProbe.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "match/game/Instance.h"
#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/GameKeeper.h"
#include "net/NetworkRecords.h"
#include "scenes/BasicMode/BasicModeScene.h"
#include "scenes/BasicMode/BasicModeSceneUI.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/MainMenu/MainPageUI.h"
#include "scenes/MainMenu/MainToDoListUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "scenes/RankingBattle/RankingBattleMainUI.h"
#include "scenes/RankingBattle/RankingBattleRankingUI.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopListUI.h"
#include "scenes/shop/ShopMainUI.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "scenes/shop/ShopScene.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerTBL.h"
#include "testing/ClientReset.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace menu_bench;

constexpr int kGoods = 200;
constexpr int kRewards = 255;
constexpr int kRankingRows = 1000;
constexpr int kPurchases = 25;
// Shipped goods and items: five golden balls for 1,000 gold, a draw, a box, experience.
constexpr int kBallsGoods = 405;
constexpr int kDraw = 201;
constexpr int kBox = 401;
constexpr int kExp = 102;

MenuRig rig;

bool FramesUntil(const std::function<bool()>& done, int limit) { return rig.FramesUntil(done, limit) >= 0; }
void Frames(int n) {
    for (int i = 0; i < n; ++i) rig.Frame();
}
double SimulatedNow() { return engine::TimeControl::UnscaledTimeDouble(); }

// The CPU time of one call of a pass, averaged over the runs; a frame between runs takes away
// what the last one let go.
double TimeWithFrames(const std::function<void()>& pass, int runs) {
    std::clock_t spent = 0;
    for (int i = 0; i < runs; ++i) {
        const std::clock_t from = std::clock();
        pass();
        spent += std::clock() - from;
        rig.Frame();
    }
    return Microseconds(spent, runs);
}
// The first run on its own and the mean of the rest.
struct ColdWarm {
    double first = 0;
    double again = 0;
};
ColdWarm TimeColdWarm(const std::function<void()>& pass, int runs) {
    const std::clock_t from = std::clock();
    pass();
    ColdWarm t;
    t.first = Microseconds(std::clock() - from, 1);
    rig.Frame();
    t.again = TimeWithFrames(pass, runs);
    return t;
}

bool ToMainMenu() {
    if (!rig.ToMainMenu(0)) return false;
    Frames(10);
    return true;
}
bool BackToMainMenu() {
    MainTopUI::instance->OnHome();
    if (!FramesUntil([] { return ActiveScene() == "MainMenuScene" && MainMenuSceneUI::instance; }, 600)) return false;
    Frames(10);
    return true;
}

// ---- the to-do list

engine::Ref<MainMenu::MainToDoListUI> TodoList() {
    return MainMenuSceneUI::instance && MainMenuSceneUI::instance->uiMainPage ? MainMenuSceneUI::instance->uiMainPage->uiTodoList
                                                                              : engine::Ref<MainMenu::MainToDoListUI>();
}

std::shared_ptr<GoodsData> Recommended(int uid, MoneyType money, ShopTag tag) {
    auto goods = std::make_shared<GoodsData>();
    goods->shopUID = uid;
    goods->itemTID = ItemTBL::goldTID();
    goods->buyMethodType = money;
    goods->tag = tag;
    goods->buyOptions.push_back({goods->itemTID, 1200, 100, 80, {}});
    return goods;
}

// A record of every kind: events, the day's gift, offers, ranking periods, achievements and
// recommended goods (the shipped row cap leaves the goods out of a list this long).
Net::MainToDoListData FullRecord() {
    Net::MainToDoListData data;
    for (int i = 0; i < 4; ++i) data.lstEventNotiData.emplace_back(0, 3600 * (i + 1), std::vector<std::string>{"Event"});
    data.freeGoodsNotiData = Net::FreeGoodsNotiData(1, false, 3600);
    for (int i = 0; i < 3; ++i) data.lstUserSpecialGoodsNotiData.emplace_back(1, i + 1, 3, 3600);
    data.lstModePlayNotiData.emplace_back(7, 3600, 0);
    data.lstModePlayNotiData.emplace_back(5, 3600, 0);
    data.lstAchievementNotiData.resize(2);
    for (int i = 0; i < 4; ++i)
        data.lstRecommandGoodsData.push_back(
            Recommended(600 + i, i % 2 ? MoneyType::Cash : MoneyType::Gold, i % 2 ? ShopTag::None : ShopTag::Hot));
    return data;
}

// ---- the shop

std::shared_ptr<GoodsData> Goods(int uid, ShopCategoryType category, int itemTID, ShopSlotSizeType size) {
    auto goods = std::make_shared<GoodsData>();
    goods->shopUID = uid;
    goods->mainCategory = category;
    goods->itemTID = itemTID;
    goods->buyMethodType = uid % 2 ? MoneyType::Cash : MoneyType::Gold;
    goods->slotSize = size;
    goods->buyOptions = {{itemTID, 1, 100, 80, {}}, {itemTID, 10, 1000, 900, {}}, {itemTID, 0, 0, 0, {}}};
    return goods;
}

// 200 entries over the five categories: every third one half a cell, some tagged, on a timer,
// limited or with an event.
std::vector<std::shared_ptr<GoodsData>> ManyGoods() {
    const int items[] = {kDraw, kBox, kExp};
    std::vector<std::shared_ptr<GoodsData>> goods;
    for (int i = 0; i < kGoods; ++i) {
        const auto category = static_cast<ShopCategoryType>(1 + i % 5);
        auto g = Goods(10000 + i, category, items[i % 3], i % 3 == 2 ? ShopSlotSizeType::Small : ShopSlotSizeType::Large);
        if (i % 4 == 0) g->tag = ShopTag::Hot;
        if (i % 7 == 0) {
            g->isOnTimer = true;
            g->remainTimer.Active(3600 + i);
        }
        if (i % 5 == 0) {
            g->personalLimit = 5;
            g->personalBuy = 1;
        }
        if (i % 6 == 0) g->lstEvent = {{ShopEvent::Sale, 30, 0}};
        goods.push_back(g);
    }
    return goods;
}
void Store(const std::vector<std::shared_ptr<GoodsData>>& goods) {
    ShopManager::Inst().ClearGoods();
    for (const auto& g : goods) ShopManager::Inst().AddGoods(static_cast<int>(g->mainCategory), g);
}

// A draw's package of 255 rewards: 200 cards and 55 items.
std::shared_ptr<Net::RewardPackageList> BigPackage(int shopUID) {
    std::vector<int> tids;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        tids.push_back(tid);
        if (tids.size() >= 40) break;
    }
    auto package = std::make_shared<Net::RewardPackageList>();
    package->shopUID = shopUID;
    package->shopBuyType = ShopBuyType::Shop;
    for (int i = 0; i < 200 && !tids.empty(); ++i)
        package->getPlayers.AddCard(PlayerFactory::BuildNewCard(800000 + i, tids[static_cast<size_t>(i) % tids.size()]));
    for (int i = 0; i < kRewards - 200; ++i) package->getItems.Add(std::make_shared<ItemUnitEx>(kExp, i + 1));
    return package;
}

// ---- the ranking battle

engine::Ref<RankingBattleSceneUI> RankingUI() {
    engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running();
    return scene ? scene->sceneUI : engine::Ref<RankingBattleSceneUI>();
}
RankingBattleSceneUI::UIType RankingPage() {
    engine::Ref<RankingBattleSceneUI> ui = RankingUI();
    return ui ? ui->CurrentPage() : RankingBattleSceneUI::UIType::Max;
}

// ---- the basic mode

engine::Ref<BasicModeScene> BasicScene() {
    engine::Ref<engine::Object> object = engine::Object::Find("BasicModeScene");
    return object ? object->GetComponent<BasicModeScene>() : engine::Ref<BasicModeScene>();
}
bool BasicReady() {
    engine::Ref<BasicModeScene> scene = BasicScene();
    if (!scene || !scene->sceneUI) return false;
    engine::Ref<Vark::Orv3::GamePlay::MatchReadyUI> ready = scene->sceneUI->matchReadyUI();
    return ready && ready->isActiveInHierarchy();
}

// From the trigger to the frame the page is up: simulated seconds and frames.
struct Road {
    double seconds = 0;
    int frames = -1;
};
Road RoadTo(const std::function<bool()>& done, const std::function<void()>& trigger, int limit) {
    const double from = SimulatedNow();
    trigger();
    Road road;
    road.frames = rig.FramesUntil(done, limit);
    road.seconds = SimulatedNow() - from;
    return road;
}

} // namespace

int main() {
    if (!rig.Start("shopmodebench")) return 2;
    if (!ToMainMenu()) return Fail("the login road did not reach the main menu");

    // ---- the to-do list: the record the server's sync brought, and one of every kind.
    engine::Ref<MainMenu::MainToDoListUI> todo = TodoList();
    if (!todo) return Fail("the main page has no to-do list");
    if (!todo->currData) return Fail("the main page's to-do list has no record");
    const double serverTodo = TimeWithFrames([&] { todo->RefreshUI(); }, 200);
    std::printf("to-do list rebuild, the server's record (%d rows): %.1f us (goal <= 1000)\n", todo->RowCount(),
                serverTodo);
    const Net::MainToDoListData kept = *todo->currData;
    todo->currData = FullRecord();
    const double fullTodo = TimeWithFrames([&] { todo->RefreshUI(); }, 200);
    std::printf("to-do list rebuild, every kind (%d rows): %.1f us (goal <= 1000)\n", todo->RowCount(), fullTodo);
    todo->Apply(kept);
    Frames(2);

    // ---- the shop from the quick menu, filled by the server's list.
    MainTopUI::instance->OnQuickMenu();
    MainTopUI::instance->quickmenuPageUI->OnClick_Shop();
    if (!FramesUntil([] { return ShopScene::RunningMainPage() && ShopScene::RunningMainPage()->isActive(); }, 600))
        return Fail("the shop did not show its goods");
    Frames(3);
    engine::Ref<ShopMainUI> page = ShopScene::RunningMainPage();
    engine::Ref<ShopListUI> list = page->uiShopList;
    if (!list || !list->unit_ShopListScroll || !list->unit_ShopListScroll->content()) return Fail("the shop has no list");

    // A purchase's round trip: five golden balls for 1,000 gold, the effect closed between them.
    const std::shared_ptr<GoodsData> balls = ShopManager::Inst().GetGoodsData(kBallsGoods);
    if (!balls) return Fail("the server's list has no golden balls to buy");
    std::vector<double> walls;
    std::vector<int> stepCounts;
    for (int i = 0; i < kPurchases; ++i) {
        ShopOpenEffectBoxUI::Close();
        Frames(3);
        const int64_t gold = UserInfo::Inst().GetMoney(MoneyType::Gold);
        const auto answered = [&] {
            return ShopManager::Inst().purchasesAwaited == 0 && ShopOpenEffectBoxUI::IsActive() &&
                   UserInfo::Inst().GetMoney(MoneyType::Gold) == gold - balls->buyOptions[0].priceDc;
        };
        // The fixed steps of the frames after the request, up to the one that applied the answer.
        int steps = 0;
        const Clock::time_point from = Clock::now();
        if (!ShopManager::Inst().OnBuyProcess(balls.get(), 0)) return Fail("the purchase was not sent");
        bool applied = false;
        for (int frame = 0; frame < 600 && !applied; ++frame) {
            rig.Frame();
            steps += engine::Engine::FixedStepsLastFrame();
            applied = answered();
        }
        const double wall = MillisecondsSince(from);
        if (!applied) return Fail("the purchase was not answered");
        walls.push_back(wall);
        stepCounts.push_back(steps);
    }
    ShopOpenEffectBoxUI::Close();
    std::sort(walls.begin(), walls.end());
    std::sort(stepCounts.begin(), stepCounts.end());
    std::printf("purchase round trip (%d purchases): %d to %d fixed steps (goal <= 3), median %.2f ms wall (goal <= 2), "
                "slowest %.2f ms\n",
                kPurchases, stepCounts.front(), stepCounts.back(), walls[walls.size() / 2], walls.back());
    Frames(3);

    // 200 goods applied to the main page.
    Store(ManyGoods());
    const ColdWarm fill = TimeColdWarm([&] { page->Apply(); }, 50);
    std::printf("main page apply of %d goods: first %.2f ms, again %.2f ms (goal <= 3)\n", kGoods, fill.first / 1000,
                fill.again / 1000);

    // The tab bar following the list across its width, one scrolled frame at a time.
    engine::Ref<engine::RectTransform> content = list->unit_ShopListScroll->content();
    engine::Ref<engine::ScrollRect> scroll = list->unit_ShopListScroll->scrollRect();
    if (!scroll) return Fail("the shop's list has no scroll view");
    scroll->StopMovement();
    const float width = content->sizeDelta().x > 0 ? content->sizeDelta().x : content->Rect().width;
    const float reach = std::max(1.0f, width - static_cast<float>(list->scrollRectWidth));
    constexpr int kScrollFrames = 4000;
    std::vector<ShopCategoryType> seen;
    std::clock_t spent = 0;
    for (int i = 0; i < kScrollFrames; ++i) {
        const int at = i % 400;
        const float x = -reach * static_cast<float>(at < 200 ? at : 400 - at) / 200.0f;
        const engine::Vector2 position(x, content->anchoredPosition().y);
        const std::clock_t from = std::clock();
        content->SetAnchoredPosition(position);
        scroll->onValueChanged.Invoke(scroll->normalizedPosition());
        spent += std::clock() - from;
        if (seen.empty() || seen.back() != page->curTab) seen.push_back(page->curTab);
    }
    std::printf("tab sync of a scrolled frame (%.0f px of list, %zu tab changes): %.2f us (goal <= 20)\n", width,
                seen.size() - 1, Microseconds(spent, kScrollFrames));
    page->OnTabChange(ShopCategoryType::Special);
    Frames(2);

    // The opening effect of a draw dealing 255 rewards: opened, then skipped to the grid and paged
    // to its end.
    const std::shared_ptr<Net::RewardPackageList> package = BigPackage(10000);
    if (static_cast<int>(ShopOpenEffectBoxUI::GetRewardList(*package).size()) != kRewards)
        return Fail("the package does not hold 255 rewards");
    int pages = 0;
    const ColdWarm opened = TimeColdWarm(
        [&] {
            ShopOpenEffectBoxUI::Open(package);
        },
        20);
    ShopOpenEffectBoxUI::Close();
    Frames(2);
    const ColdWarm dealt = TimeColdWarm(
        [&] {
            engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(package);
            if (!effect) return;
            effect->OnClick_ShowAll();
            for (pages = 1; effect->isExistNextPage(); ++pages) effect->OnClick_NextGroup();
        },
        20);
    ShopOpenEffectBoxUI::Close();
    std::printf("opening effect of %d rewards: open %.2f ms, open and every grid page (%d) %.2f ms, first time %.2f ms "
                "(goal <= 5)\n",
                kRewards, opened.again / 1000, pages, dealt.again / 1000, dealt.first / 1000);
    // The same rewards dealt one by one, as a finger taps through them.
    std::clock_t eachSpent = 0;
    constexpr int kEachRuns = 5;
    for (int run = 0; run < kEachRuns; ++run) {
        const std::clock_t from = std::clock();
        engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(package);
        if (!effect) return Fail("the opening effect did not open");
        effect->OnClick_ItemOpen();
        while (effect->currState == ShopOpenEffectBoxUI::OpenEffectStateType::ShowItemEach) effect->OnClick_ShowNextItem();
        eachSpent += std::clock() - from;
        ShopOpenEffectBoxUI::Close();
        rig.Frame();
    }
    std::printf("opening effect of %d rewards dealt one by one to the grid: %.2f ms in all, %.1f us a reward\n",
                kRewards, Microseconds(eachSpent, kEachRuns) / 1000, Microseconds(eachSpent, kEachRuns * kRewards));
    ShopManager::Inst().ClearGoods();
    Frames(2);

    // ---- the ranking battle from the quick menu's entry.
    if (!BackToMainMenu()) return Fail("the main menu did not open again");
    testing_support::UnlockAllRequests();
    MainTopUI::instance->OnQuickMenu();
    const Road toLobby = RoadTo([] { return RankingPage() == RankingBattleSceneUI::UIType::MainUI; },
                                [] { MainTopUI::instance->quickmenuPageUI->OnClick_EventMode(); }, 600);
    if (toLobby.frames < 0) return Fail("the ranking battle's lobby did not show");
    std::printf("ranking-battle entry to the lobby: %d frames, %.3f s simulated (goal <= 2)\n", toLobby.frames,
                toLobby.seconds);
    Frames(3);

    // 1,000 ranking rows applied to the lobby's list.
    RankingBattleManager& event = RankingBattleManager::Inst();
    engine::Ref<RankingBattleRankingUI> ranking = RankingUI()->mainUI ? RankingUI()->mainUI->rankingUI : nullptr;
    if (!ranking || !ranking->scrollview_Rank) return Fail("the lobby has no ranking list");
    event.ResetRankingList();
    event.AddRankingInfo(*UserInfo::Inst().account, 1200);
    for (int i = 1; i < kRankingRows; ++i)
        event.AddRankingInfo(30000 + i, "Ranker" + std::to_string(i), 1, 1, (i * 37) % 5000, 1 + i % 30);
    event.SetRanking();
    const ColdWarm rows = TimeColdWarm([&] { ranking->Apply(); }, 100);
    std::printf("ranking list apply of %d rows (%d bound): first %.1f us, again %.1f us (goal <= 2000)\n",
                ranking->scrollview_Rank->Count(), ranking->scrollview_Rank->RowsAlive(), rows.first, rows.again);
    // A scrolled frame of the list.
    int index = 0;
    spent = 0;
    for (int i = 0; i < 1000; ++i) {
        index = (index + 7) % kRankingRows;
        const std::clock_t from = std::clock();
        ranking->scrollview_Rank->ScrollTo(index);
        ranking->scrollview_Rank->LateUpdate();
        spent += std::clock() - from;
    }
    std::printf("scrolled frame of the ranking list: %.1f us\n", Microseconds(spent, 1000));
    ranking->scrollview_Rank->ScrollTo(0);

    // The play press to the match's ready page.
    const Road toRankingReady = RoadTo([] { return RankingPage() == RankingBattleSceneUI::UIType::MatchReadyUI; },
                                       [] { RankingUI()->mainUI->OnClickPlay(); }, 3000);
    if (toRankingReady.frames < 0) return Fail("the ranking battle's ready page did not show");
    std::printf("ranking-battle play press to the ready page: %d frames, %.3f s simulated; entry to ready %.3f s "
                "(goal <= 2)\n",
                toRankingReady.frames, toRankingReady.seconds, toLobby.seconds + toRankingReady.seconds);
    rig.Stop();

    // ---- the basic mode on a fresh program and backend (the ranking match waits at its ready
    // page): its entry to the ready page.
    Net::GProtocol::Reset();
    Match::GameKeeper::UnbindHooks();
    Match::Instance::Destroy();
    RankingBattleMatchManager::Inst().Clear();
    Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().Clear();
    testing_support::UnlockAllRequests();
    testing_support::ResetClientModel();
    if (!rig.Start("shopmodebench-basic")) return 2;
    if (!ToMainMenu()) return Fail("the second login road did not reach the main menu");
    engine::Ref<MainMenu::BaseModePlayUI> entry =
        MainMenuSceneUI::instance->uiMainPage ? MainMenuSceneUI::instance->uiMainPage->uiBaseModePlay : nullptr;
    if (!entry) return Fail("the main page has no basic-mode entry");
    const Road toBasicReady = RoadTo(BasicReady, [&] { entry->OnClick_BaseMode(); }, 3000);
    if (toBasicReady.frames < 0) return Fail("the basic mode's ready page did not show");
    std::printf("basic-mode entry to the ready page: %d frames, %.3f s simulated (goal <= 2)\n", toBasicReady.frames,
                toBasicReady.seconds);

    rig.Stop();
    return 0;
}
