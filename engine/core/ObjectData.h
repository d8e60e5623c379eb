#pragma once
// Object trees written as JSON resources: stadium scenes, figure and ball templates. A file:
//
//   { "meshes":  { "Fence": { "vertices": [x, y, z, ...], "triangles": [0, 1, 2, ...] } },
//     "root":    OBJECT,            (a template: the fields and children of its root)
//     "objects": [OBJECT, ...] }    (a scene: its root objects)
//   OBJECT = { "name": "Fence", "active": true, "tag": "Untagged", "layer": "VisCollision" | 13,
//              "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],   (local)
//              "components": [{ "type": "MeshCollider", "mesh": "Fence", ... }, ...],
//              "children": [OBJECT, ...] }
//
// Every key but "name" is optional. Components are made by readers registered by type name;
// meshes are registered once as resources at "<file path>/<mesh name>" and shared by every tree
// built from the file. A malformed file, an
// unknown layer or component type, or a reader's refusal gives an error line naming the file
// and the object; a malformed file builds nothing, not even its meshes. Numbers must fit their
// field: a float finite as a float, an integer within its range (a layer 0 to 31); objects
// nest at most 64 deep.
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mesh;

// What a component reader may use besides its own fields.
class ObjectDataContext {
public:
    ObjectDataContext(std::string path, std::string objectPath) : path_(std::move(path)), objectPath_(std::move(objectPath)) {}
    const std::string& Path() const { return path_; }
    const std::string& ObjectPath() const { return objectPath_; }
    // A mesh of the same file; none (and an error line) when absent.
    Ref<Mesh> MeshNamed(const std::string& name) const;
    // An error line naming the file and object.
    void Error(const std::string& text) const;

    // Field readers: a missing key gives the default; a value of the wrong shape, or one the
    // field's type cannot hold (1e39 for a float, 2^32 for an int), gives the default with an
    // error line.
    Vector3 ReadVector3(const nlohmann::json& fields, const char* key, Vector3 fallback) const;
    float ReadFloat(const nlohmann::json& fields, const char* key, float fallback) const;
    int ReadInt(const nlohmann::json& fields, const char* key, int fallback) const;
    bool ReadBool(const nlohmann::json& fields, const char* key, bool fallback) const;
    std::string ReadString(const nlohmann::json& fields, const char* key, const std::string& fallback) const;

private:
    std::string path_;
    std::string objectPath_;
};

class ObjectData {
public:
    // Adds a component of its type to the object from its fields; false refuses it.
    using ComponentReader = std::function<bool(const Ref<Object>& object, const nlohmann::json& fields, const ObjectDataContext& context)>;
    static void RegisterComponent(const std::string& type, ComponentReader reader);
    static bool HasComponentType(const std::string& type);

    // Builds the file's root objects into the scene being built. False when the resource is
    // missing or malformed.
    static bool BuildScene(const std::string& path);
    // Applies the file's "root" to root and builds its children under it.
    static bool BuildTree(const std::string& path, const Ref<Object>& root);
    // A scene in the build list whose builder reads the resource at path.
    static int RegisterScene(const std::string& sceneName, const std::string& path);
    // A template at templatePath built from the resource at path.
    static Ref<Template> RegisterTemplate(const std::string& templatePath, const std::string& path);
};

} // namespace engine
