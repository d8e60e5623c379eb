#pragma once
// PlayerSelectListUI: the roster page's two card lists, the lineup and the inventory of the tab's
// kind, and the inventory fill with its extension.
#include "engine/core/Object.h"
#include "model/LineupUI.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;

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

    LineupUI::MainTab curTab = LineupUI::MainTab::Pitcher;
    PlayerList lineuplst;
    PlayerList invenlst;
    // (card, isRoster): true for a card of the lineup list.
    std::function<void(const std::shared_ptr<PlayerBase>&, bool)> onSelectPlayer;
};
