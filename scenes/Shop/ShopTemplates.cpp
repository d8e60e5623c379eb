/*
 * Defines the registration step as an empty function without any effect.
 */
#include "scenes/Shop/ShopTemplates.h"

void ShopTemplates::RegisterTemplates() {}
