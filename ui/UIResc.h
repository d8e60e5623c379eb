#pragma once
// UIResc: names a panel template, by contents (the first resource folder), an optional sub-path
// and a name, or by a row id of the asset-bundle load table. A value: GetObject keeps the loaded
// template in the record it is called on, so later calls on that record reuse it.
//
//   UIResc resc("In_Common", "BoxUI", "MessageBoxUI");
//   engine::Ref<engine::Object> tmpl = resc.GetObject();   // UI/In_Common/BoxUI/MessageBoxUI
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

class UIBase;

class UIResc {
public:
    UIResc() = default;
    explicit UIResc(std::string name);
    UIResc(std::string contents, std::string name);
    UIResc(std::string contents, std::string path, std::string name);
    UIResc(std::string contents, std::string name, engine::Ref<UIBase> panel);
    UIResc(std::string contents, std::string path, std::string name, engine::Ref<UIBase> panel);
    explicit UIResc(engine::Ref<UIBase> panel);
    explicit UIResc(int32_t tableId);

    // The template object (the panel of an already loaded template when held); loads it as a UI
    // resource when needed. None for an empty name; an error line when nothing is found.
    engine::Ref<engine::Object> GetObject();
    // Contents or name given, else whether a panel is held.
    bool isValid() const;

    int32_t uiTID = -1;
    std::string uiContents;
    std::string uiPath;
    std::string uiName;
    engine::Ref<UIBase> uiBase;
};
