/*
 * Turns JSON resources into live scene objects. BuildScene and BuildTree take the same path: parse
 * the file, refuse trees that nest too deep, register the file's meshes, then let ApplyObject and
 * BuildChildren call each other down the tree. A failure in the first three steps returns false
 * before an object is created or changed; from then on a bad entry costs an error line and that
 * entry only. Component types are looked up in a table shared by the whole program, so a reader
 * has to be registered before a file that names its type is built.
 */
#include "engine/core/ObjectData.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/Mesh.h"

#include <map>

namespace engine {

namespace {

using Json = nlohmann::json;

// Deeper object trees are refused before anything is built: building walks a level per call.
constexpr int MaxObjectDepth = 64;

// The map is created on the first call, so readers can be registered from static initialisers in
// other source files whatever order those run in.
std::map<std::string, ObjectData::ComponentReader>& Readers() {
    static std::map<std::string, ObjectData::ComponentReader> readers;
    return readers;
}

// All or nothing: [1, 2] and [1, 2, "x"] both give no value, so a vector is never half from the
// file and half from a default.
std::optional<Vector3> JsonVector3(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    auto x = JsonFloat(value[0]), y = JsonFloat(value[1]), z = JsonFloat(value[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vector3(*x, *y, *z);
}

// Whether the object's chain of "children" runs more than `levels` objects deep (the object is
// the first).
bool TreeDeeperThan(const Json& object, int levels) {
    // The limit also bounds this recursion. With 64 levels, the 64th object of a chain is visited
    // with levels 1 and passes if it has no children; a 65th is visited with 0 and the tree is
    // refused.
    if (levels <= 0) return true;
    auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return false;
    for (const Json& child : *children)
        if (child.is_object() && TreeDeeperThan(child, levels - 1)) return true;
    return false;
}

bool CheckDepth(const std::string& path, const Json& object) {
    if (!TreeDeeperThan(object, MaxObjectDepth)) return true;
    Log::Error(Format("object data '{0}': objects nest deeper than {1} levels", path, MaxObjectDepth));
    return false;
}

// The parsed file, or null with an error line.
std::unique_ptr<Json> ReadFile(const std::string& path) {
    Ref<TextAsset> text = Resources::Load<TextAsset>(path);
    if (!text) {
        Log::Error(Format("object data '{0}' not found", path));
        return nullptr;
    }
    // The last argument turns exceptions off: bad syntax comes back as a discarded value, which
    // the next test catches along with valid JSON that is an array or a plain value.
    Json json = Json::parse(text->Text(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error(Format("object data '{0}' is not a JSON object", path));
        return nullptr;
    }
    return std::make_unique<Json>(std::move(json));
}

// Every mesh of the file, registered only when all of them read.
bool ReadMeshes(const std::string& path, const Json& file) {
    auto meshes = file.find("meshes");
    if (meshes == file.end()) return true;
    if (!meshes->is_object()) {
        Log::Error(Format("object data '{0}': \"meshes\" is not an object", path));
        return false;
    }
    // Finished meshes wait here until the whole section has been read, so an error in the third
    // mesh returns without having registered the first two.
    std::vector<std::unique_ptr<Mesh>> made;
    for (const auto& [name, data] : meshes->items()) {
        // Built once per file: a second tree from the same file shares its meshes.
        if (Resources::Load<Mesh>(path + "/" + name)) continue;
        // The key is tested before it is read because operator[] on a const Json is undefined for
        // an absent key. The pointers refer into the parsed file and copy nothing.
        const Json* vertices = data.is_object() && data.contains("vertices") ? &data["vertices"] : nullptr;
        const Json* triangles = data.is_object() && data.contains("triangles") ? &data["triangles"] : nullptr;
        if (!vertices || !triangles || !vertices->is_array() || !triangles->is_array() || vertices->size() % 3 != 0) {
            Log::Error(Format("object data '{0}': mesh '{1}' needs \"vertices\" (x, y, z triples) and \"triangles\"", path, name));
            return false;
        }
        std::vector<Vector3> points;
        points.reserve(vertices->size() / 3);
        // Three numbers make one point: nine numbers are read at i = 0, 3 and 6. The size is
        // already known to be a multiple of three, so none are left over.
        for (size_t i = 0; i + 2 < vertices->size(); i += 3) {
            auto x = JsonFloat((*vertices)[i]), y = JsonFloat((*vertices)[i + 1]), z = JsonFloat((*vertices)[i + 2]);
            if (!x || !y || !z) {
                Log::Error(Format("object data '{0}': mesh '{1}' has a vertex that is not finite numbers", path, name));
                return false;
            }
            points.emplace_back(*x, *y, *z);
        }
        std::vector<int> indices;
        indices.reserve(triangles->size());
        for (const Json& index : *triangles) {
            // Only the kind of number is tested in this loop; the index is not compared with the
            // vertex count. SetData receives both lists and can still refuse the mesh.
            auto value = JsonInt(index);
            if (!value) {
                Log::Error(Format("object data '{0}': mesh '{1}' has an index {2} that is not an integer of a vertex",
                                  path, name, JsonExcerpt(index)));
                return false;
            }
            indices.push_back(*value);
        }
        auto mesh = std::make_unique<Mesh>(name);
        if (!mesh->SetData(std::move(points), std::move(indices))) return false;
        made.push_back(std::move(mesh));
    }
    for (std::unique_ptr<Mesh>& mesh : made) {
        // The path is built before the call because the mesh is moved into it; asking for the name
        // inside the same argument list could read a pointer that was already emptied.
        const std::string meshPath = path + "/" + mesh->Name();
        Resources::Register(meshPath, std::move(mesh));
    }
    return true;
}

// Declared ahead because BuildChildren and ApplyObject call each other. Neither counts levels, so
// CheckDepth must have accepted the tree first.
void ApplyObject(const std::string& path, const Json& data, const Ref<Object>& object, const std::string& objectPath);

void BuildChildren(const std::string& path, const Json& data, const Ref<Object>& parent, const std::string& objectPath) {
    auto children = data.find("children");
    if (children == data.end()) return;
    if (!children->is_array()) {
        Log::Error(Format("object data '{0}': \"children\" of '{1}' is not a list", path, objectPath));
        return;
    }
    for (const Json& child : *children) {
        // A child without a usable name is skipped together with everything below it; its siblings
        // are still built.
        if (!child.is_object() || !child.contains("name") || !child["name"].is_string()) {
            Log::Error(Format("object data '{0}': a child of '{1}' has no name", path, objectPath));
            continue;
        }
        Ref<Object> made = Object::Create(child["name"].get<std::string>());
        // Parenting comes before the fields are applied, so component readers already see the
        // objects above. With false the world position is not preserved, and ApplyObject then
        // writes the local values from the file.
        made->SetParent(parent, false);
        ApplyObject(path, child, made, objectPath + "/" + made->Name());
    }
}

void ApplyLayer(const ObjectDataContext& context, const Json& layer, const Ref<Object>& object) {
    int64_t value = -1;
    if (layer.is_string())
        value = Layers::NameToLayer(layer.get<std::string>());
    else
        value = JsonInteger(layer, 0, 31).value_or(-1);
    // Names and numbers meet in one range test, so 40 or an unknown name is reported and the
    // object keeps the layer it had. It also makes the narrowing to int below lossless.
    if (value < 0 || value > 31) {
        context.Error(Format("unknown layer {0}", JsonExcerpt(layer)));
        return;
    }
    object->layer = static_cast<int>(value);
}

void AddComponents(const ObjectDataContext& context, const Json& components, const Ref<Object>& object) {
    if (!components.is_array()) {
        context.Error("\"components\" is not a list");
        return;
    }
    for (const Json& fields : components) {
        std::string type = fields.is_object() && fields.contains("type") && fields["type"].is_string() ? fields["type"].get<std::string>() : "";
        auto reader = Readers().find(type);
        if (reader == Readers().end()) {
            context.Error(Format("unknown component type '{0}'", type));
            continue;
        }
        // A refusal is only logged: nothing the reader did to the object before returning false is
        // undone here, and the next component is still tried.
        if (!reader->second(object, fields, context)) context.Error(Format("component '{0}' refused", type));
    }
}

// The order matters. Children are complete before the components are read, so a reader can look up
// parts below its object. Deactivation comes last because lookups such as GetComponentInChildren
// by default return nothing on an inactive object.
void ApplyObject(const std::string& path, const Json& data, const Ref<Object>& object, const std::string& objectPath) {
    ObjectDataContext context(path, objectPath);
    if (auto tag = data.find("tag"); tag != data.end() && tag->is_string()) object->tag = tag->get<std::string>();
    if (auto layer = data.find("layer"); layer != data.end()) ApplyLayer(context, *layer, object);
    Ref<Transform> transform = object->transform();
    // The transform is written even when the keys are absent, so a root handed to BuildTree loses
    // its earlier local position, rotation and scale. An absent tag or layer leaves the present
    // value alone.
    transform->SetLocalPosition(context.ReadVector3(data, "position", Vector3(0, 0, 0)));
    transform->SetLocalEulerAngles(context.ReadVector3(data, "rotation", Vector3(0, 0, 0)));
    transform->SetLocalScale(context.ReadVector3(data, "scale", Vector3(1, 1, 1)));
    BuildChildren(path, data, object, objectPath);
    if (auto components = data.find("components"); components != data.end()) AddComponents(context, *components, object);
    // Only an explicit false has an effect; true does not switch on an object that is already
    // inactive.
    if (auto active = data.find("active"); active != data.end() && active->is_boolean() && !active->get<bool>()) object->SetActive(false);
}

} // namespace

Ref<Mesh> ObjectDataContext::MeshNamed(const std::string& name) const {
    // Relies on ReadMeshes having run before any reader is called. "Fence" asked for in the file
    // "a/b" is looked up as "a/b/Fence".
    Ref<Mesh> mesh = Resources::Load<Mesh>(path_ + "/" + name);
    if (!mesh) Error(Format("no mesh '{0}'", name));
    return mesh;
}

void ObjectDataContext::Error(const std::string& text) const {
    Log::Error(Format("object data '{0}', object '{1}': {2}", path_, objectPath_, text));
}

Vector3 ObjectDataContext::ReadVector3(const Json& fields, const char* key, Vector3 fallback) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    auto value = JsonVector3(*it);
    if (!value) {
        Error(Format("\"{0}\" is not three numbers", key));
        return fallback;
    }
    return *value;
}

float ObjectDataContext::ReadFloat(const Json& fields, const char* key, float fallback) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    auto value = JsonFloat(*it);
    if (!value) {
        Error(Format("\"{0}\" is not a finite number", key));
        return fallback;
    }
    return *value;
}

int ObjectDataContext::ReadInt(const Json& fields, const char* key, int fallback) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    auto value = JsonInt(*it);
    if (!value) {
        Error(Format("\"{0}\" is not an integer", key));
        return fallback;
    }
    return *value;
}

bool ObjectDataContext::ReadBool(const Json& fields, const char* key, bool fallback) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    // The type is tested first because get<bool>() throws on any other type; a 1 in the file is
    // therefore reported and not taken as true.
    if (!it->is_boolean()) {
        Error(Format("\"{0}\" is not true or false", key));
        return fallback;
    }
    return it->get<bool>();
}

std::string ObjectDataContext::ReadString(const Json& fields, const char* key, const std::string& fallback) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (!it->is_string()) {
        Error(Format("\"{0}\" is not a text", key));
        return fallback;
    }
    return it->get<std::string>();
}

void ObjectData::RegisterComponent(const std::string& type, ComponentReader reader) {
    // Registering a type name again replaces its reader; objects built earlier are not touched.
    Readers()[type] = std::move(reader);
}

bool ObjectData::HasComponentType(const std::string& type) {
    return Readers().count(type) != 0;
}

bool ObjectData::BuildScene(const std::string& path) {
    std::unique_ptr<Json> file = ReadFile(path);
    if (!file) return false;
    auto objects = file->find("objects");
    if (objects == file->end() || !objects->is_array()) {
        Log::Error(Format("object data '{0}' has no \"objects\" list", path));
        return false;
    }
    // Every root is measured before the first is built, so one that is too deep leaves the scene
    // as it was. Entries that are not objects pass here and are reported in the loop below.
    for (const Json& data : *objects)
        if (data.is_object() && !CheckDepth(path, data)) return false;
    if (!ReadMeshes(path, *file)) return false;
    for (const Json& data : *objects) {
        if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
            Log::Error(Format("object data '{0}': a root object has no name", path));
            continue;
        }
        Ref<Object> root = Object::Create(data["name"].get<std::string>());
        ApplyObject(path, data, root, root->Name());
    }
    // True means the file was usable, not that every entry was built: skipped roots and refused
    // components show only in the log.
    return true;
}

bool ObjectData::BuildTree(const std::string& path, const Ref<Object>& root) {
    std::unique_ptr<Json> file = ReadFile(path);
    if (!file) return false;
    auto data = file->find("root");
    if (data == file->end() || !data->is_object()) {
        Log::Error(Format("object data '{0}' has no \"root\" object", path));
        return false;
    }
    if (!CheckDepth(path, *data) || !ReadMeshes(path, *file)) return false;
    // The root must be a live object. It keeps its own name, which also starts the paths in error
    // lines; a "name" in the file's root is not applied.
    ApplyObject(path, *data, root, root->Name());
    return true;
}

int ObjectData::RegisterScene(const std::string& sceneName, const std::string& path) {
    // The path is captured by value because the builder can run long after the caller's string is
    // gone. The file is read only then, so a missing one goes unnoticed here and the builder drops
    // BuildScene's result.
    return Scenes::Register(sceneName, [path] { BuildScene(path); });
}

Ref<Template> ObjectData::RegisterTemplate(const std::string& templatePath, const std::string& path) {
    return Templates::Register(templatePath, [path](const Ref<Object>& root) { BuildTree(path, root); });
}

} // namespace engine
