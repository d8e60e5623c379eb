#pragma once
// PitcherControlUI: the pitching display's buttons: up to five pitch-type buttons with their
// grades and a ring behind them, the pitch button, the intentional walk, pick-offs for occupied
// bases, the pitch log, the catcher-lead toggle and the camera. It keeps the chosen pitch slot
// and raises onChange when the user picks another.
#include "engine/core/Enum.h"
#include "engine/ui/Image.h"
#include "gameplay/hud/CommonControlUI.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PlayerPitchStat.h"

#include <functional>
#include <vector>

class MatchPitcherUI;

namespace Match {
class Player;
}

class PitcherControlUI : public engine::Cloneable<PitcherControlUI, CommonControlUI> {
public:
    ENGINE_ENUM_IN_CLASS(pitcherItem, int, (hold1b, 0), (hold2b, 1), (hold3b, 2), (ibb, 3), (pitch, 4), (camera, 5))

    // Stores the display, then the texts.
    void Init(const engine::Ref<MatchPitcherUI>& owner);
    using CommonControlUI::Init;
    void Clear() override;

    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // Shown only in Ready2Hit of a match that is not simulated.
    void SetActive(Match::GameStateType state);
    using CommonControlUI::SetActive;

    void SetString();
    // The pick-off buttons of the occupied bases.
    void Refresh();
    void SetActivePitchButton(bool active);
    void SetActivePitchStepButton(bool active);
    // The pitch-type buttons of the defending pitcher, and the ring behind them.
    void Set(Match::Player* player);
    // The catcher's proposal, without a change event.
    void SetCatcherLead(int pitchSlot) { selectedIdx = pitchSlot; }
    void SetCatcherLead(const engine::Ref<CommonControlItemUI>& toggle);
    void Reset() { selectedIdx = 0; }
    void SetDefault();
    void SetActive_PitchLog(bool show);

    // Handlers of the template's controls.
    void Changetoggle(const engine::Ref<CommonControlItemUI>& item);
    void OnClickButton(const engine::Ref<CommonControlItemUI>& item);
    void OnHold1Base();
    void OnHold2Base();
    void OnHold3Base();
    void OnIBB();
    void OnPitchPress();
    void OnPitchRelease() {}
    void OnPitchLogPress() { SetActive_PitchLog(true); }
    void OnPitchLogRelease() { SetActive_PitchLog(false); }
    void OnCameraChange();

    int selectType() const { return selectedIdx < 0 ? 0 : selectedIdx; }
    engine::Ref<CommonControlItemUI> FunctionItem(pitcherItem item) const;

    engine::Ref<MatchPitcherUI> pitcherUI;
    // The pitcher last shown; compared only, never read after the call that set it.
    const Match::Player* pitcher = nullptr;
    engine::Ref<engine::Object> obj_button_pitch;
    engine::Ref<engine::Object> obj_group_pitchType;
    engine::Ref<engine::Object> obj_group_left;
    engine::Ref<engine::Image> img_Deco;
    float angle = 44;
    float offset = 6;
    std::vector<engine::Ref<CommonControlItemUI>> item_pitchType;
    std::function<void()> onChange;
    int selectedIdx = 0;
    std::vector<engine::Ref<CommonControlItemUI>> item_function;
    // The press-and-hold pitch-log button and the catcher-lead toggle of the template.
    engine::Ref<CommonControlItemUI> item_pitchLog;
    engine::Ref<CommonControlItemUI> item_catcherLead;

    // The ring's z rotation in [0, 360) and fill for n counted buttons.
    struct Ring {
        float rotation = 0;
        float fill = 0;
    };
    static Ring RingFor(int count, float angle, float offset);

private:
    // The items' handlers: pitch-type choice, pick-offs, pitch, pitch log, catcher lead, camera.
    void BindItems();
    void SetValidRunner(pitcherItem item, E_PLAYER_POSITION position);
    void HideSelectionMarks();
    void SelectSlot(int slot);
};
