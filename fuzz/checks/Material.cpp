// Material files (the Material resource converter) against a reference reading of the format:
// an object with a shader name, an optional colour (3 or 4 numbers), and blocks of floats,
// colours, vectors (4 numbers) and texture paths; every number finite as a float.
// Checks: the reader takes exactly the files the reference takes (a refusal with one error
// line), and a material it makes holds the values the file gives.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Json = nlohmann::json;

std::optional<std::vector<float>> Numbers(const Json& v, size_t least, size_t most) {
    if (!v.is_array() || v.size() < least || v.size() > most) return std::nullopt;
    std::vector<float> out;
    for (const Json& n : v) {
        if (!n.is_number()) return std::nullopt;
        const double d = n.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
        out.push_back(static_cast<float>(d));
    }
    return out;
}

bool Same(engine::Color c, const std::vector<float>& n) {
    return c.r == n[0] && c.g == n[1] && c.b == n[2] && c.a == (n.size() == 4 ? n[3] : 1.0f);
}

// Whether the reference takes the file; with a material, whether it holds the file's values.
bool Reference(const Json& file, const engine::Material* m, bool& holds) {
    holds = true;
    if (!file.is_object()) return false;
    const auto shader = file.find("shader");
    if (shader == file.end() || !shader->is_string() || shader->get<std::string>().empty()) return false;
    if (const auto color = file.find("color"); color != file.end()) {
        const auto n = Numbers(*color, 3, 4);
        if (!n) return false;
        const auto colors = file.find("colors");
        const bool overridden = colors != file.end() && colors->is_object() && colors->contains("_Color");
        if (m && !overridden && !Same(m->color(), *n)) holds = false;
    }
    auto block = [&](const char* key, auto each) {
        const auto it = file.find(key);
        if (it == file.end()) return true;
        if (!it->is_object()) return false;
        for (const auto& [name, value] : it->items())
            if (!each(name, value)) return false;
        return true;
    };
    const bool floats = block("floats", [&](const std::string& name, const Json& v) {
        const auto n = Numbers(Json::array({v}), 1, 1);
        if (n && m && m->GetFloat(name) != (*n)[0]) holds = false;
        return n.has_value();
    });
    const bool colors = floats && block("colors", [&](const std::string& name, const Json& v) {
        const auto n = Numbers(v, 3, 4);
        if (n && m && !Same(m->GetColor(name), *n)) holds = false;
        return n.has_value();
    });
    const bool vectors = colors && block("vectors", [&](const std::string& name, const Json& v) {
        const auto n = Numbers(v, 4, 4);
        if (n && m) {
            const engine::Vector4 got = m->GetVector(name);
            if (got.x != (*n)[0] || got.y != (*n)[1] || got.z != (*n)[2] || got.w != (*n)[3]) holds = false;
        }
        return n.has_value();
    });
    return vectors && block("textures", [](const std::string&, const Json& v) { return v.is_string(); });
}

} // namespace

ORV3_FUZZ_TARGET(Material) {
    if (size > 65536) return 0;
    orv3fuzz::EngineReady();
    engine::Log::Clear();
    const std::string path = orv3fuzz::PutText("Material", data, size);
    const engine::Ref<engine::Material> material = engine::Resources::Load<engine::Material>(path);
    const int errors = orv3fuzz::ErrorLines();
    const Json file = Json::parse(data, data + size, nullptr, false);
    bool holds = true;
    const bool takes = !file.is_discarded() && Reference(file, material ? &*material : nullptr, holds);
    ORV3_FUZZ_CHECK(takes == static_cast<bool>(material), takes ? "a sound material refused" : "a malformed material taken");
    if (!material) {
        ORV3_FUZZ_CHECK(errors == 1, "a refused material without its one error line");
        return 0;
    }
    ORV3_FUZZ_CHECK(holds, "a material's values differ from its file");
    return 0;
}
