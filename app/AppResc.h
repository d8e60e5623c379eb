#pragma once
// AppResc: the shared list-item and card templates of the card, shop, team-creation and main-menu
// screens. Each accessor loads its UI template on every call and returns the template's component
// of the accessor's type, or none when the template or the component is missing. On first use
// (and again while none is held) the four item-icon templates are loaded and held.
//
//   engine::Ref<PlayerCard_Small> card = AppResc::playerCard_Large();   // UI/PlayerCard/playerCard_Large
#include "engine/core/Object.h"

#include <string>

class PlayerCard_Basic;
class PlayerCard_Small;
class PlayerCard_Big;
class ShopListGroupItemUI;
class ShopSmallListItemUI;
class ShopListItemUI;
class TeamCreateTeamSelectItemUI;
namespace MainMenu {
class MainMenuToDoEventItemUI;
class MainMenuToDoFreeItemUI;
class MainMenuToDoGoodsItemUI;
class MainMenuToDoModeItemUI;
class MainMenuToDoAchieveItemUI;
class MainMenuToDoPlayerItemUI;
} // namespace MainMenu

class AppResc {
public:
    AppResc() = delete;

    // The component type is the accessor's own; a caller passes another only to read the
    // template through a base of it.
    template <class T = PlayerCard_Basic>
    static engine::Ref<T> playerCard_Basic() { return Load<T>("PlayerCard", "PlayerCard_Basic"); }
    template <class T = PlayerCard_Small>
    static engine::Ref<T> playerCard_Small() { return Load<T>("PlayerCard", "PlayerCard_Small"); }
    // The large and effect cards are small cards; their assets begin with a lower-case letter.
    template <class T = PlayerCard_Small>
    static engine::Ref<T> playerCard_Large() { return Load<T>("PlayerCard", "playerCard_Large"); }
    template <class T = PlayerCard_Small>
    static engine::Ref<T> playerCard_Effect() { return Load<T>("PlayerCard", "playerCard_Effect"); }
    template <class T = PlayerCard_Big>
    static engine::Ref<T> playerCard_Big() { return Load<T>("PlayerCard", "PlayerCard_Big"); }

    template <class T = ShopListGroupItemUI>
    static engine::Ref<T> shopItem_CategoryGroup() { return Load<T>("Shop", "ShopListGroupItemUI"); }
    template <class T = ShopSmallListItemUI>
    static engine::Ref<T> shopItem_SmallGroup() { return Load<T>("Shop", "ShopSmallListItemUI"); }
    template <class T = ShopListItemUI>
    static engine::Ref<T> shopItem_Special() { return Load<T>("Shop", "ShopListSpecialItemUI"); }
    template <class T = ShopListItemUI>
    static engine::Ref<T> shopItem_Large() { return Load<T>("Shop", "ShopLargeListItemUI"); }

    template <class T = TeamCreateTeamSelectItemUI>
    static engine::Ref<T> teamCreateItem_select() { return Load<T>("TeamCreate", "TeamCreateTeamSelectItemUI"); }

    template <class T = MainMenu::MainMenuToDoEventItemUI>
    static engine::Ref<T> todoListItem_event() { return Load<T>("MainMenu", "MainMenuToDoEventItemUI"); }
    template <class T = MainMenu::MainMenuToDoFreeItemUI>
    static engine::Ref<T> todoListItem_freeGoods() { return Load<T>("MainMenu", "MainMenuToDoFreeItemUI"); }
    template <class T = MainMenu::MainMenuToDoGoodsItemUI>
    static engine::Ref<T> todoListItem_userGoods() { return Load<T>("MainMenu", "MainMenuToDoGoodsItemUI"); }
    template <class T = MainMenu::MainMenuToDoModeItemUI>
    static engine::Ref<T> todoListItem_modePlay() { return Load<T>("MainMenu", "MainMenuToDoModeItemUI"); }
    template <class T = MainMenu::MainMenuToDoAchieveItemUI>
    static engine::Ref<T> todoListItem_achieve() { return Load<T>("MainMenu", "MainMenuToDoAchieveItemUI"); }
    template <class T = MainMenu::MainMenuToDoPlayerItemUI>
    static engine::Ref<T> todoListItem_player() { return Load<T>("MainMenu", "MainMenuToDoPlayerItemUI"); }

    // The item-icon templates "UI/In_Common/ItemIcon/ItemIcon100" and the others, or none.
    static engine::Ref<engine::Object> ItemIcon_100();
    static engine::Ref<engine::Object> ItemIcon_140();
    static engine::Ref<engine::Object> ItemIcon_172();
    static engine::Ref<engine::Object> ItemIcon_256();

private:
    template <class T>
    static engine::Ref<T> Load(const char* folder, const char* asset) {
        engine::Ref<engine::Object> found = Template(folder, asset);
        return found ? found->GetComponent<T>() : engine::Ref<T>();
    }
    // LoadAssetRes(UI, folder, "", asset) as a template object.
    static engine::Ref<engine::Object> Template(const std::string& folder, const std::string& asset);
    static void LoadItemIcons();

    static inline engine::Ref<engine::Object> itemIcon100;
    static inline engine::Ref<engine::Object> itemIcon140;
    static inline engine::Ref<engine::Object> itemIcon172;
    static inline engine::Ref<engine::Object> itemIcon256;
};
