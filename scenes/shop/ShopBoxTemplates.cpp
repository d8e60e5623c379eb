#include "scenes/shop/ShopBoxTemplates.h"

void ShopBoxTemplates::RegisterTemplates() {}
