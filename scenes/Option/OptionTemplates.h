#pragma once
// OptionTemplates: registers the templates of the settings window and the in-match settings box.

class OptionTemplates {
public:
    OptionTemplates() = delete;
    static void RegisterTemplates();
};
