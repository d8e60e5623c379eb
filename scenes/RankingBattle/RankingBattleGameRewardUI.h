#pragma once
// RankingBattleGameRewardUI: the reward page of the ranking battle scene after a match: the
// outcome, the points of the match and of the winning streak, the user's ranking points as the
// last event information gave them, the match's reward and its bonus reward.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitItemUI.h"

class UserInfo;

namespace Match {
class DataManager;
class GameReward;
} // namespace Match

class RankingBattleGameRewardUI : public engine::Cloneable<RankingBattleGameRewardUI, UIBase> {
public:
    static constexpr int kWinID = 3000140;
    static constexpr int kDrawID = 3000141;
    static constexpr int kLoseID = 3000142;

    void Awake() override;
    void Init() override;
    // Nothing but a log line when the user, the set-up, its reward or the user's side is missing.
    void Apply(const UserInfo* userInfo, const Match::DataManager* dataManager);
    // The button: back to the lobby.
    void OnClick_Lobby();

    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_GameResultTitle;
    engine::Ref<engine::Text> text_RankingPointTitle;
    engine::Ref<engine::Text> text_GameRewardTitle;
    engine::Ref<engine::Text> text_TotalTitle;
    engine::Ref<engine::Text> text_Button;
    engine::Ref<engine::Text> text_WinTitle;
    engine::Ref<engine::Text> text_StreakWinTitle;
    engine::Ref<engine::Text> text_AddWinPoint;
    engine::Ref<engine::Text> text_AddStreakWinPoint;
    engine::Ref<engine::Text> text_RankingPoint;
    engine::Ref<engine::Text> text_RewardCount;
    engine::Ref<engine::Text> text_BonusRewardCount;
    engine::Ref<engine::Image> img_BonusReward;
    engine::Ref<Unit::UnitItemUI> unitItemUI;
    engine::Ref<engine::Object> goBonusReward;
    engine::Ref<engine::Button> button_Lobby;
    const Match::GameReward* gameReward = nullptr;
};
