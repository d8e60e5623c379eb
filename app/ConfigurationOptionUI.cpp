/*
 * Runs the two language drop-downs. Apply reads the stored settings and fills both lists; a
 * selection then passes through an OnSelect method, a question box and an answer method, which
 * either puts the old row back or stores the new language and refreshes the main menu. Each
 * drop-down has its own list of values, in which the row number is the index, and its own current
 * language.
 */
#include "app/ConfigurationOptionUI.h"

#include "app/AppScene.h"
#include "app/GameSetting.h"
#include "model/Utility.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/MainTopUI.h"
#include "ui/MessageBoxUI.h"

namespace {

// Paired by position with stringUIs, so the order here must follow the order of the page's texts.
constexpr int kStaticTexts[] = {9000005, 9000006, 9000007, 9000008};
constexpr int kGameLanguageQuestion = 9000019;
constexpr int kNameLanguageQuestion = 9000020;
// The languages offered, in option order.
constexpr int kLanguages[] = {static_cast<int>(GameSetting::LANGUAGE::KOR), static_cast<int>(GameSetting::LANGUAGE::ENG)};

// Turns a language into its drop-down row: in the list {4, 7}, the value 7 gives row 1.
int IndexOf(const std::vector<int>& values, int value) {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return static_cast<int>(i);
    return value;
}

} // namespace

void ConfigurationOptionUI::Init() {
    UIBase::Init();
    SetStaticUIs();
    // The listeners capture this reference and test it before use, because they may be called when
    // the page no longer exists.
    engine::Ref<ConfigurationOptionUI> self(this);
    if (dd_GameLanguage) {
        // Init can run more than once; without the removal each run would add a further listener
        // and one selection would open several boxes.
        dd_GameLanguage->onValueChanged.RemoveAllListeners();
        dd_GameLanguage->onValueChanged.AddListener([self](int index) {
            if (self) self->OnSelect_GameLanguageType(index);
        });
    }
    if (dd_NameLanguage) {
        dd_NameLanguage->onValueChanged.RemoveAllListeners();
        dd_NameLanguage->onValueChanged.AddListener([self](int index) {
            if (self) self->OnSelect_NameLanguageType(index);
        });
    }
    // While the lists are empty every index is out of range, so selections are ignored until Apply
    // has filled them.
    lstGameLanguage.clear();
    lstNameLanguage.clear();
}

void ConfigurationOptionUI::SetStaticUIs() {
    // Stops at the shorter of the two lists, and an unset text is skipped.
    for (size_t i = 0; i < std::size(kStaticTexts) && i < stringUIs.size(); ++i)
        if (stringUIs[i]) stringUIs[i]->text = Manage::Utility::GetString(kStaticTexts[i]);
}

void ConfigurationOptionUI::Apply() {
    // Read before the drop-downs are filled: these values give the selection shown and are what
    // later choices are compared with.
    curGameLanguage = GameSetting::GetSetting_Int(SettingType::Language);
    curNameLanguage = GameSetting::GetSetting_Int(SettingType::NameLanguage);
    SetGameLanguageDropdown();
    SetNameLanguageDropdown();
}

void ConfigurationOptionUI::SetGameLanguageDropdown() { FillDropdown(dd_GameLanguage, lstGameLanguage, curGameLanguage); }

void ConfigurationOptionUI::SetNameLanguageDropdown() { FillDropdown(dd_NameLanguage, lstNameLanguage, curNameLanguage); }

// Filling never asks a question: the selection is set without a change notice.
void ConfigurationOptionUI::FillDropdown(const engine::Ref<engine::Dropdown>& dropdown, std::vector<int>& values,
                                         int current) {
    // Emptied even when the drop-down is missing, so no values from an earlier fill remain.
    values.clear();
    if (!dropdown) return;
    std::vector<std::string> captions;
    for (int language : kLanguages) {
        // Value and caption are added in the same pass, which keeps row i of the drop-down equal
        // to values[i].
        values.push_back(language);
        captions.push_back(Manage::Utility::GetLanguageName(language));
    }
    // Without this, every Apply would add the languages once more below the old ones.
    dropdown->ClearOptions();
    dropdown->AddOptions(captions);
    dropdown->SetValueWithoutNotify(current);
}

void ConfigurationOptionUI::OnSelect_GameLanguageType(int index) {
    if (index < 0 || index >= static_cast<int>(lstGameLanguage.size())) return;
    const int language = lstGameLanguage[static_cast<size_t>(index)];
    // Choosing the language already in use asks nothing.
    if (language == curGameLanguage) return;
    engine::Ref<ConfigurationOptionUI> self(this);
    // The answer comes later through the callback, so the language itself is captured rather than
    // the row, whose list may be refilled meanwhile.
    MessageBoxUI::Open(MsgType::OkCancel,
                       [self, language](MsgID answer) {
                           if (self) self->OnGameLanguageAnswer(answer, language);
                       },
                       Manage::Utility::GetString(kGameLanguageQuestion));
}

// Same path as for the game language, but with the name list, its own question and its own
// setting.
void ConfigurationOptionUI::OnSelect_NameLanguageType(int index) {
    if (index < 0 || index >= static_cast<int>(lstNameLanguage.size())) return;
    const int language = lstNameLanguage[static_cast<size_t>(index)];
    if (language == curNameLanguage) return;
    engine::Ref<ConfigurationOptionUI> self(this);
    MessageBoxUI::Open(MsgType::OkCancel,
                       [self, language](MsgID answer) {
                           if (self) self->OnNameLanguageAnswer(answer, language);
                       },
                       Manage::Utility::GetString(kNameLanguageQuestion));
}

void ConfigurationOptionUI::OnGameLanguageAnswer(MsgID answer, int language) {
    if (answer != MsgID::Ok) {
        // The drop-down already shows the refused choice, so it is moved back to the row of the
        // unchanged language, without a notice to the listener.
        if (dd_GameLanguage) dd_GameLanguage->SetValueWithoutNotify(IndexOf(lstGameLanguage, curGameLanguage));
        return;
    }
    curGameLanguage = language;
    // Stored before the refresh, so that whatever is redrawn there can read the new language.
    GameSetting::UpdateSetting(SettingType::Language, language);
    AfterLanguageChange();
}

void ConfigurationOptionUI::OnNameLanguageAnswer(MsgID answer, int language) {
    if (answer != MsgID::Ok) {
        if (dd_NameLanguage) dd_NameLanguage->SetValueWithoutNotify(IndexOf(lstNameLanguage, curNameLanguage));
        return;
    }
    // Updated only after Ok; until then the old value is what a refusal restores.
    curNameLanguage = language;
    GameSetting::UpdateSetting(SettingType::NameLanguage, language);
    AfterLanguageChange();
}

void ConfigurationOptionUI::AfterLanguageChange() {
    // In the main menu the screen is refreshed in place and onSelectLanguage is called; from any
    // other scene the main menu is loaded and the callback is not called.
    if (AppScene::sceneType() == SceneType::MainMenuScene) {
        MainMenuSceneUI::Apply();
        MainTopUI::Active(CommonSceneType::MainMenu);
        if (onSelectLanguage) onSelectLanguage();
        return;
    }
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
}
