#pragma once
// BatterIndicatorUI: the bat mark following the stick or the automatic tracking, and the holding
// ring that grows while the stick stays in one place. The panel itself is kept hidden.
#include "app/ExpireTimer.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"
#include "ui/anim/TweenValue.h"

class StrikeZoneUI;

class BatterIndicatorUI : public engine::Cloneable<BatterIndicatorUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    using UIBase::SetActive;

    void Init() override;
    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}

    void Reposition();
    void Refresh(engine::Vector2 offset);
    // At the screen projection of the zone-plane point (x, y, 0).
    void SetPos(engine::Vector2 p);
    void ResetHolding();
    void OnPlaying(float v);

    // The holding steps, public for the display's stick events.
    void SetHolding(engine::Vector2 offset);
    void SetHoldingUI(engine::Vector2 offset);
    bool CheckHolding(engine::Vector2 offset, engine::Vector2 point);
    bool IsInside(engine::Vector2 offset, engine::Vector2 point) const;

    engine::Ref<engine::Object> object_Bat;
    engine::Ref<engine::Image> img_Bat;
    engine::Ref<engine::RectTransform> rct_strikeZone;
    engine::Vector2 sZoneScreenPos;
    engine::Ref<StrikeZoneUI> strikezoneUI;
    float fDist = 1;
    float fHoldingTime = 1;
    float fConMin = 1;
    float fConMax = 2;
    float fCenterRate = 1.05f;
    float fEdgeRate = 3;
    float option = 0.3f;
    float fSpeed = 500;
    engine::Ref<engine::RectTransform> rct_Holding;
    engine::Ref<Unit::TweenValue> tweenValue;
    bool isHolding = false;
    engine::Vector2 holdingPos;
    engine::Vector2 tempHoldingPos;
    bool isResetTimer = false;
    ExpireTimer timer;
    bool isActiveTimer = false;

private:
    void PlaceBat();
};
