#pragma once
// The reward information popup of the ranking battle: every reward row of the event for the
// user's tier grade, the first place in a block of its own and the other ranks as rows of a
// scroll list (RankingBattleRewardInfoItem: rank text and icon, a gradient on the rank label by
// rank, the row's cards and items).
#include "engine/core/Object.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <vector>

class ObjectPool;
class PopupFrameUI;
class RankingBattleRewardData;
class RankingBattleRewardItem;

namespace Unit {
class UnitScrollRectUI;
}

class RankingBattleRewardInfoItem : public engine::Cloneable<RankingBattleRewardInfoItem, UIBase> {
public:
    static constexpr int kSingleRankID = 3000154;
    static constexpr int kRankRangeID = 3000155;
    static constexpr int kOtherRankColorID = 10011;

    void Init() override;
    void Clear() override;
    // Resets the row, then fills it from the reward row (nothing more for none).
    void Apply(const RankingBattleRewardData* row);

    engine::Ref<engine::Object> root_PlayerCard;
    engine::Ref<engine::Image> img_RankIcon;
    engine::Ref<engine::Text> text_Rank;
    engine::Ref<engine::Gradient> gra_Rank;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    const RankingBattleRewardData* data = nullptr;
    std::vector<engine::Ref<RankingBattleRewardItem>> lstItem;
    engine::Ref<ObjectPool> goPool;
};

class RankingBattleRewardInfoPopupUI : public engine::Cloneable<RankingBattleRewardInfoPopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 3000131;

    // The first-place block.
    class Rank1RewardInfo {
    public:
        void Init();
        void Clear();
        void Apply(const RankingBattleRewardData& row);

        engine::Ref<engine::Object> go_Main;
        engine::Ref<engine::Image> img_RankIcon;
        engine::Ref<engine::Text> txt_Rank;
        engine::Ref<engine::Object> go_CardRoot;
        engine::Ref<engine::Object> go_ItemMain;
        engine::Ref<engine::Object> go_ItemRoot;
        engine::Ref<engine::Object> goItem;
        const RankingBattleRewardData* rewardData = nullptr;
        std::vector<engine::Ref<RankingBattleRewardItem>> lstItem;
        engine::Ref<ObjectPool> goPool;
    };

    static void Open();
    static bool IsActive();
    static void Close();

    void Awake() override;
    void Init() override;
    void Apply();
    void Clear() override;
    bool Shuts() override;
    void Closed();

    // The sprite of a rank's icon in the atlas "RankIcon".
    static std::string RankIconName(int rank);

    engine::Ref<PopupFrameUI> frameUI;
    engine::Ref<engine::Text> text_FirstDesc;
    engine::Ref<engine::Text> text_SecondDesc;
    Rank1RewardInfo uiRank1RewardInfo;
    engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    std::vector<const RankingBattleRewardData*> lstData;
};
