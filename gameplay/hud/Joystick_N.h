#pragma once
// Joystick_N: the match stick's touch reader. Once per call it walks the current touches and
// turns one finger's drag into its result (position, offset from the centre clamped into the
// control rectangle, one of eight directions or none inside the centre range).
//
// Positions and rectangles are in reference screen units (1280x720): screen pixels divided by
// caches.resolution, so a drag gives the same result on any screen.
#include "engine/core/Input.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <vector>

class Joystick_N {
public:
    struct Result {
        engine::Vector2 inputPosition;
        engine::Vector2 deltaPosition;
        // -1 none (inside the centre range), else 0 up and clockwise to 7 up-left.
        int direction = -1;

        void Reset() { *this = Result(); }
    };

    struct Option {
        // While false, drags still start and end but raise no begin or move and the result stays reset.
        bool isAvailable = true;
    };

    struct Cache {
        int fingerID = -1;
        bool isDragStart = false;
        engine::Vector2 centerPosition;
        engine::Rect controlRect;
        engine::Rect inputArea;
        // Screen pixels per reference unit; kept above zero.
        float resolution = 1;

        // Not dragging, no finger, centre zero; the rectangles stay.
        void Reset() {
            isDragStart = false;
            fingerID = -1;
            centerPosition = engine::Vector2::zero;
        }
    };

    using InitHandler = std::function<void(engine::Vector2)>;
    using ResultHandler = std::function<void(const Result&)>;

    void Init(engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnResize(engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnRePotiion(engine::Rect controlRect, engine::Vector2 centerPosition);
    // The touch step over the current touches.
    void OnUpdate();
    void ResetData() { result.Reset(); }
    // Drops the begin, move and end callbacks and the result.
    void Clear();
    // Refused (logged) unless finite and above zero.
    void SetResolution(float pixelsPerUnit);

    // The direction of an input about the centre for a control rectangle of that width.
    static int Direction(engine::Vector2 input, engine::Vector2 centre, float controlWidth, float centerRange);
    // Each axis limited to the rectangle's edges.
    static engine::Vector2 Clamp(engine::Vector2 p, engine::Rect rect);

    InitHandler onInit;
    ResultHandler onBegin;
    ResultHandler onMove;
    ResultHandler onEnd;
    Result result;
    Option options;
    Cache caches;

private:
    // The tracked finger is gone, or its id is on a new touch: its end was never seen.
    bool TrackedFingerLost(const std::vector<engine::Touch>& touches) const;
    void EndDrag();
    void Fill(engine::Vector2 screenPosition);
    // True when the touch was handled (the walk ends).
    bool OnMoved(const engine::Touch& touch);
    bool OnEnded(const engine::Touch& touch);
    bool OnBegan(const engine::Touch& touch);
};
