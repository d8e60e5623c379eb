#pragma once
// PlayerSelectListUI: the roster page's two card lists, the lineup and the inventory of the tab's
// kind, and the inventory fill with its extension.
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/LineupUI.h"
#include "tables/PlayerCardPosition.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class TeamRosterLineupItemUI;

class PlayerSelectListUI : public engine::Cloneable<PlayerSelectListUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    // Builds the panel's objects (the two lists with their drop-downs, toggle, fill texts and rows) stretched under a parent of the
    // lineup page's template and returns the panel, not initialised.
    static engine::Ref<PlayerSelectListUI> BuildTemplate(const engine::Ref<engine::Object>& parent);

    void Init() override;
    void Clear() override;
    // Both lists for the tab in the normal state.
    void Apply(LineupUI::MainTab tab);
    // The swap candidates of a selection (None: the roster's own lists again).
    void RefreshList(const std::shared_ptr<PlayerBase>& srcPlayer, const std::shared_ptr<PlayerBase>& destPlayer,
                     LineupUI::Select_State state);
    // After a swap answer: rebuilt, scrolled to the two cards, their swap effect played.
    void SwapPlayer(const std::shared_ptr<PlayerBase>& srcPlayer, const std::shared_ptr<PlayerBase>& destPlayer);
    // The inventory fill: the cards of both kinds and the maximum.
    void SetInvenPlayerInfo();

    // The controls.
    void OnSelect_FilterType(int index);
    void OnSelect_SortType(int index);
    void OnChange_SortOrder();
    void OnClick_ExpandInven();
    // The rows' callbacks.
    void OnClick_RosterCard(const std::shared_ptr<PlayerBase>& card);
    void OnClick_InvenCard(const std::shared_ptr<PlayerBase>& card);
    // The row builders: the row of an index filled from its list.
    void ResetLineupScrollItem(TeamRosterLineupItemUI& row, int index);
    void ResetInvenScrollItem(TeamRosterLineupItemUI& row, int index);

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    LineupUI::MainTab curTab = LineupUI::MainTab::Pitcher;
    PlayerList lineuplst;
    PlayerList invenlst;
    // (card, isRoster): true for a card of the lineup list.
    std::function<void(const std::shared_ptr<PlayerBase>&, bool)> onSelectPlayer;

    engine::Ref<engine::RecyclingListView> scrollview_Lineup;
    engine::Ref<engine::RecyclingListView> scrollview_Inven;
    engine::Ref<engine::Dropdown> dd_Filter;
    engine::Ref<engine::Dropdown> dd_Sort;
    engine::Ref<engine::Toggle> tog_SortSub;
    engine::Ref<engine::Image> img_TogSort;
    std::vector<PlayerCardPosition> listFilterType;
    std::vector<LineupUI::SortState> listSortType;
    PlayerCardPosition curInvenFilter = PlayerCardPosition::None;
    LineupUI::SortState curInvenSort = LineupUI::SortState::Overall;
    bool isDescOrderSort = true;
    engine::Ref<engine::Text> txtInvenPlayerCount;
    engine::Ref<engine::Text> txtInvenMaxCount;
    engine::Ref<engine::Object> go_InvenExpandBtn;
    engine::Ref<engine::Object> go_SortInfo;
    engine::Ref<engine::Object> go_InvenPlayerInfo;
    engine::Ref<engine::Object> go_InvenSwapInfo;
    engine::Ref<engine::Object> go_InvenEmptyDesc;
    engine::Ref<Unit::UnitStringUI> unitStrings;

private:
    void SetInvenDescState(LineupUI::Select_State state);
    void SetLineupList();
    void SetInvenList();
    void RefreshSortInven();
    void SetFilterList();
    // The row of a list's index, made from the list's hidden row template when it has no spare.
    static engine::Ref<engine::Object> MakeRow(engine::RecyclingListView& view, const engine::Ref<engine::Object>& reuse);
    static engine::Ref<TeamRosterLineupItemUI> ShownRow(const engine::Ref<engine::RecyclingListView>& view, int index);
};
