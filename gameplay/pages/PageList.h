#pragma once
// The pages' recycling lists: rows are copies of one hidden row template, made under the list's
// content only while the view has no spare row, and filled by index.
//
//   BindRows<ScoreListItem>(scoreListView, [this](int k, ScoreListItem& row) { ... });
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/RecyclingListView.h"

#include <functional>
#include <string>

namespace Vark::Orv3::GamePlay {

// The child that every row of a page list is copied from.
inline constexpr const char* kRowTemplateName = "RowTemplate";

// Installs the row builder; a row without a Row component is left unfilled.
template <class Row>
void BindRows(const engine::Ref<engine::RecyclingListView>& view, std::function<void(int, Row&)> fill) {
    if (!view) return;
    engine::RecyclingListView* list = view.Get();
    list->rowBuilder = [list, fill](int index, const engine::Ref<engine::Object>& reuse) {
        engine::Ref<engine::Object> row = reuse;
        if (!row && list->content) {
            engine::Ref<engine::Object> source = list->gameObject()->FindChild(kRowTemplateName);
            if (source) row = engine::Instantiate(source, engine::Ref<engine::Object>(list->content->gameObject()));
        }
        if (row)
            if (engine::Ref<Row> item = row->GetComponent<Row>()) fill(index, *item);
        return row;
    };
}

// Sets the count and binds the rows in view again.
inline void RefreshRows(const engine::Ref<engine::RecyclingListView>& view, int count) {
    if (view) view->SetCount(count < 0 ? 0 : count);
}

} // namespace Vark::Orv3::GamePlay
