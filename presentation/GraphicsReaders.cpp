/*
 * Registers the functions that build the lighting, light map and UV animation components from JSON
 * scene data. A registered name leads to a reader that adds its component and fills its fields;
 * the setters that vary by environment key share ReadTable, which reads a setup key and keyed
 * records and leaves each record's values to a function passed in. A bad key or structure makes a
 * reader return false, while a bad colour or asset path is reported and replaced by a default.
 * RegisterSceneReaders has to run before scene data that uses these names is read.
 */
#include "presentation/GraphicsReaders.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSettings.h"
#include "presentation/GraphicsSetters.h"
#include "presentation/Graphics_ShadowSetter.h"
#include "presentation/UVAnimators.h"

#include <cmath>

namespace Vark::Models::Graphics {

namespace {

using Json = nlohmann::json;
using engine::ObjectDataContext;
using ObjectRef = engine::Ref<engine::Object>;

// [quality, weather, period, time], each within its bits.
std::optional<EnvKey> ReadKey(const ObjectDataContext& context, const Json& fields, const char* name) {
    // A missing key is not an error: it reads as key 0, with all four components 0. Only a present
    // but malformed one gives nullopt, so callers stop on bad data alone.
    auto it = fields.find(name);
    if (it == fields.end()) return EnvKey();
    std::optional<int> c[4];
    bool ok = it->is_array() && it->size() == 4;
    // The loop stops at the first entry that is not an integer, so the four optionals are
    // dereferenced below only when every one holds a value.
    for (size_t i = 0; ok && i < 4; ++i) ok = (c[i] = engine::JsonInt((*it)[i])).has_value();
    if (!ok) {
        context.Error(engine::Format("\"{0}\" is not a key [quality, weather, period, time]", name));
        return std::nullopt;
    }
    // Checked before packing because MakeKey cuts silently: a time of 70 would become 6 and could
    // collide with another record.
    if (!EnvKey::FitsBits(*c[0], *c[1], *c[2], *c[3])) {
        context.Error(engine::Format("\"{0}\" [{1}, {2}, {3}, {4}] is past its bits (0-15 each, time 0-63)", name, *c[0], *c[1], *c[2],
                                     *c[3]));
        return std::nullopt;
    }
    return EnvKey(*c[0], *c[1], *c[2], *c[3]);
}

// A malformed colour is reported and replaced by the fallback, so it does not make the component
// fail.
engine::Color ReadColor(const ObjectDataContext& context, const Json& fields, const char* key, engine::Color fallback) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    auto values = engine::JsonFloats(*it, 3, 4);
    if (!values) {
        context.Error(engine::Format("\"{0}\" is not a colour (3 or 4 numbers)", key));
        return fallback;
    }
    // Three numbers give an opaque colour: [0.5, 0.2, 0.1] gets alpha 1.
    return {(*values)[0], (*values)[1], (*values)[2], values->size() == 4 ? (*values)[3] : 1.0f};
}

template <class T>
engine::Ref<T> ReadAsset(const ObjectDataContext& context, const Json& fields, const char* key) {
    // No path, or an empty one, quietly yields an empty reference; a path that loads nothing
    // yields one too but is reported, so callers must accept an empty result.
    std::string path = context.ReadString(fields, key, "");
    if (path.empty()) return {};
    engine::Ref<T> asset = engine::Resources::Load<T>(path);
    if (!asset) context.Error(engine::Format("\"{0}\": no such resource '{1}'", key, path));
    return asset;
}

// The table's setup key and its records; each record read by readRecord.
template <class T, class F>
bool ReadTable(const ObjectDataContext& context, const Json& fields, DataTable<T>& table, F readRecord) {
    std::optional<EnvKey> setup = ReadKey(context, fields, "setup");
    if (!setup) return false;
    table.key = setup->key;
    // With setup [0, 0, 2, 24] the mask is 0x00000F3F, so a lookup of 0x01020105 becomes
    // 0x00000105. The record keys are not masked, so to be found a record has to carry 0 in the
    // components the setup leaves at 0.
    table.mask = EnvKey::MaskKey(*setup);
    auto records = fields.find("records");
    // A table without records is valid and stays empty; lookups in it find nothing.
    if (records == fields.end()) return true;
    if (!records->is_array()) {
        context.Error("\"records\" is not a list");
        return false;
    }
    // The first bad key ends the read, with the records before it already in the table. Keys are
    // not checked for duplicates or against the setup counts; Find returns the first match, so the
    // earlier of two equal keys wins.
    for (const Json& entry : *records) {
        std::optional<EnvKey> key = entry.is_object() ? ReadKey(context, entry, "key") : std::nullopt;
        if (!key) return false;
        T record;
        record.key = key->key;
        readRecord(entry, record);
        table.datas.push_back(std::move(record));
    }
    return true;
}

// Common path of the setters whose data is a flag and a table. Setter and Record are named by the
// caller and F is deduced; since Setter is named, a plain lambda converts to extra, which runs
// before the table is read. The component is added first, so it is already on the object when a
// bad table returns false.
template <class Setter, class Record, class F>
bool ReadValueSetter(const engine::Ref<engine::Object>& object, const Json& fields, const ObjectDataContext& context, F readRecord,
                     const std::function<void(Setter&)>& extra = nullptr) {
    auto setter = object->AddComponent<Setter>();
    setter->changeImmediately = context.ReadBool(fields, "changeImmediately", false);
    if (extra) extra(*setter);
    return ReadTable<Record>(context, fields, setter->table, readRecord);
}

// Checks both keys and all steps before adding the component, so bad data leaves the object
// without one. The setting's quality and weather are not read here: Register writes the global
// values into them.
bool ReadEnvSetting(const engine::Ref<engine::Object>& object, const Json& fields, const ObjectDataContext& context) {
    std::optional<EnvKey> cfg = ReadKey(context, fields, "cfgKey");
    std::optional<EnvKey> emission = ReadKey(context, fields, "emissionKey");
    if (!cfg || !emission) return false;
    std::vector<TimeStep> steps;
    auto list = fields.find("steps");
    if (list != fields.end() && !list->is_array()) {
        context.Error("\"steps\" is not a list");
        return false;
    }
    // A missing list leaves the setting without steps, and Apply then finds no step and fails.
    if (list != fields.end()) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            if (!entry.is_object()) {
                context.Error(engine::Format("step {0} is not an object", i));
                return false;
            }
            TimeStep step;
            // The defaults of -1 lie outside the allowed range, so a step that leaves out either
            // time is rejected below, while a missing period is simply 0.
            step.keyTime = context.ReadFloat(entry, "keyTime", -1.0f);
            step.changeTime = context.ReadFloat(entry, "changeTime", -1.0f);
            step.period = context.ReadInt(entry, "period", 0);
            // The form !(x >= 0) refuses NaN too. The limit is 64 and not 63 because the fraction
            // is the blend: 63.5 still has time 63, which fits the key's six bits, while 64 would
            // wrap to 0.
            if (!(step.keyTime >= 0) || step.keyTime >= EnvKey::kTimeMax + 1 || !(step.changeTime >= 0) || step.period < 0 ||
                step.period > EnvKey::kComponentMax) {
                context.Error(engine::Format("step {0}: keyTime {1}, changeTime {2}, period {3} (times 0 or more, keyTime below 64, "
                                             "period 0-15)",
                                             i, step.keyTime, step.changeTime, step.period));
                return false;
            }
            steps.push_back(step);
        }
    }
    // Registered when it wakes, with every field in place.
    auto component = object->AddComponent<Graphics_EnvSetting>();
    component->setting.cfgKey = *cfg;
    component->setting.timeSteps = std::move(steps);
    component->emissionKey = *emission;
    return true;
}

// Binds the setter names to their readers. The record functions capture by reference, which works
// because ReadTable calls them before the reader returns.
void ReadSetters() {
    using engine::ObjectData;
    ObjectData::RegisterComponent("Graphics_AmbientSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_AmbientSetter, Ambient>(object, fields, context, [&](const Json& entry, Ambient& record) {
            record.ambientColor = engine::Color32(ReadColor(context, entry, "color", engine::Color::black));
        });
    });
    ObjectData::RegisterComponent("Graphics_BloomSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_BloomSetter, BloomData>(object, fields, context, [&](const Json& entry, BloomData& record) {
            record.intensity = context.ReadFloat(entry, "intensity", 0);
        });
    });
    ObjectData::RegisterComponent("Graphics_EmissionSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_EmissionSetter, Emission>(
            object, fields, context,
            [&](const Json& entry, Emission& record) {
                record.intensity = context.ReadFloat(entry, "intensity", 0);
                record.useColor = context.ReadFloat(entry, "useColor", 0);
                record.color1 = ReadColor(context, entry, "color1", engine::Color::black);
                record.color2 = ReadColor(context, entry, "color2", engine::Color::black);
            },
            [&](Graphics_EmissionSetter& setter) { setter.mtrlName = context.ReadString(fields, "mtrl", ""); });
    });
    ObjectData::RegisterComponent("Graphics_LightSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_LightSetter, LightData>(object, fields, context, [&](const Json& entry, LightData& record) {
            record.intensity = context.ReadFloat(entry, "intensity", 0);
            record.strength = context.ReadFloat(entry, "strength", 0);
            record.color = ReadColor(context, entry, "color", engine::Color::white);
        });
    });
    ObjectData::RegisterComponent("Graphics_LightMapSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_LightMapSetter, LightMap>(object, fields, context, [&](const Json& entry, LightMap& record) {
            record.blend = context.ReadFloat(entry, "blend", 0);
        });
    });
    ObjectData::RegisterComponent("Graphics_ReflectionSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_ReflectionSetter, Reflection>(object, fields, context, [&](const Json& entry, Reflection& record) {
            record.intensity = context.ReadFloat(entry, "intensity", 0);
        });
    });
    ObjectData::RegisterComponent("Graphics_RotationSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        return ReadValueSetter<Graphics_RotationSetter, Rotation>(object, fields, context, [&](const Json& entry, Rotation& record) {
            // The data holds Euler angles and the record a quaternion; a record without euler gets
            // the identity rotation.
            record.value = engine::Quaternion::Euler(context.ReadVector3(entry, "euler", engine::Vector3(0, 0, 0)));
        });
    });
    ObjectData::RegisterComponent("Graphics_SkyBoxSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        // The scene's sky material, before the setter wakes and takes a copy of it.
        if (engine::Ref<engine::Material> sky = ReadAsset<engine::Material>(context, fields, "skybox"))
            engine::RenderSettings::SetSkybox(sky);
        return ReadValueSetter<Graphics_SkyBoxSetter, SkyBox>(object, fields, context, [&](const Json& entry, SkyBox& record) {
            record.tintColor = ReadColor(context, entry, "tint", engine::Color::white);
            record.cubeMap = ReadAsset<engine::Cubemap>(context, entry, "cubeMap");
            record.force = context.ReadFloat(entry, "force", 0);
        });
    });
    ObjectData::RegisterComponent("Graphics_ActionSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        auto setter = object->AddComponent<Graphics_ActionSetter>();
        setter->changeImmediately = context.ReadBool(fields, "changeImmediately", false);
        // A record's calls: {"target": object path, "call": a swapper's operation}.
        return ReadTable<Action>(context, fields, setter->table, [&](const Json& entry, Action& record) {
            auto calls = entry.find("calls");
            if (calls == entry.end() || !calls->is_array()) return;
            for (const Json& call : *calls) {
                std::string target = call.is_object() ? context.ReadString(call, "target", "") : "";
                std::string name = call.is_object() ? context.ReadString(call, "call", "") : "";
                // The call's name is turned into a member pointer while reading, so an unknown
                // name is reported at load time and not when the step is applied.
                void (Graphics_SwapLight::*operation)() = name == "DarkLightmap"       ? &Graphics_SwapLight::DarkLightmap
                                                          : name == "BrightLightmap"   ? &Graphics_SwapLight::BrightLightmap
                                                          : name == "SwapLightmapData" ? &Graphics_SwapLight::SwapLightmapData
                                                                                       : nullptr;
                if (target.empty() || !operation) {
                    context.Error(engine::Format("a call needs a \"target\" and a swapper's \"call\" (got '{0}')", name));
                    // Only this call is dropped; the record keeps its others.
                    continue;
                }
                // Captured by value because the call runs after these locals are gone. The target
                // is looked up by path at each run, so it may be created after this object is
                // read; if it or its swapper is missing then, nothing happens.
                record.onAction->AddPersistent([target, operation] {
                    engine::Ref<engine::Object> found = engine::Object::Find(target);
                    engine::Ref<Graphics_SwapLight> swap = found ? found->GetComponent<Graphics_SwapLight>() : nullptr;
                    if (swap) (swap.Get()->*operation)();
                });
            }
        });
    });
    ObjectData::RegisterComponent("Graphics_ShadowSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        auto setter = object->AddComponent<Graphics_ShadowSetter>();
        setter->changeImmediately = context.ReadBool(fields, "changeImmediately", false);
        return ReadTable<ShadowData>(context, fields, setter->table, [&](const Json& entry, ShadowData& record) {
            record.color = engine::Color32(ReadColor(context, entry, "color", engine::Color::white));
        });
    });
    ObjectData::RegisterComponent("Graphics_ActiveSetter", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        // Validated before the component is added, since the number is cast straight to the enum.
        const int type = context.ReadInt(fields, "actType", 0);
        if (type < 0 || type > 2) {
            context.Error(engine::Format("\"actType\" {0} is not 0 (object), 1 (shadow) or 2 (receive shadows)", type));
            return false;
        }
        auto setter = object->AddComponent<Graphics_ActiveSetter>();
        setter->changeImmediately = context.ReadBool(fields, "changeImmediately", false);
        setter->actType = static_cast<Graphics_ActiveSetter::ActiveType>(type);
        return ReadTable<Active>(context, fields, setter->table,
                                 [&](const Json& entry, Active& record) { record.inactive = context.ReadBool(entry, "inactive", false); });
    });
}

// Keeps one result per list entry: an entry that is not a string or does not load becomes an empty
// reference instead of being left out. Callers pair lists by index, so dropping one would shift
// those after it.
template <class T>
std::vector<engine::Ref<T>> ReadAssets(const ObjectDataContext& context, const Json& fields, const char* key) {
    std::vector<engine::Ref<T>> assets;
    auto it = fields.find(key);
    if (it == fields.end()) return assets;
    if (!it->is_array()) {
        context.Error(engine::Format("\"{0}\" is not a list of resource paths", key));
        return assets;
    }
    for (const Json& path : *it) {
        Json one = {{"path", path.is_string() ? path.get<std::string>() : std::string()}};
        assets.push_back(ReadAsset<T>(context, one, "path"));
    }
    return assets;
}

// Fills the swapper's textures and probes and, when given, the scene's own light maps. Asset
// problems are reported by the helpers and leave empty references, so this reader returns true
// even then.
bool ReadSwapLight(const engine::Ref<engine::Object>& object, const Json& fields, const ObjectDataContext& context) {
    auto swap = object->AddComponent<Graphics_SwapLight>();
    swap->lightMap = ReadAssets<engine::Texture2D>(context, fields, "lightMap");
    swap->dir = ReadAssets<engine::Texture2D>(context, fields, "dir");
    std::vector<engine::Ref<engine::LightProbes>> probes = ReadAssets<engine::LightProbes>(context, fields, "lightProbe");
    std::vector<engine::Ref<engine::Cubemap>> cubes = ReadAssets<engine::Cubemap>(context, fields, "reflectionProbe");
    // Two slots are filled for each kind: a third path is ignored, and a single one leaves slot 1
    // as it was built.
    for (size_t i = 0; i < 2; ++i) {
        if (i < probes.size()) swap->lightProbe[i] = probes[i];
        if (i < cubes.size()) swap->reflectionProbe[i] = cubes[i];
    }
    swap->probePath = context.ReadString(fields, "probeComponent", "");
    // The scene's baked set, which the swapper keeps as its bright one.
    std::vector<engine::Ref<engine::Texture2D>> colours = ReadAssets<engine::Texture2D>(context, fields, "sceneLightmaps");
    std::vector<engine::Ref<engine::Texture2D>> dirs = ReadAssets<engine::Texture2D>(context, fields, "sceneDirs");
    // Without sceneLightmaps the global light map settings stay untouched, and so do the global
    // probes, even when lightProbe is given.
    if (!colours.empty()) {
        std::vector<engine::LightmapData> scene;
        // The colours set the count: three colours with two directions give a third entry whose
        // direction is empty.
        for (size_t i = 0; i < colours.size(); ++i) scene.push_back({colours[i], i < dirs.size() ? dirs[i] : engine::Ref<engine::Texture2D>()});
        engine::LightmapSettings::SetLightmaps(std::move(scene));
        if (swap->lightProbe[0]) engine::LightmapSettings::SetLightProbes(swap->lightProbe[0]);
    }
    return true;
}

engine::Vector2 ReadVector2(const ObjectDataContext& context, const Json& fields, const char* key, engine::Vector2 fallback) {
    engine::Vector3 v = context.ReadVector3(fields, key, engine::Vector3(fallback.x, fallback.y, 0));
    return {v.x, v.y};
}

// Binds the UV animator names to readers that fill plain fields; a missing field takes the default
// written beside it, and each reader returns true.
void ReadAnimators() {
    using engine::ObjectData;
    ObjectData::RegisterComponent("ScrollUVAnimator", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        auto animator = object->AddComponent<ScrollUVAnimator>();
        animator->verticalCount = context.ReadInt(fields, "verticalCount", 1);
        animator->waitTime = context.ReadFloat(fields, "waitTime", 0);
        animator->scrollTime = context.ReadFloat(fields, "scrollTime", 0);
        return true;
    });
    ObjectData::RegisterComponent("TileUVAnimator", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        auto animator = object->AddComponent<TileUVAnimator>();
        animator->tile_x = context.ReadInt(fields, "tile_x", 1);
        animator->tile_y = context.ReadInt(fields, "tile_y", 1);
        animator->fps = context.ReadFloat(fields, "fps", 0);
        return true;
    });
    ObjectData::RegisterComponent("UVanimator", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        auto animator = object->AddComponent<UVanimator>();
        animator->speed = context.ReadFloat(fields, "speed", 0);
        // Only 1 means vertical; 0, a missing dir and other numbers are horizontal.
        animator->dir = context.ReadInt(fields, "dir", 0) == 1 ? UVanimator::UV_dir::Vertical : UVanimator::UV_dir::Horizontal;
        return true;
    });
    ObjectData::RegisterComponent("ScrollingUV", [](const ObjectRef& object, const Json& fields, const ObjectDataContext& context) {
        auto scroll = object->AddComponent<ScrollingUV>();
        scroll->offset = ReadVector2(context, fields, "offset", {0, 0});
        scroll->uvAnimationRate = ReadVector2(context, fields, "uvAnimationRate", {1, 0});
        return true;
    });
}

} // namespace

// The names are the strings scene data uses, so changing one breaks the data that refers to it.
void RegisterSceneReaders() {
    engine::ObjectData::RegisterComponent("Graphics_EnvSetting", ReadEnvSetting);
    engine::ObjectData::RegisterComponent("Graphics_SwapLight", ReadSwapLight);
    ReadSetters();
    ReadAnimators();
}

} // namespace Vark::Models::Graphics
