/*
 * Reports a drag that begins inside the control rectangle through begin, move and end callbacks,
 * which are handed one shared event record. Init has to come first, because it creates the record
 * that OnUpdate works on; Clear drops it again. The finger id stored in the record at the press,
 * together with isDragStart, picks out the later touches of the same drag. Clamping and direction
 * come from Joystick_N, applied here to undivided touch positions.
 */
#include "gameplay/hud/Joystick_dev_dev.h"

#include "engine/core/Transform.h"
#include "gameplay/hud/Joystick_N.h"

void Joystick_dev_dev::InputEvent::Apply(const engine::Touch& touch) {
    inputType = InputType::Input_Touch;
    controlPoint = touch.position;
    touchPhase = touch.phase;
    fingerID = touch.fingerId;
}

void Joystick_dev_dev::InputEvent::Apply(int mouseID, engine::Vector2 position) {
    // Clears what an earlier touch left, so phase, delta and direction are back at their defaults;
    // the touch overload leaves delta and direction for Follow to set.
    Reset();
    inputType = InputType::Input_Mouse;
    controlPoint = position;
    fingerID = mouseID;
}

void Joystick_dev_dev::Init(engine::Rect rect, engine::Vector2 centre) {
    inputData.emplace();
    controlRect = rect;
    centerPosition = centre;
    sensitivity = 1;
    isDragable = true;
    isDragStart = false;
}

void Joystick_dev_dev::Init(engine::Ref<engine::Object> stick, engine::Rect rect, engine::Vector2 centre) {
    Init(rect, centre);
    stickObject = std::move(stick);
}

void Joystick_dev_dev::OnResize(engine::Rect rect, engine::Vector2 centre) {
    controlRect = rect;
    centerPosition = centre;
}

void Joystick_dev_dev::Follow(const engine::Touch& touch) {
    // Needs a live record; OnUpdate checks for one before each touch.
    InputEvent& data = *inputData;
    // The point, phase and finger id keep their earlier values on this path.
    if (!isDragable) {
        data.deltaPosition = engine::Vector2::zero;
        data.controllerDir = -1;
        return;
    }
    data.Apply(touch);
    // With the right edge at 300, the centre at 200 and sensitivity 2, a finger at x 350 clamps to
    // 300 and gives (300 - 200) * 2 = 200.
    data.deltaPosition = (Joystick_N::Clamp(data.controlPoint, controlRect) - centerPosition) * sensitivity;
    data.controllerDir = Joystick_N::Direction(data.controlPoint, centerPosition, controlRect.width, kCenterRange);
}

void Joystick_dev_dev::OnUpdate() {
    if (!inputData) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // A handler may clear the stick.
        if (!inputData) return;
        switch (touch.phase) {
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (!Tracks(touch)) break;
            Follow(touch);
            if (onStickMove) onStickMove(*inputData);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (!Tracks(touch)) break;
            // The record is not refreshed from the ending touch: onStickEnd gets the last followed
            // point, delta and phase with finger id -1, and isDragStart is still true while it
            // runs.
            inputData->fingerID = -1;
            if (onStickEnd) onStickEnd(*inputData);
            isDragStart = false;
            break;
        case engine::TouchPhase::Began:
            if (!controlRect.Contains(touch.position)) break;
            isDragStart = true;
            Follow(touch);
            // The finger is the tracked one even while the stick is not draggable.
            inputData->fingerID = touch.fingerId;
            if (onStickBegin) onStickBegin(*inputData);
            break;
        }
    }
}

engine::Vector3 Joystick_dev_dev::position() const {
    return stickObject ? stickObject->transform()->position() : engine::Vector3();
}

void Joystick_dev_dev::OnMoveStick(engine::Vector3 value) {
    if (stickObject) stickObject->transform()->SetPosition(value);
}

void Joystick_dev_dev::Clear() {
    onStickBegin = nullptr;
    onStickMove = nullptr;
    onStickEnd = nullptr;
    inputData.reset();
}
