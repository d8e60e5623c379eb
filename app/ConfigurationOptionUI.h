#pragma once
// ConfigurationOptionUI: the language page of the settings popup: one drop-down for the
// language of the game's texts and one for the players' names, each offering Korean and
// English. A change is confirmed in a message box, stored, and the main menu re-applied (or
// loaded from any other scene).
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "ui/MsgType.h"
#include "engine/core/Template.h"
#include "ui/UIBase.h"

#include <functional>
#include <vector>

class ConfigurationOptionUI : public engine::Cloneable<ConfigurationOptionUI, UIBase> {
public:
    void Init() override;
    void Clear() override { UIBase::Clear(); }
    // The current settings into both drop-downs.
    void Apply();
    void Refresh() { SetStaticUIs(); }
    // Strings 9000005 to 9000008 into the page's fixed texts.
    void SetStaticUIs();
    void SetGameLanguageDropdown();
    void SetNameLanguageDropdown();
    void OnSelect_GameLanguageType(int index);
    void OnSelect_NameLanguageType(int index);
    engine::Ref<engine::Dropdown> dd_GameLanguage;
    engine::Ref<engine::Dropdown> dd_NameLanguage;
    std::vector<int> lstGameLanguage;
    std::vector<int> lstNameLanguage;
    int curGameLanguage = 0;
    int curNameLanguage = 0;
    std::vector<engine::Ref<engine::Text>> stringUIs;
    std::function<void()> onSelectLanguage;

private:
    void FillDropdown(const engine::Ref<engine::Dropdown>& dropdown, std::vector<int>& values, int current);
    void OnGameLanguageAnswer(MsgID answer, int language);
    void OnNameLanguageAnswer(MsgID answer, int language);
    void AfterLanguageChange();
};
