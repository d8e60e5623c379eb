#include "net/VPUser.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

// A value as the SDK's dictionary would print it: texts as they stand, numbers in decimal,
// flags as "True"/"False", null as empty.
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::string();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

// Set only by the texts "1" and "true"; any other value, a number 1 included, gives false.
bool AgreedFlag(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text == "1" || text == "true";
}

} // namespace

std::optional<VPUser> VPUser::FromJson(const std::string& text) {
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        engine::Log::Error("[VPUser] the user record is not a JSON object (" + std::to_string(text.size()) +
                           " characters)");
        return std::nullopt;
    }
    VPUser user;
    const std::pair<const char*, std::string VPUser::*> texts[] = {
        {"id", &VPUser::uid},
        {"platformUID", &VPUser::platformUID},
        {"provider", &VPUser::provider},
        {"gameID", &VPUser::gameID},
        {"email", &VPUser::email},
        {"name", &VPUser::name},
        {"pictureURL", &VPUser::pictureURL},
        {"gender", &VPUser::gender},
        {"market", &VPUser::market},
        {"accessTokenPlatform", &VPUser::accessToken},
        {"refreshTokenPlatform", &VPUser::refreshToken},
        {"locale", &VPUser::locale},
        {"pushToken", &VPUser::pushToken},
        {"gameToken", &VPUser::gameToken},
        {"facebookID", &VPUser::facebookID},
        {"googlePlusID", &VPUser::googlePlusID},
        {"googlePlayID", &VPUser::googlePlayID},
        {"facebookEmail", &VPUser::facebookEmail},
        {"googlePlusEmail", &VPUser::googlePlusEmail},
        {"googlePlayEmail", &VPUser::googlePlayEmail},
        {"appleID", &VPUser::appleID},
        {"blockReason", &VPUser::blockReason},
        {"blockStartDate", &VPUser::blockStartDate},
        {"blockEndDate", &VPUser::blockEndDate},
    };
    for (const auto& [key, field] : texts) {
        auto found = object.find(key);
        if (found == object.end()) continue;
        std::string value = ValueText(*found);
        if (!value.empty()) user.*field = std::move(value);
    }
    // Any non-empty value links, whatever it says.
    if (auto found = object.find("isLinked"); found != object.end()) user.isLinked = !ValueText(*found).empty();
    if (auto found = object.find("isAgreedPush"); found != object.end()) user.isAgreedPush = AgreedFlag(*found);
    if (auto found = object.find("isAgreedNightPush"); found != object.end())
        user.isAgreedNightPush = AgreedFlag(*found);
    user.stream = text;
    return user;
}
