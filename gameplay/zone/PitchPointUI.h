#pragma once
// PitchPointUI: the marker of where the pitch travels and where it crossed the plate, with the
// pitch's type and speed after it.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <optional>

class PitchPointUI : public engine::Cloneable<PitchPointUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr int kVelocityString = 8001017;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The base Init, the show ratio from the table, the turn-result handler; info hidden.
    void Init() override;
    void OnTurnResult();
    // Marker and info at the screen position of the world point.
    void SetPosition(engine::Vector3 p);
    void SetPitchInfo();
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    // The marker's world position.
    engine::Vector3 pickerPos() const;
    // Where the pitch crosses the plate (the origin without a ball).
    static engine::Vector3 CrossingPoint();
    // Whether a pitch marker shows in the state, by the current pitch's result; none: it stays.
    static std::optional<bool> ShownIn(Match::GameStateType state);

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::Image> img_Picker;
    engine::Ref<engine::Text> text_PitchType;
    engine::Ref<engine::Text> text_Velocity;
    engine::Ref<engine::Object> go_PitchInfo;
    bool pitchFollow = true;
    float defaultShowRatio = 0.2f;

private:
    void Follow();
    bool attached_ = false;
};
