#pragma once
// Helpers of the controls that load their look from a template.
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

namespace controls {

// Scale 1, anchored position 0 and, with `stretch`, zero edge offsets over the whole parent.
inline void Fill(const engine::Ref<engine::Object>& object, bool stretch = true) {
    if (!object) return;
    auto rect = engine::Ref<engine::RectTransform>::Cast(object->transform());
    if (!rect) return;
    rect->SetLocalScale(engine::Vector3(1, 1, 1));
    if (stretch) {
        rect->SetAnchorMin(engine::Vector2(0, 0));
        rect->SetAnchorMax(engine::Vector2(1, 1));
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
    }
    rect->SetAnchoredPosition(engine::Vector2(0, 0));
}

// A copy of the look's template under the parent, initialised and active; none (with the
// template loader's error line) when the template is missing.
template <class T>
engine::Ref<T> LoadLook(const engine::Ref<engine::Object>& parent, UIResc resc) {
    engine::Ref<T> look = UIBase::MakeUI<T>(parent, std::move(resc), true);
    if (look) Fill(look->gameObject(), false);
    return look;
}

} // namespace controls
