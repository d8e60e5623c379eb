#pragma once
// AppConfigUtility: reads the built-in text resource "app_config".
#include "app/AppConfigData.h"

class AppConfigUtility {
public:
    AppConfigUtility() = delete;
    static constexpr const char* ResourceName = "app_config";
    // Throws engine::Exception "[Error] Not Found ./Assets/Resource_InBuild/Resources/app_config.json"
    // when the text is missing, does not parse or is no JSON object.
    static AppConfigData Load();
};
