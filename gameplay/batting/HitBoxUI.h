#pragma once
// HitBoxUI: the batter's aim over the strike zone. The zone is a 3x3 grid of cells (UIUtil::Pivot
// order); the box snaps to one cell, chosen by the stick's direction or by auto predict, and the
// cell + 1 is the swing area sent with every swing. It sizes itself from the batter's contact stat
// and the camera's projection of the zone while the batter aims.
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <functional>

namespace Match {
class Player;
}

class HitBoxUI : public engine::Cloneable<HitBoxUI, UIBase>, public Match::IGameStateUI {
public:
    // The stick's current direction (-1 inside the centre range, 0 up, clockwise to 7 up-left).
    using JoystickDirection = std::function<int()>;

    // The cell of a stick direction; the centre for -1 and any other value.
    static int CellOfDirection(int direction);
    // The power-zone marker's offset for a cell, by the marker's own size w, h.
    static engine::Vector2 GetPowerZonePos(int pivot, float w, float h);

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    using UIBase::SetActive;

    void SetPivot();
    // A cell outside 0..8 (auto predict without a batter or with an all-zero scouting row) keeps
    // the box and its swing area where they are, so a swing never names an area the engine
    // refuses.
    void SetAutoPredict(int cell);
    void OnStickPressed();
    void OnStickReleased();
    void SetReset() { isReset = true; }
    void Reposition_V3();
    void Refresh();
    void ReSize();
    // Metres on the zone plane to reference-screen units.
    engine::Vector2 GetHitBoxSize(engine::Vector2 size) const;
    void CheckRefresh();
    void SetPowerZone();
    engine::Vector2 GetPowerZonePos() const;
    void SetHitZoneEdgeColor();

    // Visibility by state.
    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    // The attacking team's current batter, or none.
    static Match::Player* batter();
    engine::Vector2 hitZonePos() const;
    engine::Vector2 cutZonePos() const;
    engine::Vector2 powerZonePos() const;

    engine::Ref<engine::Image> img_SwingZone;
    engine::Ref<engine::Image> img_OuterHitBox;
    engine::Ref<engine::Image> img_InnerHitBox;
    engine::Ref<engine::Image> img_InnerHitEdge;
    engine::Ref<engine::Image> img_PowerHitBox;
    // Set by the batting display from its stick; none without one.
    JoystickDirection joystick;
    int curDir = -1;
    int curPivot = 4;
    int swingArea = 5;
    bool isRefresh = false;
    bool isReset = false;
    bool isRelease = false;
    engine::Vector2 hitPos;

private:
    static engine::Vector2 ZonePlanePos(const engine::Ref<engine::Image>& image);
};
