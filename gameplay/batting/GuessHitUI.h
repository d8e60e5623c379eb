#pragma once
// GuessHitUI: a guess box over the strike zone whose last position before the pitch becomes the
// match's prediction position. No display creates it.
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

class GuessHitUI : public engine::Cloneable<GuessHitUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    using UIBase::SetActive;

    void Reposition();
    void Refresh(engine::Vector2 offset);
    void RefreshPredictionBox();
    void SetAutoTracking(bool on);

    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::Image> img_PredictionBox;
    engine::Ref<engine::Object> effect;
    engine::Vector2 sZoneScreenPos;

};
