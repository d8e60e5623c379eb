/*
 * Builds and updates one division's row of slots. Apply empties the slots and fills them anew,
 * while Refresh and IsExistSelectedTeam work on the items already there. A tap goes from the item
 * to this page and on to whoever set onClickSelectTeam, and the mark moves only when the owner
 * calls Refresh.
 */
#include "scenes/TeamCreateSelectGroupItemUI.h"

#include "app/AppResc.h"
#include "app/SceneObjectUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "scenes/TeamCreateTeamSelectItemUI.h"
#include "ui/UIUtil.h"

void TeamCreateSelectGroupItemUI::ClearList() {
    for (const auto& slot : go_TeamItemRoot)
        if (slot) UIUtil::DestroyChildren(slot->transform());
}

engine::Ref<TeamCreateTeamSelectItemUI> TeamCreateSelectGroupItemUI::ItemIn(size_t slot) const {
    // A slot number past the end or a slot without an object gives an empty reference, which
    // callers must test.
    if (slot >= go_TeamItemRoot.size() || !go_TeamItemRoot[slot]) return {};
    engine::Ref<TeamCreateTeamSelectItemUI> item = AppResc::teamCreateItem_select();
    return UIUtil::GetTemplate<TeamCreateTeamSelectItemUI>(go_TeamItemRoot[slot],
                                                           item ? item->gameObject() : engine::Ref<engine::Object>(),
                                                           false);
}

engine::Ref<TeamCreateTeamSelectItemUI> TeamCreateSelectGroupItemUI::HeldIn(size_t slot) const {
    // Unlike ItemIn, this only looks for an item, so marking or asking about the selection never
    // fills an empty slot.
    if (slot >= go_TeamItemRoot.size() || !go_TeamItemRoot[slot]) return {};
    return SceneObjectUtil::FindChildInComponent<TeamCreateTeamSelectItemUI>(go_TeamItemRoot[slot]->transform());
}

void TeamCreateSelectGroupItemUI::Apply(int leagueID, int divisionID,
                                        const std::optional<std::vector<uint8_t>>& teamGroupIDs,
                                        uint8_t selectedID) {
    // Clearing comes before the test of the club list, so a call without a list also removes the
    // former division's items.
    ClearList();
    if (!teamGroupIDs) return;
    engine::Ref<TeamCreateTeamSelectItemUI> header = ItemIn(0);
    if (!header) return;
    header->Apply(leagueID, divisionID);
    const engine::Ref<TeamCreateSelectGroupItemUI> self(this);
    // Clubs are shifted by one to leave slot 0 to the header: club 0 goes to slot 1, and 6 slots
    // show at most 5 clubs.
    for (size_t k = 0; k < teamGroupIDs->size() && k + 1 < go_TeamItemRoot.size(); ++k) {
        const uint8_t id = (*teamGroupIDs)[k];
        engine::Ref<TeamCreateTeamSelectItemUI> item = ItemIn(k + 1);
        if (!item) {
            engine::Log::Error(engine::Format("Failed TeamCreateTeamSelectItemUI!! teamGroupID ({0})", id));
            // Clubs placed before the failure stay on the page; the remaining ones are not tried.
            return;
        }
        item->Apply(id, id == selectedID);
        item->onClickSelectTeam = [self](uint8_t club) {
            if (self) self->OnClick_SelectTeam(club);
        };
    }
}

void TeamCreateSelectGroupItemUI::Refresh(uint8_t selectedID) {
    // The header slot is visited too, but its item refuses the mark whatever the id.
    for (size_t slot = 0; slot < go_TeamItemRoot.size(); ++slot)
        if (engine::Ref<TeamCreateTeamSelectItemUI> item = HeldIn(slot)) item->Refresh(selectedID);
}

bool TeamCreateSelectGroupItemUI::IsExistSelectedTeam() const {
    // The header cannot give a false hit, because its Apply sets isSelected to false.
    for (size_t slot = 0; slot < go_TeamItemRoot.size(); ++slot)
        if (engine::Ref<TeamCreateTeamSelectItemUI> item = HeldIn(slot); item && item->isSelected) return true;
    return false;
}

void TeamCreateSelectGroupItemUI::OnClick_SelectTeam(uint8_t id) {
    if (onClickSelectTeam) onClickSelectTeam(id);
}
