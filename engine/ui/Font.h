#pragma once
// A font by name. Headless a font has no glyphs: every font measures with the same metric.
#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {
public:
    explicit Font(std::string name) : Asset(std::move(name)) {}
    std::string TypeName() const override { return "Font"; }

    // The dynamic font of that name, made on first use; kept until the engine restarts.
    static Ref<Font> Dynamic(const std::string& name);
    static void ResetAll();
};

} // namespace engine
