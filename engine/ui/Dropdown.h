#pragma once
// A selectable showing one of its options; a click opens a list built from the template, whose
// items are copies of the first toggle under it. Picking an item sets the value and closes the
// list; a tap outside the list closes it too.
#include "engine/core/Asset.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class RectTransform;
class Text;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        OptionData() = default;
        OptionData(std::string text_, Ref<Sprite> image_ = {}) : text(std::move(text_)), image(image_) {}
    };

    // The list's template, kept inactive ("template" in other toolkits).
    Ref<RectTransform> listTemplate;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Under the template's item: filled per option in each copy.
    Ref<Text> itemText;
    Ref<Image> itemImage;
    // Call RefreshShownValue after changing them directly.
    std::vector<OptionData> options;
    // Only when the value changes.
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options (0 without options).
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& added);

    bool IsExpanded() const { return static_cast<bool>(list_); }
    virtual void Show();
    virtual void Hide();
    void OnPointerClick(PointerEventData& eventData) override;

    void Start() override;
    void OnDisable() override;
    void OnCloned(CloneContext& context) override;

protected:
    // A copy of the template beside it; the default instantiates it.
    virtual Ref<Object> CreateDropdownList(const Ref<Object>& templateObject);
    virtual void DestroyDropdownList(const Ref<Object>& list);

private:
    int value_ = 0;
    Ref<Object> list_;
    Ref<Object> blocker_;

    void Set(int value, bool sendCallback);
    void BuildItems(Object* list);
    void CreateBlocker(int sortingOrder);
};

} // namespace engine
