#pragma once
// RankingBattleRewardPopupUI: the season reward popup: the user's rank and points in the event,
// the one reward card (none shown when there are several) and the reward items the event model
// holds as pending; with 0 points the no-reward group shows instead of the reward group.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <vector>

class ObjectPool;
class PopupFrameUI;
class RankingBattleRewardItem;

class RankingBattleRewardPopupUI : public engine::Cloneable<RankingBattleRewardPopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 3000128;

    // Opens the popup in its slot of the main UI root and fills it.
    static void Open();
    static bool IsActive();
    // Empties and hides it when it exists.
    static void Close();

    void Awake() override;
    void Init() override;
    void Apply();
    void Clear() override;
    // The back key closes it.
    bool Shuts() override;
    // Empties and hides this popup (the frame's close button).
    void Closed();

    engine::Ref<PopupFrameUI> frameUI;
    engine::Ref<engine::Text> text_Rewards;
    engine::Ref<engine::Text> text_RankTitle;
    engine::Ref<engine::Text> text_RankPointTitle;
    engine::Ref<engine::Text> text_NoneReward;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Text> text_Button;
    engine::Ref<engine::Text> text_RankValue;
    engine::Ref<engine::Text> text_RankPointValue;
    engine::Ref<engine::Text> text_ModeType;
    engine::Ref<engine::Object> root_PlayerCard_Big;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<engine::Object> go_Reward;
    engine::Ref<engine::Object> go_NoneReward;
    engine::Ref<ObjectPool> goPool;
    std::vector<engine::Ref<RankingBattleRewardItem>> lstItem;

private:
    void ReleaseItems();
};
