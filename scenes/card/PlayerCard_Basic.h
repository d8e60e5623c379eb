#pragma once
// PlayerCard_Basic: a card panel with the basic fields: overall, hand line, club block, player
// block and lock toggle. It keeps the card only (SetPlayer of the base); the cards built on it
// fill the fields. Every field may be missing in a template; a missing one is skipped.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/card/PlayerCard_Base.h"

namespace Unit {
class UnitPlayerUI;
class UnitTeamUI;
} // namespace Unit

class PlayerCard_Basic : public engine::Cloneable<PlayerCard_Basic, PlayerCard_Base> {
public:
    static constexpr int kBatterHandTitleID = 1100015;
    static constexpr int kPitcherHandTitleID = 1100016;
    static constexpr int kLeftHandID = 1100012;
    static constexpr int kRightHandID = 1100013;
    static constexpr int kBothHandsID = 1100014;

    // The hand line's title and hand string ids from the card's player row (a pitcher card by
    // its main position); without a row the batter title and id 0.
    struct HandIDs {
        int titleID = kBatterHandTitleID;
        int handID = 0;
    };
    static HandIDs GetHandIDs(const PlayerData* row);

    // Each fills its field from the kept card; nothing without a card.
    void SetOverall();
    void SetHand();
    void SetPlayerUnit();
    // The club block from the player row's club; hidden when the club has no team-list row.
    void SetTeamUnit();
    // Shown, on for a locked card.
    void SetLockFlag(bool lock);
    // The touch target of the main image, and whether a press plays the press tween.
    void SetRaycastTarget(bool bActive);

    engine::Ref<Unit::UnitTeamUI> unit_Team;
    engine::Ref<Unit::UnitPlayerUI> unit_Player;
    engine::Ref<engine::Image> image_Main;
    engine::Ref<engine::Text> text_Overall;
    // Set in the template: the title as "{0}:".
    bool isHandColon = false;
    engine::Ref<engine::Text> text_HandTitle;
    engine::Ref<engine::Text> text_Hand;
    engine::Ref<engine::Toggle> toggle_Lock;

protected:
    // The fields of a shown card back on view after an empty one.
    void ShowFields();
    // Blank texts and hidden blocks: the card shows nothing of an earlier player.
    void ShowEmpty() override;
};
