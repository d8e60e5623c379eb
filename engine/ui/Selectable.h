#pragma once
// Base of the interactive widgets: interaction state, the transition colours and the pointer
// and selection events that drive the state.
#include "engine/core/Color.h"
#include "engine/core/Counted.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

ENGINE_ENUM(SelectionState, (Normal, 0), (Highlighted, 1), (Pressed, 2), (Selected, 3), (Disabled, 4))

// The count of changes of every selectable's interactable.
struct SelectableChanges {
    static uint64_t changes;
};

class Selectable : public Cloneable<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Counted<bool, SelectableChanges> interactable = true;
    // Tinted by the transitions; defaults to the object's graphic at Awake.
    Ref<Graphic> targetGraphic;

    ColorBlock colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    // It and every canvas group above it are interactable.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    // Forgets the pointer and the selection and shows the normal look at once.
    void InstantClearState();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Applies state changes that came from outside the events (interactable, canvas groups);
    // nothing to do while no interactable flag, canvas group, activity or tree changed since
    // the last time.
    static void RefreshAll();
    static void ResetAll();

protected:
    // Maps a state to a look; the default tints the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition();
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

private:
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    mutable CanvasGroup::InteractionCache groups_;

    void Transition(SelectionState state, bool instant);
};

} // namespace engine
