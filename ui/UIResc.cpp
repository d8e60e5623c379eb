/*
 * Resolves a panel reference to the template object that gets cloned. GetObject tries the held
 * panel first, then lets a table row fill in the names, and last loads through UITemplate and
 * keeps the UIBase it finds for the next call.
 */
#include "ui/UIResc.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/AssetBundleLoadTBL.h"
#include "ui/UIBase.h"
#include "ui/UITemplate.h"

UIResc::UIResc(std::string name) : uiName(std::move(name)) {}

UIResc::UIResc(std::string contents, std::string name) : uiContents(std::move(contents)), uiName(std::move(name)) {}

UIResc::UIResc(std::string contents, std::string path, std::string name)
    : uiContents(std::move(contents)), uiPath(std::move(path)), uiName(std::move(name)) {}

UIResc::UIResc(std::string contents, std::string name, engine::Ref<UIBase> panel)
    : uiContents(std::move(contents)), uiName(std::move(name)), uiBase(panel) {}

UIResc::UIResc(std::string contents, std::string path, std::string name, engine::Ref<UIBase> panel)
    : uiContents(std::move(contents)), uiPath(std::move(path)), uiName(std::move(name)), uiBase(panel) {}

UIResc::UIResc(engine::Ref<UIBase> panel) : uiBase(panel) {}

UIResc::UIResc(int32_t tableId) : uiTID(tableId) {}

engine::Ref<engine::Object> UIResc::GetObject() {
    if (UIBase* held = uiBase.Get()) return held->gameObject();
    if (uiTID >= 1) {
        // A row replaces contents and name but leaves uiPath alone. An id without a row falls
        // through to the names already in the record.
        if (const AssetBundleLoadData* row = AssetBundleLoadTBL::GetData(uiTID)) {
            uiContents = row->bundleName;
            uiName = row->path;
        }
    }
    if (uiName.empty()) return {};
    engine::Ref<engine::Object> object = UITemplate::Load(uiContents, uiPath, uiName);
    if (!object) {
        engine::Log::Error(engine::Format("[UI] resource load is failed! : {0}", uiName));
        return {};
    }
    // An object without a UIBase leaves uiBase empty, so the next call loads again.
    uiBase = object->GetComponent<UIBase>();
    return object;
}

bool UIResc::isValid() const {
    if (!uiContents.empty() || !uiName.empty()) return true;
    return static_cast<bool>(uiBase);
}
