#pragma once
// TeamCreateSelectGroupItemUI: one division page of the club picker: slot 0 holds the division's
// header, slots 1 and up one club each; clubs beyond the slots are not shown.
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TeamCreateTeamSelectItemUI;

class TeamCreateSelectGroupItemUI : public engine::Cloneable<TeamCreateSelectGroupItemUI, UIBase> {
public:
    // The page rebuilt: the header, then the clubs in order (the selected one marked). Without
    // a club list the page stays empty.
    void Apply(int leagueID, int divisionID, const std::optional<std::vector<uint8_t>>& teamGroupIDs,
               uint8_t selectedID);
    // Every slot emptied.
    void ClearList();
    // Marks the club of that id.
    void Refresh(uint8_t selectedID);
    bool IsExistSelectedTeam() const;
    void OnClick_SelectTeam(uint8_t id);

    std::function<void(uint8_t)> onClickSelectTeam;
    std::vector<engine::Ref<engine::Object>> go_TeamItemRoot;

private:
    // The item in the slot, made from the template when the slot is empty.
    engine::Ref<TeamCreateTeamSelectItemUI> ItemIn(size_t slot) const;
    engine::Ref<TeamCreateTeamSelectItemUI> HeldIn(size_t slot) const;
};
