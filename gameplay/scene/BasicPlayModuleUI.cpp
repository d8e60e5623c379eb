#include "gameplay/scene/BasicPlayModuleUI.h"

BasicPlayModuleUI::BasicPlayModuleUI() {
    panels.Add(&autoPlayUI);
    panels.Add(&selectPlayUI);
    panels.Add(&inningChangeUI);
    panels.Add(&changePitcherUI);
    panels.Add(&playerCompareUI);
}
