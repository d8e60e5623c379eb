#pragma once
// ResourceBuilder: turns a part item into a visible part of a player figure: a clone of the cached
// part mesh with one material per material row (textures, colours, values, the rendered name and
// number on the uniform), rebound to the figure's bones. Also builds the skinned shadow meshes
// and the dugout texture.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "presentation/ShaderMaterial.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ResourceCacheManager;
class TeamPartsData;

class ResourceBuilder {
public:
    ResourceBuilder() = delete;

    // The part object, not yet attached; none without material rows, cached mesh or skinned
    // renderer. A back number of -1 and an empty back name print nothing.
    static engine::Ref<engine::Object> BuildPartsItem(const ResourceCacheManager& cache, const engine::Ref<engine::Object>& figure,
                                                      int partID, int skin, int backNumber, const std::string& backName,
                                                      const TeamPartsData* gear);
    // The skin texture of a glove's bare-hand material (index 2); empty otherwise.
    static std::string CheckRaceSkinParts(int partID, int materialIndex, int skin);
    // A copy of the cached material set up from the row's slots; none without the cached material.
    static std::unique_ptr<engine::Material> BuildMateiral(const ResourceCacheManager& cache, const std::string& material,
                                                           const std::string& shader,
                                                           const std::vector<std::string>& textures,
                                                           const std::vector<int>& colors, const std::vector<float>& values,
                                                           int backNumber, const std::string& backName,
                                                           const TeamPartsData* gear);
    static bool IsNameTexture(int slot, const std::string& material);
    static bool IsNumberTexture(int slot, const std::string& material);
    // A new object named after the source with a skinned renderer over the figure's bones of the
    // source's bone names, sharing its mesh and taking its materials.
    static engine::Ref<engine::Object> AttachPlayerBone(const engine::Ref<engine::Object>& figure,
                                                        const engine::Ref<engine::Object>& source);
    // The placement itself when named so, else the first match depth first.
    static engine::Ref<engine::Object> FindChildByName(const std::string& name, const engine::Ref<engine::Object>& placement);
    // The figure's shadow meshes from the cached shadow model, attached and active.
    static std::vector<engine::Ref<engine::Object>> BuildShadow(const ResourceCacheManager& cache,
                                                                const engine::Ref<engine::Object>& figure);
    // The cached texture as the main texture of the named object's first material.
    static void BuildStadium_Team(const ResourceCacheManager& cache, const std::string& objectName,
                                  const std::map<std::string, engine::Ref<engine::Object>>& objects,
                                  const std::string& texture);

    static inline Vark::Models::Graphics::ShaderMaterial stShaderMtrl;

private:
    // Sets the row's slots on a material that is already a copy of the cached one.
    static bool SetupMaterial(engine::Material& material,
                              const std::string& materialName, const std::string& shader,
                              const std::vector<std::string>& textures, const std::vector<int>& colors,
                              const std::vector<float>& values, int backNumber, const std::string& backName,
                              const TeamPartsData* gear);
};
