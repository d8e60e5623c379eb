#pragma once
// The environment setters: per step each fetches its record for the step's key and writes it to
// its target at once or blends from what is shown over the change time. Value kinds: ambient
// colour, bloom, emissive material, light, lightmap blend, reflection probe, rotation, sky; the
// event setter fires an authored event; the lightmap swapper switches bright and dark lightmaps.
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/ReflectionProbe.h"
#include "presentation/GraphicsEnv.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vark::Models::Graphics {

// Per 8-bit channel a + (b - a) x t, t clamped, truncated.
engine::Color32 LerpColor32(engine::Color32 a, engine::Color32 b, float t);
engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t);

// ---- records ----

struct Ambient : EnvKey {
    engine::Color32 ambientColor;
    void CopyBy(const Ambient& a) { ambientColor = a.ambientColor; }
    void LerpBy(const Ambient& a, const Ambient& b, float t) { ambientColor = LerpColor32(a.ambientColor, b.ambientColor, t); }
    static bool Get(Ambient* record);
    static bool Set(const Ambient* record);
};

struct BloomData : EnvKey {
    float intensity = 0;
    void CopyBy(const BloomData& a) { intensity = a.intensity; }
    void LerpBy(const BloomData& a, const BloomData& b, float t) { intensity = LerpValue(a.intensity, b.intensity, t); }
    static bool Get(const engine::Bloom* bloom, BloomData* record);
    static bool Set(engine::Bloom* bloom, const BloomData* record);
};

struct Emission : EnvKey {
    float intensity = 0;
    float useColor = 0;
    engine::Color color1;
    engine::Color color2;
    void CopyBy(const Emission& a);
    void LerpBy(const Emission& a, const Emission& b, float t);
    static bool Get(const engine::Material* material, Emission* record);
    // Where the four properties sat when last written, for repeated writes.
    struct Places {
        engine::Material::PropertyPlace intensity, useColor, color1, color2;
    };
    static bool Set(engine::Material* material, const Emission* record, Places& places);
};

struct LightData : EnvKey {
    float intensity = 0;
    float strength = 0;
    engine::Color color;
    void CopyBy(const LightData& a);
    void LerpBy(const LightData& a, const LightData& b, float t);
    static bool Get(const engine::Light* light, LightData* record);
    static bool Set(engine::Light* light, const LightData* record);
};

struct LightMap : EnvKey {
    float blend = 0;
    void CopyBy(const LightMap& a) { blend = a.blend; }
    void LerpBy(const LightMap& a, const LightMap& b, float t) { blend = LerpValue(a.blend, b.blend, t); }
    // Read from the first present material, written to every one.
    static bool Get(const std::vector<engine::Ref<engine::Material>>& materials, LightMap* record);
    static bool Set(const std::vector<engine::Ref<engine::Material>>& materials, const LightMap* record);
};

struct Reflection : EnvKey {
    float intensity = 0;
    void CopyBy(const Reflection& a) { intensity = a.intensity; }
    void LerpBy(const Reflection& a, const Reflection& b, float t) { intensity = LerpValue(a.intensity, b.intensity, t); }
    static bool Get(const engine::ReflectionProbe* probe, Reflection* record);
    static bool Set(engine::ReflectionProbe* probe, const Reflection* record);
};

struct Rotation : EnvKey {
    engine::Quaternion value = engine::Quaternion::identity;
    void CopyBy(const Rotation& a) { value = a.value; }
    void LerpBy(const Rotation& a, const Rotation& b, float t) { value = engine::Quaternion::Lerp(a.value, b.value, t); }
    static bool Get(const engine::Object* object, Rotation* record);
    static bool Set(engine::Object* object, const Rotation* record);
};

// The scene's sky material: tint, cube map and a rotation running at the last record's speed.
struct SkyBox : EnvKey {
    engine::Color tintColor = engine::Color::white;
    engine::Ref<engine::Cubemap> cubeMap;
    float force = 0;

    // Shared by every sky setter; they outlive scene changes.
    static inline float _rotation = 0;
    static inline float _force = 0;

    void CopyBy(const SkyBox& a);
    // A transition switches the cube map halfway; a table blend keeps a's.
    void LerpBy(const SkyBox& a, const SkyBox& b, float t) { Blend(a, b, t, 0.5f); }
    void TableLerpBy(const SkyBox& a, const SkyBox& b, float t) { Blend(a, b, t, 1.0f); }
    static bool Get(SkyBox* record);
    static bool Set(const SkyBox* record);
    // Fades from the old cube map to the new one; false when they are the same or no sky.
    static bool SetBlend(const engine::Ref<engine::Cubemap>& next, const engine::Ref<engine::Cubemap>& old);
    static void SetBlend(const SkyBox& record, float blend);
    static void SetRotation(float deltaTime);

private:
    void Blend(const SkyBox& a, const SkyBox& b, float t, float switchAt);
};

// An event without arguments: listeners authored with the scene plus those added at run time.
class GraphicEvent {
public:
    int count = 0;
    void AddListener(std::function<void()> listener);
    void RemoveListener(size_t index);
    void RemoveAllListeners();
    void Set(std::function<void()> listener);
    void AddPersistent(std::function<void()> listener) { persistent_.push_back(std::move(listener)); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> persistent_;
    std::vector<std::function<void()>> listeners_;
};

struct Action : EnvKey {
    std::shared_ptr<GraphicEvent> onAction = std::make_shared<GraphicEvent>();
    void CopyBy(const Action& a) { onAction = a.onAction; }
    // A table blend keeps the current time's event.
    void LerpBy(const Action& a, const Action&, float) { onAction = a.onAction; }
    static bool Set(const Action* record);
};

// ---- value setters ----

// The protocol every value kind shares; a kind finds, reads and writes its target.
template <class Record>
class ValueSetter : public EnvSetter {
public:
    bool changeImmediately = false;
    DataTable<Record> table;
    Record setData;
    Record getData;
    Record tmpData;
    DataLerp<Record> dataLerp;

    void Setting(int key) override;
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;

    // Write a record to the target, finding it first / read the target into a record.
    bool SET(const Record& record) {
        Acquire();
        return Write(record);
    }
    bool GET(Record& record) {
        Acquire();
        return Read(record);
    }

protected:
    virtual const char* Kind() const = 0;
    // Finds the target (without force) when none is held; false to stay silent this step.
    virtual bool Acquire() { return true; }
    // Whether a running change may be written.
    virtual bool Held() const { return true; }
    virtual bool Read(Record& record) = 0;
    virtual bool Write(const Record& record) = 0;
    virtual void Started() {}
};

class Graphics_AmbientSetter : public ValueSetter<Ambient> {
protected:
    const char* Kind() const override { return "Ambient"; }
    bool Read(Ambient& record) override { return Ambient::Get(&record); }
    bool Write(const Ambient& record) override { return Ambient::Set(&record); }
};

class Graphics_BloomSetter : public ValueSetter<BloomData> {
public:
    engine::Ref<engine::Bloom> bloom;
    void Awake() override { SetBloom(true); }
    void SetBloom(bool force);
    bool isActive() const { return bloom && bloom->active; }

protected:
    const char* Kind() const override { return "Bloom"; }
    bool Acquire() override;
    bool Held() const override { return static_cast<bool>(bloom); }
    bool Read(BloomData& record) override { return BloomData::Get(bloom.Get(), &record); }
    bool Write(const BloomData& record) override { return BloomData::Set(bloom.Get(), &record); }
};

class Graphics_EmissionSetter : public ValueSetter<Emission> {
public:
    // The table's material text: the name of the material driven contains it.
    std::string mtrlName;
    engine::Ref<engine::Material> mtrl;
    void Awake() override { SetMtrl(true); }
    void SetMtrl(bool force);

protected:
    const char* Kind() const override { return "Emission"; }
    bool Acquire() override {
        if (!mtrl) SetMtrl(false);
        return true;
    }
    bool Held() const override { return static_cast<bool>(mtrl); }
    bool Read(Emission& record) override { return Emission::Get(mtrl.Get(), &record); }
    bool Write(const Emission& record) override { return Emission::Set(mtrl.Get(), &record, places_); }

private:
    Emission::Places places_;
};

class Graphics_LightSetter : public ValueSetter<LightData> {
public:
    engine::Ref<engine::Light> setlight;

protected:
    const char* Kind() const override { return "Light"; }
    bool Acquire() override;
    bool Read(LightData& record) override { return LightData::Get(setlight.Get(), &record); }
    bool Write(const LightData& record) override { return LightData::Set(setlight.Get(), &record); }
};

class Graphics_LightMapSetter : public ValueSetter<LightMap> {
public:
    std::vector<engine::Ref<engine::Material>> mtrls;
    void Awake() override { SetMtrls(true); }
    void SetMtrls(bool force);

protected:
    const char* Kind() const override { return "LightMap"; }
    bool Acquire() override {
        if (!Held()) SetMtrls(false);
        return true;
    }
    bool Held() const override;
    bool Read(LightMap& record) override { return LightMap::Get(mtrls, &record); }
    bool Write(const LightMap& record) override { return LightMap::Set(mtrls, &record); }
};

class Graphics_ReflectionSetter : public ValueSetter<Reflection> {
public:
    engine::Ref<engine::ReflectionProbe> reflection;

protected:
    const char* Kind() const override { return "Reflection"; }
    bool Acquire() override;
    bool Read(Reflection& record) override { return Reflection::Get(reflection.Get(), &record); }
    bool Write(const Reflection& record) override { return Reflection::Set(reflection.Get(), &record); }
};

class Graphics_RotationSetter : public ValueSetter<Rotation> {
protected:
    const char* Kind() const override { return "Rotation"; }
    bool Read(Rotation& record) override { return Rotation::Get(Owner(), &record); }
    bool Write(const Rotation& record) override { return Rotation::Set(Owner(), &record); }
};

class Graphics_SkyBoxSetter : public ValueSetter<SkyBox> {
public:
    bool cubeBlend = false;
    // Playing: the scene's sky becomes a copy, so the shared asset never changes.
    void Awake() override;
    void Changing(float deltaTime) override;

protected:
    const char* Kind() const override { return "SkyBox"; }
    bool Read(SkyBox& record) override { return SkyBox::Get(&record); }
    bool Write(const SkyBox& record) override { return SkyBox::Set(&record); }
    void Started() override { cubeBlend = SkyBox::SetBlend(setData.cubeMap, getData.cubeMap); }
};

// Fires the record's event; with a change time, halfway through it.
class Graphics_ActionSetter : public EnvSetter {
public:
    bool changeImmediately = false;
    DataTable<Action> table;
    float sec = 0;
    float ing = 0;
    Action setData;

    void Setting(int key) override;
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;
};

// Switches the whole scene between its bright lightmaps and a dark set.
class Graphics_SwapLight : public engine::Component {
public:
    std::vector<engine::Ref<engine::Texture2D>> lightMap;
    std::vector<engine::Ref<engine::Texture2D>> dir;
    engine::Ref<engine::LightProbes> lightProbe[2];
    engine::Ref<engine::Cubemap> reflectionProbe[2];
    engine::Ref<engine::ReflectionProbe> probeComponent;
    // Where probeComponent is found on waking when none is set.
    std::string probePath;
    std::vector<engine::LightmapData> brightDatas;
    std::vector<engine::LightmapData> darkDatas;
    bool swapLight = false;

    void Awake() override;
    void DarkLightmap();
    void BrightLightmap();
    void SwapLightmapData();
    bool ReceivesCallbacks() const override { return true; }

private:
    void EditInit();
    std::vector<engine::LightmapData> DarkSet() const;
    bool hasBright_ = false;
    bool hasDark_ = false;
};

} // namespace Vark::Models::Graphics
