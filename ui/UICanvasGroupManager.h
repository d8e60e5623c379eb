#pragma once
// UICanvasGroupManager: a panel container shown and hidden through its canvas group.
#include "ui/UICanvasGroupBase.h"
#include "ui/UIManager.h"

class UICanvasGroupManager : public engine::Cloneable<UICanvasGroupManager, UICanvasGroupBase<UIManager>> {};
