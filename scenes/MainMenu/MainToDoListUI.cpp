/*
 * Turns the kept record into pooled scroll rows. Apply stores the record and RefreshUI empties the
 * list and fills it again, so the list can be redrawn later without new data. An entry takes a row
 * from AddRow, fills it through the Apply overload for its type, and Keep hands the row back if no
 * content came out.
 */
#include "scenes/MainMenu/MainToDoListUI.h"

#include "engine/ui/LayoutRebuilder.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/GameCommonTBL.h"

namespace MainMenu {

void MainToDoListUI::Init() {
    UIBase::Init();
    if (unit_Scroll) unit_Scroll->MakeObjectPool(kPoolInitCount, kPoolStepCount);
}

void MainToDoListUI::Clear() {
    RemoveScrollListItem();
    UIBase::Clear();
}

void MainToDoListUI::Apply(const Net::MainToDoListData& data) {
    currData = data;
    RefreshUI();
}

void MainToDoListUI::RemoveScrollListItem() {
    if (!unit_Scroll) return;
    // The contents are cleared while the rows are still in the list, because RemoveAll ends this
    // walk's access to them. Without it a pooled row would come back with its old content.
    for (const engine::Ref<engine::Object>& row : unit_Scroll->list())
        if (engine::Ref<MainMenuToDoListItemUI> item = row ? row->GetComponent<MainMenuToDoListItemUI>()
                                                           : engine::Ref<MainMenuToDoListItemUI>())
            item->ClearItem();
    unit_Scroll->RemoveAll();
}

engine::Ref<MainMenuToDoListItemUI> MainToDoListUI::AddRow() {
    return unit_Scroll ? unit_Scroll->AddItem<MainMenuToDoListItemUI>() : engine::Ref<MainMenuToDoListItemUI>();
}

void MainToDoListUI::RefreshUI() {
    if (!currData || !unit_Scroll) return;
    const Net::MainToDoListData& data = *currData;
    RemoveScrollListItem();

    for (const Net::EventNotiData& event : data.lstEventNotiData)
        if (auto row = AddRow()) Keep(row, row->Apply(event));

    if (!data.freeGoodsNotiData.isRecieved)
        if (auto row = AddRow()) Keep(row, row->Apply(data.freeGoodsNotiData));

    for (const Net::UserSpecialGoodsNotiData& offer : data.lstUserSpecialGoodsNotiData) {
        // Ends the loop instead of skipping the entry: remaining counts of 3, 0, 5 give one row,
        // and the offer with 5 left is not shown.
        if (offer.saleRemainCount < 1) break;
        if (auto row = AddRow()) Keep(row, row->Apply(offer));
    }

    for (const Net::ModePlayNotiData& mode : data.lstModePlayNotiData)
        if (auto row = AddRow()) Keep(row, row->Apply(mode));

    for (const Net::AchievementNotiData& achievement : data.lstAchievementNotiData)
        if (auto row = AddRow()) Keep(row, row->Apply(achievement));

    // Both notices use the same Apply overload; the flag tells a rank-up (true) from a level-up
    // (false).
    if (std::shared_ptr<PlayerBase> rankup = Manage::Utility::GetRankupPlayerForNotice())
        if (auto row = AddRow()) Keep(row, row->Apply(rankup, true));
    if (std::shared_ptr<PlayerBase> levelup = Manage::Utility::GetLevelupPlayerForNotice())
        if (auto row = AddRow()) Keep(row, row->Apply(levelup, false));

    // Tested once, before the loop, so the goods are added together or not at all. With a limit of
    // 3, three rows so far still let the whole goods list in, and four keep it out.
    if (RowCount() <= GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_NOTICE_VALUE_SHOP))
        for (const std::shared_ptr<GoodsData>& goods : data.lstRecommandGoodsData) {
            // An entry the reader could not make would be an empty row.
            if (!goods) continue;
            if (auto row = AddRow()) Keep(row, row->Apply(goods));
        }

    unit_Scroll->ResetPosition();
    // Lays the new rows out now instead of at the next layout pass.
    if (engine::Ref<engine::RectTransform> content = unit_Scroll->content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

} // namespace MainMenu
