#pragma once
// Shaders by name. Headless a shader is its name and its level-of-detail cap; the loaded set is
// what the build holds (shaders registered at start-up and those named by loaded materials).
#include "engine/core/Asset.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Shader : public Asset {
public:
    explicit Shader(std::string name) : Asset(std::move(name)) {}
    std::string TypeName() const override { return "Shader"; }

    // The highest level of detail this shader draws; −1 is unlimited.
    int maximumLOD = -1;

    // The loaded shader of that name; none when no such shader is loaded.
    static Ref<Shader> Find(const std::string& name);
    // Loads the shader of that name (the loaded one when it is there already).
    static Ref<Shader> Load(const std::string& name);
    // Every loaded shader, in load order.
    static std::vector<Ref<Shader>> AllLoaded();

    // Called with every shader loaded from now on, once, when it is loaded; none clears it.
    static void SetLoadListener(std::function<void(Shader&)> listener);

    // The cap for every shader; −1 is unlimited.
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

    // Engine start: no shader loaded, no global cap, no load listener.
    static void Reset();
};

} // namespace engine
