/*
 * Reads the text resource into AppConfigData and turns each kind of failure into the same
 * exception.
 */
#include "app/AppConfigUtility.h"

#include "engine/core/Asset.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"

AppConfigData AppConfigUtility::Load() {
    const std::string failure =
        engine::Format("[Error] Not Found ./Assets/Resource_InBuild/Resources/{0}.json", ResourceName);
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(ResourceName);
    if (!text) throw engine::Exception(failure);
    AppConfigData data;
    try {
        const nlohmann::json value = engine::JsonFields::Parse(text->Text());
        if (!value.is_object()) throw engine::JsonException("not a JSON object");
        engine::JsonFields::Read(value, data);
    } catch (const std::exception&) {
        // Bad JSON and the non-object error thrown above both end here, so the caller gets the
        // same message as for an absent resource.
        throw engine::Exception(failure);
    }
    return data;
}
