#pragma once
// Vark::Models::Graphics_ShadowSetter recolours every registered fake shadow (the stadium's and
// the players') per step; Graphics_ActiveSetter shows or hides its object, its fake shadow or its
// renderer's shadow reception per step.
#include "presentation/GraphicsEnv.h"
#include "presentation/ShadowObject.h"

#include <memory>
#include <vector>

namespace Vark::Models {

class Graphics_ShadowSetter : public Graphics::EnvSetter {
public:
    bool changeImmediately = false;
    Graphics::DataTable<Graphics::ShadowData> table;

    // Held weakly: a shadow destroyed without removing itself reads as none and is dropped.
    static void Register(Graphics::ShadowObject* shadow);
    static void Remove(Graphics::ShadowObject* shadow);
    static const std::vector<engine::Ref<Graphics::ShadowObject>>& List() { return objList; }
    // A registered shadow with something to refresh joins the ones the frames walk; a shadow is
    // switched only through its ShadowObject, so a settled one needs no look until then.
    static void Wake(Graphics::ShadowObject* shadow);
    static const std::vector<engine::Ref<Graphics::ShadowObject>>& PendingList() { return pendingList; }

    void Setting(int key) override { Setting(key, 0, 0); }
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;
    // Every registration goes with the setter.
    void OnDestroy() override {
        objList.clear();
        pendingList.clear();
    }

private:
    static std::vector<engine::Ref<Graphics::ShadowObject>> MakeList();
    static inline std::vector<engine::Ref<Graphics::ShadowObject>> objList = MakeList();
    // The registered shadows Pending at their last look, in the order they woke.
    static inline std::vector<engine::Ref<Graphics::ShadowObject>> pendingList = MakeList();
};

namespace Graphics {

// Whether a step shows (not inactive) the setter's target.
struct Active : EnvKey {
    bool inactive = false;
    bool active() const { return !inactive; }
    void CopyBy(const Active& a) { inactive = a.inactive; }
    void LerpBy(const Active& a, const Active& b, float t) { inactive = t < 1 ? a.inactive : b.inactive; }
};

} // namespace Graphics

class Graphics_ActiveSetter : public Graphics::EnvSetter {
public:
    enum class ActiveType { None = 0, Shadow = 1, ReceiveShadows = 2 };

    bool changeImmediately = false;
    ActiveType actType = ActiveType::None;
    Graphics::DataTable<Graphics::Active> table;
    std::unique_ptr<Graphics::IActive> actObject;
    Graphics::Active setData;

    ~Graphics_ActiveSetter() override;
    void Awake() override { Build(); }
    void OnDestroy() override { Release(); }

    void Setting(int key) override { Setting(key, 0, 0); }
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;
    void OnChangeActiveObject(ActiveType type, bool force);
    bool SET(const Graphics::Active& record);
    bool GET(Graphics::Active& record);

private:
    void Build();
    void Release();
};

} // namespace Vark::Models
