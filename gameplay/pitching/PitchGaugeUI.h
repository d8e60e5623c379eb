#pragma once
// PitchGaugeUI: the release gauge. It fills once from empty to full over a time set by the
// pitcher's mental stat and shows the share of the bar the pitcher's fatigue has taken; at the
// start of each pitch it shows the pitch's name, grade and speed.
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIBase.h"
#include "ui/anim/TweenValue.h"

#include <functional>

namespace Match {
class Player;
}

class PitchGaugeUI : public engine::Cloneable<PitchGaugeUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // Shown in Ready2Hit, ThrowWait and ThrowStart.
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;

    // SetErrorGauge, SetVelocity, SetPitchInfo.
    void Apply();
    void OnStart();
    void OnStop();
    // Seconds from empty to full for the defending pitcher.
    float GetGaugeSpeedByStat() const;

    float fGaugeRate() const { return fEndValue > 0 ? fTargetValue / fEndValue : 0; }
    float fRate() const { return 1 - fReduceRate; }
    PitchType pitchType() const { return pitchType_; }
    void pitchType(PitchType value) { pitchType_ = value; }

    // Steps the gauge on the frame's real duration; it holds still while the match is paused.
    void Update() override;

    engine::Ref<engine::Object> go_Velocity;
    engine::Ref<engine::Slider> slider;
    engine::Ref<Unit::TweenValue> tweenValue;
    engine::Ref<engine::Image> img_Grade;
    engine::Ref<engine::Image> img_Error;
    engine::Ref<engine::Text> text_PitchInfo;
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Text> text_Velocity;
    float fStartValue = 0;
    float fEndValue = 1000;
    float fTargetValue = 0;
    float fReduceRate = 0;
    bool bActiveGauge = false;
    // Raised when the gauge is full.
    std::function<void()> onPitch;

private:
    void SetErrorGauge();
    void SetVelocity();
    void SetPitchInfo();
    void OnPlaying(float value);
    void OnFinish(float value);
    static bool isPaused();

    PitchType pitchType_ = PitchType::Pitch01;
};
