/*
 * Supplies a registration call that does nothing, its body being empty.
 */
#include "scenes/Shop/ShopBoxTemplates.h"

void ShopBoxTemplates::RegisterTemplates() {}
