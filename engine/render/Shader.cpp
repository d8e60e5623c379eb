#include "engine/render/Shader.h"

#include <memory>

namespace engine {
namespace {

struct ShaderState {
    std::vector<std::unique_ptr<Shader>> loaded;
    int globalMaximumLOD = -1;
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
    return Ref<Shader>(S().loaded.back().get());
}

std::vector<Ref<Shader>> Shader::AllLoaded() {
    std::vector<Ref<Shader>> all;
    all.reserve(S().loaded.size());
    for (const auto& shader : S().loaded) all.emplace_back(shader.get());
    return all;
}

int Shader::globalMaximumLOD() { return S().globalMaximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { S().globalMaximumLOD = lod; }

void Shader::Reset() { S() = ShaderState{}; }

} // namespace engine
