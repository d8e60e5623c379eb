#pragma once
// The match's authored assets (animator controllers, object-tree templates, the template list)
// read as JSON from the mounted built-in resources, with the lookups their tests share.
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace field_assets {

using Json = nlohmann::json;

// The parsed resource at path; a discarded value when it is missing or not JSON.
inline Json Read(const std::string& path) {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return Json(Json::value_t::discarded);
    return Json::parse(text->Text(), nullptr, false);
}

// The array at key, or an empty one when the key is missing or holds something else.
inline const Json& List(const Json& object, const char* key) {
    static const Json empty = Json::array();
    if (!object.is_object()) return empty;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

inline std::string Text(const Json& object, const char* key) {
    if (!object.is_object()) return "";
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

struct Node {
    bool machine = false;
    const Json* json = nullptr;
};

// Every state and machine of a controller by full path: "<layer>.<machine>.….<name>", the layer's
// root machine under the layer's name.
inline std::map<std::string, Node> Paths(const Json& controller) {
    std::map<std::string, Node> paths;
    auto walk = [&paths](const auto& self, const Json& machine, const std::string& path) -> void {
        paths[path] = Node{true, &machine};
        for (const Json& state : List(machine, "states")) paths[path + "." + Text(state, "name")] = Node{false, &state};
        for (const Json& child : List(machine, "machines")) self(self, child, path + "." + Text(child, "name"));
    };
    for (const Json& layer : List(controller, "layers"))
        if (layer.contains("machine") && layer["machine"].is_object())
            walk(walk, layer["machine"], Text(layer, "name"));
    return paths;
}

inline const Json* Named(const Json& list, const std::string& name) {
    for (const Json& item : list)
        if (Text(item, "name") == name) return &item;
    return nullptr;
}

// Objects of a template's tree by path below its root ("" for the root itself).
inline std::map<std::string, const Json*> Objects(const Json& tree) {
    std::map<std::string, const Json*> objects;
    auto walk = [&objects](const auto& self, const Json& object, const std::string& path) -> void {
        objects[path] = &object;
        for (const Json& child : List(object, "children"))
            self(self, child, (path.empty() ? "" : path + "/") + Text(child, "name"));
    };
    if (tree.is_object() && tree.contains("root")) walk(walk, tree["root"], "");
    return objects;
}

inline const Json* Component(const Json& object, const std::string& type) {
    for (const Json& component : List(object, "components"))
        if (Text(component, "type") == type) return &component;
    return nullptr;
}

} // namespace field_assets
