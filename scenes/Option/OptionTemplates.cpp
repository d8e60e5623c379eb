#include "scenes/Option/OptionTemplates.h"

void OptionTemplates::RegisterTemplates() {}
