#pragma once
// JoyStickUI: the on-screen stick of a match display. It owns a Joystick_N, draws the knob,
// decides from the match state whether the stick is shown and usable, and hands the stick's
// results to the display that owns it through three events. The owner calls Refresh every
// rendered frame.
//
// Rectangles and the centre are in reference screen units (see Joystick_N); the knob is placed in
// its parent's local units.
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hud/Joystick_N.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>

class JoyStickUI : public engine::Cloneable<JoyStickUI, UIBase>, public Match::IGameStateUI {
public:
    using StickHandler = std::function<void(const Joystick_N::Result&)>;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    void Clear() override;
    using UIBase::SetActive;
    // Shown or hidden; the input area is measured again after the frame while shown.
    void SetActive(bool value) override;

    // The stick's touch step, once.
    void Refresh();
    void ForceRefresh();
    void SetEnable(bool enable);
    // The knob at that local position.
    void MoveStick(engine::Vector3 delta);
    // The knob anchored by a direction; -1: the result's current direction.
    void MoveStick(int direction);
    // The knob on a predicted course (a UIUtil::Pivot value 0..8).
    void SetAutoPredict(int course);

    // Shown only in Ready2Hit of an unsimulated match, for a batting user without auto tracking
    // or a fielding user.
    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    void LateUpdate() override;
    void OnCloned(engine::CloneContext& context) override;

    bool isEnable() const { return joystick && joystick->options.isAvailable; }
    bool isDraging() const { return joystick && joystick->caches.isDragStart; }
    float inputAreaWidth() const { return inputArea.width; }
    float inputAreaHeight() const { return inputArea.height; }
    float fMinX() const { return inputArea.XMin(); }
    float fMaxX() const { return inputArea.XMax(); }
    float fMinY() const { return inputArea.YMin(); }
    float fMaxY() const { return inputArea.YMax(); }
    // The owned stick; none before Init and after Clear.
    std::shared_ptr<Joystick_N> GetJoystick() const { return joystick; }

    bool isFixedPosition = false;
    bool isMaintainDrag = false;
    bool isReleaseReset = false;

    engine::Ref<engine::Object> go_Joystick;
    engine::Ref<engine::Image> img_Control;
    engine::Ref<engine::RectTransform> rt_StickBack;
    engine::Ref<engine::RectTransform> rt_InputArea;
    // A copy of the panel gets a stick of its own at Init.
    std::shared_ptr<Joystick_N> joystick;
    engine::Vector3 centerPos;
    engine::Vector3 orgnalPos;
    engine::Rect inputArea;
    bool isResize = false;

    StickHandler onBeginEvent;
    StickHandler onMoveEvent;
    StickHandler onEndEvent;

    // (centre - size / 2, size) of the touch area; resolution-scaled unless ignoreResolution.
    engine::Rect CalcInputRect(bool ignoreResolution, engine::Vector3 centre) const;

private:
    // Screen pixels per reference unit.
    static float Resolution();
    // An object's world position in reference screen units.
    engine::Vector3 ReferencePosition(const engine::Ref<engine::Object>& object) const;
    bool LocalTeamBats() const;
    void MeasureInputArea();

    void OnStickInit(engine::Vector2 position);
    void OnStickBegin(const Joystick_N::Result& result);
    void OnStickMove(const Joystick_N::Result& result);
    void OnStickEnd(const Joystick_N::Result& result);
    // The knob by the result: anchored by direction while batting, at the delta while fielding.
    void PlaceKnob(const Joystick_N::Result& result);
    void WireStick();
};
