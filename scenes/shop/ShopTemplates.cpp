#include "scenes/shop/ShopTemplates.h"

void ShopTemplates::RegisterTemplates() {}
