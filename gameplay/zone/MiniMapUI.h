#pragma once
// MiniMapUI: the small field map after a batted ball: runner markers at their field positions
// with their running stat, and a small zone with the pitch's crossing point, the swing zone and
// the two hit boxes.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIUtil.h"
#include "ui/UIBase.h"

#include <vector>

namespace Vark::Mechanism {
class Actor;
}

class MiniMapUI : public engine::Cloneable<MiniMapUI, UIBase>, public Match::IGameStateUI {
public:
    static constexpr int kMarkerCount = 4;
    static constexpr const char* kHideClip = "HideMinimap";

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    // Running stats, then the first-time measuring.
    void Apply();
    // The hit point from the match display's zone and pitch marker.
    void ApplyHitPoint();
    // The hit point for that display zone and that marker's world position.
    void ApplyHitPoint(const engine::Ref<StrikeZoneUI>& zone, engine::Vector3 pickerPos);
    // Every marker at its runner.
    void Refresh();
    void SetRunnerPosition(int i, Vark::Mechanism::Actor* runner);
    bool IsEnableRunner(int i, Vark::Mechanism::Actor* runner);
    void ResizeMinimapUI();
    // The marker's local position for a field position.
    engine::Vector3 MapPosition(engine::Vector3 field) const;
    // Swing zone and hit boxes.
    void SetPivot();
    // The inner hit box's anchor for the swing's zone area.
    static UIUtil::Pivot InnerHitBoxPivot(int swingzoneArea, bool pitcherUse);
    // The on-screen size, in reference units, of a w x h box on the plate.
    static engine::Vector2 GetHitBoxSize(float w, float h);
    // The end event of the hide animation.
    void OnHideEnd();
    void Awake() override;

    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType) override {}

    engine::Ref<engine::RectTransform> widget_Minimap;
    std::vector<engine::Ref<engine::Object>> item_MinimapItem;
    std::vector<engine::Ref<engine::Text>> txt_speedStat;
    engine::Ref<engine::Image> img_strikeZone;
    engine::Ref<engine::Image> img_hitPoint;
    engine::Ref<engine::Image> img_SwingZone;
    engine::Ref<engine::Image> img_OuterHitBox;
    engine::Ref<engine::Image> img_InnerHitBox;
    bool isPitcherUse = false;
    engine::Ref<engine::ClipAnimation> anim_HideMinimap;
    engine::Vector2 stadiumSize;
    engine::Vector2 minimapSize;
    engine::Vector2 minimapHB;
    bool isInit = false;
};
