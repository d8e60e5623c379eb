#pragma once
// TeamBattingOrderResultBoxUI: the batting order result box (main UI root slot
// TeamBattingOrderResultBoxUI, depth 920, template "UI/TeamManage/TeamBattingOrderResultBoxUI"):
// the lineup's starting batters in their batting order as large cards, shown after the server
// accepted a new order.
//
//   TeamBattingOrderResultBoxUI::Open();
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <memory>
#include <vector>

class PlayerBase;
class PopupFrameUI;

namespace Unit {
class UnitScrollRectUI;
class UnitStringUI;
} // namespace Unit

// One row: the batter's order number and its large card.
class TeamBattingOrderResultItemUI : public engine::Cloneable<TeamBattingOrderResultItemUI, UIBase> {
public:
    void Apply(const std::shared_ptr<PlayerBase>& card);

    engine::Ref<engine::Text> txt_OrderNo;
    engine::Ref<engine::Object> go_PlayerRoot;
    std::shared_ptr<PlayerBase> playerBase;
};

class TeamBattingOrderResultBoxUI : public engine::Cloneable<TeamBattingOrderResultBoxUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2100083;
    static constexpr int kLabelIDs[] = {2100084, 1100017};
    static constexpr int kLastStarter = 8;

    class LineupListUI {
    public:
        // The pool's rows replaced by one row per card in order, then back to the start.
        void Apply(const PlayerList& cards);

        engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    };

    // Opens the slot in front, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<TeamBattingOrderResultBoxUI> Open();
    static bool IsActive();
    static void Close();

    // The lineup batters of slots 0 to 8 by batting order.
    void Apply();
    void Closed();
    void OnClickOk();
    void OnClickClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    // The templates "UI/TeamManage/TeamBattingOrderResultBoxUI" and its row
    // "UI/TeamManage/TeamBattingOrderResultItemUI".
    static void RegisterTemplate();

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    LineupListUI uiBatterList;
    engine::Ref<engine::Button> btn_Ok;
    engine::Ref<engine::Button> btn_Close;
};
