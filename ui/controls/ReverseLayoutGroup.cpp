#include "ui/controls/ReverseLayoutGroup.h"

namespace {

// Moves, for i = 1 to n - 1, the first child to place n - i: the order reversed.
void ReverseChildren(engine::Object& object) {
    const int count = object.ChildCount();
    for (int i = 1; i < count; ++i)
        if (engine::Ref<engine::Object> first = object.Child(0)) first->SetSiblingIndex(count - i);
}

} // namespace

void ReverseHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    ReverseChildren(*gameObject());
    engine::HorizontalLayoutGroup::CalculateLayoutInputHorizontal();
    ReverseChildren(*gameObject());
}

void ReverseVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    ReverseChildren(*gameObject());
    engine::VerticalLayoutGroup::CalculateLayoutInputHorizontal();
    ReverseChildren(*gameObject());
}
