#pragma once
// The ranking part of the ranking battle's lobby: the event's title and season over a recycling
// list of the event's ranking (one row per participant: rank, points, user and club, the user's
// own row highlighted), or a no-event view once the event's time has run out. A tap on a row
// asks the server for that user's team, which the lineup preview shows.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitTeamUI.h"
#include "ui/unit/UnitUserInfoUI.h"

#include <cstdint>
#include <vector>

class ObjectPool;

namespace RankingBattle {
class UserRankingInfo;
}

class RankingBattleRankingItem : public engine::Cloneable<RankingBattleRankingItem, UIBase> {
public:
    void Awake() override;
    // Nothing for none.
    void Apply(const RankingBattle::UserRankingInfo* entry);
    void OnClick_UserInfo();

    engine::Ref<engine::Image> img_SelectBG;
    engine::Ref<engine::Text> text_Ranking;
    engine::Ref<engine::Text> text_RankingPoint;
    engine::Ref<Unit::UnitUserInfoUI> unit_UserInfoUI;
    engine::Ref<Unit::UnitTeamUI> unit_TeamUI;
    engine::Ref<engine::Button> button_UserInfo;
    int32_t userGameIndex = 0;
};

class RankingBattleRankingUI : public engine::Cloneable<RankingBattleRankingUI, UIBase> {
public:
    static constexpr int kSeasonID = 3000102;
    static constexpr int kEventNoneID = 3000103;
    static constexpr int kTitleAIID = 3000129;
    static constexpr int kTitleUserID = 3000130;
    static constexpr const char* kAtlas = "RankingBattle";

    void Init() override;
    void SetStaticText();
    void Clear() override;
    // Title and season, the list of the event's ranking, and the list or the no-event view.
    void Apply();
    // The list view's row callback: the row's item filled with that entry of the ranking.
    void ApplyScrollItem(const engine::Ref<engine::Object>& row, int index);

    // The part on its own under a parent (also the lobby template's): the list view with its row
    // template, the titles and the no-event view.
    static engine::Ref<RankingBattleRankingUI> BuildTemplate(const engine::Ref<engine::Object>& parent);

    engine::Ref<engine::Object> goRankingUI;
    engine::Ref<engine::Object> goNoneEvent;
    // The row template, and the parent rows are made under when the view has no content.
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_Count;
    engine::Ref<engine::Image> go_Icon;
    engine::Ref<engine::Text> text_EventNone;
    engine::Ref<engine::RecyclingListView> scrollview_Rank;
    engine::Ref<ObjectPool> goPool;
    std::vector<engine::Ref<RankingBattleRankingItem>> lstItem;

private:
    engine::Ref<engine::Object> MakeRow(int index, const engine::Ref<engine::Object>& reuse);
};
