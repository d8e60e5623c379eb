#pragma once
// MatchBatterUI: the batting display, the container of every panel the user needs while his side
// bats. It shows itself only in the states of a plate appearance in which the user's side bats,
// passes the state steps on to its own list of panels, couples the stick with the hit box, picks
// the auto-predict cell at the start of a pitch and writes the hit box's position to the match.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Asset.h"
#include "gameplay/hud/Joystick_N.h"
#include "match/game/GameInterface.h"
#include "match/game/GameStateUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

#include <memory>
#include <type_traits>
#include <optional>
#include <string>

class JoyStickUI;
class StrikeZoneUI;
class BallCompetenceUI;
class PitchPointUI;
class BallTrackingUI;
class HitTimingUI;
class BatterControlUI;
class BatterIndicatorUI;
class HitBoxUI;

class MatchBatterUI : public engine::Cloneable<MatchBatterUI, UIManager>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (Joystick, 0), (StrikeZone, 1), (Competence, 2), (PitchLocation, 3),
                         (ControlButton, 4), (BattingPoint, 5), (PitchPoint, 6), (BallPicker, 7), (FormShift, 8),
                         (SwingTiming, 9), (MissionGamePlay, 10), (HitBox, 11), (BallTracking, 12),
                         (HitTiming, 13), (Max, 14))

    // The auto-predict cell of a scouting row's nine course weights (UIUtil::Pivot order), by a
    // draw r in [0, sum): the first cell whose weight exceeds what is left of r; -1 when none does.
    static int PickCourse(const int (&courseAVG)[9], int r);

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }

    // Opens the slot from the template of that name; a state panel joins the list.
    template <class T>
    engine::Ref<T> LoadUI(MatchUI slot, const std::string& templateName);

    void Init() override;
    void Clear() override;
    using UIManager::SetActive;
    void SetActive(bool active) override;

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    void OnAutoContact();
    void OnAutoPredict();
    void OnCamChange(const Match::GameInterface::Args& args);

    // Stick events, with the stick's result (direction and drag offset).
    void OnStickPressed(const Joystick_N::Result& result);
    void OnStickDragging(const Joystick_N::Result& result);
    void OnStickReleased(const Joystick_N::Result& result);

    // The user's side bats.
    static bool isUserBatting();
    static Match::GameInterface* gameInterface();
    static bool isAutoTracking();
    static void isAutoTracking(bool value);
    static bool isAutoPredict();
    static void isAutoPredict(bool value);
    bool isJoystickMove() const;
    // The current batter's B_ChaseAccelRate; 0 without one.
    static float ChaseAccelRate();

    engine::Ref<JoyStickUI> joystickUI;
    engine::Ref<StrikeZoneUI> strikeZoneUI;
    engine::Ref<BallCompetenceUI> competenceUI;
    engine::Ref<BatterIndicatorUI> batterIndicatorUI;
    engine::Ref<BatterControlUI> controlButtonUI;
    engine::Ref<PitchPointUI> pitchPointUI;
    engine::Ref<HitBoxUI> hitBoxUI;
    engine::Ref<BallTrackingUI> ballTrackingUI;
    engine::Ref<HitTimingUI> hitTimingUI;
    engine::Ref<engine::SpriteAtlas> atlas;
    std::optional<Match::GameStateUI> stateUIs;
    float trackingTime = 0;

    void Update() override;

private:
    void WireStick();
    void SetVisibility(Match::GameStateType state);
    engine::Vector2 StrikeZoneCenter() const;
    Match::GameInterface::dgOnInterface onCamChange;
};

template <class T>
engine::Ref<T> MatchBatterUI::LoadUI(MatchUI slot, const std::string& templateName) {
    engine::Ref<T> panel = AddByFind<T>(static_cast<int>(slot), UIResc(templateName), gameObject(), false, false);
    if (!panel || !stateUIs) return panel;
    if constexpr (std::is_base_of_v<Match::IGameStateUI, T>) stateUIs->Add(panel.Get());
    return panel;
}
