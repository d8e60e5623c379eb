#pragma once
// Switchable objects of the lighting presets: the fake shadow object (a mesh whose colour fades
// from and to white and follows the current shadow colour) and two flags flipped halfway through
// a change time: a scene object's active state and a renderer's shadow reception.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/GraphicsEnv.h"

namespace Vark::Models::Graphics {

class IActive {
public:
    virtual ~IActive() = default;
    virtual bool GetActive() const = 0;
    // At once when chgTime is not above 0, else over chgTime.
    virtual void SetActive(bool value, float chgTime) = 0;
    virtual void Update(float deltaTime) = 0;
};

// A flag's change: the target value from halfway on.
class FlagLerp {
public:
    bool str = false;
    bool end = false;
    float sec = 0;
    float ing = 0;

    float lerp() const { return sec > 0 ? ing / sec : 0.0f; }
    bool isActive() const { return ing > 0; }
    bool Active(bool from, bool to, float seconds);
    void Update(float delta, bool& data);
};

// Shows or hides a scene object.
class ObjectActive : public FlagLerp, public IActive {
public:
    explicit ObjectActive(engine::Ref<engine::Object> object) : go(std::move(object)) {}
    engine::Ref<engine::Object> go;
    bool GetActive() const override { return go && go->ActiveSelf(); }
    void SetActive(bool value, float chgTime) override;
    void Update(float deltaTime) override;
};

// Switches a renderer's shadow reception.
class ReceiveShadows : public FlagLerp, public IActive {
public:
    explicit ReceiveShadows(const engine::Ref<engine::Object>& object);
    engine::Ref<engine::Renderer> rd;
    bool GetActive() const override { return rd && rd->receiveShadows; }
    void SetActive(bool value, float chgTime) override;
    void Update(float deltaTime) override;
};

// The colour of a fake shadow ("_MainCol"; white draws no shadow).
struct ShadowData : EnvKey {
    engine::Color32 color{255, 255, 255, 255};
    void CopyBy(const ShadowData& a) { color = a.color; }
    void LerpBy(const ShadowData& a, const ShadowData& b, float t);
    static bool Get(const engine::Material* material, ShadowData* record);
    static bool Set(engine::Material* material, const ShadowData* record);
};

class ShadowObject : public engine::EngineObject, public IActive {
public:
    // The shared material or the renderer's own copy of it.
    ShadowObject(engine::Ref<engine::Object> mesh, bool sharedMtrl);

    // The current shadow colour of every shadow object: the last shadow step's.
    static inline ShadowData tblData;

    engine::Ref<engine::Object> go;
    engine::Ref<engine::Material> mtrl;
    // The state last asked for.
    bool active = false;
    ShadowData getData;
    ShadowData setData;
    ShadowData tmpData;
    DataLerp<ShadowData> lerp;

    bool isValid() const { return go && mtrl; }
    bool GetActive() const override { return go && go->ActiveSelf(); }
    bool IsActive() const { return GetActive(); }
    // Switched on it fades in to the shadow colour; switched off it fades to white, then hides.
    void SetActive(bool value, float chgTime) override;
    // Follows the current shadow colour.
    void SetShadow(float chgTime);
    void Update(float) override {}
    // Advances the fade; hides the object once a fade-out ends.
    void Refresh(float deltaTime);
    // Whether Refresh has anything to do: a fade running, or an object asked hidden still shown.
    bool Pending() const;
};

} // namespace Vark::Models::Graphics
