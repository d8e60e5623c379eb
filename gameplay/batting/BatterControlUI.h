#pragma once
// BatterControlUI: the batting buttons. The ready button and the first swing press start the
// pitch, later swing presses swing at the hit box's cell, the bunt button is held to bunt, three
// toggles order steals; the pitch starts by itself ReadayTime seconds (device clock) after the
// batter could start it.
#include "app/ExpireTimer.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/CommonControlUI.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <optional>

class MatchBatterUI;
class HitBoxUI;

ENGINE_ENUM(BatterControlUIItemType, (swing, 0), (autocontact, 1), (ready, 2), (steal1b, 3), (steal2b, 4),
            (steal3b, 5), (bunt, 6), (camchange, 7), (homebase, 8), (predict, 9), (Max, 10))

class BatterControlUI : public engine::Cloneable<BatterControlUI, CommonControlUI> {
public:
    engine::Ref<CommonControlItemUI> button_Swing() const { return Item(0); }
    engine::Ref<CommonControlItemUI> button_AutoTracking() const { return Item(1); }
    engine::Ref<CommonControlItemUI> button_Ready() const { return Item(2); }
    engine::Ref<CommonControlItemUI> button_Steal1B() const { return Item(3); }
    engine::Ref<CommonControlItemUI> button_Steal2B() const { return Item(4); }
    engine::Ref<CommonControlItemUI> button_Steal3B() const { return Item(5); }
    engine::Ref<CommonControlItemUI> button_Bunt() const { return Item(6); }
    engine::Ref<CommonControlItemUI> button_Camera() const { return Item(7); }
    engine::Ref<CommonControlItemUI> button_HB() const { return Item(8); }
    engine::Ref<CommonControlItemUI> button_AutoPredict() const { return Item(9); }

    void Initialize(const engine::Ref<MatchBatterUI>& display);
    void SetAutoTracking(bool active);
    void SetAutoPredict(bool active);

    void OnReady();
    void OnSwingPress();
    void OnSwingRelease() {}
    void OnBuntPress();
    void OnBuntRelease();
    void OnSteal1B(bool on);
    void OnSteal2B(bool on);
    void OnSteal3B(bool on);
    void OnCameraChange();
    void OnPitchLogPress() { SetActive_PitchLog(true); }
    void OnPitchLogRelease() { SetActive_PitchLog(false); }
    void SetActive_PitchLog(bool show);

    // Steal availability, refreshed by the display at every Ready2Hit.
    using UIBase::SetActive;
    void SetActive();
    bool SetActive_StealTrigger(const engine::Ref<CommonControlItemUI>& item, int index, E_PLAYER_POSITION role);

    void SetActive_ButtonReady(CommonControlItemUI& item, Match::GameStateType state);
    void SetActive_ButtonAutoTracking(CommonControlItemUI& item, Match::GameStateType state);
    void SetActive_ButtonAutoPredict(CommonControlItemUI&, Match::GameStateType) {}

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;

    engine::Ref<HitBoxUI> hitBoxUI() const;
    // IngameCommonTBL ReadayTime, seconds.
    static float fTimeReady();

    engine::Ref<MatchBatterUI> batterUI;
    engine::Ref<engine::Image> img_rightGroupbg;
    engine::Ref<engine::Text> text_GuessHitNoty;
    engine::Ref<engine::Object> obj_GuessHitNoty;
    ExpireTimer timerReady;
    // The template's press-and-hold pitch-log button (outside the item array).
    engine::Ref<CommonControlItemUI> button_PitchLog;

    // Holds the wait for the pitch while the match is paused.
    void Update() override;

private:
    // OnBatterReady once, in Ready2Hit only; false when nothing was started.
    bool StartPitch();
    void OnSteal(int index, E_PLAYER_POSITION role, bool on);
    // What is left of the wait when the match was paused; nothing while it runs.
    std::optional<double> pausedRemain;
};
