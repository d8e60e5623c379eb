#pragma once
// TeamCreateLeagueMapInfoUI: the league map of the club picker: every club of the selected
// league as an emblem, those of the selected division bright and the others faded, the chosen
// club marked. A club tapped on the map goes to the map's action.
#include "engine/ui/RawImage.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <vector>

class TeamCreateLeagueMapInfoUI : public engine::Cloneable<TeamCreateLeagueMapInfoUI, UIBase> {
public:
    static constexpr float kDivisionAlpha = 1.0f;
    static constexpr float kOtherAlpha = 0.2f;

    // One club place on the map; its club id is set with the button.
    class TeamInfoUI {
    public:
        engine::Ref<engine::RawImage> tex_TeamLogo;
        engine::Ref<engine::Object> go_Selected;
        int32_t teamGroupID = 0;
    };

    // One league's map.
    class LeagueTeamInfoUI {
    public:
        // The league's clubs in table order into the places, as many as there are places.
        void Apply(uint8_t league, uint8_t selectedTeamGroupID);
        // Full alpha for the clubs of the division, faded for the others.
        void Highlight(uint8_t divisionID);

        engine::Ref<engine::Object> go_LeagueGroup;
        std::vector<TeamInfoUI> lstTeamInfo;
        uint8_t leagueID = 0;
    };

    void Init() override {}
    void Clear() override {}
    void Apply(uint8_t league, uint8_t division, uint8_t teamGroupID);
    // Both leagues drawn; only the selected one shows.
    void SetLeagueTeamList();
    // Bound to the map's club buttons.
    void OnClick_SelectTeam(int32_t teamGroupID);

    std::function<void(uint8_t)> onClickSelectTeam;
    std::vector<LeagueTeamInfoUI> lstTeamInfoUI;
    uint8_t selLeagueID = 0;
    uint8_t selDivisionID = 0;
    uint8_t selTeamGroupID = 0;
};
