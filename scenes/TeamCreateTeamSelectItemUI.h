#pragma once
// TeamCreateTeamSelectItemUI: one entry of a division page, made from the item template: either
// the division's header (title and division name in league colours) or a club (emblem,
// hometown, name, the selection mark).
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>

class TeamCreateTeamSelectItemUI : public engine::Cloneable<TeamCreateTeamSelectItemUI, UIBase> {
public:
    static constexpr int kDivisionTitleID = 2400007;

    // The button of this copy calls this copy.
    void Awake() override;
    void Init() override {}
    void Clear() override {}

    // The division's header.
    void Apply(int leagueID, int divisionID);
    // A club entry, marked when selected.
    void Apply(uint8_t id, bool selected);
    // The mark shows when the id is this club's.
    void Refresh(uint8_t selectedID);
    void SetSelect(bool selected);
    // Bound to the item's button: the club to the item's action.
    void OnClick_SelectTeam();

    std::function<void(uint8_t)> onClickSelectTeam;
    engine::Ref<engine::Button> btn_Select;
    engine::Ref<engine::Object> go_DivisionGroup;
    engine::Ref<engine::Image> img_DivisionLine;
    engine::Ref<engine::Image> img_DivisionGra;
    engine::Ref<engine::Text> txt_DivisionTitle;
    engine::Ref<engine::Text> txt_DivisionName;
    engine::Ref<engine::Object> go_TeamGroup;
    engine::Ref<engine::Object> go_Select;
    engine::Ref<engine::RawImage> tex_TeamInfo;
    engine::Ref<engine::Text> txt_TeamHometown;
    engine::Ref<engine::Text> txt_TeamName;
    uint8_t teamGroupID = 0;
    bool isSelected = false;
    bool isDivisionInfo = false;
};
