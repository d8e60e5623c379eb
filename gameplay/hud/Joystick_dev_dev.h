#pragma once
// Joystick_dev_dev: a standalone development stick. Every call of OnUpdate examines all current
// touches: a touch beginning inside the control rectangle takes the drag (also from another
// finger), the dragging finger's moves and its end are reported through three callbacks with the
// event record. Positions are screen pixels; the direction and its centre range (0.05 of the
// control rectangle's width) are measured about the centre.
#include "engine/core/Enum.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <optional>

ENGINE_ENUM(InputType, (None, -1), (Input_Touch, 0), (Input_Mouse, 1))

class Joystick_dev_dev {
public:
    class InputEvent {
    public:
        // Type none, point and delta zero, phase Began, no finger, no direction.
        void Reset() { *this = InputEvent(); }
        void Apply(const engine::Touch& touch);
        void Apply(int mouseID, engine::Vector2 position);

        InputType inputType = InputType::None;
        engine::Vector2 controlPoint;
        engine::Vector2 deltaPosition;
        // -1 none, else 0 up and clockwise to 7 up-left.
        int controllerDir = -1;
        engine::TouchPhase touchPhase = engine::TouchPhase::Began;
        int fingerID = -1;
    };
    using StickHandler = std::function<void(const InputEvent&)>;

    static constexpr float kCenterRange = 0.05f;

    // A new event record, the rectangle and centre, sensitivity 1, draggable, no drag.
    void Init(engine::Rect rect, engine::Vector2 centre);
    void Init(engine::Ref<engine::Object> stick, engine::Rect rect, engine::Vector2 centre);
    void OnResize(engine::Rect rect, engine::Vector2 centre);
    // The touch step; nothing before Init or after Clear.
    void OnUpdate();
    // The stick object's world position; zero without one.
    engine::Vector3 position() const;
    void SetPosition(engine::Vector3 value) { OnMoveStick(value); }
    // Ignored without a stick object.
    void OnMoveStick(engine::Vector3 value);
    // Drops the three callbacks and the event record.
    void Clear();

    StickHandler onStickBegin;
    StickHandler onStickMove;
    StickHandler onStickEnd;
    std::optional<InputEvent> inputData;
    engine::Vector2 centerPosition;
    engine::Rect controlRect;
    float sensitivity = 1;
    bool isDragable = true;
    bool isDragStart = false;
    engine::Ref<engine::Object> stickObject;

private:
    bool Tracks(const engine::Touch& touch) const { return isDragStart && touch.fingerId == inputData->fingerID; }
    // The touch applied and the delta and direction worked out, or, while not draggable, a zero
    // delta and no direction.
    void Follow(const engine::Touch& touch);
};
