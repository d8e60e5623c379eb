#pragma once
// MainMenu::MainToDoListUI: the main page's to-do list, rebuilt as a whole from the game-info
// sync's record on every RefreshUI, in a fixed order: events, the free gift (unless received),
// special offers (up to the first one sold out), ranking-battle periods, achievements, the
// lineup's rank-up and level-up candidates, and the recommended goods while the list is short
// (at most the common value NOTICE_VALUE_SHOP rows so far). Nothing before the first record.
//
//   todo->Apply(record);   // keeps the record, then RefreshUI
#include "net/NetworkRecords.h"
#include "scenes/MainMenu/MainMenuToDoListItemUI.h"
#include "ui/UIBase.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <optional>

namespace MainMenu {

class MainToDoListUI : public engine::Cloneable<MainToDoListUI, UIBase> {
public:
    static constexpr int kPoolInitCount = 5;
    static constexpr int kPoolStepCount = 1;

    // The row pool: 5 rows at first, one more at a time.
    void Init() override;
    // The rows back to the pool.
    void Clear() override;
    void Apply(const Net::MainToDoListData& data);
    void RefreshUI();
    // Every row's content destroyed, then every row back to the pool.
    void RemoveScrollListItem();
    // Rows in the list.
    int RowCount() const { return unit_Scroll ? unit_Scroll->count() : 0; }

    engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    std::optional<Net::MainToDoListData> currData;

private:
    // A row from the pool; none (with the pool's error line) when it cannot be made.
    engine::Ref<MainMenuToDoListItemUI> AddRow();
    // A row whose content could not be made goes back to the pool.
    template <class Content>
    void Keep(const engine::Ref<MainMenuToDoListItemUI>& row, const engine::Ref<Content>& content) {
        if (row && !content) unit_Scroll->RemoveItem(row);
    }
};

} // namespace MainMenu
