#pragma once
// LineupPreviewBoxUI: a whole lineup at a glance (main UI root slot LineupPreviewBoxUI, depth
// 920, template "UI/TeamManage/LineupPreviewBoxUI"): starting and relief pitchers, starting and
// bench batters as small cards. The user's own lineup and another user's show the user block
// and the lineup's power; a club's lineup (team creation) shows the club block. Every open runs
// Init and replaces the content; the box is removed at the next scene change.
//
//   LineupPreviewBoxUI::Open();                                   // the user's own lineup
//   LineupPreviewBoxUI::Open(&pitchers, &batters, teamGroupID);   // a club's lineup
//   LineupPreviewBoxUI::Open(teamData);                           // another user's team
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Account.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerBase;
class PopupFrameUI;

namespace User {
class UserTeamData;
}

namespace Unit {
class UnitScrollRectUI;
class UnitStringUI;
class UnitTeamUI;
} // namespace Unit

class LineupPreviewBoxUI : public engine::Cloneable<LineupPreviewBoxUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2100044;
    // Labels 0 to 6 take 2100045 to 2100051, label 7 takes 2100052.
    static constexpr int kFirstLabelID = 2100045;
    static constexpr int kLabelCount = 8;
    static constexpr int kLastLabelID = 2100052;
    static constexpr int kStartPitcherSlots = 5;
    static constexpr int kStartBatterSlots = 9;

    // One of the four card lists.
    class LineupListUI {
    public:
        // The pool's rows replaced by one row per card in order; a row is marked new when the
        // marked ids are not empty and do not hold its card's unique id; then back to the start.
        void Apply(const PlayerList& cards, const std::vector<int>& changedUIDs);

        engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    };

    class TeamPowerUI {
    public:
        // Total (batter + pitcher power), its grade, batter and pitcher power, with separators.
        void Apply(const PlayerList& pitchers, const PlayerList& batters);

        engine::Ref<engine::Text> txt_TotalPower;
        engine::Ref<engine::Text> txt_TotalPowerRank;
        engine::Ref<engine::Text> txt_PitcherPower;
        engine::Ref<engine::Text> txt_BatterPower;
    };

    class UserInfoUI {
    public:
        // Name, tier name and icon, nation flag; nothing without an account.
        void Apply(const User::Account* account);

        engine::Ref<engine::Image> img_UserNation;
        engine::Ref<engine::Text> txt_TeamName;
        engine::Ref<engine::Image> img_UserTierIcon;
        engine::Ref<engine::Text> txt_UserTier;
    };

    // Each opens the slot in front, runs Init and its Apply, and returns the box (none, logged,
    // without the root or the template).
    static engine::Ref<LineupPreviewBoxUI> Open();
    // Both lists given: a club's lineup; otherwise the user's own lists with that club id.
    static engine::Ref<LineupPreviewBoxUI> Open(const PlayerList* pitchers, const PlayerList* batters,
                                                uint8_t teamGroupID);
    static engine::Ref<LineupPreviewBoxUI> Open(const User::UserTeamData& userData);
    static bool IsActive();
    static void Close();

    void Apply();
    void Apply(const PlayerList* pitchers, const PlayerList* batters, uint8_t teamGroupID);
    void Apply(const User::UserTeamData& userData);
    // Hides the box.
    void Closed();

    void OnClickClose();
    // Nothing is posted anywhere: the box says the feature is not available.
    void OnClick_Boast();

    void Init() override;
    void Clear() override;
    // The back key closes the box.
    bool Shuts() override;
    void Awake() override;

    // The template "UI/TeamManage/LineupPreviewBoxUI" and its row "UI/TeamManage/LineupPreviewItemUI".
    static void RegisterTemplate();

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Object> go_TeamMainInfo;
    engine::Ref<Unit::UnitTeamUI> unit_TeamInfoUI;
    engine::Ref<engine::Object> go_UserMainInfo;
    engine::Ref<engine::Image> img_Profile;
    UserInfoUI uiUserInfo;
    engine::Ref<Unit::UnitTeamUI> unit_UserTeamInfoUI;
    TeamPowerUI uiTeamPower;
    LineupListUI uiStartPitcherList;
    LineupListUI uiReliefPitcherList;
    LineupListUI uiStartBatterList;
    LineupListUI uiSubBatterList;
    PlayerList lstPitchers;
    PlayerList lstBatters;
    // Unique ids of cards to mark as new; nothing fills it here.
    std::vector<int> lstChangePlayerUID;
    uint8_t teamGroupID = 0;
    std::optional<User::Account> accountInfo;
    bool isUserLineup = false;
    // Bound to OnClickClose and OnClick_Boast.
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Boast;

private:
    void Show();
    void SetTeamInfo();
    void SetLineup();
    void SetUserInfo();
    void SetTeamPowerInfo();
    static engine::Ref<LineupPreviewBoxUI> OpenSlot();
};

// One row of the preview lists: a small card under go_PlayerRoot and the new mark.
class LineupPreviewItemUI : public engine::Cloneable<LineupPreviewItemUI, UIBase> {
public:
    void Apply(const std::shared_ptr<PlayerBase>& card, bool isNew);

    engine::Ref<engine::Object> go_PlayerRoot;
    engine::Ref<engine::Object> go_NewIcon;
    std::shared_ptr<PlayerBase> playerBase;
};
