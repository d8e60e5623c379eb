/*
 * Sets the greeting text and passes a button press on to the handler, if one is set.
 */
#include "scenes/TeamCreateWelcomeUI.h"

#include "ui/unit/UnitStringUI.h"

void TeamCreateWelcomeUI::Init() { Unit::UnitStringUI::Set(stringUIs, 0, kWelcomeID); }

void TeamCreateWelcomeUI::OnClick_NextStep() {
    if (onClickNextStep) onClickNextStep();
}
