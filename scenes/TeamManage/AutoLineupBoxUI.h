#pragma once
// AutoLineupBoxUI: the automatic lineup box (main UI root slot AutoLineupBoxUI, depth 920,
// template "UI/TeamManage/AutoLineupBoxUI"): the lineup builder's proposal for one half of the
// lineup (pitchers or batters) beside the unchanged other half, cards that would enter the lineup
// marked new, the resulting power and the user block. Confirm asks the server to rebuild that
// half; the box stays open until the answer closes it.
//
//   AutoLineupBoxUI::Open(AutoLineupBoxUI::kBatters);
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "model/Account.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerBase;
class PopupFrameUI;

namespace Unit {
class UnitStringUI;
} // namespace Unit

class AutoLineupBoxUI : public engine::Cloneable<AutoLineupBoxUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;
    // The parts show what the lineup preview's parts show, the same way.
    using LineupListUI = LineupPreviewBoxUI::LineupListUI;
    using TeamPowerUI = LineupPreviewBoxUI::TeamPowerUI;
    using UserInfoUI = LineupPreviewBoxUI::UserInfoUI;

    // Lineup types.
    static constexpr uint8_t kPitchers = 0;
    static constexpr uint8_t kBatters = 1;

    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2100044;
    // Labels 0 to 6 take 2100045 to 2100051, label 7 (the confirm button) takes 1001001.
    static constexpr int kFirstLabelID = 2100045;
    static constexpr int kLabelCount = 8;
    static constexpr int kLastLabelID = 1001001;
    static constexpr int kStartPitcherSlots = 5;
    static constexpr int kStartBatterSlots = 9;

    // Opens the slot in front, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<AutoLineupBoxUI> Open(int lineupType);
    static bool IsActive();
    static void Close();

    // The proposal of the type's half (none from the builder: that half's lists stay empty and
    // count no power) beside the lineup's other half.
    void Apply(int lineupType);
    void Closed();

    // Sends the request for the type; the box stays open.
    void OnClick_Confirm();
    void OnClickClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    // The template "UI/TeamManage/AutoLineupBoxUI"; its rows are the lineup preview's
    // (LineupPreviewBoxUI::RegisterTemplate).
    static void RegisterTemplate();

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    UserInfoUI uiUserInfo;
    TeamPowerUI uiTeamPower;
    LineupListUI uiStartPitcherList;
    LineupListUI uiReliefPitcherList;
    LineupListUI uiStartBatterList;
    LineupListUI uiSubBatterList;
    uint8_t lineupType = kPitchers;
    PlayerList lstPitchers;
    PlayerList lstBatters;
    std::vector<int> lstOrgPlayerUID;
    std::optional<User::Account> accountInfo;
    engine::Ref<engine::Button> btn_Confirm;
    engine::Ref<engine::Button> btn_Close;

private:
    void SetLineup();
    void SetUserInfo();
};
