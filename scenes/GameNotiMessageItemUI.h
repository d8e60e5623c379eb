#pragma once
// GameNotiMessageItemUI: one row of the notification message panel: the kind's title and its
// text with the waiting count, from the common message table.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameNotiManager.h"
#include "tables/CommonMessageTBL.h"
#include "ui/UIBase.h"

#include <functional>
#include <optional>

class GameNotiMessageItemUI : public engine::Cloneable<GameNotiMessageItemUI, UIBase> {
public:
    // Keeps the entry; with the kind's message row, its title and its text with the count.
    void Apply(GameNotiManager::Entry entry);
    // The kind leaves the message list, the panel's action runs, then the row's move.
    void OnClickItem();

    void Awake() override;

    engine::Ref<engine::Image> Image_Icon;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Button> button_Item;
    std::function<void()> onAction;
    GameNotiManager::Entry gameNotiData;
    std::optional<CommonMessageData> tblData;
};
