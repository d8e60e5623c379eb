#pragma once
// A cube texture (six square faces): reflection probes and sky materials. Headless it holds
// its name and face size.
#include "engine/core/Asset.h"

namespace engine {

class Cubemap : public Asset {
public:
    Cubemap(std::string name, int width) : Asset(std::move(name)), width_(width) {}
    std::string TypeName() const override { return "Cubemap"; }
    // Pixels along a face's edge.
    int Width() const { return width_; }

private:
    int width_;
};

} // namespace engine
