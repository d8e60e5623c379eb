#pragma once
// A clickable selectable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    // On a click while active and interactable.
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
