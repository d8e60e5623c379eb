/*
 * Holds a clamped option index, mirrors it in the caption, and on a click opens a list copied from
 * the template. Show makes the copy, BuildItems clones one item per option inside it, and
 * CreateBlocker lays a full-size button under the list; a pick or a click on the blocker ends in
 * Hide, which destroys both. itemText and itemImage point into the template, so Counterpart finds
 * their twins in each copy by name path. list_ doubles as the open flag.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// The list draws above the rest of its canvas; the blocker just under it.
constexpr int kListSortingOrder = 30000;

// "A/B" from `ancestor` down to `object`; false when it is not at or below it.
bool RelativePath(const Object* ancestor, const Object* object, std::string& path) {
    path.clear();
    for (const Object* o = object; o; o = o->ParentRaw()) {
        if (o == ancestor) return true;
        // Builds the path from the bottom up: for a Label under an Item under the ancestor it is
        // "Label", then "Item/Label". The ancestor's own name is left out.
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
    return false;
}

Object* Follow(Object* root, const std::string& path) {
    if (path.empty()) return root;
    return root->FindChild(path).Get();
}

// The copy in `copyRoot` of `original` under `originalRoot`, or none.
template <class T>
T* Counterpart(const Object* originalRoot, const Ref<T>& original, Object* copyRoot) {
    const T* source = original.Get();
    std::string path;
    if (!source || !RelativePath(originalRoot, source->Owner(), path)) return nullptr;
    Object* o = Follow(copyRoot, path);
    return o ? o->GetComponent<T>().Get() : nullptr;
}
} // namespace

void Dropdown::Set(int value, bool sendCallback) {
    const int count = static_cast<int>(options.size());
    int next = count == 0 ? 0 : Math::Clamp(value, 0, count - 1);
    // Compared after clamping: with 3 options and value_ at 2, setting 7 clamps to 2 and neither
    // refreshes nor notifies.
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::RefreshShownValue() {
    // value_ may lie past the end after options was edited directly, so the index used for display
    // is clamped while value_ itself stays as it is.
    const OptionData* shown = options.empty() ? nullptr : &options[static_cast<size_t>(Math::Clamp(
                                                              value_, 0, static_cast<int>(options.size()) - 1))];
    if (Text* caption = captionText.Get()) caption->text = shown ? shown->text : std::string();
    if (Image* image = captionImage.Get()) {
        image->sprite = shown ? shown->image : Ref<Sprite>();
        image->SetEnabled(static_cast<bool>(image->sprite));
    }
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

Ref<Object> Dropdown::CreateDropdownList(const Ref<Object>& templateObject) {
    return Instantiate(templateObject, templateObject->Parent(), false);
}

void Dropdown::DestroyDropdownList(const Ref<Object>& list) { Object::Destroy(list); }

void Dropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || list_) return;
    RectTransform* templateRect = listTemplate.Get();
    if (!templateRect) {
        Log::Error("dropdown '" + Name() + "' has no list template");
        return;
    }
    Ref<Object> list = CreateDropdownList(templateRect->gameObject());
    if (!list) return;
    // Set before the list is filled, so that from here on IsExpanded is true and Hide can find the
    // copy.
    list_ = list;
    list->SetName("Dropdown List");
    list->SetActive(true);
    Ref<Canvas> canvas = list->GetComponent<Canvas>();
    if (!canvas) canvas = list->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListSortingOrder;
    BuildItems(list.Get());
    CreateBlocker(kListSortingOrder - 1);
}

void Dropdown::BuildItems(Object* list) {
    Object* templateObject = listTemplate->Owner();
    Ref<Toggle> templateItem = templateObject->GetComponentInChildren<Toggle>(true);
    // The toggle is looked up in the template and then matched in the copy, so the items are
    // cloned from the copy and the template stays unchanged.
    Toggle* protoToggle = Counterpart(templateObject, templateItem, list);
    if (!protoToggle) {
        Log::Error("dropdown '" + Name() + "' template has no item toggle");
        return;
    }
    Object* templateItemObject = templateItem->Owner();
    Ref<Object> proto = protoToggle->gameObject();
    // The pattern stays in the list, switched off; the items cloned from it are switched on one by
    // one below, once filled.
    proto->SetActive(false);
    RectTransform* protoRect = dynamic_cast<RectTransform*>(proto->TransformRaw());
    const float itemHeight = protoRect ? protoRect->Height() : 0.0f;
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        Ref<Object> item = Instantiate(proto, proto->Parent(), false);
        item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        // Stacks downward from the pattern: with a height of 20, item 2 sits 40 lower.
        if (RectTransform* rect = dynamic_cast<RectTransform*>(item->TransformRaw()); rect && protoRect)
            rect->SetAnchoredPosition(protoRect->anchoredPosition() - Vector2(0, itemHeight * static_cast<float>(i)));
        if (Text* text = Counterpart(templateItemObject, itemText, item.Get())) text->text = options[i].text;
        if (Image* image = Counterpart(templateItemObject, itemImage, item.Get())) {
            image->sprite = options[i].image;
            image->SetEnabled(static_cast<bool>(options[i].image));
        }
        item->SetActive(true);
        if (Toggle* toggle = item->GetComponent<Toggle>().Get()) {
            // Set silently and before the listener below is added, so marking the current option
            // does not count as a pick.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            const int index = static_cast<int>(i);
            // The bool is ignored, so the list closes whichever way the toggle flips; for the
            // option already chosen, SetValue does nothing. self is tested because the dropdown
            // may be gone by then.
            toggle->onValueChanged.AddListener([self, index](bool) {
                if (!self) return;
                self->SetValue(index);
                self->Hide();
            });
        }
    }
    // Makes the content as high as the stack, 100 for 5 options of height 20, and keeps its width.
    if (RectTransform* content = dynamic_cast<RectTransform*>(proto->Parent()->TransformRaw()))
        content->SetSizeDelta(Vector2(content->sizeDelta().x, itemHeight * static_cast<float>(options.size())));
}

void Dropdown::CreateBlocker(int sortingOrder) {
    Canvas* canvas = Canvas::Of(Owner());
    if (!canvas) return;
    Ref<Canvas> root = canvas->rootCanvas();
    Ref<Object> blocker = Object::CreateUI("Blocker");
    blocker->SetParent(root->gameObject(), false);
    auto rect = Ref<RectTransform>::Cast(blocker->transform());
    // Anchors at opposite corners with no size delta stretch the blocker over the whole root
    // canvas.
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
    Ref<Canvas> blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->overrideSorting = true;
    blockerCanvas->sortingOrder = sortingOrder;
    blocker->AddComponent<Image>()->color = Color::clear;
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;
}

void Dropdown::Hide() {
    if (list_) DestroyDropdownList(list_);
    list_ = Ref<Object>();
    if (blocker_) Object::Destroy(blocker_);
    blocker_ = Ref<Object>();
}

void Dropdown::Start() {
    if (RectTransform* t = listTemplate.Get()) t->Owner()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, so disabling the dropdown alone would not take it
    // away.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnCloned(CloneContext&) {
    // The open list and its blocker belong to the source.
    list_ = Ref<Object>();
    // If the copy kept these references, its Show would return at once and its Hide would destroy
    // the source's list.
    blocker_ = Ref<Object>();
}

} // namespace engine
