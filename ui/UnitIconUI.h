#pragma once
// Unit::UnitIconUI: the item and unit icon widget of the item-icon template. So far only the
// component itself, for the icon factory to find and place.
#include "ui/UIBase.h"

namespace Unit {

class UnitIconUI : public engine::Cloneable<UnitIconUI, UIBase> {};

} // namespace Unit
