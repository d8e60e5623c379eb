#pragma once
// Vark::Models::Graphics::ShaderProperty: which slots of the current layout a material of one
// shader sets: 8 texture, 8 colour and 18 value flags, all false when created.
#include "presentation/IShaderConvert.h"

#include <vector>

namespace Vark::Models::Graphics {

class ShaderProperty {
public:
    std::vector<bool> textures = std::vector<bool>(IShaderConvert::kTextureCount, false);
    std::vector<bool> colors = std::vector<bool>(IShaderConvert::kColorCount, false);
    std::vector<bool> values = std::vector<bool>(IShaderConvert::kValueCount, false);
};

} // namespace Vark::Models::Graphics
