#pragma once
// Vark::Orv3::GamePlay::MatchInfoUI: the page a mode scene shows while the match loads: both
// teams with emblems, owners and starting pitchers, the load readout and a random tip.
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"
#include "ui/unit/UnitUserInfoUI.h"

#include <memory>

namespace Match {
class TeamInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

// The 256-pixel primary emblem of the club (its team id taken as the group id); none without
// an art row.
engine::Ref<engine::Texture2D> PrimaryEmblem(int teamTID);

class MatchInfoUI : public engine::Cloneable<MatchInfoUI, UIBase> {
public:
    struct MatchTeamInfoUI {
        engine::Ref<engine::Object> go_MyTeam;
        engine::Ref<engine::RawImage> tex_TeamEmblem;
        engine::Ref<Unit::UnitUserInfoUI> unit_UserInfoUI;
        engine::Ref<Unit::UnitTeamUI> unit_TeamUI;
        // Holder of the small card.
        engine::Ref<Unit::UnitCardUI> uiPlayerCard;
        std::shared_ptr<Match::TeamInfo> teamInfo;

        void Apply(const std::shared_ptr<Match::TeamInfo>& side);
    };

    void Init() override;
    void Apply();
    // The readout shows only above 0.
    void ApplyLoadingBar(float value);
    void SetGameTip();
    void Clear() override { UIBase::Clear(); }

    engine::Ref<Unit::UnitStringUI> unitStrings;
    MatchTeamInfoUI uiAwayTeamInfo;
    MatchTeamInfoUI uiHomeTeamInfo;
    engine::Ref<engine::Object> go_Loading;
    engine::Ref<engine::Text> txt_LoadingPercent;
    engine::Ref<engine::Text> txt_GameTip;
    engine::Ref<engine::Slider> sldLoadingBar;
};

} // namespace Vark::Orv3::GamePlay
