/*
 * Follows one finger from its press in the input area to its end and keeps the outcome in result,
 * which the begin, move and end callbacks also receive. OnUpdate first lets go of a finger whose
 * end was missed, then passes the touches by phase to OnBegan, OnMoved and OnEnded until one
 * handles its touch. Fill measures in reference units against the rectangle and centre in caches.
 * Ending a drag zeroes that centre, so OnRePotiion has to supply it again before the next drag is
 * measured.
 */
#include "gameplay/hud/Joystick_N.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "tables/DefaultCommonTBL.h"

#include <algorithm>
#include <cmath>
#include <string>

void Joystick_N::OnRePotiion(engine::Rect controlRect, engine::Vector2 centerPosition) {
    caches.controlRect = controlRect;
    caches.centerPosition = centerPosition;
}

void Joystick_N::Clear() {
    onBegin = nullptr;
    onMove = nullptr;
    onEnd = nullptr;
    result.Reset();
}

void Joystick_N::SetResolution(float pixelsPerUnit) {
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        engine::Log::ErrorOnce("[INGAME] joystick resolution should be greater than zero: " +
                               std::to_string(pixelsPerUnit));
        return;
    }
    caches.resolution = pixelsPerUnit;
}

engine::Vector2 Joystick_N::Clamp(engine::Vector2 p, engine::Rect rect) {
    // std::clamp requires a lower bound no greater than the upper one; the max keeps that true for
    // inverted edges, which then yield XMin or YMin.
    return engine::Vector2(std::clamp(p.x, rect.XMin(), std::max(rect.XMin(), rect.XMax())),
                           std::clamp(p.y, rect.YMin(), std::max(rect.YMin(), rect.YMax())));
}

int Joystick_N::Direction(engine::Vector2 input, engine::Vector2 centre, float controlWidth, float centerRange) {
    const engine::Vector2 d = input - centre;
    // A width of 200 and a centerRange of 0.05 give a radius of 10, and a distance of exactly 10
    // still means no direction.
    if (std::sqrt(d.x * d.x + d.y * d.y) <= controlWidth * centerRange) return -1;
    float angle = std::atan2(d.y, d.x) * engine::Math::Rad2Deg;
    if (angle < 0) angle += 360;
    // Sectors of 45 degrees from 22.5, each holding its lower bound: up-right, up, ..., down-right.
    static constexpr int kBySector[] = {1, 0, 7, 6, 5, 4, 3};
    // The right-hand sector straddles the wrap from 360 to 0, so it is tested apart from the
    // table.
    if (angle < 22.5f || angle >= 337.5f) return 2;
    // Straight up is 90 degrees: (90 - 22.5) / 45 = 1.5, sector 1, which the table maps to 0.
    const int sector = std::min(6, static_cast<int>((angle - 22.5f) / 45.0f));
    return kBySector[sector];
}

bool Joystick_N::TrackedFingerLost(const std::vector<engine::Touch>& touches) const {
    for (const engine::Touch& touch : touches)
        if (touch.fingerId == caches.fingerID) return touch.phase == engine::TouchPhase::Began;
    return true;
}

void Joystick_N::EndDrag() {
    // The reset comes before the callback, so onEnd finds no drag in caches, while result is left
    // as it was.
    caches.Reset();
    if (onEnd) onEnd(result);
}

void Joystick_N::Fill(engine::Vector2 screenPosition) {
    result.inputPosition = screenPosition / caches.resolution;
    // Only the offset is clamped: the direction below is taken from the unclamped position, so it
    // still follows a finger outside the rectangle.
    result.deltaPosition = Clamp(result.inputPosition, caches.controlRect) - caches.centerPosition;
    result.direction = Direction(result.inputPosition, caches.centerPosition, caches.controlRect.width,
                                 DefaultCommonTBL::GetData(DefaultCommonData::Joystick_CenterRange));
}

bool Joystick_N::OnMoved(const engine::Touch& touch) {
    if (!caches.isDragStart || touch.fingerId != caches.fingerID) return false;
    if (!options.isAvailable) {
        result.Reset();
        return true;
    }
    Fill(touch.position);
    if (onMove) onMove(result);
    return true;
}

bool Joystick_N::OnEnded(const engine::Touch& touch) {
    if (!caches.isDragStart || touch.fingerId != caches.fingerID) return false;
    EndDrag();
    return true;
}

bool Joystick_N::OnBegan(const engine::Touch& touch) {
    // Another finger while dragging: passed over, so the tracked finger is still seen this call.
    if (caches.isDragStart) return false;
    const engine::Vector2 position = touch.position / caches.resolution;
    // Called before the area test and before Fill, so a handler that calls OnRePotiion here sets
    // the centre this drag is measured from.
    if (onInit) onInit(position);
    if (!caches.inputArea.Contains(position)) return false;
    // Returns before the finger is tracked: its later moves are passed over even if isAvailable
    // turns true meanwhile.
    if (!options.isAvailable) {
        result.Reset();
        return true;
    }
    caches.isDragStart = true;
    caches.fingerID = touch.fingerId;
    Fill(touch.position);
    if (onBegin) onBegin(result);
    return true;
}

void Joystick_N::OnUpdate() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // The tracked finger's end fell in a call that never came (the owner was hidden): let go.
    if (caches.isDragStart && TrackedFingerLost(touches)) EndDrag();
    for (const engine::Touch& touch : touches) {
        bool handled = false;
        switch (touch.phase) {
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            handled = OnMoved(touch);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            handled = OnEnded(touch);
            break;
        case engine::TouchPhase::Began:
            handled = OnBegan(touch);
            break;
        }
        if (handled) return;
    }
}
