#include "net/VPSDKSettings.h"

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "net/VPConstants.h"

#include <memory>

namespace {

std::unique_ptr<VPSDKSettings>& Kept() {
    static std::unique_ptr<VPSDKSettings> settings;
    return settings;
}

std::unique_ptr<VPSDKSettings> Load() {
    auto settings = std::make_unique<VPSDKSettings>();
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(VPSDKSettings::ResourceName);
    if (!text) return settings;
    VPSDKSettings read;
    try {
        nlohmann::json value = engine::JsonFields::Parse(text->Text());
        if (!value.is_object()) throw std::runtime_error("not a JSON object");
        engine::JsonFields::Read(value, read);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[VPSDK] VPSDK_Settings could not be read, the defaults are used: ") + e.what());
        return settings;
    }
    *settings = read;
    return settings;
}

} // namespace

const VPSDKSettings& VPSDKSettings::Settings() {
    if (!Kept()) Kept() = Load();
    return *Kept();
}

void VPSDKSettings::Forget() { Kept().reset(); }

int VPSDKSettings::ServiceModeNumber() const {
    const std::string mode = engine::ToLowerInvariant(serviceMode);
    VPConstants::EServiceMode number = VPConstants::EServiceMode::EServiceModeAlpha;
    if (mode == "beta") number = VPConstants::EServiceMode::EServiceModeBeta;
    else if (mode == "real") number = VPConstants::EServiceMode::EServiceModeReal;
    return static_cast<int>(number);
}
