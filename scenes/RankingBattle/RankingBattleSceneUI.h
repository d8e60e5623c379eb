#pragma once
// RankingBattleSceneUI: the ranking battle scene's page container: the lobby, the match's info,
// ready, result and record pages of the match scene interface, the match reward page and the
// waiting page, each the child named after its slot. Every page switch but the waiting page's
// shows the one page alone; the waiting page shows over the current page.
#include "engine/core/Enum.h"
#include "ui/UIManager.h"

#include <functional>

class UserInfo;
class RankingBattleMainUI;
class RankingBattleGameRewardUI;
class RankingBattleWaitingUI;

namespace Match {
class DataManager;
class GameResult;
} // namespace Match

namespace Vark::Orv3::GamePlay {
class MatchInfoUI;
class MatchReadyUI;
class GameResultUI;
class GameRecordUI;
} // namespace Vark::Orv3::GamePlay

class RankingBattleSceneUI : public engine::Cloneable<RankingBattleSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (MainUI, 0), (MatchInfoUI, 1), (MatchReadyUI, 2), (GameResultUI, 3),
                         (GameRewardUI, 4), (GameRecordUI, 5), (MatchWaitingUI, 6), (Max, 7))

    // The hardware key A's test rewards (a card and four items into the pending season rewards,
    // then the season popup) are a developer's aid: off unless switched on here.
    static inline bool devRewardKey = false;

    void Init() override;
    void Clear() override;
    bool Shuts() override { return false; }
    void Refresh() {}
    void Update() override;

    void Active_MainUI();
    void Active_MatchInfoUI();
    void Active_MatchReadyUI();
    void Active_GameResultUI(const Match::GameResult* gameResult);
    void Active_GameRewardUI(const UserInfo* userInfo, const Match::DataManager* dataManager);
    void Active_GameHistoryUI(const Match::DataManager* dataManager);
    void Active_WaitingUI();
    void InActive_WaitingUI();
    bool isWaiting() const;
    // The shown page among the slots but the waiting page; Max when none.
    UIType CurrentPage() const;

    void OnClickRefesh();
    // Loads the main menu.
    void OnBack();

    engine::Ref<RankingBattleMainUI> mainUI;
    engine::Ref<Vark::Orv3::GamePlay::MatchInfoUI> matchInfoUI;
    engine::Ref<Vark::Orv3::GamePlay::MatchReadyUI> matchReadyUI;
    engine::Ref<Vark::Orv3::GamePlay::GameResultUI> gameResultUI;
    engine::Ref<RankingBattleGameRewardUI> gameRewardUI;
    engine::Ref<Vark::Orv3::GamePlay::GameRecordUI> gameHistrotyUI;
    engine::Ref<RankingBattleWaitingUI> waitingUI;
    std::function<void()> onClick_Refresh;

private:
    // Every other slot hidden and the page shown; false without the page.
    bool ShowOnly(const engine::Ref<UIBase>& page);
    void FillTestRewards();
};
