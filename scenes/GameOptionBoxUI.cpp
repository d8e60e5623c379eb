/*
 * Builds the option window in code and switches between its three pages. A tap on the tab bar
 * updates the bar's own state first, then reaches the box through onTabChange, which hides all
 * pages and shows the chosen one. Opening always starts at the configuration tab. A language
 * change runs Init again to set the texts anew and then hides the box.
 */
#include "scenes/GameOptionBoxUI.h"

#include "app/AppSound.h"
#include "engine/ui/Dropdown.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"

namespace {

using engine::Vector2;

// The member pointer lets one helper wire handlers of both the box and the tab bar. Each call adds
// a listener, so binding a button twice makes a tap run both handlers.
template <class Panel>
void Bind(const engine::Ref<engine::Button>& button, const engine::Ref<Panel>& panel, void (Panel::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([panel, handler] {
        if (panel) (panel.Get()->*handler)();
    });
}

// Places the labels in a line, each one step further from the first: a first of (0, 100) with a
// step of (0, -60) puts the third at (0, -20). With a count of 1, as both callers here pass, the
// step has no effect.
engine::Ref<Unit::UnitStringUI> Labels(const engine::Ref<engine::Object>& holder, int count, Vector2 first, Vector2 step) {
    engine::Ref<Unit::UnitStringUI> strings = holder->AddComponent<Unit::UnitStringUI>();
    for (int i = 0; i < count; ++i) {
        const Vector2 at(first.x + step.x * static_cast<float>(i), first.y + step.y * static_cast<float>(i));
        strings->mStrings.push_back({ui_templates::Label(holder, "Label" + std::to_string(i), at, Vector2(300, 50), 30), 0});
    }
    return strings;
}

engine::Ref<engine::Dropdown> Dropdown(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at) {
    engine::Ref<engine::Object> object = ui_templates::Rect(parent, name, at, Vector2(420, 70));
    ui_templates::AddImage(object, engine::Color(1, 1, 1, 0.15f));
    return object->AddComponent<engine::Dropdown>();
}

// Assembles the box from the outside in: backdrop and popup frame, tab bar, the three pages, then
// the two buttons. Every part is handed to its component here, as Init and Awake work on these
// fields and skip most parts that are null.
void BuildGameOptionBox(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    ui_templates::AddImage(panel, engine::Color(0, 0, 0, 0.6f));
    engine::Ref<GameOptionBoxUI> box = panel->AddComponent<GameOptionBoxUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Large;
    frame->titleID = GameOptionBoxUI::kTitleID;
    box->uiFrame = frame;
    engine::Ref<engine::Object> content = ui_templates::Stretch(panel, "Content");

    engine::Ref<engine::Object> tabs = ui_templates::Rect(content, "TopInfoUI", Vector2(0, 330), Vector2(1400, 90));
    engine::Ref<GameOptionTopInfoUI> bar = tabs->AddComponent<GameOptionTopInfoUI>();
    engine::Ref<Vark::UI::UIColorGroup> colors = tabs->AddComponent<Vark::UI::UIColorGroup>();
    bar->ui_ColorGroup = colors;
    bar->stringUIs = tabs->AddComponent<Unit::UnitStringUI>();
    // This order matters in two other places: Awake pairs the buttons with its handlers by index,
    // and ApplyTabColor compares the highlight's index with the numeric value of the tab.
    const char* tabNames[] = {"btn_Configuration", "btn_GameOption", "btn_Support"};
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::Text> label;
        // The centres lie at -420, 0 and 420, so buttons 400 wide leave gaps of 20.
        engine::Ref<engine::Button> button = ui_templates::MakeButton(
            tabs, tabNames[i], Vector2(-420.0f + 420.0f * static_cast<float>(i), 0), Vector2(400, 80), &label);
        bar->tabButtons.push_back(button);
        bar->stringUIs->mStrings.push_back({label, 0});
        // The colour group gets the buttons' rects in tab order, and one state is applied to the
        // whole group.
        colors->uis.push_back(engine::Ref<engine::RectTransform>::Cast(button->gameObject()->transform()));
        engine::Ref<engine::Object> highlight =
            ui_templates::Rect(button->gameObject(), "go_Active", Vector2(0, -36), Vector2(400, 8));
        ui_templates::AddImage(highlight, engine::Color(1, 0.8f, 0.2f, 1), false);
        bar->go_ActiveBtnLst.push_back(highlight);
    }
    // One group state per tab, starting at 1; ApplyTabColor starts from 0, so these have to differ
    // from it and from each other.
    bar->configurationState = 1;
    bar->gameOptionState = 2;
    bar->supportState = 3;
    box->topInfoUI = bar;

    engine::Ref<engine::Object> config = ui_templates::Rect(content, "ConfigurationOptionUI", Vector2(0, -40), Vector2(1400, 560));
    engine::Ref<ConfigurationOptionUI> page = config->AddComponent<ConfigurationOptionUI>();
    // The second and third labels share their heights, 90 and -30, with the two dropdowns on the
    // right, so each sits beside one. The first stands above them and the last below.
    const Vector2 textAt[] = {{0, 220}, {-300, 90}, {-300, -30}, {0, -180}};
    for (int i = 0; i < 4; ++i)
        page->stringUIs.push_back(ui_templates::Label(config, "txt" + std::to_string(i), textAt[i], Vector2(600, 50), 30));
    page->dd_GameLanguage = Dropdown(config, "dd_GameLanguage", Vector2(300, 90));
    page->dd_NameLanguage = Dropdown(config, "dd_NameLanguage", Vector2(300, -30));
    box->configurationUI = page;

    engine::Ref<engine::Object> game = ui_templates::Rect(content, "GameOptionInfoUI", Vector2(0, -40), Vector2(1400, 560));
    engine::Ref<GameOptionInfoUI> gamePage = game->AddComponent<GameOptionInfoUI>();
    // One label in slot 0, the slot that the page's Init fills with kTextID.
    gamePage->stringUIs = Labels(game, 1, Vector2(0, 0), Vector2(0, 0));
    box->gameUI = gamePage;
    engine::Ref<engine::Object> support = ui_templates::Rect(content, "SupportOptionInfoUI", Vector2(0, -40), Vector2(1400, 560));
    engine::Ref<SupportOptionInfoUI> supportPage = support->AddComponent<SupportOptionInfoUI>();
    supportPage->stringUIs = Labels(support, 1, Vector2(0, 0), Vector2(0, 0));
    box->supportUI = supportPage;

    box->button_Apply = ui_templates::MakeButton(content, "button_Apply", Vector2(0, -360), Vector2(380, 100), nullptr);
    box->button_Close = ui_templates::MakeButton(content, "button_Close", Vector2(700, 400), Vector2(90, 90), nullptr);
}

} // namespace

// ---- box

engine::Ref<GameOptionBoxUI> GameOptionBoxUI::Open(std::function<void()> cbApply) {
    // The slot is shared with the settings window: a panel of the other kind makes way.
    if (MainUI::GetUI<UIBase>(UI::GameOptionBoxUI) && !MainUI::GetUI<GameOptionBoxUI>(UI::GameOptionBoxUI))
        MainUI::RemoveUI(UI::GameOptionBoxUI);
    engine::Ref<GameOptionBoxUI> box =
        MainUI::ActiveUI<GameOptionBoxUI>(UI::GameOptionBoxUI, UIResc("In_Common", "BoxUI", "GameOptionBoxUI"), kDepth, true);
    if (!box) return {};
    box->Apply();
    // Replaced at each successful opening, so an empty cbApply also clears the action of an
    // earlier caller.
    box->onClickApply = std::move(cbApply);
    return box;
}

// Runs again after a language change. The callbacks to the bar and the configuration page are
// assigned rather than added, so a second run replaces them and does not make them fire twice.
void GameOptionBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->titleID = kTitleID;
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    const engine::Ref<GameOptionBoxUI> self(this);
    if (topInfoUI) {
        topInfoUI->Init();
        topInfoUI->onTabChange = [self](OptionTab tab) {
            if (self) self->OnChangeTab(tab);
        };
    }
    if (configurationUI) {
        configurationUI->Init();
        configurationUI->onSelectLanguage = [self] {
            if (self) self->OnChange_Language();
        };
    }
    if (gameUI) gameUI->Init();
    if (supportUI) supportUI->Init();
    curTab = OptionTab::Configuration;
}

void GameOptionBoxUI::Clear() {
    // Lets go of the caller's action and whatever it captured.
    onClickApply = nullptr;
    UIBase::Clear();
}

bool GameOptionBoxUI::Shuts() {
    // Counts as a cancel: the cancel sound plays and the apply action does not run.
    OnClickClose();
    return true;
}

void GameOptionBoxUI::Apply() {
    curTab = OptionTab::Configuration;
    if (topInfoUI) topInfoUI->Apply(OptionTab::Configuration);
    // Called directly, because the bar's Apply only recolours and does not raise onTabChange;
    // without this line no page would be chosen.
    OnChangeTab(OptionTab::Configuration);
}

void GameOptionBoxUI::SetActiveAll(bool active) {
    UIUtil::SetActive(configurationUI, active);
    UIUtil::SetActive(gameUI, active);
    UIUtil::SetActive(supportUI, active);
}

void GameOptionBoxUI::OnChangeTab(OptionTab tab) {
    curTab = tab;
    // Everything goes off first, so at most one page shows whatever was open before. If the chosen
    // page is missing, none does.
    SetActiveAll(false);
    switch (tab) {
    case OptionTab::Support:
        if (!supportUI) break;
        // Filled before it is shown, like the configuration page below. The game option page needs
        // no such step here, as its text is set in Init.
        supportUI->Apply();
        supportUI->SetActive(true);
        break;
    case OptionTab::GameOption:
        if (gameUI) gameUI->SetActive(true);
        break;
    case OptionTab::Configuration:
        if (!configurationUI) break;
        configurationUI->Apply();
        configurationUI->SetActive(true);
        break;
    }
}

void GameOptionBoxUI::Refresh() {
    // Only the configuration page is refreshed, whichever tab is open.
    if (configurationUI) configurationUI->Refresh();
}

void GameOptionBoxUI::OnClickApply() {
    // Runs from a copy, so the action may open the box again and replace onClickApply while it is
    // still executing.
    const std::function<void()> action = onClickApply;
    if (action) action();
    // Comes after the action, so the box ends up hidden even if the action showed it again.
    SetActive(false);
    AppSound::PlayUISound(UIEffectSound::Ok);
}

void GameOptionBoxUI::OnClickClose() {
    SetActive(false);
    AppSound::PlayUISound(UIEffectSound::Cancel);
}

void GameOptionBoxUI::OnChange_Language() {
    // Sets the titles and labels again through the same path as the first set-up. It also puts
    // curTab back to Configuration, which agrees with the next Open.
    Init();
    SetActive(false);
}

void GameOptionBoxUI::Awake() {
    const engine::Ref<GameOptionBoxUI> self(this);
    Bind(button_Apply, self, &GameOptionBoxUI::OnClickApply);
    Bind(button_Close, self, &GameOptionBoxUI::OnClickClose);
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->OnClickClose();
        });
}

void GameOptionBoxUI::RegisterTemplate() { UITemplate::Register("UI/In_Common/BoxUI/GameOptionBoxUI", BuildGameOptionBox); }

// ---- tab bar

void GameOptionTopInfoUI::Init() {
    UIBase::Init();
    Unit::UnitStringUI::SetAll(stringUIs, kLabelIDs);
}

void GameOptionTopInfoUI::Apply(OptionTab tab) {
    // Unlike OnChangeTab, this has no check for the same tab, so the colours are applied even when
    // the bar already stands on it, as on a first opening.
    curTab = tab;
    ApplyTabColor();
}

void GameOptionTopInfoUI::OnChangeTab(OptionTab tab) {
    // A tap on the current tab stops here, so the open page is not filled again.
    if (tab == curTab) return;
    // Stored before the callback, so code that reads the bar from onTabChange finds the new tab.
    curTab = tab;
    ApplyTabColor();
    if (onTabChange) onTabChange(tab);
}

void GameOptionTopInfoUI::ApplyTabColor() {
    if (!ui_ColorGroup) return;
    int state = 0;
    switch (curTab) {
    case OptionTab::Configuration: state = configurationState; break;
    case OptionTab::GameOption: state = gameOptionState; break;
    case OptionTab::Support: state = supportState; break;
    }
    // With the template's numbers, the game option tab gives state 2. The loop below then lights
    // the one highlight whose index equals the tab's value and turns the others off.
    ui_ColorGroup->Set(static_cast<Vark::UI::ColorUnit::State>(state));
    for (size_t i = 0; i < go_ActiveBtnLst.size(); ++i)
        UIUtil::SetActive(go_ActiveBtnLst[i], static_cast<int>(i) == static_cast<int>(curTab));
}

void GameOptionTopInfoUI::OnMenuSound() { AppSound::PlayUISound(UIEffectSound::MenuSelect); }

void GameOptionTopInfoUI::Awake() {
    const engine::Ref<GameOptionTopInfoUI> self(this);
    void (GameOptionTopInfoUI::*handlers[])() = {&GameOptionTopInfoUI::OnClickConfigurationTab,
                                                 &GameOptionTopInfoUI::OnClickGameOptionTab,
                                                 &GameOptionTopInfoUI::OnClickSupportTab};
    // Stops at the shorter of the two lists, so extra buttons stay unwired and missing ones are
    // not read.
    for (size_t i = 0; i < tabButtons.size() && i < std::size(handlers); ++i) {
        // The sound is a listener of its own, so it plays on every tap, also when the tab does not
        // change.
        Bind(tabButtons[i], self, &GameOptionTopInfoUI::OnMenuSound);
        Bind(tabButtons[i], self, handlers[i]);
    }
}

// ---- single-text pages

void GameOptionInfoUI::Init() {
    UIBase::Init();
    // Repeated whenever the box's Init runs, so the text is set again after a language change.
    Unit::UnitStringUI::Set(stringUIs, 0, kTextID);
}

void SupportOptionInfoUI::Init() {
    UIBase::Init();
    // Done in Init, so the label is set before the tab is first opened; OnChangeTab calls the
    // page's Apply separately at each visit.
    Unit::UnitStringUI::Set(stringUIs, 0, kTextID);
}
