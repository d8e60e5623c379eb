#pragma once
// The tooltip: ToolTipUI, on any element, loads its bubble (template "ToolTipRC") when first
// active and fills it from a string id; the bubble shows while its touch area is pressed.
#include "engine/core/Enum.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/UIBase.h"

#include <string>

class ToolTipRC : public engine::Cloneable<ToolTipRC, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(Pivot, int, (LeftTop, 0), (RightTop, 1), (LeftBottom, 2), (RightBottom, 3))

    // Hides the bubble.
    void Init() override;
    void OnPressedToolTip();
    void OnReleaseToolTip();
    void SetDesc(const std::string& desc);
    // Anchors and pivot at the corner; any other value changes nothing.
    void SetPivot(Pivot pivot);

    void Awake() override;

    engine::Ref<engine::Text> text_Tooltip;
    engine::Ref<engine::RectTransform> rtToolTip;
    // The touch area: pressed shows the bubble, released hides it.
    engine::Ref<engine::EventTrigger> touchArea;
};

class ToolTipUI : public engine::Cloneable<ToolTipUI> {
public:
    void Init();
    void Apply(int tID, ToolTipRC::Pivot pivot);
    // The string tID formatted with the arguments (a text that does not fit them is logged and
    // shown as it stands).
    template <class... Args>
    void SetString(int tID, const Args&... args) {
        SetString(Manage::Utility::GetStringFormat(tID, args...));
    }
    void SetString(const std::string& text);
    void SetPivot(ToolTipRC::Pivot pivot);

    void Awake() override;

    engine::Ref<ToolTipRC> rc;
    bool awakeInit = true;
    int stringTID = 0;
    ToolTipRC::Pivot pivot = ToolTipRC::Pivot::LeftTop;

private:
    void Load();
};
