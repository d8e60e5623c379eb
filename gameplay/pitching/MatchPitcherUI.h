#pragma once
// MatchPitcherUI: the pitching display, shown while the user's side fields. It holds the stick,
// the strike zone, the pitch buttons, the aim points, the gauge and the release result, passes
// the match state on to them and runs the user's pitch: the first press of the pitch button fixes
// the aim and starts the gauge, a second press or the full gauge releases it.
#include "engine/core/Enum.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "match/game/GameInterface.h"
#include "match/game/GameStateUI.h"
#include "match/game/IGameStateUI.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIManager.h"

#include <utility>
#include <vector>

class BallCompetenceUI;
class CommonControlItemUI;
class JoyStickUI;
class NewPitchPointUI;
class PitchGaugeUI;
class PitchPointUI;
class PitchReleaseResultUI;
class PitchThrowPointUI;
class PitcherControlUI;
class PredictUI;
class StrikeZoneUI;

namespace Match {
class Player;
}

class MatchPitcherUI : public engine::Cloneable<MatchPitcherUI, UIManager>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (Joystick, 0), (StrikeZone, 1), (Competence, 2), (ControlButton, 3),
                         (PitchSelecter, 4), (PitchingPoint, 5), (BallPicker, 6), (FormShift, 7), (HotColdZone, 8),
                         (PitchLocation, 9), (FailTutorial, 10), (MissionGamePlay, 11), (NewPitchPoint, 12),
                         (PitchGauge, 13), (PitchReleaseResult, 14), (PredictUI, 15), (Max, 16))
    ENGINE_ENUM_IN_CLASS(PitchStep, int, (PitchSelect, 0), (PitchPointSelect, 1), (Pithing, 2))

    using UIManager::SetActive;

    void Init() override;
    void Clear() override;
    void Update() override;
    void OnDestroy() override;

    bool isActive() const override { return UIManager::isActive(); }
    bool isActive() override { return UIManager::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    void SetActive(Match::GameStateType state);

    // The stick's begin, move and end events, with the stick's delta.
    void OnPressStick(engine::Vector2 delta);
    void OnDragStick(engine::Vector2 delta);
    void OnReleseStick(engine::Vector2 delta);
    void OnSelectPitch();
    // Start on the first press, release on the second; also the match's "OnPitch".
    void OnPitchByStep();
    void OnPitchStart();
    void OnPitch();
    void OnBalls();
    void OnCatcherLead(bool bLead);
    void ResetPitchStep();
    void OnCamChange();
    // Pitch, walk and catcher-lead items are shown only in Ready2Hit.
    static void SetActive_ButtonPitch(const engine::Ref<CommonControlItemUI>& item, Match::GameStateType state);
    static void SetActive_ButtonBalls(const engine::Ref<CommonControlItemUI>& item, Match::GameStateType state);
    static void SetActive_ButtonCatcherLead(const engine::Ref<CommonControlItemUI>& item,
                                            Match::GameStateType state);

    // Items of the pitcher buttons' function list; none without the buttons panel.
    engine::Ref<CommonControlItemUI> button_Hold1B() const;
    engine::Ref<CommonControlItemUI> button_Hold2B() const;
    engine::Ref<CommonControlItemUI> button_Hold3B() const;
    engine::Ref<CommonControlItemUI> button_Balls() const;
    engine::Ref<CommonControlItemUI> button_Pitch() const;
    // The defending side's pitcher; null without a match.
    static Match::Player* pitcher();

    engine::Ref<JoyStickUI> joystick;
    engine::Ref<StrikeZoneUI> strikeZoneUI;
    engine::Ref<BallCompetenceUI> competenceUI;
    engine::Ref<PitcherControlUI> controlUI;
    engine::Ref<PitchThrowPointUI> throwPointUI;
    engine::Ref<PitchPointUI> pitchPointUI;
    engine::Ref<NewPitchPointUI> newPitchPointUI;
    engine::Ref<PitchGaugeUI> gaugeUI;
    engine::Ref<PitchReleaseResultUI> releaseResultUI;
    engine::Ref<PredictUI> predictUI;

    // The registered sub-panels; pruned of destroyed ones before every pass.
    Match::GameStateUI stateUIs;
    bool isCatcherLead = false;
    int pitchType = 5;
    PitchStep pitchStep = PitchStep::PitchSelect;
    // The release was sent.
    bool isPitching = false;
    // The pitch was started.
    bool isDelaydPitching = false;
    // Aim in game-world coordinates, captured when the pitch starts.
    engine::Vector3 temp;

private:
    PitchType selectType() const;
    void Register(const engine::Ref<UIBase>& panel);
    void PruneStateUIs();
    void AttachMatchDelegates();
    void SetActiveHoldButtons(Match::GameStateType state);
    void ShowStick(bool show);
    // Stops a started pitch that left Ready2Hit unreleased.
    void AbandonPitch();

    std::vector<std::pair<engine::Ref<UIBase>, Match::IGameStateUI*>> registered;
    Match::GameInterface::dgOnInterface dgOnPitch;
    Match::GameInterface::dgOnInterface dgOnResize;
};
