#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
