#include "scenes/BasicMode/BasicModeTemplates.h"

void BasicModeTemplates::RegisterTemplates() {}
