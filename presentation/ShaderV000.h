#pragma once
// Vark::Models::Graphics::ShaderV000: the converter of the old layout (version 0: 7 texture,
// 7 colour, 18 value slots). Texture and colour slots 0-2 stay, 3-6 move to 4-7 and slot 3
// takes the default; values are copied one to one.
#include "presentation/IShaderConvert.h"

namespace Vark::Models::Graphics {

class ShaderV000 : public IShaderConvert {
public:
    int shaderVersion() const override { return 0; }
    int shaderTextureCount() const override { return 7; }
    int shaderColorCount() const override { return 7; }
    int shaderValueCount() const override { return kValueCount; }

protected:
    int TextureSource(int slot) const override { return Shifted(slot); }
    int ColorSource(int slot) const override { return Shifted(slot); }
    int ValueSource(int slot) const override { return slot; }

private:
    static int Shifted(int slot) { return slot < 3 ? slot : slot == 3 ? -1 : slot - 1; }
};

} // namespace Vark::Models::Graphics
