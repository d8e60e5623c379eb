#pragma once
// BasicModeTemplates: registers the templates of the basic mode scene and its pages.

class BasicModeTemplates {
public:
    BasicModeTemplates() = delete;
    static void RegisterTemplates();
};
