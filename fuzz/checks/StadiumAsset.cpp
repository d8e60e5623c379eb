// The stadium's texture, sky and post-processing files (the Texture2D, Cubemap and
// PostProcessProfile resource converters) against a reference reading of each format.
//   byte 0: the reader (texture, cube texture, profile), then the file.
// Checks: each reader takes exactly the files the reference takes, with one error line for a
// refusal, and what it makes holds the file's sizes, effects and values.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "engine/core/Asset.h"
#include "engine/render/Cubemap.h"
#include "engine/render/PostProcessProfile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using Json = nlohmann::json;

// An integer token 1 to the largest texture size.
std::optional<int> Size(const Json& file, const char* key) {
    // The const operator[] below needs a key that exists, so this test must come first. It also
    // refuses the null value that stands for text that did not parse.
    if (!file.is_object() || !file.contains(key)) return std::nullopt;
    const Json& v = file[key];
    // The token itself must be an integer: 4 passes, while 4.0 and "4" do not.
    if (!v.is_number_integer()) return std::nullopt;
    // Compared as a double so that a huge token stays huge: 4294967297 read straight into an int
    // would typically wrap to 1 and look valid. After the range test the cast to int loses
    // nothing.
    const double d = v.get<double>();
    if (!(d >= 1 && d <= engine::Texture2D::kMaxSize)) return std::nullopt;
    return static_cast<int>(d);
}

void Texture(const Json& file, const std::string& path) {
    const engine::Ref<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(path);
    const std::optional<int> width = Size(file, "width");
    const std::optional<int> height = Size(file, "height");
    // Both sizes must be good for a texture to exist; width 4 with height 0 must load as null.
    ORV3_FUZZ_CHECK(static_cast<bool>(texture) == (width && height), "a texture taken or refused against its sizes");
    if (texture) ORV3_FUZZ_CHECK(texture->Width() == *width && texture->Height() == *height, "a texture of other sizes");
}

void Cube(const Json& file, const std::string& path) {
    const engine::Ref<engine::Cubemap> cube = engine::Resources::Load<engine::Cubemap>(path);
    const std::optional<int> width = Size(file, "width");
    ORV3_FUZZ_CHECK(static_cast<bool>(cube) == width.has_value(), "a cube texture taken or refused against its width");
    if (cube) ORV3_FUZZ_CHECK(cube->Width() == *width, "a cube texture of another width");
}

void Profile(const Json& file, const std::string& path) {
    const engine::Ref<engine::PostProcessProfile> profile = engine::Resources::Load<engine::PostProcessProfile>(path);
    // An empty object is a good profile with no effects. One unknown key, or an effect that is not
    // an object, refuses the whole file.
    bool takes = file.is_object();
    if (takes)
        for (const auto& [key, effect] : file.items()) {
            if (!effect.is_object() || (key != "bloom" && key != "depthOfField" && key != "colorGrading")) takes = false;
            else if (key == "bloom" && effect.contains("intensity")) {
                const Json& v = effect["intensity"];
                // Keeping takes in the expression stops a good intensity from undoing an earlier
                // refusal, and is_number guards the get, which throws on other types. 1e39 is a
                // fine double but beyond float's range, so it refuses the file.
                takes = takes && v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
            }
        }
    ORV3_FUZZ_CHECK(static_cast<bool>(profile) == takes, "a profile taken or refused against its effects");
    if (!profile) return;
    // Generic because each effect has its own setting type. A setting must exist exactly when the
    // file has its key.
    auto check = [&](const char* key, auto setting) {
        ORV3_FUZZ_CHECK(static_cast<bool>(setting) == file.contains(key), "a profile's effects differ from its file");
        if (!setting) return;
        const Json& effect = file[key];
        // An effect without "active" is on. When given, only the JSON value true means on; 1 or
        // "true" must leave it off.
        const bool active = !effect.contains("active") || effect["active"] == true;
        ORV3_FUZZ_CHECK(setting->active == active, "an effect switched other than its file says");
    };
    check("bloom", profile->GetSetting<engine::Bloom>());
    check("depthOfField", profile->GetSetting<engine::DepthOfField>());
    check("colorGrading", profile->GetSetting<engine::ColorGrading>());
    if (const auto bloom = profile->GetSetting<engine::Bloom>(); bloom && file["bloom"].contains("intensity")) {
        ORV3_FUZZ_CHECK(bloom->intensity.overrideState, "a bloom intensity given but not set");
        // The file's double is narrowed before comparing, since 0.1 as a float differs from 0.1 as
        // a double.
        ORV3_FUZZ_CHECK(bloom->intensity.value == static_cast<float>(file["bloom"]["intensity"].get<double>()),
                        "a bloom intensity other than its file's");
    }
}

} // namespace

ORV3_FUZZ_TARGET(StadiumAsset) {
    if (size > 65536 || size < 1) return 0;
    orv3fuzz::EngineReady();
    // Cleared after the engine start and before the load, so the count at the end covers this
    // input alone.
    engine::Log::Clear();
    const std::string path = orv3fuzz::PutText("Stadium", data + 1, size - 1);
    // The last argument turns parse exceptions off; malformed text gives a discarded value,
    // replaced below by null, which is no object and so is refused by all three references.
    const Json parsed = Json::parse(data + 1, data + size, nullptr, false);
    const Json file = parsed.is_discarded() ? Json() : parsed;
    switch (data[0] % 3) {
    case 0: Texture(file, path); break;
    case 1: Cube(file, path); break;
    default: Profile(file, path); break;
    }
    ORV3_FUZZ_CHECK(orv3fuzz::ErrorLines() <= 1, "more than one error line for one file");
    return 0;
}
