#pragma once
// UICanvasGroup: a panel shown and hidden through its canvas group; its object stays active, so
// the back-key walk still asks it while hidden.
#include "ui/UIBase.h"
#include "ui/UICanvasGroupBase.h"

class UICanvasGroup : public engine::Cloneable<UICanvasGroup, UICanvasGroupBase<UIBase>> {};
