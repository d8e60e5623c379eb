/*
 * Fills a commentary block with the commentators' names and keeps its unfolding rows in step with
 * the open flag. Apply resets the flag and rebuilds the rows; after that a tap runs OnClickOpen,
 * which flips the flag, switches the rows and passes a target position to the scroll handler.
 * Awake wires the buttons, and OnCloned drops the handlers and the row list, so a clone needs its
 * own handlers and its own Apply.
 */
#include "scenes/Option/OptionCommentaryUI.h"

#include "engine/core/Format.h"
#include "model/Utility.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorUnitUtility.h"

using State = Vark::UI::ColorUnit::State;

namespace {

// The string of the id with the name; the string as it stands when it is no format for one.
std::string Named(int stringId, const char* name) {
    const std::string format = Manage::Utility::GetString(stringId);
    return engine::TryFormat(format, std::string(name)).value_or(format);
}

} // namespace

// ---- row

void OptionCommentarySubUI::SetBg(int index, bool isSelect) {
    if (index < 0) return;
    // Selection wins over the alternation; otherwise index 0 gives state 1, index 1 state 2 and
    // index 2 state 1 again.
    Vark::UI::ColorUnitUtility::SetColorUnit(sprite_Bg, isSelect ? State::Custom2 : static_cast<State>((index & 1) + 1));
}

void OptionCommentarySubUI::OnClickSelect() {
    // The handler is copied first, so it may replace or clear onClickSelect while it runs.
    const std::function<void(int)> action = onClickSelect;
    if (action) action(tID);
}

void OptionCommentarySubUI::Awake() {
    const engine::Ref<OptionCommentarySubUI> self(this);
    UIUtil::SetButtonAction(button_Select, [self] {
        if (self) self->OnClickSelect();
    });
}

void OptionCommentarySubUI::OnCloned(engine::CloneContext&) { onClickSelect = nullptr; }

// ---- block

void OptionCommentaryUI::Apply(bool action) {
    isAction = action;
    isOpen = false;
    UIUtil::SetText(label_Caster, Named(kPlayByPlayID, kPlayByPlayName));
    UIUtil::SetText(label_Explain, Named(kColorID, kColorName));
    RebuildRows();
}

void OptionCommentaryUI::RebuildRows() {
    if (lstUIs) {
        for (const engine::Ref<OptionCommentarySubUI>& row : *lstUIs)
            if (row) engine::Object::Destroy(row->gameObject());
    } else {
        // One null entry fixes the row count at one; later rebuilds reuse the vector's size and
        // overwrite each destroyed row's slot.
        lstUIs.emplace(1);
    }
    for (engine::Ref<OptionCommentarySubUI>& row : *lstUIs) {
        row = UIBase::MakeUI<OptionCommentarySubUI>(go_Sub, UIResc(kRowResc), false);
        // A row that could not be made stays as a null entry, which is why the other loops and the
        // height lookup test it.
        if (!row) continue;
        const std::string text = isAction ? Named(kPlayByPlayID, kPlayByPlayName) + " / " + Named(kColorID, kColorName)
                                          : Named(kPlayByPlayID, kPlayByPlayName);
        UIUtil::SetText(row->label_Name, text);
        Vark::UI::ColorUnitUtility::SetColorUnit(row->sprite_Bg, State::Custom2);
    }
}

void OptionCommentaryUI::OnClickOpen() {
    isOpen = !isOpen;
    if (!lstUIs) return;
    for (const engine::Ref<OptionCommentarySubUI>& row : *lstUIs) UIUtil::SetActive(row, isOpen);
    const std::function<void(engine::Vector2, float)> scroll = onUpdateScroll;
    if (!scroll) return;
    const int count = static_cast<int>(lstUIs->size());
    float rowHeight = 0;
    if (!lstUIs->empty() && lstUIs->front()) rowHeight = lstUIs->front()->rectTransform()->Height();
    engine::Ref<engine::RectTransform> block = rectTransform();
    if (!block) return;
    const engine::Vector2 at = block->anchoredPosition();
    // The target is the block's own y less its height and the height of the rows. A block at y
    // -440, 80 high with one row of 64, gives -584 and a rate of 0.07.
    scroll(engine::Vector2(at.x, at.y - block->Height() - rowHeight * static_cast<float>(count)),
           static_cast<float>(count) * kScrollRatePerRow);
}

void OptionCommentaryUI::SetButton() {
    if (button_Open) button_Open->interactable = !isOpen;
}

void OptionCommentaryUI::Awake() {
    const engine::Ref<OptionCommentaryUI> self(this);
    UIUtil::SetButtonAction(button_Open, [self] {
        if (self) self->OnClickOpen();
    });
}

void OptionCommentaryUI::OnCloned(engine::CloneContext&) {
    onUpdateScroll = nullptr;
    // With a list copied from the source, the clone's first RebuildRows would destroy the source's
    // rows; without one it starts from a fresh entry.
    lstUIs.reset();
}
