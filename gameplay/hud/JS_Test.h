#pragma once
// JS_Test: an on-screen stick for trying out the touch stick in a match. A touch places the
// background under the finger; dragging moves the handle and gives the stick value, the offset
// from the touch point over the background's radius, at most length 1. Nothing reads the value.
//
// The offset and the radius are measured in screen pixels (the background's width as shown), the
// handle is placed in its parent's units, so the value does not depend on the canvas scale.
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

class JS_Test : public engine::Cloneable<JS_Test, UIBase>,
                public Match::IGameStateUI,
                public engine::IPointerDownHandler,
                public engine::IDragHandler,
                public engine::IPointerUpHandler {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The background is shown.
    void Awake() override;

    // Ready2Hit: shown for a batting user without auto tracking, or a fielding user. ThrowWait,
    // ThrowStart and Throw: shown for a batting user without auto tracking unless the pitch is an
    // intentional walk. Hidden otherwise.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // The background at the touch, the handle centred, the touch the stick's centre.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    // The handle centred and the value 0; the background stays.
    void OnPointerUp(engine::PointerEventData& eventData) override;

    float Horizontal() const { return inputVector.x; }
    float Vertical() const { return inputVector.y; }

    float handleLimit = 1;
    engine::Vector2 inputVector;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    // The screen point of the touch that placed the stick.
    engine::Vector2 joystickCenter;

private:
    // The background's width on screen; 0 without one.
    float ScreenWidth() const;
    void CentreHandle();
};
