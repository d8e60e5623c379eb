/*
 * Makes the visible skinned parts of a figure out of cached assets. BuildPartsItem takes a part's
 * material rows, reads the mesh's prototype, rebinds the renderer to the figure's bones by name
 * and sets up a private copy of each row's material. BuildShadow goes through the same rebinding
 * by way of AttachPlayerBone, but starts from a live clone that it destroys afterwards. Material
 * set-up passes through one static record, stShaderMtrl, so two set-ups must not run at the same
 * time. BuildPartsItem leaves parenting to its caller, while BuildShadow attaches its meshes
 * itself.
 */
#include "figure/ResourceBuilder.h"

#include "app/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "figure/ResourceCacheManager.h"
#include "presentation/Graphics.h"
#include "tables/PartsColorTBL.h"
#include "tables/PartsItemTBL.h"
#include "tables/PartsMaterialTBL.h"
#include "tables/PlayerSkinResourceTBL.h"
#include "tables/ShaderPropertyTBL.h"
#include "tables/TeamPartsTBL.h"
#include "tables/partsType.h"

namespace {

constexpr const char* kTag = "[PLAYER][BUILD]";

// Both ends of the range count: 308 is a glove, 309 is not.
bool IsGlove(int kind) { return (kind >= 301 && kind <= 308) || kind == 403 || kind == 404; }

// A figure's bone names share long prefixes: the last character settles most mismatches.
bool SameName(const std::string& a, const std::string& b) {
    // Two empty names are equal; testing for that first keeps back() from being called on an empty
    // string, which is undefined.
    return a.size() == b.size() && (a.empty() || (a.back() == b.back() && a == b));
}

// Searches the object itself, then each child's whole subtree in child order, so the first of
// several objects with the same name wins. The object must not be null, and the returned pointer
// carries no ownership.
engine::Object* FindNamed(engine::Object* object, const std::string& name) {
    if (SameName(object->Name(), name)) return object;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (engine::Object* child = object->ChildRaw(i))
            if (engine::Object* found = FindNamed(child, name)) return found;
    return nullptr;
}

// The name an object of a mesh's prototype would have in a copy of the mesh: the root's ends in
// "(Clone)".
std::string CopyName(const engine::Object& object, const engine::Object* root) {
    // Compares addresses, not names, so a child that happens to share the root's name keeps its
    // own. With no root the test never holds and each name is used as it stands.
    return &object == root ? object.Name() + "(Clone)" : object.Name();
}

// A new object named after the source's object with a skinned renderer over the figure's bones
// of the source's bone names, sharing its mesh and taking the given materials. `root`: the
// prototype the source lies in, read in place of a copy of it (none for a live source).
engine::Ref<engine::Object> AttachBones(const engine::Ref<engine::Object>& figure, const engine::SkinnedMeshRenderer& from,
                                        std::vector<engine::Ref<engine::Material>> materials,
                                        const engine::Object* root) {
    engine::Ref<engine::Object> part = engine::Object::Create(CopyName(*from.Owner(), root));
    engine::Ref<engine::SkinnedMeshRenderer> to = part->AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<engine::Ref<engine::Transform>> bones;
    bones.reserve(from.bones().size());
    // Each source bone yields exactly one entry, empty when the figure has no bone of that name.
    // The mesh's skin weights refer to bones by position, so skipping a missing bone would shift
    // the ones after it onto the wrong joints.
    for (const engine::Ref<engine::Transform>& bone : from.bones()) {
        engine::Object* found = bone && figure ? FindNamed(figure.Get(), CopyName(*bone->Owner(), root)) : nullptr;
        bones.push_back(found ? found->transform() : engine::Ref<engine::Transform>());
    }
    to->SetBones(std::move(bones));
    // The mesh stays shared with the source and the other parts built from it; editing it here
    // would change them all.
    to->sharedMesh = from.sharedMesh;
    to->SetSharedMaterials(std::move(materials));
    // Called for its effect, not its result: the renderer takes its own copies of the materials,
    // so later set-up does not write into the cached ones.
    to->materials();
    to->updateWhenOffscreen = true;
    to->quality = from.quality;
    return part;
}

} // namespace

engine::Ref<engine::Object> ResourceBuilder::BuildPartsItem(const ResourceCacheManager& cache,
                                                            const engine::Ref<engine::Object>& figure, int partID,
                                                            int skin, int backNumber, const std::string& backName,
                                                            const TeamPartsData* gear) {
    std::vector<PartsMaterialData>* rows = nullptr;
    // An empty row list is turned away as well, because front() below needs at least one row.
    if (!PartsMaterialTBL::GetData(partID, rows) || !rows || rows->empty()) {
        engine::Log::ErrorOnce(engine::Format("[PARTS] PartsMaterialTBL has no row for part {0}", partID));
        return {};
    }
    // The first row names the mesh for the whole part; the mesh names of later rows are not read
    // here.
    engine::Ref<engine::Template> mesh = cache.FindMesh(rows->front().mesh);
    if (!mesh) return {};
    // The mesh's prototype is read where it stands: the part is what a copy of the mesh would give,
    // without copying the mesh's tree.
    engine::Ref<engine::Object> prototype = mesh->Prototype();
    if (!prototype) return {};
    // The argument includes inactive children, so a renderer on a switched-off object still
    // counts.
    engine::Ref<engine::SkinnedMeshRenderer> renderer = prototype->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer) return {};
    // The rows' materials go to their slots; the part then takes copies of them to set up.
    std::vector<engine::Ref<engine::Material>> slots = renderer->sharedMaterials();
    // Remembers which row filled each slot. A slot that no row names keeps the mesh's own material
    // and is not set up below.
    std::vector<const PartsMaterialData*> rowOfSlot(slots.size(), nullptr);
    for (const PartsMaterialData& row : *rows) {
        // Rows count materials from 1: on a mesh with two slots, index 1 goes to slot 0 and index
        // 2 to slot 1, while 0 and 3 are logged and skipped. When two rows name the same slot, the
        // later one wins.
        const int index = row.materialIndex - 1;
        if (index < 0 || index >= static_cast<int>(slots.size())) {
            Vark::Log::Warning(kTag, "material index out of the mesh : {0}/{1} ({2})", row.TID, row.name, row.materialIndex);
            continue;
        }
        slots[static_cast<size_t>(index)] = cache.FindSharedMaterial(row.material);
        rowOfSlot[static_cast<size_t>(index)] = &row;
    }
    engine::Ref<engine::Object> part = AttachBones(figure, *renderer, std::move(slots), prototype.Get());
    engine::Ref<engine::SkinnedMeshRenderer> built = part->GetComponent<engine::SkinnedMeshRenderer>();
    std::vector<engine::Ref<engine::Material>> own = built->materials();
    // Checks both lengths, since the renderer's list and the slot list are separate vectors.
    for (size_t i = 0; i < own.size() && i < rowOfSlot.size(); ++i) {
        const PartsMaterialData* row = rowOfSlot[i];
        // A material whose name contains "Shadow" keeps the cached settings, as in BuildMateiral.
        if (!row || !own[i] || row->material.find("Shadow") != std::string::npos) continue;
        // Copied because the skin texture may replace the first entry; writing to the row would
        // change the table for later figures.
        std::vector<std::string> textures = row->textures;
        const std::string skinTexture = CheckRaceSkinParts(partID, row->materialIndex, skin);
        if (!skinTexture.empty()) {
            // A row without textures still needs a first slot to hold the skin.
            if (textures.empty()) textures.resize(1);
            textures[0] = skinTexture;
        }
        // The result is not checked: when the shader has no property row, the material simply
        // keeps what its copy came with.
        SetupMaterial(*own[i], row->material, row->shader, textures, row->colors, row->values, backNumber, backName, gear);
    }
    return part;
}

// An empty result tells BuildPartsItem to keep the row's own first texture. That happens for an
// unknown part, a part that is no glove, another material index or a skin without a row.
std::string ResourceBuilder::CheckRaceSkinParts(int partID, int materialIndex, int skin) {
    const PartsItemData* item = PartsItemTBL::GetDicData().Find(partID);
    if (!item || !IsGlove(item->type) || materialIndex != 2) return "";
    const PlayerSkinResourceData* row = PlayerSkinResourceTBL::GetData(skin);
    return row ? row->resource : "";
}

bool ResourceBuilder::IsNameTexture(int slot, const std::string& material) {
    return slot == 3 && material.find("Uniform") != std::string::npos;
}

// Trousers can carry a number but no name: slot 2 of a "Pants" material passes here, while slot 3
// passes IsNameTexture only for "Uniform".
bool ResourceBuilder::IsNumberTexture(int slot, const std::string& material) {
    return slot == 2 && (material.find("Uniform") != std::string::npos || material.find("Pants") != std::string::npos);
}

std::unique_ptr<engine::Material> ResourceBuilder::BuildMateiral(const ResourceCacheManager& cache,
                                                                 const std::string& material, const std::string& shader,
                                                                 const std::vector<std::string>& textures,
                                                                 const std::vector<int>& colors,
                                                                 const std::vector<float>& values, int backNumber,
                                                                 const std::string& backName, const TeamPartsData* gear) {
    // The caller owns the copy, so changes to it leave the cached material alone.
    std::unique_ptr<engine::Material> copy = cache.FindMaterial(material);
    if (!copy) return nullptr;
    if (material.find("Shadow") != std::string::npos) return copy;
    // Unlike BuildPartsItem, a failed set-up discards the copy and returns none.
    if (!SetupMaterial(*copy, material, shader, textures, colors, values, backNumber, backName, gear)) return nullptr;
    return copy;
}

bool ResourceBuilder::SetupMaterial(engine::Material& material,
                                    const std::string& materialName, const std::string& shader,
                                    const std::vector<std::string>& textures, const std::vector<int>& colors,
                                    const std::vector<float>& values, int backNumber, const std::string& backName,
                                    const TeamPartsData* gear) {
    const ShaderProperty* property = ShaderPropertyTBL::GetData(ShaderPropertyTBL::ShaderNameOf(shader));
    if (!property) return false;
    Vark::Models::Graphics::ShaderMaterial& record = stShaderMtrl;
    const std::string& name = materialName;
    // The record is shared by all calls, so each of its slots is rewritten here, cleared first, to
    // keep the previous material's textures from carrying over.
    for (size_t i = 0; i < record.textures.size(); ++i) {
        std::string& slot = record.textures[i];
        slot.clear();
        // A slot the shader does not declare stays empty even when the row names a texture for it.
        if (i >= property->textures.size() || !property->textures[i]) continue;
        const int index = static_cast<int>(i);
        // The printed name comes first, then the number, then the row's texture. Back number 27
        // with a gear font of "X" gives the texture name "27X"; number 0 still prints, and only a
        // negative one falls back to the row.
        if (!backName.empty() && IsNameTexture(index, name))
            slot = backName + (gear ? gear->nameFont : "");
        else if (backNumber >= 0 && IsNumberTexture(index, name))
            slot = std::to_string(backNumber) + (gear ? gear->backNumberFont : "");
        else if (i < textures.size())
            slot = textures[i];
    }
    // A colour missing from the row or unknown to the colour table becomes the default colour, and
    // a missing value becomes 0, so nothing stays from the last set-up.
    for (size_t i = 0; i < record.colors.size(); ++i) {
        engine::Color32 color;
        record.colors[i] = i < colors.size() && PartsColorTBL::GetColor(colors[i], color) ? engine::Color(color) : engine::Color();
    }
    for (size_t i = 0; i < record.values.size(); ++i) record.values[i] = i < values.size() ? values[i] : 0.0f;
    return Vark::Models::Graphics::SetMaterial(&material, property, &record);
}

engine::Ref<engine::Object> ResourceBuilder::AttachPlayerBone(const engine::Ref<engine::Object>& figure,
                                                              const engine::Ref<engine::Object>& source) {
    if (!source) return {};
    engine::Ref<engine::SkinnedMeshRenderer> from = source->GetComponent<engine::SkinnedMeshRenderer>();
    if (!from) return {};
    // No root is passed because the source is a live object, whose bone names are already the ones
    // to look for.
    return AttachBones(figure, *from, from->sharedMaterials(), nullptr);
}

engine::Ref<engine::Object> ResourceBuilder::FindChildByName(const std::string& name, const engine::Ref<engine::Object>& placement) {
    if (!placement) return {};
    return engine::Ref<engine::Object>(FindNamed(placement.Get(), name));
}

std::vector<engine::Ref<engine::Object>> ResourceBuilder::BuildShadow(const ResourceCacheManager& cache,
                                                                      const engine::Ref<engine::Object>& figure) {
    engine::Ref<engine::Template> model = cache.FindSrcModel(res_model::shadow);
    if (!model) return {};
    engine::Ref<engine::Object> clone = engine::Instantiate(model);
    if (!clone) return {};
    std::vector<engine::Ref<engine::Object>> list;
    engine::Ref<engine::Material> material = cache.FindSharedMaterial("M_ShadowMesh");
    for (int i = 0; i < clone->ChildCount(); ++i) {
        engine::Ref<engine::Object> child = clone->Child(i);
        // Children without a skinned renderer drop out too, as AttachPlayerBone returns none for
        // them.
        if (!child || child->Name().find("Root_Dummy") != std::string::npos) continue;
        engine::Ref<engine::Object> mesh = AttachPlayerBone(figure, child);
        if (!mesh) continue;
        engine::Ref<engine::SkinnedMeshRenderer> renderer = mesh->GetComponent<engine::SkinnedMeshRenderer>();
        // Without the cached material the mesh keeps the source's own. The materials() call after
        // it takes copies again, since this replaces the ones AttachBones made.
        if (material) renderer->SetSharedMaterials({material});
        renderer->materials();
        renderer->updateWhenOffscreen = true;
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
        renderer->lightProbeUsage = engine::LightProbeUsage::Off;
        renderer->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
        // Renamed only after binding: a child "Body" becomes "shadow_Body" under the figure.
        mesh->SetName("shadow_" + child->Name());
        mesh->SetParent(figure, false);
        mesh->SetActive(true);
        list.push_back(mesh);
    }
    // Destroyed only after the loop, which reads names, bones and materials from it. The new
    // meshes hang on the figure's bones, not the clone's.
    engine::Object::DestroyImmediate(clone);
    return list;
}

void ResourceBuilder::BuildStadium_Team(const ResourceCacheManager& cache, const std::string& objectName,
                                        const std::map<std::string, engine::Ref<engine::Object>>& objects,
                                        const std::string& texture) {
    auto found = objects.find(objectName);
    if (found == objects.end() || !found->second) return;
    engine::Ref<engine::MeshRenderer> renderer = found->second->GetComponent<engine::MeshRenderer>();
    // A first shared material must exist, which is what makes materials[0] below valid.
    if (!renderer || !renderer->sharedMaterial()) return;
    engine::Ref<engine::Asset> image = cache.FindTexture(texture);
    if (!image) return;
    // These are the renderer's own copies, so other objects using the same shared material keep
    // their texture.
    std::vector<engine::Ref<engine::Material>> materials = renderer->materials();
    materials[0]->SetMainTexture(image);
    renderer->SetMaterials(materials);
}
