#pragma once
// The tier information popup: every user tier with its name, colour and icon, the points from
// which it starts, the highest card rank it allows as stars in half-star steps, its rewards, and
// a mark on the tier the user holds.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <vector>

class ObjectPool;
class PopupFrameUI;
class UserTierData;

namespace Unit {
class UnitStringUI;
}

class UserInfoTierInfoItemUI : public engine::Cloneable<UserInfoTierInfoItemUI, UIBase> {
public:
    static constexpr int kStartCaptionID = 2200040;
    static constexpr int kRewardCaptionID = 2200042;

    class RankGrade {
    public:
        engine::Ref<engine::Image> img_GradeBack;
        engine::Ref<engine::Image> img_GradeValue;
    };
    class UserInfoTierRewardItem {
    public:
        engine::Ref<engine::Text> text_Count;
        engine::Ref<engine::Image> img_Item;
    };

    void Init() override;
    void Clear() override;
    void Apply(const UserTierData& row);

    engine::Ref<Unit::UnitStringUI> stringUIs;
    engine::Ref<engine::Object> go_UserTierSign;
    engine::Ref<engine::Text> text_SubTitle;
    engine::Ref<engine::Image> img_SubTitle;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> text_Exp;
    engine::Ref<engine::Image> img_Tier;
    std::vector<RankGrade> unit_RankData;
    std::vector<UserInfoTierRewardItem> items;
    engine::Ref<engine::Text> text_NoneReward;
    const UserTierData* data = nullptr;

private:
    void SetStars(int rankRange);
    void SetRewards(const UserTierData& row);
};

class UserInfoTierInfoPopupUI : public engine::Cloneable<UserInfoTierInfoPopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200044;

    static void Open();
    static bool IsActive();
    static void Close();

    void Init() override;
    void Clear() override;
    void Awake() override;
    void Apply();
    // Empties and hides the popup.
    void Closed();

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<ObjectPool> goPool;
    std::vector<engine::Ref<UserInfoTierInfoItemUI>> lstItem;
};
