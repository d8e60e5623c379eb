#pragma once
// Unit::UnitIconUI: the item and unit icon widget of the item-icon template, which the icon
// factory finds and places.
#include "ui/UIBase.h"

namespace Unit {

class UnitIconUI : public engine::Cloneable<UnitIconUI, UIBase> {};

} // namespace Unit
