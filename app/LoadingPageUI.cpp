/*
 * Drives one shared loading page through static calls. Open creates the page or reuses the one
 * held in main_, Doing moves its bar, and Close lets it go.
 */
#include "app/LoadingPageUI.h"

#include "model/Utility.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"

void LoadingPageUI::Open() {
    // A second Open keeps the existing page, yet the lines below still reset its bar and pick a
    // new tip.
    if (!main_)
        main_ = MainUI::ActiveUI<LoadingPageUI>(UI::LoadingPage, UIResc("In_Common", "LoadingPageUI"), kDepth, true, true);
    if (!main_) return;
    main_->ApplyLoadingBar(0);
    main_->ApplyTip(Manage::Utility::GetRandomStringTip());
}

void LoadingPageUI::Doing(float ratio) {
    if (main_) main_->ApplyLoadingBar(ratio);
}

void LoadingPageUI::Close() {
    // With main_ empty, Doing has no effect until the next Open.
    main_ = {};
    MainUI::RemoveUI(UI::LoadingPage);
}

void LoadingPageUI::ApplyLoadingBar(float ratio) {
    if (sldLoadingBar) sldLoadingBar->SetValue(ratio);
}

void LoadingPageUI::ApplyTip(const std::string& tip) {
    if (txtTip) txtTip->text = tip;
}

void LoadingPageUI::RegisterTemplate() {
    UITemplate::Register("UI/In_Common/LoadingPageUI", [](const engine::Ref<engine::Object>& panel) {
        // The builder sets the two fields that ApplyLoadingBar and ApplyTip test before use.
        engine::Ref<LoadingPageUI> page = panel->AddComponent<LoadingPageUI>();
        engine::Ref<engine::Object> bar = engine::Object::CreateUI("sldLoadingBar");
        bar->SetParent(panel, false);
        page->sldLoadingBar = bar->AddComponent<engine::Slider>();
        engine::Ref<engine::Object> tip = engine::Object::CreateUI("txtTip");
        tip->SetParent(panel, false);
        page->txtTip = tip->AddComponent<engine::Text>();
    });
}
