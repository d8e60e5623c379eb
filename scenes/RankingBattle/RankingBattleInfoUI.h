#pragma once
// The info part of the ranking battle's lobby: the event's time line (refreshed every second
// while the event runs), the winning streak with the bonus of the next win, the points of the
// next win and the first-place reward.
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <vector>

class ObjectPool;
class PlayerCard_Small;
class RankingBattleRewardData;
class RankingBattleRewardItem;

class RankingBattleInfoUI : public engine::Cloneable<RankingBattleInfoUI, UIBase> {
public:
    static constexpr float spacing = 19;
    static constexpr float defaultSpacing = 30;

    void Awake() override;
    void Init() override;
    void Apply();
    // The event's remaining time and its label by the event's status.
    void ApplyTimeLine();
    // Every reward of the first-place row in the reward row (not part of Apply).
    void SetRewards();
    void OnClickRewardInfoPopUP();
    void OnDisable() override;

    engine::Ref<engine::HorizontalLayoutGroup> content;
    engine::Ref<engine::Text> text_EndReward;
    engine::Ref<engine::Text> text_NextWin;
    engine::Ref<engine::Text> text_StreakDesc;
    engine::Ref<engine::Text> text_StreakWin;
    engine::Ref<engine::Text> text_RewardDesc;
    engine::Ref<engine::Text> text_BonusDesc;
    engine::Ref<engine::Text> text_NoneRank;
    engine::Ref<engine::Text> text_EndTime;
    engine::Ref<engine::Text> text_RemainTime;
    engine::Ref<engine::Text> text_BonusPoint;
    engine::Ref<engine::Text> text_StreakWinCount;
    engine::Ref<engine::Text> text_NextWinPoint;
    engine::Ref<engine::Object> goStreakWin;
    engine::Ref<engine::Object> goNoneStreakWin;
    engine::Ref<engine::Object> root_PlayerCard_Big;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<engine::Button> button_RewardInfo;
    engine::Ref<PlayerCard_Small> uiPlayerCard;
    engine::Ref<ObjectPool> goPool;
    std::vector<engine::Ref<RankingBattleRewardItem>> lstItem;
    engine::Ref<PlayerCard_Small> playerCard_Small;
    const RankingBattleRewardData* data = nullptr;

private:
    engine::Routine RefreshTimeLine();
    engine::RoutineHandle refresh;
};
