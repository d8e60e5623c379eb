/*
 * Connects rendering to the object data reader, the resource loader and the engine's reset.
 * InstallRendering registers a reader function per component name, a converter per asset type and
 * one reset hook. A component reader adds its component to the object and fills it from the JSON
 * fields, with a default for each absent one; a bad value is reported through the context and the
 * reader carries on, returning true. The profile and cube texture converters are stricter: a bad
 * file gives an error line and no asset.
 */
#include "engine/render/Rendering.h"

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Projector.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using Json = nlohmann::json;

// Returns either the whole colour or the fallback, never a mix. [1, 0.5, 0] gives (1, 0.5, 0, 1),
// as alpha starts at 1; [1, "x", 0] stops at the second item, reports the key and gives the
// fallback. An absent key gives the fallback without an error.
Color ReadColor(const ObjectDataContext& context, const Json& fields, const char* key, Color fallback) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    float c[4] = {0, 0, 0, 1};
    bool numbers = it->is_array() && (it->size() == 3 || it->size() == 4);
    // Testing the flag first keeps the loop out of anything but an array of 3 or 4 items, so the
    // index stays within c, and ends it at the first item that is not a number.
    for (size_t i = 0; numbers && i < it->size(); ++i) {
        auto value = JsonFloat((*it)[i]);
        numbers = value.has_value();
        if (numbers) c[i] = *value;
    }
    if (!numbers) {
        context.Error(Format("\"{0}\" is not a colour (3 or 4 numbers)", key));
        return fallback;
    }
    return Color(c[0], c[1], c[2], c[3]);
}

// A member name of the enum.
template <NamedEnum E>
E ReadEnum(const ObjectDataContext& context, const Json& fields, const char* key, E fallback) {
    // An empty name counts as absent and gives the fallback silently; only a name the enum lacks
    // is reported.
    std::string name = context.ReadString(fields, key, "");
    if (name.empty()) return fallback;
    std::optional<E> value = EnumFromName<E>(name);
    if (!value) {
        context.Error(Format("\"{0}\" has no member '{1}'", key, name));
        return fallback;
    }
    return *value;
}

std::vector<std::string> ReadStrings(const ObjectDataContext& context, const Json& fields, const char* key) {
    auto it = fields.find(key);
    if (it == fields.end()) return {};
    // One item that is not a text rejects the whole list. The test has to come before the
    // conversion below, which throws on such an item. An empty list passes and stays empty.
    if (!it->is_array() || !std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_string(); })) {
        context.Error(Format("\"{0}\" is not a list of texts", key));
        return {};
    }
    return it->get<std::vector<std::string>>();
}

// A failed load is reported here and returned as an empty handle, so callers need no error line of
// their own.
Ref<Material> LoadMaterial(const ObjectDataContext& context, const std::string& path) {
    Ref<Material> material = Resources::Load<Material>(path);
    if (!material) context.Error(Format("no material '{0}'", path));
    return material;
}

// A renderer without a "mesh" name is valid and gets no mesh; the lookup by name is left to the
// context.
Ref<Mesh> ReadMesh(const ObjectDataContext& context, const Json& fields) {
    std::string name = context.ReadString(fields, "mesh", "");
    return name.empty() ? Ref<Mesh>() : context.MeshNamed(name);
}

// Only an explicit false changes the component; otherwise it stays as AddComponent left it.
void ReadEnabled(const ObjectDataContext& context, const Json& fields, Component& component) {
    if (!context.ReadBool(fields, "enabled", true)) component.SetEnabled(false);
}

// The part common to mesh, skinned mesh and trail renderers; each calls it after setting its own
// fields.
void ReadRenderer(const ObjectDataContext& context, const Json& fields, Renderer& renderer) {
    std::vector<Ref<Material>> materials;
    // A path that loads nothing still takes its slot, as an empty handle, so the materials after
    // it keep their places: if the second of three is missing, the third is still slot 2.
    for (const std::string& path : ReadStrings(context, fields, "materials")) materials.push_back(LoadMaterial(context, path));
    renderer.SetSharedMaterials(std::move(materials));
    renderer.receiveShadows = context.ReadBool(fields, "receiveShadows", true);
    // The field is a yes or no, so data can choose only On or Off, not TwoSided or ShadowsOnly.
    renderer.shadowCastingMode = context.ReadBool(fields, "castShadows", true) ? ShadowCastingMode::On : ShadowCastingMode::Off;
    ReadEnabled(context, fields, renderer);
}

bool ReadMeshRenderer(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto renderer = object->AddComponent<MeshRenderer>();
    renderer->sharedMesh = ReadMesh(context, fields);
    ReadRenderer(context, fields, *renderer);
    return true;
}

bool ReadSkinnedMeshRenderer(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto renderer = object->AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = ReadMesh(context, fields);
    int quality = context.ReadInt(fields, "quality", 0);
    // The name lookup serves as a membership test before the cast. A value of 3 has no member, so
    // it is reported and the component keeps its default quality.
    if (EnumTableOf<SkinQuality>().NameOf(quality))
        renderer->quality = static_cast<SkinQuality>(quality);
    else
        context.Error(Format("\"quality\" {0} is not 0, 1, 2 or 4", quality));
    // The object path starts at the tree's root: one level per "/".
    const std::string& path = context.ObjectPath();
    // For example "root/body/mesh" holds two slashes, so the object sits two levels below the root
    // and levelsUp is 2.
    int levelsUp = static_cast<int>(std::count(path.begin(), path.end(), '/'));
    renderer->SetBonePaths(ReadStrings(context, fields, "bones"), context.ReadString(fields, "rootBone", ""), levelsUp);
    ReadRenderer(context, fields, *renderer);
    return true;
}

bool ReadCamera(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto camera = object->AddComponent<Camera>();
    camera->fieldOfView = context.ReadFloat(fields, "fieldOfView", 60.0f);
    camera->nearClipPlane = context.ReadFloat(fields, "nearClipPlane", 0.3f);
    camera->farClipPlane = context.ReadFloat(fields, "farClipPlane", 1000.0f);
    camera->orthographic = context.ReadBool(fields, "orthographic", false);
    camera->orthographicSize = context.ReadFloat(fields, "orthographicSize", 5.0f);
    camera->depth = context.ReadFloat(fields, "depth", 0.0f);
    // The default -1 becomes 0xFFFFFFFF when cast, which sets all 32 bits of the mask.
    camera->cullingMask = static_cast<uint32_t>(context.ReadInt(fields, "cullingMask", -1));
    return true;
}

bool ReadLight(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto light = object->AddComponent<Light>();
    light->type = ReadEnum(context, fields, "lightType", LightType::Directional);
    light->color = ReadColor(context, fields, "color", Color::white);
    light->intensity = context.ReadFloat(fields, "intensity", 1.0f);
    light->shadowStrength = context.ReadFloat(fields, "shadowStrength", 1.0f);
    light->shadows = ReadEnum(context, fields, "shadows", LightShadows::None);
    return true;
}

bool ReadReflectionProbe(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    // Only the intensity comes from data; the mode stays Baked and the custom texture stays unset.
    object->AddComponent<ReflectionProbe>()->intensity = context.ReadFloat(fields, "intensity", 1.0f);
    return true;
}

bool ReadProjector(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto projector = object->AddComponent<Projector>();
    projector->orthographicSize = context.ReadFloat(fields, "orthographicSize", 1.0f);
    std::string material = context.ReadString(fields, "material", "");
    // Leaving the material out is allowed and silent; naming one that does not load is reported by
    // LoadMaterial.
    if (!material.empty()) projector->material = LoadMaterial(context, material);
    ReadEnabled(context, fields, *projector);
    return true;
}

bool ReadTrailRenderer(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto trail = object->AddComponent<TrailRenderer>();
    trail->time = context.ReadFloat(fields, "time", 5.0f);
    trail->emitting = context.ReadBool(fields, "emitting", true);
    ReadRenderer(context, fields, *trail);
    return true;
}

bool ReadText3D(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto text = object->AddComponent<Text3D>();
    text->text = context.ReadString(fields, "text", "");
    text->fontSize = context.ReadInt(fields, "fontSize", 0);
    text->color = ReadColor(context, fields, "color", Color::white);
    std::string font = context.ReadString(fields, "font", "");
    if (!font.empty()) {
        // The name is tried as a font resource first and then handed to Font::Dynamic, so a name
        // without a resource is not an error here.
        text->font = Resources::Load<Font>(font);
        if (!text->font) text->font = Font::Dynamic(font);
    }
    return true;
}

// A post-processing volume and the profile it applies (a resource shared by its volumes).
bool ReadPostProcessVolume(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto volume = object->AddComponent<PostProcessVolume>();
    volume->isGlobal = context.ReadBool(fields, "isGlobal", false);
    volume->weight = context.ReadFloat(fields, "weight", 1.0f);
    std::string profile = context.ReadString(fields, "profile", "");
    if (!profile.empty()) {
        volume->profile = Resources::Load<PostProcessProfile>(profile);
        // The volume is kept without a profile, and its other settings still apply.
        if (!volume->profile) context.Error(Format("no post-processing profile '{0}'", profile));
    }
    return true;
}

// {"bloom": {"active": true, "intensity": 1}, "depthOfField": {...}, "colorGrading": {...}}:
// one settings object per effect named; an effect's "active" defaults to true.
std::unique_ptr<PostProcessProfile> ProfileFromJson(const std::string& text, const std::string& name, const std::string& path) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so the check below reports it like any other wrong top level.
    Json file = Json::parse(text, nullptr, false);
    // Logs the reason with the path and returns an empty pointer, so each check can fail in one
    // return statement. A profile filled halfway is destroyed on that return.
    auto fail = [&path](const std::string& why) {
        Log::Error(Format("post-processing profile '{0}': {1}", path, why));
        return std::unique_ptr<PostProcessProfile>();
    };
    if (!file.is_object()) return fail("not a JSON object");
    auto profile = std::make_unique<PostProcessProfile>(name);
    // The presence test must come first, because a const JSON object may not be indexed with a key
    // it lacks. Only a literal true turns the effect on; 1 or "true" reads as off.
    auto active = [](const Json& effect) { return !effect.contains("active") || effect["active"] == true; };
    for (const auto& [key, effect] : file.items()) {
        if (!effect.is_object()) return fail(Format("\"{0}\" is not an object", key));
        if (key == "bloom") {
            auto bloom = profile->AddSettings<Bloom>();
            bloom->active = active(effect);
            if (effect.contains("intensity")) {
                auto intensity = JsonFloat(effect["intensity"]);
                if (!intensity) return fail("\"intensity\" is not a number");
                // Override also sets the flag that marks the value as set by the profile. Without
                // "intensity" the flag stays false and the value stays 0, which differs from a
                // file that states 0.
                bloom->intensity.Override(*intensity);
            }
        } else if (key == "depthOfField") {
            profile->AddSettings<DepthOfField>()->active = active(effect);
        } else if (key == "colorGrading") {
            profile->AddSettings<ColorGrading>()->active = active(effect);
        } else {
            // An unknown effect rejects the whole file, so a misspelt name shows up as an error
            // and is not silently ignored.
            return fail(Format("no effect \"{0}\"", key));
        }
    }
    return profile;
}

// {"width": 256}: a face's edge, 1 to Texture2D::kMaxSize.
std::unique_ptr<Cubemap> CubemapFromJson(const std::string& text, const std::string& name, const std::string& path) {
    Json file = Json::parse(text, nullptr, false);
    // Malformed text, a top level that is not an object and a missing "width" all end as an empty
    // optional, so the single check below covers them along with the range. The object and key
    // tests guard the indexing, and a width of 0 is refused while 1 is accepted.
    std::optional<int> width = file.is_object() && file.contains("width") ? JsonInt(file["width"]) : std::nullopt;
    if (!width || *width < 1 || *width > Texture2D::kMaxSize) {
        Log::Error(Format("cube texture '{0}': \"width\" must be a whole number 1 to {1}", path, Texture2D::kMaxSize));
        return nullptr;
    }
    return std::make_unique<Cubemap>(name, *width);
}

// At start and at shutdown, so no asset outlives the engine.
void ResetRendering() {
    Shader::Reset();
    RenderSettings::Reset();
    LightmapSettings::Reset();
    Renderer::Reset();
    Text3D::Reset();
    Light::Reset();
}

} // namespace

// Has to run before object data or resources of these kinds are read, since the readers and
// converters are found through these registrations. The strings are the component names used in
// object data, so renaming one breaks existing data.
void InstallRendering() {
    ObjectData::RegisterComponent("MeshRenderer", ReadMeshRenderer);
    ObjectData::RegisterComponent("SkinnedMeshRenderer", ReadSkinnedMeshRenderer);
    ObjectData::RegisterComponent("Camera", ReadCamera);
    ObjectData::RegisterComponent("Light", ReadLight);
    ObjectData::RegisterComponent("ReflectionProbe", ReadReflectionProbe);
    ObjectData::RegisterComponent("Projector", ReadProjector);
    ObjectData::RegisterComponent("TrailRenderer", ReadTrailRenderer);
    ObjectData::RegisterComponent("Text3D", ReadText3D);
    ObjectData::RegisterComponent("PostProcessVolume", ReadPostProcessVolume);
    Resources::RegisterConverter<Material>([](const TextAsset& text, const std::string& path) {
        return Material::FromJson(text.Text(), text.Name(), path);
    });
    // The text asset's name becomes the profile's name; the path serves only for error lines.
    Resources::RegisterConverter<PostProcessProfile>(
        [](const TextAsset& text, const std::string& path) { return ProfileFromJson(text.Text(), text.Name(), path); });
    Resources::RegisterConverter<Cubemap>(
        [](const TextAsset& text, const std::string& path) { return CubemapFromJson(text.Text(), text.Name(), path); });
    // A baked probe set: the file names it.
    Resources::RegisterConverter<LightProbes>(
        [](const TextAsset& text, const std::string&) { return std::make_unique<LightProbes>(text.Name()); });
    // This only registers the hook; nothing is reset by this call itself. New static state in the
    // rendering code that holds assets belongs in ResetRendering too.
    Engine::AddResetHook(ResetRendering);
}

} // namespace engine
