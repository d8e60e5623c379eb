// Object-tree files (engine::ObjectData): the stadium scenes and the figure and ball templates,
// with the engine's and the scene files' component readers. The input is built as a template's
// tree under a fresh root.
// Checks: a refused file builds nothing under the root and registers none of its meshes; a
// built tree nests at most 64 deep below the root, has every local pose finite, every layer
// within 0 to 31, and every mesh it registered has whole triangles indexing its vertices.
// About 700 to 900 inputs a second in the sanitizer Debug tree (25,000 in Release): the file is
// parsed twice, by the reader and for the names of its meshes.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "presentation/GraphicsReaders.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void Walk(const engine::Ref<engine::Transform>& t, int depth, int& count) {
    ++count;
    ORV3_FUZZ_CHECK(depth <= 65, "objects nested deeper than 64");
    const engine::Quaternion q = t->localRotation();
    ORV3_FUZZ_CHECK(Finite(t->localPosition()) && Finite(t->localScale()) && std::isfinite(q.x) && std::isfinite(q.y) &&
                        std::isfinite(q.z) && std::isfinite(q.w),
                    "a local pose that is not finite");
    const engine::Ref<engine::Object> object = t->gameObject();
    ORV3_FUZZ_CHECK(object->layer >= 0 && object->layer <= 31, "a layer outside 0 to 31");
    for (int i = 0; i < t->ChildCount(); ++i) Walk(t->GetChild(i), depth + 1, count);
}

// The mesh names the file declares, when it parses.
std::vector<std::string> MeshNames(const uint8_t* data, size_t size) {
    std::vector<std::string> names;
    const nlohmann::json file = nlohmann::json::parse(data, data + size, nullptr, false);
    if (file.is_object())
        if (const auto meshes = file.find("meshes"); meshes != file.end() && meshes->is_object())
            for (const auto& [name, mesh] : meshes->items()) names.push_back(name);
    return names;
}

} // namespace

ORV3_FUZZ_TARGET(ObjectData) {
    if (size > 65536) return 0;
    orv3fuzz::EngineReady();
    static bool readers = false;
    if (!readers || !engine::ObjectData::HasComponentType("Graphics_AmbientSetter")) {
        Vark::Models::Graphics::RegisterSceneReaders();
        readers = true;
    }
    engine::Log::Clear();
    const std::string path = orv3fuzz::PutText("Tree", data, size);
    const std::vector<std::string> meshes = MeshNames(data, size);
    for (const std::string& name : meshes) engine::Resources::Register(path + "/" + name, std::make_unique<engine::TextAsset>(name, ""));
    // Stand-ins at the mesh paths, so a file that registers its meshes replaces them.
    const engine::Ref<engine::Object> root = engine::Object::Create("FuzzRoot");
    const bool built = engine::ObjectData::BuildTree(path, root);
    if (!built) {
        ORV3_FUZZ_CHECK(orv3fuzz::ErrorLines() >= 1, "a refused file without an error line");
        ORV3_FUZZ_CHECK(root->transform()->ChildCount() == 0, "a refused file built objects");
        for (const std::string& name : meshes)
            ORV3_FUZZ_CHECK(!engine::Resources::Load<engine::Mesh>(path + "/" + name), "a refused file registered a mesh");
    } else {
        int count = 0;
        Walk(root->transform(), 0, count);
        ORV3_FUZZ_CHECK(static_cast<size_t>(count) <= size, "more objects than the file has bytes");
        for (const std::string& name : meshes) {
            const engine::Ref<engine::Mesh> mesh = engine::Resources::Load<engine::Mesh>(path + "/" + name);
            if (!mesh) continue;
            ORV3_FUZZ_CHECK(mesh->triangles().size() % 3 == 0, "a mesh with a partial triangle");
            for (int index : mesh->triangles())
                ORV3_FUZZ_CHECK(index >= 0 && static_cast<size_t>(index) < mesh->vertices().size(),
                                "a triangle naming no vertex");
            for (const engine::Vector3& v : mesh->vertices()) ORV3_FUZZ_CHECK(Finite(v), "a vertex that is not finite");
        }
    }
    engine::Object::DestroyImmediate(root);
    return 0;
}
