#pragma once
// TeamCreateConfirmUI: the last page of team creation: the chosen club with its league and
// division, and the button that sends the club request.
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>

namespace Unit {
class UnitStringUI;
class UnitTeamUI;
} // namespace Unit

class TeamCreateConfirmUI : public engine::Cloneable<TeamCreateConfirmUI, UIBase> {
public:
    static constexpr int kTitleID = 2400003;
    static constexpr int kOkID = 1001001;
    static constexpr int kCancelID = 1001002;

    void Init() override;
    void Clear() override {}
    // The club widget shows the club; with the club's row also its league (name and emblem) and
    // division.
    void Apply(uint8_t teamGroupID);
    // Bound to the page's button.
    void OnClick_Confirm();

    std::function<void()> onClickConfirm;
    // Never set.
    std::function<void()> onClickBack;
    engine::Ref<Unit::UnitStringUI> unitStrings;
    engine::Ref<engine::RawImage> texture_LeagueLogo;
    engine::Ref<engine::Text> txt_LeagueTitle;
    engine::Ref<engine::Text> txt_DivisionTitle;
    engine::Ref<Unit::UnitTeamUI> unit_TeamInfo;
};
