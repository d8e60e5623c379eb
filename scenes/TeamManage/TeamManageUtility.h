#pragma once
// TeamManage::App::Utility: one card held across the team management screens, and the names
// of lineup slots for list rows (pitcher slot roles, short batter positions).
#include "tables/PlayerPosition.h"

#include <memory>
#include <string>

class PlayerBase;

namespace TeamManage::App {

class Utility {
public:
    Utility() = delete;

    static const std::shared_ptr<PlayerBase>& selPlayer() { return held(); }
    static void selPlayer(std::shared_ptr<PlayerBase> card) { held() = std::move(card); }
    // The held card's UID; 0 without one.
    static int selectUID();
    static bool isSelPlayer() { return held() != nullptr; }
    static void ClearSelPlayer() { held().reset(); }
    static bool IsChangeOtherScene() { return isSelPlayer(); }

    // The role of a pitcher slot: five starters, then the relievers and the closer; "--" else.
    static std::string GetLineupItemPitcherName(int slotIndex);
    // "DH", "C", "1B" ... "RF"; string 900061 for any other position.
    static std::string GetLineupItemBatterName(PlayerPosition batterPos);
    // The localized name for no position (13), the short English name otherwise.
    static std::string GetLineupItemBatterPositionName(PlayerPosition batterPos);

private:
    static std::shared_ptr<PlayerBase>& held();
};

} // namespace TeamManage::App
