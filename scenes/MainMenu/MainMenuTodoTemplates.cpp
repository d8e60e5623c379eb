#include "scenes/MainMenu/MainMenuTodoTemplates.h"

void MainMenuTodoTemplates::RegisterTemplates() {}
