#include "app/AppData.h"

// The condition and event timers are not built yet: nothing advances.
void AppData::Update() {}
