#pragma once
// HitTimingUI: after a swing, how early or late it was, on a slider from early (0) to late (1).
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

class HitTimingUI : public engine::Cloneable<HitTimingUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr int kFastString = 8001003;
    static constexpr int kLateString = 8001004;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    void SetString();
    // Slider = (t + 1) / 2 with t the swing's timing clamped to [-1, 1].
    void Apply();
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    // Shown in that state for the current swing.
    static bool ShownIn(Match::GameStateType state);

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::Object> go_HitTiming;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> img_Timing;
    engine::Ref<engine::Text> text_Fast;
    engine::Ref<engine::Text> text_Late;
};
