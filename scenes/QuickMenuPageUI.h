#pragma once
// QuickMenuPageUI: the page that drops down from the top bar: jumps to the ranking battle, team
// management and the shop, the game option box, five entries not available yet, and whether a
// ranking-battle event runs and for how long.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitStringUI.h"

class QuickMenuPageUI : public engine::Cloneable<QuickMenuPageUI, UIBase> {
public:
    static constexpr int kLabelIDs[] = {1200001, 1200002, 1200003, 1200004, 1200005,
                                        1200006, 1200008, 1200009, 1200010};
    static constexpr int kNotAvailableID = 9999897;
    static constexpr int kAIEventID = 3000129;
    static constexpr int kUserEventID = 3000130;
    // The team management scene's lobby page.
    static constexpr int kTeamManageLobby = 1;

    void Init() override;
    void Clear() override { UIBase::Clear(); }
    void Apply() { SetEventModeInfo(); }
    void SetDefaultUIs();
    void SetEventModeInfo();

    void OnClick_EventMode();
    void OnClick_TeamManage();
    void OnClick_Shop();
    void OnClick_Option();
    void OnClick_Community() { NotAvailable(); }
    void OnClick_Friend() { NotAvailable(); }
    void OnClick_Season() { NotAvailable(); }
    void OnClick_FreeAgent() { NotAvailable(); }
    void OnClick_Achievement() { NotAvailable(); }

    // Binds the entries' buttons.
    void Awake() override;

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<engine::Image> img_EventState;
    engine::Ref<engine::Text> txt_ExpireTime;
    engine::Ref<engine::Object> go_EventType;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> txt_EvnetType;
    // The entries, in the order of the handlers above.
    engine::Ref<engine::Button> btn_EventMode;
    engine::Ref<engine::Button> btn_TeamManage;
    engine::Ref<engine::Button> btn_Shop;
    engine::Ref<engine::Button> btn_Option;
    engine::Ref<engine::Button> btn_Community;
    engine::Ref<engine::Button> btn_Friend;
    engine::Ref<engine::Button> btn_Season;
    engine::Ref<engine::Button> btn_FreeAgent;
    engine::Ref<engine::Button> btn_Achievement;

private:
    static void NotAvailable();
    // The page closes through the bar, which holds it.
    void HidePage();
};
