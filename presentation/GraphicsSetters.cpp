/*
 * Moves environment looks between table records and engine targets such as materials, lights,
 * probes and render settings. A setter finds its target, picks the record for a key and writes it
 * at once, or reads the present look into getData, puts the goal in setData and lets Changing
 * write the steps between through tmpData. The sky departs from this: its maps fade in the
 * material, and its angle and speed are static, shared by the sky setters. The event setter counts
 * down instead of blending, and the lightmap swapper exchanges two whole sets, the bright one
 * captured before it is first replaced.
 */
#include "presentation/GraphicsSetters.h"

#include "app/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"

#include <vector>

namespace Vark::Models::Graphics {

namespace {
constexpr const char* kTag = "[M.GRPC]";

// The cast drops the fraction: from 10 to 13 at t 0.5 the float is 11.5 and the byte becomes 11.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(LerpValue(static_cast<float>(a), static_cast<float>(b), t));
}

std::string KeyText(int key) { return EnvKey(key).keyString(); }

engine::Ref<engine::Renderer> RendererOf(const engine::Component& component) { return component.GetComponent<engine::Renderer>(); }

// The material properties the setters write as the look changes, by id.
struct PropertyIds {
    int varCont2 = engine::Material::PropertyToID("_VarCont2");
    int subCont1 = engine::Material::PropertyToID("_SubCont1");
    int varCol2 = engine::Material::PropertyToID("_VarCol2");
    int varCol1 = engine::Material::PropertyToID("_VarCol1");
    int ltBlend = engine::Material::PropertyToID("_LTBlend");
    int rotation = engine::Material::PropertyToID("_Rotation");
    int tint = engine::Material::PropertyToID("_Tint");
    int blend = engine::Material::PropertyToID("_Blend");
};

// The ids are looked up on the first call and then kept, so nothing asks the engine for them
// during static initialisation and repeated writes need no lookup by name.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

// A shared sky and the copy the setters work on instead.
struct SkyCopy {
    engine::Ref<engine::Material> shared, copy;
};
// Lives as long as the program, not the scene; that is how Awake can find the copy made for a sky
// on an earlier load.
std::vector<SkyCopy>& SkyCopies() {
    static std::vector<SkyCopy> copies;
    return copies;
}
} // namespace

engine::Color32 LerpColor32(engine::Color32 a, engine::Color32 b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t) {
    return {LerpValue(a.r, b.r, t), LerpValue(a.g, b.g, t), LerpValue(a.b, b.b, t), LerpValue(a.a, b.a, t)};
}

// ---- records ----

bool Ambient::Get(Ambient* record) {
    if (!record) return false;
    // The engine's float colour is narrowed to 8-bit channels, so a blend starts from the byte
    // form of the light shown.
    record->ambientColor = engine::Color32(engine::RenderSettings::ambientLight());
    return true;
}

bool Ambient::Set(const Ambient* record) {
    if (!record) return false;
    engine::RenderSettings::SetAmbientLight(engine::Color(record->ambientColor));
    return true;
}

bool BloomData::Get(const engine::Bloom* bloom, BloomData* record) {
    if (!bloom || !record) return false;
    record->intensity = bloom->intensity.value;
    return true;
}

bool BloomData::Set(engine::Bloom* bloom, const BloomData* record) {
    if (!bloom || !record) return false;
    bloom->intensity.Override(record->intensity);
    return true;
}

// Copies the look but not the EnvKey part, so the receiving record keeps its own key. LerpBy
// leaves the key alone too.
void Emission::CopyBy(const Emission& a) {
    intensity = a.intensity;
    useColor = a.useColor;
    color1 = a.color1;
    color2 = a.color2;
}

// useColor is blended like any number and not switched: from 0 to 1 at t 0.25 it is 0.25.
void Emission::LerpBy(const Emission& a, const Emission& b, float t) {
    intensity = LerpValue(a.intensity, b.intensity, t);
    useColor = LerpValue(a.useColor, b.useColor, t);
    color1 = LerpColor(a.color1, b.color1, t);
    color2 = LerpColor(a.color2, b.color2, t);
}

bool Emission::Get(const engine::Material* material, Emission* record) {
    if (!material || !record) return false;
    const PropertyIds& ids = Ids();
    record->intensity = material->GetFloat(ids.varCont2);
    record->useColor = material->GetFloat(ids.subCont1);
    // The numbers cross: color1 belongs to _VarCol2 and color2 to _VarCol1. Set uses the same
    // pairing; changing only one side would swap the two colours at the start of each blend.
    record->color1 = material->GetColor(ids.varCol2);
    record->color2 = material->GetColor(ids.varCol1);
    return true;
}

// The caller must keep places from one write to the next for it to be of use; the emission setter
// holds it as a member.
bool Emission::Set(engine::Material* material, const Emission* record, Places& places) {
    if (!material || !record) return false;
    const PropertyIds& ids = Ids();
    material->SetFloat(ids.varCont2, record->intensity, places.intensity);
    material->SetFloat(ids.subCont1, record->useColor, places.useColor);
    material->SetColor(ids.varCol2, record->color1, places.color1);
    material->SetColor(ids.varCol1, record->color2, places.color2);
    return true;
}

void LightData::CopyBy(const LightData& a) {
    intensity = a.intensity;
    strength = a.strength;
    color = a.color;
}

void LightData::LerpBy(const LightData& a, const LightData& b, float t) {
    intensity = LerpValue(a.intensity, b.intensity, t);
    strength = LerpValue(a.strength, b.strength, t);
    color = LerpColor(a.color, b.color, t);
}

bool LightData::Get(const engine::Light* light, LightData* record) {
    if (!light || !record) return false;
    record->intensity = light->intensity;
    record->strength = light->shadowStrength;
    record->color = light->color;
    return true;
}

bool LightData::Set(engine::Light* light, const LightData* record) {
    if (!light || !record) return false;
    light->intensity = record->intensity;
    light->shadowStrength = record->strength;
    light->color = record->color;
    return true;
}

bool LightMap::Get(const std::vector<engine::Ref<engine::Material>>& materials, LightMap* record) {
    if (!record) return false;
    for (const engine::Ref<engine::Material>& material : materials) {
        if (const engine::Material* present = material.Get()) {
            record->blend = present->GetFloat(Ids().ltBlend);
            return true;
        }
    }
    // Reached when the list is empty or holds nothing but empty refs. A timed step then warns and
    // starts no blend.
    return false;
}

// Empty slots are passed over without failing the write; one material that took the value is
// enough for true.
bool LightMap::Set(const std::vector<engine::Ref<engine::Material>>& materials, const LightMap* record) {
    if (!record) return false;
    bool any = false;
    for (const engine::Ref<engine::Material>& material : materials) {
        if (engine::Material* present = material.Get()) {
            present->SetFloat(Ids().ltBlend, record->blend);
            any = true;
        }
    }
    return any;
}

bool Reflection::Get(const engine::ReflectionProbe* probe, Reflection* record) {
    if (!probe || !record) return false;
    record->intensity = probe->intensity;
    return true;
}

bool Reflection::Set(engine::ReflectionProbe* probe, const Reflection* record) {
    if (!probe || !record) return false;
    probe->intensity = record->intensity;
    return true;
}

bool Rotation::Get(const engine::Object* object, Rotation* record) {
    if (!object || !record) return false;
    record->value = object->transform()->rotation();
    return true;
}

bool Rotation::Set(engine::Object* object, const Rotation* record) {
    if (!object || !record) return false;
    object->transform()->SetRotation(record->value);
    return true;
}

void SkyBox::CopyBy(const SkyBox& a) {
    tintColor = a.tintColor;
    cubeMap = a.cubeMap;
    force = a.force;
}

// Tint and speed blend over the whole of t, while the cube map can only jump. With switchAt 0.5, t
// 0.49 still gives a's map and t 0.5 gives b's; with 1.0, a's map stays until t reaches 1.
void SkyBox::Blend(const SkyBox& a, const SkyBox& b, float t, float switchAt) {
    tintColor = LerpColor(a.tintColor, b.tintColor, t);
    force = LerpValue(a.force, b.force, t);
    cubeMap = t < switchAt ? a.cubeMap : b.cubeMap;
}

bool SkyBox::Get(SkyBox* record) {
    engine::Material* sky = engine::RenderSettings::skybox().Get();
    if (!sky || !record) return false;
    // Reading also reloads the shared angle from the material, so the rotation runs on from what
    // is shown. The speed is no material property and comes from _force.
    _rotation = sky->GetFloat("_Rotation");
    record->tintColor = sky->GetColor("_Tint");
    record->cubeMap = sky->GetTexture<engine::Cubemap>("_Tex");
    record->force = _force;
    return true;
}

bool SkyBox::Set(const SkyBox* record) {
    engine::Material* sky = engine::RenderSettings::skybox().Get();
    if (!sky || !record) return false;
    sky->SetColor("_Tint", record->tintColor);
    sky->SetTexture("_Tex", record->cubeMap);
    // Clears what an interrupted fade left behind; otherwise the old map could still show through
    // the new one.
    sky->SetTexture("_SubTex1", nullptr);
    sky->SetFloat("_Blend", 0);
    _force = record->force;
    return true;
}

bool SkyBox::SetBlend(const engine::Ref<engine::Cubemap>& next, const engine::Ref<engine::Cubemap>& old) {
    engine::Material* sky = engine::RenderSettings::skybox().Get();
    if (!sky) return false;
    // With equal maps, two empty ones included, there is nothing to fade: the textures stay, and
    // the false result makes Changing hold the blend at 0 while tint and speed still move.
    if (next == old) {
        sky->SetFloat("_Blend", 0);
        return false;
    }
    sky->SetTexture("_Tex", next);
    sky->SetTexture("_SubTex1", old);
    sky->SetFloat("_Blend", 1);
    return true;
}

// The record's cube map is left unwritten on purpose: the other SetBlend has already placed both
// maps, and a blended record names the old map until halfway, which would push the new one out of
// "_Tex".
void SkyBox::SetBlend(const SkyBox& record, float blend) {
    engine::Material* sky = engine::RenderSettings::skybox().Get();
    if (!sky) return;
    sky->SetColor(Ids().tint, record.tintColor);
    sky->SetFloat(Ids().blend, blend);
    _force = record.force;
}

// Wraps the angle by one turn: 350 at speed 30 for 1 second gives 380, kept as 20, and -10 becomes
// 350. The angle advances even while there is no sky to write it to.
void SkyBox::SetRotation(float deltaTime) {
    _rotation += _force * deltaTime;
    if (_rotation > 360) _rotation -= 360;
    if (_rotation < 0) _rotation += 360;
    if (engine::Material* sky = engine::RenderSettings::skybox().Get()) sky->SetFloat(Ids().rotation, _rotation);
}

void GraphicEvent::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
    ++count;
}

void GraphicEvent::RemoveListener(size_t index) {
    if (index < listeners_.size()) listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
    count = std::max(0, count - 1);
}

void GraphicEvent::RemoveAllListeners() {
    listeners_.clear();
    count = 0;
}

// Replaces the run-time listeners only; those added through AddPersistent stay and still fire
// first.
void GraphicEvent::Set(std::function<void()> listener) {
    RemoveAllListeners();
    AddListener(std::move(listener));
}

// Persistent listeners run before run-time ones, each group in the order added. Empty functions
// are skipped because calling one throws. A listener must not add to or remove from this same
// event while it runs, since the loops walk the live vectors.
void GraphicEvent::Invoke() const {
    for (const auto& listener : persistent_)
        if (listener) listener();
    for (const auto& listener : listeners_)
        if (listener) listener();
}

bool Action::Set(const Action* record) {
    if (!record) return false;
    // A record without an event still counts as done; only a missing record gives false.
    if (record->onAction) record->onAction->Invoke();
    return true;
}

// ---- the value-setter protocol ----

template <class Record>
void ValueSetter<Record>::Setting(int key) {
    // A refused step ends here without a warning and before dataLerp is touched, so a blend
    // already running is left as it is.
    if (!Acquire()) return;
    // A change still running would overwrite what is set now.
    dataLerp.Stop();
    const Record* record = table.Find(key);
    if (!record || !Write(*record))
        Vark::Log::Warning(kTag, "{0} setting failed! name({1}), key({2})", Kind(), Name(), KeyText(key));
}

// Three outcomes: with lerp and time both 0 the key's own record is written; with lerp 0.3 and
// time 0 the table's blend is written at once; with time 2 Changing carries the target from its
// present look to that blend over the time.
template <class Record>
void ValueSetter<Record>::Setting(int key, float lerp, float changeTime) {
    if (changeImmediately) changeTime = 0;
    // Written as "not greater than 0" so that NaN counts as zero along with negative values.
    if (!(lerp > 0) && !(changeTime > 0)) {
        Setting(key);
        return;
    }
    if (!Acquire()) return;
    table.Bring(key, lerp, setData);
    if (changeTime > 0) {
        // The start is read from the target itself, so a change that interrupts another goes on
        // from where that one stands: stopped at 2 on the way from 1 to 3, the next blend begins
        // at 2.
        if (Read(getData)) {
            dataLerp.Active(&getData, &setData, changeTime);
            // Must come after both Bring and Read: the sky setter's override takes the new map
            // from setData and the old one from getData.
            Started();
        } else {
            Vark::Log::Warning(kTag, "{0} setting failed! name({1}), key({2}), lerp({3}), time({4})", Kind(), Name(), KeyText(key),
                               lerp, changeTime);
        }
    } else {
        dataLerp.Stop();
        if (!Write(setData))
            Vark::Log::Warning(kTag, "{0} setting failed! name({1}), key({2}), lerp({3})", Kind(), Name(), KeyText(key), lerp);
    }
}

template <class Record>
void ValueSetter<Record>::Changing(float deltaTime) {
    // While the target is missing the blend is not advanced either, so it waits instead of running
    // out unseen.
    if (dataLerp.isActive() && Held()) {
        dataLerp.Update(deltaTime, tmpData);
        Write(tmpData);
    }
}

// The members are defined here and not in the header, so a new record kind needs its own line in
// this list or its setter will not link.
template class ValueSetter<Ambient>;
template class ValueSetter<BloomData>;
template class ValueSetter<Emission>;
template class ValueSetter<LightData>;
template class ValueSetter<LightMap>;
template class ValueSetter<Reflection>;
template class ValueSetter<Rotation>;
template class ValueSetter<SkyBox>;

// ---- targets ----

void Graphics_BloomSetter::SetBloom(bool force) {
    // Without force a bloom already held is kept. With force the search runs again, and a failed
    // one leaves none held.
    if (bloom && !force) return;
    engine::Ref<engine::PostProcessVolume> volume = GetComponent<engine::PostProcessVolume>();
    bloom = volume && volume->profile ? volume->profile->GetSetting<engine::Bloom>() : engine::Ref<engine::Bloom>();
    if (!bloom) Vark::Log::Error(kTag, "BloomSetter : the bloom settings of the volume on {0} were not found", Name());
}

bool Graphics_BloomSetter::Acquire() {
    if (!bloom) SetBloom(false);
    // A bloom that is present but switched off also refuses the step, so Setting stays silent
    // about it.
    return isActive();
}

void Graphics_EmissionSetter::SetMtrl(bool force) {
    if (mtrl && !force) return;
    // Dropped before the search, so a failed forced search cannot leave the earlier material being
    // driven.
    mtrl = nullptr;
    if (engine::Ref<engine::Renderer> renderer = RendererOf(*this)) {
        for (const engine::Ref<engine::Material>& material : renderer->materials()) {
            // A part of the name is enough and the first match wins: "Lamp" fits both "LampPost"
            // and "Lamp (Instance)", so the renderer's material order decides.
            if (material && material->Name().find(mtrlName) != std::string::npos) {
                mtrl = material;
                break;
            }
        }
    }
    if (!mtrl) Vark::Log::Error(kTag, "EmissionSetter : Material find failed! : {0}, {1}", mtrlName, Name());
}

void Graphics_LightMapSetter::SetMtrls(bool force) {
    if (Held() && !force) return;
    mtrls.clear();
    if (engine::Ref<engine::Renderer> renderer = RendererOf(*this)) mtrls = renderer->materials();
    if (!Held()) Vark::Log::Error(kTag, "LightMapSetter : Material find failed! : {0}", Name());
}

// One present material is enough, matching LightMap's Get and Set, which skip empty slots. The
// list is therefore fetched again only once all its entries are gone.
bool Graphics_LightMapSetter::Held() const {
    for (const engine::Ref<engine::Material>& material : mtrls)
        if (material) return true;
    return false;
}

// Returns true even when no light is found; the null check in LightData then fails the read or
// write, and Setting reports it. The reflection setter works the same way.
bool Graphics_LightSetter::Acquire() {
    if (!setlight) setlight = GetComponent<engine::Light>();
    return true;
}

bool Graphics_ReflectionSetter::Acquire() {
    if (!reflection) reflection = GetComponent<engine::ReflectionProbe>();
    return true;
}

void Graphics_SkyBoxSetter::Awake() {
    engine::Ref<engine::Material> sky = engine::RenderSettings::skybox();
    if (!sky) return;
    // The engine keeps every sky made until it restarts: a scene's sky met again takes its
    // earlier copy back, reset to the shared values, instead of one more copy per load.
    std::vector<SkyCopy>& copies = SkyCopies();
    // Pairs that lost either material go first, so the loop below never reuses or writes through
    // an empty ref.
    std::erase_if(copies, [](const SkyCopy& c) { return !c.shared || !c.copy; });
    for (const SkyCopy& c : copies) {
        // The copy is already in place, for instance through another sky setter that woke earlier;
        // going on would make a copy of the copy.
        if (c.copy == sky) return;
        if (c.shared == sky) {
            *c.copy = *sky;
            engine::RenderSettings::SetSkybox(c.copy);
            return;
        }
    }
    // The new material is handed over to the render settings; the list keeps just the ref they
    // return, paired with the shared sky it stands for.
    copies.push_back({sky, engine::RenderSettings::SetSkybox(std::make_unique<engine::Material>(*sky))});
}

void Graphics_SkyBoxSetter::Changing(float deltaTime) {
    // The cube maps fade through the blend (the new one already in "_Tex"); the rotation runs on.
    if (dataLerp.isActive()) {
        // This step's speed is stored before SetRotation below uses it, so the turning speeds up
        // or slows down along with the blend.
        dataLerp.Update(deltaTime, tmpData);
        SkyBox::SetBlend(tmpData, cubeBlend ? dataLerp.lerp() : 0.0f);
    }
    SkyBox::SetRotation(deltaTime);
}

// ---- the event setter ----

void Graphics_ActionSetter::Setting(int key) {
    // A firing still pending belongs to an earlier step.
    sec = ing = 0;
    const Action* record = table.Find(key);
    if (!record) {
        Vark::Log::Warning(kTag, "Action setting failed! name({0}), key({1})", Name(), KeyText(key));
        return;
    }
    Action::Set(record);
}

void Graphics_ActionSetter::Setting(int key, float lerp, float changeTime) {
    if (changeImmediately) changeTime = 0;
    if (!(lerp > 0) && !(changeTime > 0)) {
        Setting(key);
        return;
    }
    table.Bring(key, lerp, setData);
    if (changeTime > 0) {
        // Nothing fires yet; Changing does that. Another timed step before then replaces both
        // setData and the countdown, so the earlier event is dropped.
        sec = ing = changeTime;
    } else {
        // Cancels a pending firing, which would otherwise fire setData a second time.
        ing = 0;
        Action::Set(&setData);
    }
}

void Graphics_ActionSetter::Changing(float deltaTime) {
    // 0 means nothing is pending; this also keeps sec above 0 for the division below.
    if (!(ing > 0)) return;
    // A NaN delta would turn ing into NaN, which fails the test above from then on, and the event
    // would never fire.
    if (std::isfinite(deltaTime)) ing -= deltaTime;
    // Fires once less than half the time is left. With a change time of 2 and steps of 0.5, the
    // ratio goes 0.75, 0.5, 0.25, so the third step fires.
    if (ing / sec < 0.5f) {
        // Cleared before the event fires, so a countdown started by one of its listeners is not
        // wiped afterwards.
        sec = ing = 0;
        Action::Set(&setData);
    }
}

// ---- the lightmap swapper ----

std::vector<engine::LightmapData> Graphics_SwapLight::DarkSet() const {
    std::vector<engine::LightmapData> set;
    set.reserve(lightMap.size());
    // lightMap sets the length: with three light maps and two direction maps the third entry gets
    // an empty direction, and surplus direction maps are ignored.
    for (size_t i = 0; i < lightMap.size(); ++i) set.push_back({lightMap[i], i < dir.size() ? dir[i] : engine::Ref<engine::Texture2D>()});
    return set;
}

void Graphics_SwapLight::Awake() {
    // A component that is already set wins; the path is only searched without one, and a failed
    // search leaves the probe out of the swaps.
    if (!probeComponent && !probePath.empty())
        if (engine::Ref<engine::Object> probe = engine::Object::Find(probePath)) probeComponent = probe->GetComponent<engine::ReflectionProbe>();
    brightDatas = engine::LightmapSettings::lightmaps();
    darkDatas = DarkSet();
    // Flags and not emptiness mark the sets as taken, so a scene without lightmaps is not captured
    // again later.
    hasBright_ = hasDark_ = true;
}

// Covers calls made before Awake. The bright set must be captured while the scene still shows its
// own lightmaps, so both switches call this before SetLightmaps.
void Graphics_SwapLight::EditInit() {
    if (!hasBright_) {
        brightDatas = engine::LightmapSettings::lightmaps();
        hasBright_ = true;
    }
    if (!hasDark_) {
        darkDatas = DarkSet();
        hasDark_ = true;
    }
}

void Graphics_SwapLight::DarkLightmap() {
    EditInit();
    engine::LightmapSettings::SetLightmaps(darkDatas);
    // Index 1 is the dark side and index 0 the bright one, for light probes and reflection cube
    // maps alike.
    engine::LightmapSettings::SetLightProbes(lightProbe[1]);
    if (probeComponent) probeComponent->customBakedTexture = reflectionProbe[1];
}

void Graphics_SwapLight::BrightLightmap() {
    EditInit();
    engine::LightmapSettings::SetLightmaps(brightDatas);
    engine::LightmapSettings::SetLightProbes(lightProbe[0]);
    if (probeComponent) probeComponent->customBakedTexture = reflectionProbe[0];
}

// swapLight is true while the dark set is shown, so the first call from the default darkens the
// scene. DarkLightmap and BrightLightmap leave the flag alone; a caller that uses them directly
// must set it to keep the next swap in step.
void Graphics_SwapLight::SwapLightmapData() {
    if (swapLight) {
        BrightLightmap();
        swapLight = false;
    } else {
        DarkLightmap();
        swapLight = true;
    }
}

} // namespace Vark::Models::Graphics
