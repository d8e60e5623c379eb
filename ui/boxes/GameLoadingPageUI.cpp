/*
 * Keeps at most one loading page in main, which Open fills, Doing updates and Close empties.
 */
#include "ui/boxes/GameLoadingPageUI.h"

#include "engine/core/Format.h"
#include "model/Utility.h"
#include "ui/MainUI.h"
#include "ui/UIUtil.h"

void GameLoadingPageItem::Apply(int32_t index) {
    Unit::UnitLoopScrollItem::Apply(index);
    // Index 0 gives LOADING_IMG_003 and index 9 gives LOADING_IMG_012.
    UIUtil::SetImage(imgTutorial, "GameTutorial", "", engine::Format("LOADING_IMG_{0:D3}", index + 3), false);
}

void GameLoadingPageUI::Open() {
    // A page already open is reused, so its carousel is not set back to the start.
    if (!main) {
        main = MainUI::ActiveUI<GameLoadingPageUI>(UI::GameLoadingPage, UIResc("In_Common", "", "GameLoadingPageUI"),
                                                   kDepth, true, true);
        // The pictures stand in the template's ring: the carousel numbers them and turns.
        if (main && main->unitLoopScroll) main->unitLoopScroll->Apply(0);
    }
    if (!main) return;
    main->ApplyLoadingBar(0);
    main->ApplyTip(true);
}

void GameLoadingPageUI::Doing(float progress) {
    if (main) main->ApplyLoadingBar(progress);
}

void GameLoadingPageUI::Close() {
    if (!main) return;
    // Cleared before the removal, so a later Doing finds no page and the next Open makes a new
    // one.
    main = {};
    MainUI::RemoveUI(UI::GameLoadingPage);
}

void GameLoadingPageUI::ApplyTip(bool) {
    if (txtTip) UIUtil::SetText(txtTip, Manage::Utility::GetRandomStringTip());
}

void GameLoadingPageUI::ApplyLoadingBar(float value) {
    if (sldLoadingBar) sldLoadingBar->SetValue(value);
}
