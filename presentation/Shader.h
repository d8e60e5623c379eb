#pragma once
// Vark::Models::Graphics::Shader: the converter of the current layout (version 1), slot for slot.
#include "presentation/IShaderConvert.h"

namespace Vark::Models::Graphics {

class Shader : public IShaderConvert {
public:
    int shaderVersion() const override { return 1; }
    int shaderTextureCount() const override { return kTextureCount; }
    int shaderColorCount() const override { return kColorCount; }
    int shaderValueCount() const override { return kValueCount; }

protected:
    int TextureSource(int slot) const override { return slot; }
    int ColorSource(int slot) const override { return slot; }
    int ValueSource(int slot) const override { return slot; }
};

} // namespace Vark::Models::Graphics
