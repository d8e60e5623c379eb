#pragma once
// AppEditor: the help text of the desktop development build's keyboard commands. The commands
// themselves belong to the desktop editor and are not part of the phone build.
#include <string>

class AppEditor {
public:
    AppEditor() = delete;
    // The common help, followed in the match scene by the match screen's help.
    static std::string HelpMessage();
    static void Update() {}
};
