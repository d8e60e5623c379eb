/*
 * Keeps one process-wide list that owns the loaded shaders and searches it by name in load order.
 * Load returns the listed shader if there is one; otherwise it appends a new one and hands it to
 * the listener. Reset replaces the whole state, which destroys the listed shaders.
 */
#include "engine/render/Shader.h"

#include <memory>
#include <utility>

namespace engine {
namespace {

struct ShaderState {
    std::vector<std::unique_ptr<Shader>> loaded;
    int globalMaximumLOD = -1;
    std::function<void(Shader&)> onLoad;
};

ShaderState& S() {
    static ShaderState state;
    return state;
}

} // namespace

Ref<Shader> Shader::Find(const std::string& name) {
    for (const auto& shader : S().loaded)
        if (shader->Name() == name) return Ref<Shader>(shader.get());
    return {};
}

Ref<Shader> Shader::Load(const std::string& name) {
    if (Ref<Shader> found = Find(name)) return found;
    S().loaded.push_back(std::make_unique<Shader>(name));
    // Refers to the heap object, not the list slot, so it stays valid if the listener loads more
    // shaders.
    Shader& loaded = *S().loaded.back();
    if (S().onLoad) S().onLoad(loaded);
    return Ref<Shader>(&loaded);
}

std::vector<Ref<Shader>> Shader::AllLoaded() {
    std::vector<Ref<Shader>> all;
    all.reserve(S().loaded.size());
    for (const auto& shader : S().loaded) all.emplace_back(shader.get());
    return all;
}

void Shader::SetLoadListener(std::function<void(Shader&)> listener) { S().onLoad = std::move(listener); }

int Shader::globalMaximumLOD() { return S().globalMaximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { S().globalMaximumLOD = lod; }

void Shader::Reset() { S() = ShaderState{}; }

} // namespace engine
