/*
 * Carries out the deferred action with a single static call to MainUI.
 */
#include "ui/MovePopup.h"

#include "ui/MainUI.h"

void MovePopup::Action() { MainUI::ShutsUIs(); }
