#pragma once
// Vark::Orv3::GamePlay::InningChange_Net: the board between half innings of a network match:
// both clubs' runs, hits and errors, the half about to start, the next batting side's club and
// its next three batters.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "gameplay/screens/InningChangeUI.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitRecordUI.h"

#include <array>

namespace Match {
class BaseRecord;
class Team;
class TeamInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

// One of the screens of the action-play container's inning-change screen, which hands it the
// state calls.
class InningChange_Net : public engine::Cloneable<InningChange_Net, InningChangeUI::CInningChangeUI> {
public:
    struct TeamRecord {
        engine::Ref<engine::Image> image_IsUser;
        engine::Ref<engine::Image> image_TeamBG;
        engine::Ref<engine::Text> text_TeamShortName;
        engine::Ref<engine::Text> text_Run;
        engine::Ref<engine::Text> text_Hit;
        engine::Ref<engine::Text> text_Error;

        bool Set_Team(const Match::TeamInfo* team);
        bool Set_Record(const Match::BaseRecord* record);
    };
    struct NextAttackTeam {
        engine::Ref<engine::RawImage> rawImage_Logo;
        engine::Ref<engine::Image> image_BG_Logo;
        engine::Ref<engine::Image> image_MainColor;
        engine::Ref<engine::Image> image_SubColor;

        bool Set_TeamInfo(const Match::TeamInfo* team);
    };
    struct NextBatter {
        engine::Ref<engine::Text> txt_Order;
        // Holder of the small card.
        engine::Ref<Unit::UnitCardUI> playerCard;
        engine::Ref<Unit::UnitRecordUI> recordUI;
    };
    static constexpr int kNextBatters = 3;
    // The batting-order slots listed from `from`: three, wrapping from 8 to 0.
    static std::array<int, kNextBatters> NextSlots(int from);

    void Init() override;
    bool isActive() override { return isShow(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;
    // Shown or hidden at once through the canvas group.
    void SetActive(bool value) override;

    engine::Ref<engine::Text> text_Inning;
    engine::Ref<engine::Text> text_DueUp;
    engine::Ref<engine::Text> text_Notification;
    engine::Ref<engine::Text> text_TAP;
    TeamRecord record_Away;
    TeamRecord record_Home;
    NextAttackTeam attackTeam;
    std::array<NextBatter, kNextBatters> nextBatters;

private:
    bool Fill();
    bool Set_NextBatters(const Match::Team& team);
};

} // namespace Vark::Orv3::GamePlay
