#pragma once
// Post-processing: a profile holds one settings object per effect; every value of a setting
// has an override flag (whether the profile sets it) and a value.
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T>
struct ParameterOverride {
    bool overrideState = false;
    T value{};

    ParameterOverride() = default;
    explicit ParameterOverride(T initial) : value(initial) {}
    // Sets the value and marks it as set by the profile.
    void Override(T v) {
        overrideState = true;
        value = v;
    }
};

using FloatParameter = ParameterOverride<float>;
using BoolParameter = ParameterOverride<bool>;

class PostProcessEffectSettings : public EngineObject {
public:
    // Whether the effect is on.
    bool active = true;
};

class Bloom : public PostProcessEffectSettings {
public:
    FloatParameter intensity{0.0f};
};

class DepthOfField : public PostProcessEffectSettings {
public:
    // Metres from the camera.
    FloatParameter focusDistance{10.0f};
    // f-number.
    FloatParameter aperture{5.6f};
    // Millimetres.
    FloatParameter focalLength{50.0f};
};

class ColorGrading : public PostProcessEffectSettings {};

class PostProcessProfile : public Asset {
public:
    explicit PostProcessProfile(std::string name) : Asset(std::move(name)) {}
    std::string TypeName() const override { return "PostProcessProfile"; }

    // The settings of that effect, added when the profile has none.
    template <class T>
    Ref<T> AddSettings() {
        if (Ref<T> present = GetSetting<T>()) return present;
        settings_.push_back(std::make_unique<T>());
        return Ref<T>(static_cast<T*>(settings_.back().get()));
    }
    // None when the profile has no settings of that effect.
    template <class T>
    Ref<T> GetSetting() const {
        for (const auto& setting : settings_)
            if (auto* typed = dynamic_cast<T*>(setting.get())) return Ref<T>(typed);
        return {};
    }
    template <class T>
    bool TryGetSettings(Ref<T>& out) const {
        out = GetSetting<T>();
        return static_cast<bool>(out);
    }
    template <class T>
    bool HasSettings() const {
        return static_cast<bool>(GetSetting<T>());
    }

private:
    std::vector<std::unique_ptr<PostProcessEffectSettings>> settings_;
};

} // namespace engine
